// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numeric value of a text and the fixed formats the programs use, independent of the locale.
//
//   double v = text::val(" 2 45 7");                 // 2457
//   std::optional<qint16> m = text::toInt16(v);      // nullopt when outside -32768..32767
//   QString s = text::format00(5);                   // "05"
//   QString k = text::logTimestamp(now);             // "19/12/98 09:05:33"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace pausaro::text {

// Numeric value: blanks skipped (also between digits), sign, digits, ".", exponent e/E/d/D, &H and &O
// prefixes; reading stops at the first character that cannot continue the number. A result beyond the
// double range sets *outOfRange (when given) and returns 0. An &H/&O value that fits 16 bits is a signed
// 16-bit number (&HFFFF is -1), one that fits 32 bits a signed 32-bit number; a wider one is out of range.
double val(const QString &text, bool *outOfRange = nullptr);

// Whole-number conversion into a 16-bit field: rounds half to even; nullopt when out of range.
std::optional<qint16> toInt16(double value);
// Same into a 32-bit field (colour values).
std::optional<qint32> toInt32(double value);

// val() then toInt16(); nullopt when either is out of range.
std::optional<qint16> int16Value(const QString &text);

// A number as the programs write it back into a text box: plain decimal, no leading blank,
// no trailing zeros ("30", "2.5", "-4", "9000000000"), 15 significant digits; exponent form ("1E+20",
// "1E-05") when the decimal exponent is 15 or more or below -4.
QString numberText(double value);

// Fixed formats round half away from zero on the number as it is written in decimal (1.005 -> "1.01"),
// always with "." as the point; a result that rounds to zero has no sign; NaN and infinity give "".
QString format00(double value);   // "00": 5 -> "05", 123 -> "123", -5 -> "-05"
QString format0_00(double value); // "0.00": 7.5 -> "7.50"
QString format0_0(double value);  // "##0.0": 5 -> "5.0", 0 -> "0.0"

// Built from the numeric parts, whatever the locale; an invalid date or time gives "".
QString dateDdMmYy(const QDate &date);     // "dd/mm/yy"
QString time24(const QTime &time);         // "HH:MM:SS"
QString logTimestamp(const QDateTime &at); // "dd/mm/yy HH:MM:SS"

// One CSV record for spreadsheets, ending in CR LF: a field holding a comma, a quote or a line break is
// quoted, and a field that starts with =, +, - or @ is written after an apostrophe, so a spreadsheet
// never takes a text someone typed for a formula.
QString csvLine(const QStringList &fields);

} // namespace pausaro::text
