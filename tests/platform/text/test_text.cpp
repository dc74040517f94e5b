// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/text.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

using namespace pausaro;

namespace {

// 17 significant digits tell any two doubles apart. With the default 6, 9007199254740992 and
// 9007199254740994 would both print as 9.0072e+15 and a failure message would show no difference.
QString exact(double v)
{
    return QString::number(v, 'g', 17);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// Pins down how texts become numbers and how numbers, dates and times become texts. Nearly every
// test is a table: the slot ending in _data adds the rows, and the slot of the same name runs once
// for each, fetching the columns by name, so the names in both must agree. Two rounding rules
// stand side by side: conversion to integers takes a half to the even neighbour, while the fixed
// formats take it away from zero. The last test repeats a sample under foreign locales and puts
// the defaults back.
class TestText : public QObject
{
    Q_OBJECT

private slots:
    void val_data();
    void val();
    void valNeverCrashes();
    void toInt16_data();
    void toInt16();
    void toInt32_data();
    void toInt32();
    void int16Value_data();
    void int16Value();
    void numberText_data();
    void numberText();
    void formats_data();
    void formats();
    void dates_data();
    void dates();
    void localeIndependent_data();
    void localeIndependent();
};

void TestText::val_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("outOfRange");

    // The flag defaults to false, so only rows that must be reported as out of range name it.
    auto row = [](const char *name, const QString &text, double expected, bool oor = false) {
        QTest::newRow(name) << text << expected << oor;
    };
    auto s = [](const char *latin1) { return QString::fromLatin1(latin1); };

    row("empty", QString(), 0);
    row("integer", s("30"), 30);
    // Blanks are skipped between digits too and do not end the number: 2, 45 and 7 join to 2457.
    row("blanks between digits", s(" 2 45 7"), 2457);
    row("tabs and line feeds skipped", s("\t\n 1\t2\n"), 12);
    row("carriage return is not skipped (chosen)", s("\r5"), 0);
    row("minus", s("-4"), -4);
    row("plus", s("+7"), 7);
    // The sign holds across the blank.
    row("blank after sign", s("- 4"), -4);
    row("decimal point", s("2.5"), 2.5);
    row("leading point", s(".25"), 0.25);
    row("trailing point", s("5."), 5);
    row("comma stops", s("1,000"), 1);
    row("second point stops", s("1.2.3"), 1.2);
    row("exponent e", s("9e9"), 9e9);
    row("exponent D", s("1.5D3"), 1500);
    // 25 x 10^-2 = 0.25; the exponent works on the whole mantissa.
    row("negative exponent", s("25E-2"), 0.25);
    row("blanks inside exponent", s("1 e + 2"), 100);
    // An exponent mark with no digits behind it is dropped and the mantissa stands, so neither
    // this row nor the next gives 0.
    row("bare exponent", s("1e"), 1);
    row("exponent sign only", s("1e+"), 1);
    row("colon stops", s("5:"), 5);
    row("word stops", s("24 and 57"), 24);
    row("dollar", s("$5"), 0);
    row("letters", s("abc"), 0);
    row("sign only", s("-"), 0);
    row("point only", s("."), 0);
    // The length 3 is passed because a NUL would otherwise end the text. The literal is split
    // since "\07" would be read as one octal escape. If the NUL were skipped like a blank, the
    // result would be 57.
    row("NUL stops",
        QString(QStringLiteral("5\0"
                               "7")
                    .constData(),
                3),
        5);
    // QChar::isDigit() accepts this character and QChar::isSpace() the no-break space below, so
    // the parser has to compare with the ASCII characters themselves.
    row("Arabic-Indic digit is no digit", QString(QChar(0x0663)), 0);
    row("no-break space is no blank", QString(QChar(0x00A0)) + s("5"), 0);

    row("hex", s("&HFF"), 255);
    row("hex lower case", s("&hff"), 255);
    row("hex blanks", s(" & H 1 0"), 16);
    row("hex stops at non-digit", s("&H1G"), 1);
    row("hex without digits", s("&H"), 0);
    // Up to FFFF the value is taken as signed 16-bit: 65535 - 65536 = -1, and 8000 is 32768 -
    // 65536 = -32768.
    row("hex 4 digits are 16-bit signed (chosen)", s("&HFFFF"), -1);
    row("hex 8000 is -32768 (chosen)", s("&H8000"), -32768);
    row("hex 7FFF", s("&H7FFF"), 32767);
    // The value decides the width, not the number of digits: eight digits are written here, but
    // FFFF still fits in 16 bits. From 10000 on, 32 bits are used.
    row("hex leading zeros do not widen (chosen)", s("&H0000FFFF"), -1);
    row("hex 5 digits are 32-bit (chosen)", s("&H10000"), 65536);
    // 4294967295 - 4294967296 = -1, the same wrap one size up.
    row("hex 8 digits are 32-bit signed (chosen)", s("&HFFFFFFFF"), -1);
    row("hex 80000000 (chosen)", s("&H80000000"), -2147483648.0);
    // 2^32 needs 33 bits, so it is reported with result 0 instead of being cut to its lower bits.
    row("hex beyond 32 bits out of range (chosen)", s("&H100000000"), 0, true);
    row("octal", s("&O17"), 15);
    row("octal stops at 8", s("&o78"), 7);
    // Octal 177777 is 65535 and follows the 16-bit rule of hex; 200000 is 65536 and no longer
    // does.
    row("octal 177777 is -1 (chosen)", s("&O177777"), -1);
    row("octal 200000 is 32-bit (chosen)", s("&O200000"), 65536);
    row("ampersand without prefix", s("&5"), 0);
    // After a sign only a decimal number can follow, so the ampersand ends it before any digit.
    row("sign before hex", s("-&H10"), 0);

    // Too large gives 0 together with the flag, never an infinity.
    row("beyond double range", s("1e999"), 0, true);
    row("negative beyond double range", s("-1e999"), 0, true);
    // This exponent does not fit into a 64-bit integer, so adding up its digits must be limited.
    row("huge exponent digits", s("1e99999999999999999999999"), 0, true);
    row("many integer digits", QString(400, QLatin1Char('9')), 0, true);
    row("largest double", s("1.7976931348623157e308"), std::numeric_limits<double>::max());
    // Too small is a plain 0 and not out of range.
    row("underflow is zero", s("1e-999"), 0);
    row("smallest subnormal", s("5e-324"), std::numeric_limits<double>::denorm_min());
    // A zero mantissa decides before the exponent does: 0, with no flag.
    row("zero mantissa huge exponent", s("0e999999"), 0);
    row("long mantissa rounds correctly", s("123456789012345678901234567890"), 123456789012345678901234567890.0);
    // The mantissa alone, about 1.1 x 10^999, is beyond a double. It has to be weighed together
    // with the exponent, which brings it back to 1.11.
    row("1000 digits scaled down", QString(1000, QLatin1Char('1')) + s("e-999"), 1.11111111111111111111);
    // The digit 1 stands at place 501 after the point, and 10^-501 x 10^501 = 1. Dropping far
    // digits too early would give 0.
    row("leading zeros of a fraction", s("0.") + QString(500, QLatin1Char('0')) + s("1e501"), 1);
    // 2^53 + 1 lies halfway between two doubles; a non-zero digit far beyond it must round up.
    row("digit beyond 800 decides rounding", s("9007199254740993.") + QString(900, QLatin1Char('0')) + s("1"),
        9007199254740994.0);
    // The neighbours are ...992 and ...994; the tie goes to ...992, whose last mantissa bit is 0.
    row("exact halfway rounds to even", s("9007199254740993"), 9007199254740992.0);
}

void TestText::val()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QFETCH(bool, outOfRange);

    // Starts as the opposite of the expected flag, so val() has to set it in both cases and not
    // only on overflow.
    bool oor = !outOfRange;
    const double v = text::val(text, &oor);
    QVERIFY2(v == expected, qPrintable(exact(v) + QLatin1String(" != ") + exact(expected)));
    // -0.0 == 0.0 holds, so the comparison above cannot see a negative zero. A text like "-" must
    // give a positive one.
    QVERIFY(!std::signbit(v) || v != 0);
    QCOMPARE(oor, outOfRange);
    QCOMPARE(text::val(text), v); // the flag is optional
}

void TestText::valNeverCrashes()
{
    bool oor = false;
    QCOMPARE(text::val(QString(10 * 1024 * 1024, QLatin1Char('7')), &oor), 0.0);
    QVERIFY(oor);
    // The flag is still true from the call before, so this also shows that val() resets it.
    QCOMPARE(text::val(QString(10 * 1024 * 1024, QLatin1Char(' ')) + QLatin1String("5"), &oor), 5.0);
    QVERIFY(!oor);
    QCOMPARE(text::val(QLatin1String("0.") + QString(10 * 1024 * 1024, QLatin1Char('0')) + QLatin1String("3")), 0.0);
    QCOMPARE(text::val(QString(10 * 1024 * 1024, QChar(0))), 0.0);

    // Random texts from the characters that matter: always finite, zero when out of range.
    const QString alphabet = QStringLiteral("0123456789+-.eEdD&HhOoFf \t\n,x");
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    QRandomGenerator rng(20240601);
    for (int i = 0; i < 20000; ++i) {
        QString t;
        // Lengths run from 0 to 23, so the empty text is among them.
        const int len = rng.bounded(24);
        for (int j = 0; j < len; ++j)
            t += alphabet.at(rng.bounded(alphabet.size()));
        const double v = text::val(t, &oor);
        QVERIFY2(std::isfinite(v), qPrintable(t));
        QVERIFY2(!oor || v == 0, qPrintable(t));
    }
}

void TestText::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    QTest::newRow("0.5 to even 0") << 0.5 << true << 0;
    QTest::newRow("1.5 to even 2") << 1.5 << true << 2;
    QTest::newRow("2.5 to even 2") << 2.5 << true << 2;
    QTest::newRow("-2.5 to even -2") << -2.5 << true << -2;
    QTest::newRow("-0.5 to 0") << -0.5 << true << 0;
    // The largest double below 0.5. Adding 0.5 and rounding down would give 1, because the sum
    // itself rounds up to 1.
    QTest::newRow("just below half") << 0.49999999999999994 << true << 0;
    QTest::newRow("2.6 up") << 2.6 << true << 3;
    QTest::newRow("-2.6 down") << -2.6 << true << -3;
    QTest::newRow("max") << 32767.0 << true << 32767;
    QTest::newRow("32767.4") << 32767.4 << true << 32767;
    QTest::newRow("32766.5 to even") << 32766.5 << true << 32766;
    // The range is judged after rounding: 32767.4 becomes 32767 and fits, 32767.5 goes to the even
    // 32768 and does not.
    QTest::newRow("32767.5 rounds out") << 32767.5 << false << 0;
    QTest::newRow("32768") << 32768.0 << false << 0;
    QTest::newRow("min") << -32768.0 << true << -32768;
    // At the lower end the even neighbour lies inside: -32768.5 gives -32768, while -32768.6 gives
    // -32769.
    QTest::newRow("-32768.5 to even stays in") << -32768.5 << true << -32768;
    QTest::newRow("-32768.6 rounds out") << -32768.6 << false << 0;
    QTest::newRow("huge") << 1e300 << false << 0;
    // Converting NaN or an infinity to an integer is undefined in C++, so these must be turned
    // down before any cast. The 0 in invalid rows is a filler that is not compared.
    QTest::newRow("NaN") << kNaN << false << 0;
    QTest::newRow("infinity") << kInf << false << 0;
    QTest::newRow("-infinity") << -kInf << false << 0;
}

void TestText::toInt16()
{
    QFETCH(double, value);
    QFETCH(bool, valid);
    QFETCH(int, expected);

    const std::optional<qint16> r = text::toInt16(value);
    QCOMPARE(r.has_value(), valid);
    // A mismatch has already left the function above, so *r is read only when it holds a value.
    if (valid)
        QCOMPARE(int(*r), expected);
}

void TestText::toInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint32>("expected");

    QTest::newRow("3.5 to even 4") << 3.5 << true << 4;
    QTest::newRow("beyond 16 bits") << 16777215.0 << true << 16777215;
    QTest::newRow("max") << 2147483647.0 << true << std::numeric_limits<qint32>::max();
    // A double holds this half exactly, so it is a true tie and goes to the even 2147483646.
    QTest::newRow("2147483646.5 to even") << 2147483646.5 << true << 2147483646;
    QTest::newRow("2147483647.5 rounds out") << 2147483647.5 << false << 0;
    QTest::newRow("-2147483648.5 to even stays in") << -2147483648.5 << true << std::numeric_limits<qint32>::min();
    QTest::newRow("-2147483649") << -2147483649.0 << false << 0;
    QTest::newRow("NaN") << kNaN << false << 0;
    QTest::newRow("infinity") << kInf << false << 0;
}

void TestText::toInt32()
{
    QFETCH(double, value);
    QFETCH(bool, valid);
    QFETCH(qint32, expected);

    const std::optional<qint32> r = text::toInt32(value);
    QCOMPARE(r.has_value(), valid);
    if (valid)
        QCOMPARE(*r, expected);
}

void TestText::int16Value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("expected");

    QTest::newRow("plain") << QStringLiteral("30") << true << 30;
    QTest::newRow("rounded to even") << QStringLiteral("2.5") << true << 2;
    // A text without a number is a valid 0; no value comes back only when the number does not fit.
    QTest::newRow("non-numeric is 0") << QStringLiteral("abc") << true << 0;
    QTest::newRow("hex -1") << QStringLiteral("&HFFFF") << true << -1;
    QTest::newRow("max") << QStringLiteral("32767") << true << 32767;
    QTest::newRow("just over") << QStringLiteral("32768") << false << 0;
    QTest::newRow("negative over") << QStringLiteral("-40000") << false << 0;
    // val() gives 0 here, so without its flag this text would pass for a valid 0.
    QTest::newRow("beyond double range") << QStringLiteral("1e999") << false << 0;
    QTest::newRow("hex beyond 32 bits") << QStringLiteral("&H123456789") << false << 0;
}

void TestText::int16Value()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, expected);

    const std::optional<qint16> r = text::int16Value(text);
    QCOMPARE(r.has_value(), valid);
    if (valid)
        QCOMPARE(int(*r), expected);
}

void TestText::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 30.0 << QStringLiteral("30");
    QTest::newRow("half") << 2.5 << QStringLiteral("2.5");
    QTest::newRow("negative") << -4.0 << QStringLiteral("-4");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
    QTest::newRow("beyond 32 bits") << 9e9 << QStringLiteral("9000000000");
    QTest::newRow("quarter") << 0.25 << QStringLiteral("0.25");
    // The sum is 0.30000000000000004 when written with 17 digits; 15 significant digits round it
    // to 0.3.
    QTest::newRow("binary noise hidden by 15 digits") << 0.1 + 0.2 << QStringLiteral("0.3");
    QTest::newRow("third") << 1.0 / 3 << QStringLiteral("0.333333333333333");
    QTest::newRow("15 digits stay plain") << 123456789012345.0 << QStringLiteral("123456789012345");
    // 1e15 is the first whole number with 16 digits, one more than the 15 that stay plain.
    QTest::newRow("16 digits use exponent (chosen)") << 1e15 << QStringLiteral("1E+15");
    QTest::newRow("1E+20 (chosen)") << 1e20 << QStringLiteral("1E+20");
    QTest::newRow("negative exponent form (chosen)") << -2.5e20 << QStringLiteral("-2.5E+20");
    QTest::newRow("0.0001 plain") << 0.0001 << QStringLiteral("0.0001");
    // The exponent has a sign and at least two digits. Plain notation ends between 0.0001 and this
    // value.
    QTest::newRow("0.00001 exponent (chosen)") << 0.00001 << QStringLiteral("1E-05");
}

void TestText::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(text::numberText(value), expected);
}

void TestText::formats_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    auto row = [](const char *name, const char *format, double value, const char *expected) {
        QTest::newRow(name) << QString::fromLatin1(format) << value << QString::fromLatin1(expected);
    };

    row("00 pads", "00", 5, "05");
    row("00 zero", "00", 0, "00");
    row("00 three digits", "00", 123, "123");
    row("00 150", "00", 150, "150");
    // A half goes away from zero here, giving 3, where toInt16() makes 2 of the same 2.5.
    row("00 half away from zero", "00", 2.5, "03");
    row("00 below half", "00", 2.4999, "02");
    // Two digits are a minimum, not a limit.
    row("00 carries", "00", 99.5, "100");
    row("00 negative (chosen)", "00", -5, "-05");
    row("00 negative half", "00", -2.5, "-03");
    // The sign is decided after rounding: -0.4 becomes 0 and loses its minus, while -2.5 above
    // becomes -3 and keeps it.
    row("00 no negative zero (chosen)", "00", -0.4, "00");
    // Larger than a 64-bit integer, so the digits cannot come from a cast to one.
    row("00 huge", "00", 1e20, "100000000000000000000");
    row("00 not finite (chosen)", "00", kNaN, "");

    row("0.00 pads decimals", "0.00", 7.5, "7.50");
    row("0.00 zero", "0.00", 0, "0.00");
    row("0.00 half away from zero", "0.00", 0.125, "0.13");
    row("0.00 negative half", "0.00", -0.125, "-0.13");
    // The double nearest to 1.005 lies slightly below it, and rounding its exact value would give
    // 1.00. The result has to follow the decimal digits as written.
    row("0.00 1.005 as written (chosen)", "0.00", 1.005, "1.01");
    row("0.00 2.675 as written (chosen)", "0.00", 2.675, "2.68");
    row("0.00 carries into integer", "0.00", 9.995, "10.00");
    row("0.00 0.005 rounds up", "0.00", 0.005, "0.01");
    row("0.00 0.004 rounds down", "0.00", 0.004, "0.00");
    row("0.00 tiny", "0.00", 1e-300, "0.00");
    row("0.00 no negative zero (chosen)", "0.00", -0.001, "0.00");
    row("0.00 larger", "0.00", 1234.5, "1234.50");

    row("##0.0 whole", "##0.0", 5, "5.0");
    row("##0.0 zero", "##0.0", 0, "0.0");
    row("##0.0 leading zero", "##0.0", 0.25, "0.3");
    row("##0.0 0.05 up", "##0.0", 0.05, "0.1");
    row("##0.0 carries", "##0.0", 0.95, "1.0");
    row("##0.0 negative", "##0.0", -0.05, "-0.1");
    row("##0.0 cuts", "##0.0", 12.34, "12.3");
    row("##0.0 hundreds", "##0.0", 123.0, "123.0");
}

void TestText::formats()
{
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);

    QString actual;
    if (format == QLatin1String("00"))
        actual = text::format00(value);
    else if (format == QLatin1String("0.00"))
        actual = text::format0_00(value);
    else
        actual = text::format0_0(value);
    QCOMPARE(actual, expected);
}

void TestText::dates_data()
{
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("expected");

    QTest::newRow("midnight of 2000") << QDateTime(QDate(2000, 1, 1), QTime(0, 0))
                                      << QStringLiteral("01/01/00 00:00:00");
    // The year keeps its last two digits only, so 2099 and 1999 look the same.
    QTest::newRow("last second of 2099") << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59))
                                         << QStringLiteral("31/12/99 23:59:59");
    QTest::newRow("padded, day first") << QDateTime(QDate(1998, 12, 19), QTime(9, 5, 33))
                                       << QStringLiteral("19/12/98 09:05:33");
    QTest::newRow("afternoon in 24 hours")
        << QDateTime(QDate(2005, 3, 4), QTime(13, 7, 0)) << QStringLiteral("04/03/05 13:07:00");
    QTest::newRow("milliseconds dropped")
        << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59, 999)) << QStringLiteral("29/02/24 23:59:59");
    QTest::newRow("invalid gives empty (chosen)") << QDateTime() << QString();
}

void TestText::dates()
{
    QFETCH(QDateTime, at);
    QFETCH(QString, expected);

    // One expected text serves three functions: in "19/12/98 09:05:33" the first 8 characters are
    // the date, index 8 is the blank and the time starts at 9. For the invalid row all three parts
    // are empty.
    QCOMPARE(text::logTimestamp(at), expected);
    QCOMPARE(text::dateDdMmYy(at.date()), expected.left(8));
    QCOMPARE(text::time24(at.time()), expected.mid(9));
}

void TestText::localeIndependent_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QByteArray>("cLocale");

    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << QByteArray("de_DE.UTF-8");
    QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt) << QByteArray("ar_EG.UTF-8");
    QTest::newRow("Persian digits") << QLocale(QLocale::Persian, QLocale::Iran) << QByteArray("fa_IR.UTF-8");
    QTest::newRow("US 12-hour clock") << QLocale(QLocale::English, QLocale::UnitedStates) << QByteArray("en_US.UTF-8");
}

void TestText::localeIndependent()
{
    QFETCH(QLocale, locale);
    QFETCH(QByteArray, cLocale);

    // The C library's locale is switched too where installed, as an application's startup does.
    std::setlocale(LC_ALL, cLocale.constData());
    QLocale::setDefault(locale);
    // Runs after a failed check too; without it the following rows would start under this locale.
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    });

    QCOMPARE(text::logTimestamp(QDateTime(QDate(1998, 12, 19), QTime(13, 5, 9))), QStringLiteral("19/12/98 13:05:09"));
    QCOMPARE(text::val(QStringLiteral("2.5")), 2.5);
    // The comma stays a stop even in German, where it is the decimal sign.
    QCOMPARE(text::val(QStringLiteral("2,5")), 2.0);
    QCOMPARE(text::numberText(1234.5), QStringLiteral("1234.5"));
    QCOMPARE(text::numberText(1e20), QStringLiteral("1E+20"));
    QCOMPARE(text::format0_00(1234.5), QStringLiteral("1234.50"));
    QCOMPARE(text::format0_0(-0.25), QStringLiteral("-0.3"));
    QCOMPARE(text::format00(7), QStringLiteral("07"));
}

QTEST_GUILESS_MAIN(TestText)
#include "test_text.moc"
