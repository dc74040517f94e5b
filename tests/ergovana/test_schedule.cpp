// SPDX-License-Identifier: GPL-3.0-or-later
// The due check, the postponement slots, the reset after completion and the scheduling dates, with
// an injected clock and locale.

#include "ergovana/training/dates.h"
#include "ergovana/training/schedule.h"
#include "ergovana/training/settings.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"

#include <QTest>

using namespace pausaro;
using namespace pausaro::training;

// Drives Schedule with a fake store in place of the INI file and a fake clock, so any date can be
// today. dueCheck reads the last completion and the postponement slots and returns no value,
// Ordinary or Forced; recordPostponement and resetAfterCompletion change what the next dueCheck
// finds. The later tests cover the date functions that write and read those texts. The metatype
// lets the optional result be a column of test data.
Q_DECLARE_METATYPE(std::optional<CloseRule>)

namespace {

const QString App = QStringLiteral("PSARO.INI");
const QLocale GB(QLocale::English, QLocale::UnitedKingdom); // dd/MM/yyyy
const QLocale US(QLocale::English, QLocale::UnitedStates);  // M/d/yy

// Slots are numbered from 1 to 4, so loops that count from 0 pass i + 1.
QString slot(int n)
{
    return QStringLiteral("NumberOfTimes%1").arg(n);
}

} // namespace

class TestSchedule : public QObject
{
    Q_OBJECT

private slots:
    void dueCheck_data();
    void dueCheck();
    void postponementSlots_data();
    void postponementSlots();
    void demoModeStillRecordsPostponements();
    void resetAfterCompletionEndsTheNextStartOfTheDay();
    void dateTexts_data();
    void dateTexts();
    void recordDateSeparatorIsVisible_data();
    void recordDateSeparatorIsVisible();
    void recordDateSeparatorIsVisibleInEveryLocale();
    void dayBoundariesIgnoreTimeAndClockChanges();
};

// The texts are what the store holds, in the short date format of the row's locale. An empty text
// stands for a date that was never written.
void TestSchedule::dueCheck_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("lastTraining");
    QTest::addColumn<QString>("fourthSlot");
    QTest::addColumn<double>("minBetween");
    QTest::addColumn<bool>("demo");
    QTest::addColumn<std::optional<CloseRule>>("expected");

    // No value means that the training isn't due.
    const std::optional<CloseRule> notDue;
    const auto ordinary = std::optional<CloseRule>(CloseRule::Ordinary);
    const auto forced = std::optional<CloseRule>(CloseRule::Forced);
    const QDate march1(2026, 3, 1);
    // Registration on 1 March: up to and including 31 March ends at once, from 1 April it shows.
    QTest::newRow("30 days: 31 March not due")
        << GB << QDate(2026, 3, 31) << QStringLiteral("01/03/2026") << QStringLiteral("") << 30.0 << false << notDue;
    QTest::newRow("30 days: exactly 30 days later not due")
        << GB << march1.addDays(30) << QStringLiteral("01/03/2026") << QStringLiteral("") << 30.0 << false << notDue;
    // The days since the completion must be more than the minimum, not equal to it. From 1 March
    // to 1 April is 31, and 31 > 30; the row above has exactly 30 and stays quiet.
    QTest::newRow("30 days: 1 April shows")
        << GB << QDate(2026, 4, 1) << QStringLiteral("01/03/2026") << QStringLiteral("") << 30.0 << false << ordinary;
    // The same rule with 0: no day has passed and 0 > 0 is false, so a completion holds for the
    // rest of its day.
    QTest::newRow("0: the day of the completion")
        << GB << march1 << QStringLiteral("01/03/2026") << QStringLiteral("") << 0.0 << false << notDue;
    QTest::newRow("0: the day after shows")
        << GB << march1.addDays(1) << QStringLiteral("01/03/2026") << QStringLiteral("") << 0.0 << false << ordinary;
    // 0 > -5 is true, so a negative minimum makes the training due even on the day it was
    // completed.
    QTest::newRow("negative: shows on the day")
        << GB << march1 << QStringLiteral("01/03/2026") << QStringLiteral("") << -5.0 << false << ordinary;
    QTest::newRow("never completed") << GB << march1 << QStringLiteral("") << QStringLiteral("") << 30.0 << false
                                     << ordinary;
    // A text that can't be read counts as no completion. The training is then shown once too often
    // rather than never again.
    QTest::newRow("not a date: yesterday")
        << GB << march1 << QStringLiteral("yesterday") << QStringLiteral("") << 30.0 << false << ordinary;
    // The form is right but the day doesn't exist. It must not roll over into March, which would
    // give a future date or a recent one.
    QTest::newRow("not a date: 31 February")
        << GB << march1 << QStringLiteral("31/02/2026") << QStringLiteral("") << 30.0 << false << ordinary;
    QTest::newRow("not a date: 300 characters")
        << GB << march1 << QString(300, QLatin1Char('1')) << QStringLiteral("") << 30.0 << false << ordinary;
    // In the British format the text has the wrong shape. It must not be guessed at, since 3/1 is
    // 1 March in one locale and 3 January in the other.
    QTest::newRow("other locale's text is not a date")
        << GB << march1 << QStringLiteral("3/1/26") << QStringLiteral("") << 30.0 << false << ordinary;
    // Read as 1 March 2026, which is 19 days before 20 March and so within the 30.
    QTest::newRow("en_US short format") << US << QDate(2026, 3, 20) << QStringLiteral("3/1/26") << QStringLiteral("")
                                        << 30.0 << false << notDue;
    // Mended: a two-digit year read as 1926 would make the training due every day.
    QTest::newRow("two-digit year is this century")
        << US << QDate(2026, 12, 21) << QStringLiteral("12/20/26") << QStringLiteral("") << 30.0 << false << notDue;
    // 31 December 1999 is 26 years and two days before this today, far more than 30 days.
    QTest::newRow("two-digit year late last century")
        << US << QDate(2026, 1, 2) << QStringLiteral("12/31/99") << QStringLiteral("") << 30.0 << false << ordinary;
    // Mended: a future date from a wrong clock counts as no date.
    QTest::newRow("future date is no date")
        << GB << march1 << QStringLiteral("01/03/2031") << QStringLiteral("") << 30.0 << false << ordinary;
    // A fourth slot with an earlier day means that all four postponements are used up, so the next
    // start is forced.
    QTest::newRow("slot 4 another day: fifth day")
        << GB << march1 << QStringLiteral("") << QStringLiteral("27/02/2026") << 30.0 << false << forced;
    // The fourth postponement was made today. Starting again on the same day must not count as the
    // fifth day.
    QTest::newRow("slot 4 holds today: not yet")
        << GB << march1 << QStringLiteral("") << QStringLiteral("01/03/2026") << 30.0 << false << ordinary;
    // Demo mode skips the count of days: the minimum of 30 would otherwise end this start.
    QTest::newRow("demo: shows on the day of completion")
        << GB << march1 << QStringLiteral("01/03/2026") << QStringLiteral("") << 30.0 << true << ordinary;
    // The same store as in the row for the fifth day, but demo mode keeps the ordinary rule.
    QTest::newRow("demo: never forced") << GB << march1 << QStringLiteral("") << QStringLiteral("27/02/2026") << 30.0
                                        << true << ordinary;
    // 9e9 is too large for a 32-bit int, so it has to stay a double when compared with the 23,317
    // days that have passed.
    QTest::newRow("9e9 days: never again")
        << GB << QDate(2090, 1, 1) << QStringLiteral("01/03/2026") << QStringLiteral("") << 9e9 << false << notDue;
}

void TestSchedule::dueCheck()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, today);
    QFETCH(QString, lastTraining);
    QFETCH(QString, fourthSlot);
    QFETCH(double, minBetween);
    QFETCH(bool, demo);
    QFETCH(std::optional<CloseRule>, expected);

    test::FakeStore store;
    store.write(App, QStringLiteral("LastTraining"), QStringLiteral("Date"), lastTraining);
    // Only the fourth slot is filled: it alone decides between Ordinary and Forced, whatever the
    // other three hold.
    store.write(App, QStringLiteral("Cancelled"), slot(4), fourthSlot);
    test::FakeClock clock(QDateTime(today, QTime(8, 30)));
    TrainingSettings settings;
    settings.MinBetweenTraining = minBetween;
    settings.DemoMode = demo;
    const Schedule schedule(store, clock, locale);
    QCOMPARE(schedule.dueCheck(settings), expected);
}

// The four texts are slots 1 to 4 before and after. The fake clock starts on 19/12/1998, which is
// the today of these rows.
void TestSchedule::postponementSlots_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    const QString today = QStringLiteral("19/12/1998");
    QTest::newRow("first close fills slot 1")
        << QStringList{QStringLiteral(""), QStringLiteral(""), QStringLiteral(""), QStringLiteral("")}
        << QStringList{today, QStringLiteral(""), QStringLiteral(""), QStringLiteral("")};
    QTest::newRow("next free slot") << QStringList{QStringLiteral("15/12/1998"), QStringLiteral("16/12/1998"),
                                                   QStringLiteral(""), QStringLiteral("")}
                                    << QStringList{QStringLiteral("15/12/1998"), QStringLiteral("16/12/1998"), today,
                                                   QStringLiteral("")};
    // Today is already in slot 2, so slot 3 stays free. Postponements are counted by day, not by
    // how often the window is closed.
    QTest::newRow("today already recorded")
        << QStringList{QStringLiteral("15/12/1998"), today, QStringLiteral(""), QStringLiteral("")}
        << QStringList{QStringLiteral("15/12/1998"), today, QStringLiteral(""), QStringLiteral("")};
    QTest::newRow("slot 4 holds today") << QStringList{QStringLiteral("1/12/1998"), QStringLiteral("2/12/1998"),
                                                       QStringLiteral("3/12/1998"), today}
                                        << QStringList{QStringLiteral("1/12/1998"), QStringLiteral("2/12/1998"),
                                                       QStringLiteral("3/12/1998"), today};
    // With no free slot the new day isn't stored. The old days are neither shifted nor written
    // over, so slot 4 keeps its earlier day and the next check stays forced.
    QTest::newRow("all four full") << QStringList{QStringLiteral("1/12/1998"), QStringLiteral("2/12/1998"),
                                                  QStringLiteral("3/12/1998"), QStringLiteral("4/12/1998")}
                                   << QStringList{QStringLiteral("1/12/1998"), QStringLiteral("2/12/1998"),
                                                  QStringLiteral("3/12/1998"), QStringLiteral("4/12/1998")};
}

void TestSchedule::postponementSlots()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    test::FakeStore store;
    for (int i = 0; i < 4; ++i)
        store.write(App, QStringLiteral("Cancelled"), slot(i + 1), before.at(i));
    test::FakeClock clock;
    Schedule schedule(store, clock, GB);
    // Two closes on one day fill at most one slot.
    schedule.recordPostponement();
    // In the first row this call finds today in slot 1 and must leave slot 2 empty.
    schedule.recordPostponement();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(store.read(App, QStringLiteral("Cancelled"), slot(i + 1)), after.at(i));
}

// The six days run from 19 to 24 December. The first four fill the slots, and the last two find
// them full. Outside demo mode the fifth day would be forced; here each day must stay ordinary.
void TestSchedule::demoModeStillRecordsPostponements()
{
    test::FakeStore store;
    test::FakeClock clock;
    Schedule schedule(store, clock, GB);
    TrainingSettings settings;
    settings.DemoMode = true;
    for (int day = 0; day < 6; ++day) {
        QCOMPARE(schedule.dueCheck(settings), std::optional<CloseRule>(CloseRule::Ordinary));
        schedule.recordPostponement();
        clock.current = clock.current.addDays(1);
    }
    // 22 December is the fourth day. The text shows both that demo mode writes the slots and that
    // the later days didn't replace it.
    QCOMPARE(store.read(App, QStringLiteral("Cancelled"), slot(4)), QStringLiteral("22/12/1998"));
}

void TestSchedule::resetAfterCompletionEndsTheNextStartOfTheDay()
{
    test::FakeStore store;
    // All four slots hold an earlier day and there is no completion date, so the first check below
    // is forced.
    for (int i = 1; i <= 4; ++i)
        store.write(App, QStringLiteral("Cancelled"), slot(i), QStringLiteral("1/12/1998"));
    test::FakeClock clock;
    Schedule schedule(store, clock, GB);
    const TrainingSettings settings;
    QCOMPARE(schedule.dueCheck(settings), std::optional<CloseRule>(CloseRule::Forced));
    schedule.resetAfterCompletion();
    // The reset stores today as the completion date and empties the slots. If they kept their
    // text, the training would be forced as soon as it was due again.
    QCOMPARE(store.read(App, QStringLiteral("LastTraining"), QStringLiteral("Date")), QStringLiteral("19/12/1998"));
    for (int i = 1; i <= 4; ++i)
        QCOMPARE(store.read(App, QStringLiteral("Cancelled"), slot(i)), QString());
    // The same settings and the same day as the forced check above: only the reset has changed the
    // answer.
    QCOMPARE(schedule.dueCheck(settings), std::nullopt);
    clock.current = clock.current.addDays(31);
    // After 31 days the training is due under the default settings, and ordinary, since the four
    // postponements are available again.
    QCOMPARE(schedule.dueCheck(settings), std::optional<CloseRule>(CloseRule::Ordinary));
}

// Two texts are made from one date. The stored text follows the locale's short format, while the
// record is day, month and two-digit year everywhere and borrows only the separator. In the
// American row 12/20/26 becomes 20/12/26.
void TestSchedule::dateTexts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("record");
    QTest::newRow("en_GB") << GB << QDate(1999, 3, 5) << QStringLiteral("05/03/1999") << QStringLiteral("05/03/99");
    QTest::newRow("en_US") << US << QDate(2026, 12, 20) << QStringLiteral("12/20/26") << QStringLiteral("20/12/26");
    QTest::newRow("de_DE separator") << QLocale(QLocale::German, QLocale::Germany) << QDate(2026, 3, 5)
                                     << QStringLiteral("05.03.26") << QStringLiteral("05.03.26");
}

void TestSchedule::dateTexts()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QFETCH(QString, record);
    QCOMPARE(dates::dateText(date, locale), text);
    // The stored text has to lead back to the same day, or the next due check would count from a
    // wrong date. With a two-digit year, "26" must come back as 2026.
    QCOMPARE(dates::parseDateText(text, locale, date), std::optional<QDate>(date));
    QCOMPARE(dates::recordDate(date, locale), record);
}

void TestSchedule::recordDateSeparatorIsVisible_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("record");
    // Right-to-left locales put direction marks beside their "/" in the short format.
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << QStringLiteral("05/03/26");
    QTest::newRow("ar_SA") << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << QStringLiteral("05/03/26");
    QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran) << QStringLiteral("05/03/26");
    // Hebrew reads from right to left as well but separates with a dot, so the record has to use
    // the dot and no direction mark.
    QTest::newRow("he_IL") << QLocale(QLocale::Hebrew, QLocale::Israel) << QStringLiteral("05.03.26");
    // Hungarian and Japanese put the year first in their short format. The record still starts
    // with the day.
    QTest::newRow("hu_HU") << QLocale(QLocale::Hungarian, QLocale::Hungary) << QStringLiteral("05.03.26");
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << QStringLiteral("05/03/26");
    QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands) << QStringLiteral("05-03-26");
}

void TestSchedule::recordDateSeparatorIsVisible()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, record);
    QCOMPARE(dates::recordDate(QDate(2026, 3, 5), locale), record);
}

void TestSchedule::recordDateSeparatorIsVisibleInEveryLocale()
{
    // Whatever the locale, the record keeps its three fields and its "dd?mm?yy" layout, with a
    // separator that every reader sees.
    for (const QLocale &locale :
         QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        // One fixed date will do, since only the separator can differ between locales.
        const QString record = dates::recordDate(QDate(2026, 3, 5), locale);
        // Position 2 follows the two digits of the day. The same character must stand at position
        // 5, after the month, which with a length of 8 fixes the layout.
        const QChar separator = record.at(2);
        // A comma would split the date into more fields, a space or a format character such as a
        // direction mark couldn't be seen, and a letter or digit would run into the numbers. The
        // message names the locale, as the loop stops at the first one that fails.
        QVERIFY2(record.size() == 8 && record.at(5) == separator && separator.isPrint() && !separator.isSpace()
                     && separator.category() != QChar::Other_Format && separator != QLatin1Char(',')
                     && !separator.isLetterOrNumber(),
                 qPrintable(locale.name() + QLatin1String(": ") + record));
    }
}

void TestSchedule::dayBoundariesIgnoreTimeAndClockChanges()
{
    // 23:59 to 00:01 is one day; the night the clocks go forward is still one day.
    QCOMPARE(dates::dayBoundaries(QDate(2026, 3, 28), QDate(2026, 3, 29)), 1);
    // This span includes the same short night. Counted in hours it would be one hour less than 30
    // days and round down to 29.
    QCOMPARE(dates::dayBoundaries(QDate(2026, 3, 1), QDate(2026, 3, 31)), 30);
}

// Schedule and the date functions need no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestSchedule)
#include "test_schedule.moc"
