// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scheduling dates: texts in the system locale's short date format, written and read back with
// that same format.
//
//   const QString today = dates::dateText(clock.now().date(), QLocale::system());
//   const std::optional<QDate> last = dates::parseDateText(stored, QLocale::system(), today);

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace pausaro::training::dates {

QString dateText(const QDate &date, const QLocale &locale);

// The date a text written by dateText() stands for, or nullopt when it does not parse in the
// locale's short format. A two-digit year is the year within 80 years before and 20 years after
// `today`, so "20/12/26" is never 1926.
std::optional<QDate> parseDateText(const QString &text, const QLocale &locale, const QDate &today);

// Calendar days from `from` to `to`, whatever the time of day or a change of the clocks.
qint64 dayBoundaries(const QDate &from, const QDate &to);

// The day written into the completion file, "dd/mm/yy" with the locale's date separator: a visible
// character, never a direction mark, a blank or a comma ("/" when the locale has no other).
QString recordDate(const QDate &date, const QLocale &locale);

} // namespace pausaro::training::dates
