// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics computation: criteria from the chosen period, the four figures, the runs paired in
// calendar order, bad logs, and the chart of what the figures count.

#include "psaro/log/logreader.h"
#include "psaro/log/statistics.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;
using log::Length;

// QtTest keeps the values of a data column by metatype, so these two types are declared for
// addColumn and QFETCH. The macro specialises a Qt template and so has to stand at global scope
// with the full type names, outside the anonymous namespace below.
Q_DECLARE_METATYPE(pausaro::log::Length)
Q_DECLARE_METATYPE(pausaro::log::ChartKind)

namespace {

// Local time, at noon unless an hour is given. The default matters where a test passes it as now:
// at(1998, 3, 5) lies after a Stop at 10:00 on that day.
QDateTime at(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// The name is relative to the log folder of the fixtures. An empty ownStart says that no open
// Start in the log belongs to the running program, so none of them is counted up to now.
log::Statistics fromFixture(const QString &name, const QString &criterion, const QDateTime &now,
                            Length length = Length::Day, QDate first = {}, const QString &ownStart = {})
{
    return log::ComputeStats(test::fixture(QStringLiteral("log/") + name), criterion, length, first, now, ownStart);
}

// A log written as its writer would, from lines "dd/mm/yy HH:MM:SS=value" in any order.
QByteArray logOf(const QList<QByteArray> &lines)
{
    // Both arrays share one index: sections[i] gathers the lines that are written under
    // headers[i].
    QByteArray sections[4];
    const char *const headers[4] = {"[Program Started]", "[Break started]", "[Break cancelled]", "[Program Stopped]"};
    for (const QByteArray &line : lines) {
        // The section is chosen by the end of the line. Whatever does not end in Start, break or
        // Cancel goes to index 3, so a misspelt value in a test would land under [Program
        // Stopped].
        const int i = line.endsWith("Start") ? 0 : line.endsWith("break") ? 1 : line.endsWith("Cancel") ? 2 : 3;
        sections[i] += line + "\r\n";
    }
    // A header is written even when its section has no lines. Within a section the lines keep the
    // order they were given in, so a test can pass dates out of calendar order.
    QByteArray log;
    for (int i = 0; i < 4; ++i)
        log += QByteArray(headers[i]) + "\r\n" + sections[i];
    return log;
}

// The bars' sums as "minutes|days|breaks|cancels", to hold against the figures.
QString barSums(const log::ChartData &c)
{
    // Minutes are summed in 64 bits, as in the figures. The other three are plain counts.
    qint64 minutes = 0;
    int days = 0, breaks = 0, cancels = 0;
    for (const log::ChartBar &b : c.bars) {
        minutes += b.minutes;
        days += b.daysUsed;
        breaks += b.breaks;
        cancels += b.cancels;
    }
    // The order and the separators must stay the same as in figureSums, because the two strings
    // are compared as a whole; one comparison then shows all four sums when it fails.
    return QStringLiteral("%1|%2|%3|%4").arg(minutes).arg(days).arg(breaks).arg(cancels);
}

// The counterpart of barSums for the numeric fields of the figures, not for their label texts.
QString figureSums(const log::Figures &f)
{
    return QStringLiteral("%1|%2|%3|%4").arg(f.minutes).arg(f.daysUsed).arg(f.breaks).arg(f.cancels);
}

} // namespace

// QtTest runs the private slots in the order they are declared. A slot whose name ends in _data is
// no test itself: it fills the table for the slot of the same name, which then runs once for each
// row.
class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void criterion_data();
    void criterion();
    void periodOf_data();
    void periodOf();
    void figures_data();
    void figures();
    void mendedUsage_data();
    void mendedUsage();
    void badLogs_data();
    void badLogs();
    void oneLongLine();
    void fileReadInChunksGivesTheFiguresOfItsText_data();
    void fileReadInChunksGivesTheFiguresOfItsText();
    void fullWorkingList();
    void monthChart();
    void yearChart();
    void dayChart();
    void chartFollowsTheCriterion_data();
    void chartFollowsTheCriterion();
    void barsShowHoursADayAndCancelledBreaks();
    void dayCountedAsUsedShowsInTheChart();
};

// The lists are set from the length, the period and today; the criterion is built from them.
void TestStatistics::criterion_data()
{
    // A period of 0 is the current day, month or year and 1 is the one before. The expected date
    // is the first day of the chosen period, as 1 February 2000 for a month.
    QTest::addColumn<Length>("length");
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QDate>("chosen");

    // The space that ends the criterion is part of the match, since a time follows the date in a
    // log line. It also keeps a year apart from a month: "/03 " can only be a year, where "/03"
    // would fit March too.
    QTest::newRow("today 5 March 1998") << Length::Day << 0 << QDate(1998, 3, 5) << QStringLiteral("05/03/98 ")
                                        << QDate(1998, 3, 5);
    // Going back one day has to change day, month and year together: 01/01/98 becomes 31/12/97.
    QTest::newRow("yesterday of 1 January")
        << Length::Day << 1 << QDate(1998, 1, 1) << QStringLiteral("31/12/97 ") << QDate(1997, 12, 31);
    QTest::newRow("last month in January 1998")
        << Length::Month << 1 << QDate(1998, 1, 20) << QStringLiteral("/12/97 ") << QDate(1997, 12, 1);
    // There is no 31 February, so stepping back a month must not keep the day and slide into
    // March. The same trap waits in the row for 29 February, which 1999 does not have.
    QTest::newRow("last month of 31 March")
        << Length::Month << 1 << QDate(2000, 3, 31) << QStringLiteral("/02/00 ") << QDate(2000, 2, 1);
    QTest::newRow("this year 1998") << Length::Year << 0 << QDate(1998, 6, 1) << QStringLiteral("/98 ")
                                    << QDate(1998, 1, 1);
    QTest::newRow("last year of 29 February")
        << Length::Year << 1 << QDate(2000, 2, 29) << QStringLiteral("/99 ") << QDate(1999, 1, 1);
    // Outside 1997..2050 the year list keeps what it held (here 26).
    QTest::newRow("1996 keeps the year") << Length::Day << 0 << QDate(1996, 7, 4) << QStringLiteral("04/07/26 ")
                                         << QDate(2026, 7, 4);
    QTest::newRow("2051 keeps the year") << Length::Month << 0 << QDate(2051, 7, 4) << QStringLiteral("/07/26 ")
                                         << QDate(2026, 7, 1);
}

void TestStatistics::criterion()
{
    QFETCH(Length, length);
    QFETCH(int, period);
    QFETCH(QDate, today);
    // The steps under test run in a chain: periodDate moves today back by the period, selectionFor
    // turns that date into list entries, and 26 is the two-digit year the list held before. That
    // 26 shows up only in the rows for 1996 and 2051, where 4 July 1996 gives "04/07/26 ".
    const log::DateSelection sel = log::selectionFor(length, log::periodDate(length, period, today), 26);
    QTEST(log::BuildCriterion(sel), "criterion");
    // The way back from the selection to a date. Two-digit years are resolved here: 98 gives 1998
    // and 26 gives 2026.
    QTEST(log::dateOf(sel, length, today), "chosen");
}

// Selections made by hand in the lists ("A specific ...").
void TestStatistics::periodOf_data()
{
    // In each of the three columns -1 means that nothing is chosen in that list.
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("criterion");

    // A day needs its month. With a gap between them no criterion is built, even when a year is
    // chosen, so the result is the same as for no choice at all.
    QTest::newRow("day without month") << 5 << -1 << 98 << QString();
    QTest::newRow("day without month or year") << 5 << -1 << -1 << QString();
    QTest::newRow("nothing") << -1 << -1 << -1 << QString();
    // Without a year the text ends in the slash and has no space after it, so it fits that day in
    // every year.
    QTest::newRow("day and month") << 5 << 3 << -1 << QStringLiteral("05/03/");
    QTest::newRow("month only") << -1 << 3 << -1 << QStringLiteral("/03/");
    // Year 0 is a real choice, the year 2000, and must not be taken for an empty list; only
    // negative values are.
    QTest::newRow("year 2000") << -1 << -1 << 0 << QStringLiteral("/00 ");
}

void TestStatistics::periodOf()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    // Aggregate initialisation, so the values have to follow the order day, month, year.
    const log::DateSelection sel{day, month, year};
    QTEST(log::BuildCriterion(sel), "criterion");
    // Reached by the two rows with day 5 and month -1. The date passed as today must not be used
    // to fill in the month that is not chosen.
    if (day >= 0 && month < 0)
        QVERIFY(!log::dateOf(sel, Length::Day, QDate(1998, 3, 5)).isValid());
}

// The Part's own cases, for "1 Day"/"Today" on 5 March 1998.
void TestStatistics::figures_data()
{
    // Four columns hold the label texts as they are shown and the last holds the plain number of
    // minutes, so rounding in the average cannot hide a wrong count.
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("breaks");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("average");
    QTest::addColumn<qint64>("minutes");

    // These lines stand without section headers. An entry is known by its value, Start, Stop,
    // Cancel or break, and not by the section it is in.
    const QByteArray b = "05/03/98 10:00:00=5 min break\r\n";
    const QByteArray c = "05/03/98 10:00:30=Cancel\r\n";
    const QByteArray run = "05/03/98 09:00:00=Start\r\n05/03/98 12:30:00=Stop\r\n";
    // One cancel of three breaks is 33 percent. Days and average are blank rather than 0, because
    // no line about a run matched; a lone Stop, in badLogs, gives 0 days instead.
    QTest::newRow("3 breaks 1 cancel") << b + b + b + c << "3"
                                       << "33"
                                       << ""
                                       << "" << qint64(0);
    // With no breaks there is nothing to divide by, and the share is given as 0.
    QTest::newRow("cancel without break") << c << "0"
                                          << "0"
                                          << ""
                                          << "" << qint64(0);
    QTest::newRow("1 and 1") << b + c << "1"
                             << "100"
                             << ""
                             << "" << qint64(0);
    // The share is not capped at 100: two cancels against one break give 200.
    QTest::newRow("2 cancels of 1 break") << b + c + c << "1"
                                          << "200"
                                          << ""
                                          << "" << qint64(0);
    // 1 of 20 is 5 percent, and a single digit is padded to two, "05". A plain zero stays "0", as
    // the rows without a share show.
    QTest::newRow("1 of 20") << b.repeated(20) + c << "20"
                             << "05"
                             << ""
                             << "" << qint64(0);
    QTest::newRow("empty log") << QByteArray() << "0"
                               << "0"
                               << ""
                               << "" << qint64(0);
    // 09:00 to 12:30 is 210 minutes, which on one day used is 210 / 60 = 3.50 hours.
    QTest::newRow("09:00-12:30") << run << "0"
                                 << "0"
                                 << "1"
                                 << "3.50" << qint64(210);
    // Two runs on one date add their minutes but count one day: 210 + 60 = 270 minutes, or 4.50
    // hours.
    QTest::newRow("second run") << run + "05/03/98 13:00:00=Start\r\n05/03/98 14:00:00=Stop\r\n"
                                << "0"
                                << "0"
                                << "1"
                                << "4.50" << qint64(270);
    // The later Start replaces the open one, so only 13:00 to 17:00 counts. Pairing the Stop with
    // the first Start would give 8 hours instead of 4.
    QTest::newRow("two starts one stop") << QByteArray(
        "[Program Started]\r\n05/03/98 09:00:00=Start\r\n05/03/98 13:00:00=Start\r\n"
        "[Program Stopped]\r\n05/03/98 17:00:00=Stop\r\n")
                                         << "0"
                                         << "0"
                                         << "1"
                                         << "4.00" << qint64(240);
    // Minute boundaries crossed, not elapsed seconds.
    QTest::newRow("minute boundaries") << QByteArray("05/03/98 09:00:59=Start\r\n05/03/98 09:01:00=Stop\r\n") << "0"
                                       << "0"
                                       << "1"
                                       << "0.02" << qint64(1);
    // Lines of other dates do not count.
    QTest::newRow("other day") << QByteArray("04/03/98 09:00:00=Start\r\n04/03/98 10:00:00=Stop\r\n") + b << "1"
                               << "0"
                               << ""
                               << "" << qint64(0);
}

void TestStatistics::figures()
{
    // This variable has the name of the namespace log. Before :: the compiler looks only for
    // namespaces and types, so log::Statistics below still finds the namespace.
    QFETCH(QByteArray, log);
    // No own start is passed and the time given as now is later than each line of the rows, so the
    // results rest on the log lines alone.
    const log::Statistics s = log::ComputeStatsFromData(log, QStringLiteral("05/03/98 "), Length::Day,
                                                        QDate(1998, 3, 5), at(1998, 3, 5, 18));
    QTEST(s.figures.lblBreaks, "breaks");
    QTEST(s.figures.lblCancel, "cancel");
    QTEST(s.figures.lblNumberDays, "days");
    QTEST(s.figures.lblDailyAverage, "average");
    QTEST(s.figures.minutes, "minutes");
}

// Runs paired in calendar order across dates, split at midnight, only this run's open Start closed
// at now, and no time-less Stop added for "1 Day".
void TestStatistics::mendedUsage_data()
{
    // The average is in hours for each day used, with two decimals, and not for each day of the
    // period.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("ownStart");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("average");

    const QDateTime later = at(2026, 12, 20);
    // Over midnight: 22:30-24:00 and 00:00-00:45, not a negative count.
    QTest::newRow("over midnight") << "over-midnight.log"
                                   << "" << later << QString() << "2"
                                   << "1.13";
    // The criterion picks the share of one date after the runs are paired, so the Stop of the next
    // day still ends this run. The two days hold 90 and 45 minutes; together 135 / 2 = 67.5
    // minutes, the 1.13 of the row above.
    QTest::newRow("over midnight, first day") << "over-midnight.log"
                                              << "10/03/99 " << later << QString() << "1"
                                              << "1.50";
    QTest::newRow("over midnight, second day") << "over-midnight.log"
                                               << "11/03/99 " << later << QString() << "1"
                                               << "0.75";
    // 01/02/99 sorts before 31/01/99 as text; in calendar order the run of 31 January ends at 01:00.
    QTest::newRow("across months") << "across-months.log"
                                   << "" << later << QString() << "2"
                                   << "1.50";
    // Each month gets only its own part of the run that crosses into February. The halves agree
    // with the row for both: (1.00 + 2.00) / 2 = 1.50.
    QTest::newRow("across months, January") << "across-months.log"
                                            << "/01/99 " << later << QString() << "1"
                                            << "1.00";
    QTest::newRow("across months, February") << "across-months.log"
                                             << "/02/99 " << later << QString() << "1"
                                             << "2.00";
    // Started on Monday, stopped on Friday: every day between was used.
    QTest::newRow("running for days") << "running-for-days.log"
                                      << "/03/26 " << later << QString() << "5"
                                      << "20.80";
    // A date wholly inside a run counts 24 hours. Three such days make 72 of the roughly 104 hours
    // behind the 20.80 of the row above; Monday and Friday share the rest.
    QTest::newRow("running for days, Wednesday") << "running-for-days.log"
                                                 << "04/03/26 " << later << QString() << "1"
                                                 << "24.00";
    // Typed text without a month picks each fifth of a month that the runs touch, here only
    // Thursday 5 March.
    QTest::newRow("running for days, typed 05/") << "running-for-days.log"
                                                 << "05/" << later << QString() << "1"
                                                 << "24.00";
    // The run of this psaro, recording into this log, counts up to now ...
    QTest::newRow("still running") << "still-running.log"
                                   << "05/03/98 " << at(1998, 3, 5, 11, 30) << "05/03/98 09:00:00"
                                   << "1"
                                   << "2.50";
    // When the clock stands before the own Start, the run gets zero minutes and not minus sixty,
    // yet its date still counts as used.
    QTest::newRow("start after now") << "still-running.log"
                                     << "05/03/98 " << at(1998, 3, 5, 8) << "05/03/98 09:00:00"
                                     << "1"
                                     << "0.00";
    // ... any other open Start (a run that lost its Stop, or recording switched off since) counts its
    // date with no minutes, and no day after it.
    QTest::newRow("left open") << "still-running.log"
                               << "05/03/98 " << at(1998, 3, 5, 11, 30) << QString() << "1"
                               << "0.00";
    // The own run is recognised by its full start time. One second of difference makes the Start a
    // foreign one, which is not closed at now.
    QTest::newRow("left open, another start") << "still-running.log"
                                              << "05/03/98 " << at(1998, 3, 5, 11, 30) << "05/03/98 09:00:01"
                                              << "1"
                                              << "0.00";
    // The open Start adds its date but no time, so the 3.5 hours of the other day are spread over
    // two days: 3.5 / 2 = 1.75.
    QTest::newRow("left open 11 days ago, this month") << "left-open.log"
                                                       << "/12/26 " << at(2026, 12, 21, 12) << QString() << "2"
                                                       << "1.75";
    // The day lies between the open Start and now, but nothing shows that the program ran then. No
    // run entry falls on it, so both labels stay blank.
    QTest::newRow("left open 11 days ago, yesterday") << "left-open.log"
                                                      << "20/12/26 " << at(2026, 12, 21, 12) << QString() << ""
                                                      << "";
    // The same log with the Start claimed as the own run: 15 hours on 10 December, ten full days
    // and 12 hours on the 21st make 267. With the 3.5 hours of the other day, 270.5 / 13 = 20.81.
    QTest::newRow("left open, this run") << "left-open.log"
                                         << "/12/26 " << at(2026, 12, 21, 12) << "10/12/26 09:00:00"
                                         << "13"
                                         << "20.81";
    // A Start left open (recording switched off) is replaced by the next one: its day was used, the
    // days between were not.
    QTest::newRow("start replaced") << "start-replaced.log"
                                    << "/03/98 " << at(1998, 3, 5, 18) << QString() << "2"
                                    << "1.75";
    // Yesterday viewed today counts yesterday only; a replaced start has no minutes but its day.
    QTest::newRow("yesterday") << "yesterday.log"
                               << "04/03/98 " << at(1998, 3, 5, 10) << QString() << "1"
                               << "3.50";
    // The same file and the same time as the row before, so the two rows together show that a
    // change of criterion moves no minutes from one day to the other.
    QTest::newRow("today") << "yesterday.log"
                           << "05/03/98 " << at(1998, 3, 5, 10) << QString() << "1"
                           << "1.00";
}

void TestStatistics::mendedUsage()
{
    QFETCH(QString, file);
    QFETCH(QString, criterion);
    QFETCH(QDateTime, now);
    QFETCH(QString, ownStart);
    // The length stays Day even for rows whose criterion names a month or is empty. The figures
    // have to follow the criterion text, and a row such as "/03/26 " with its 5 days would fail if
    // they followed the length.
    const log::Statistics s = fromFixture(file, criterion, now, Length::Day, {}, ownStart);
    QTEST(s.figures.lblNumberDays, "days");
    QTEST(s.figures.lblDailyAverage, "average");
}

// None of these crashes or hangs; broken lines are ignored, an unreadable log is an empty one.
void TestStatistics::badLogs_data()
{
    QTest::addColumn<QString>("path"); // relative: a fixture; absolute: as given
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("breaks");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("average");
    QTest::addColumn<QString>("caption");

    // A null string compares equal to an empty one, so it stands for any label that is left blank.
    const QString none;
    QTest::newRow("missing") << QStringLiteral("/nonexistent/PSARO.LOG") << QByteArray() << 0 << none << none << none;
    QTest::newRow("folder") << QDir::tempPath() << QByteArray() << 0 << none << none << none;
    // 99/99/99, 31/02/98, keys without a time, "=" without a date, Stops with no Start, text that is
    // not UTF-8: only the 09:00-12:30 run and the breaks count.
    QTest::newRow("broken lines") << QStringLiteral("broken-lines.log") << QByteArray() << 2 << "1"
                                  << "3.50"
                                  << "Statistical results";
    QByteArray binary;
    // 7919 is odd, so its multiples modulo 256 run through all byte values, each 16 times in 4096
    // bytes. The data thus holds NUL, CR and LF as well, and it is the same in every run.
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7919) % 256);
    QTest::newRow("binary") << QString() << binary << 0 << "0" << none << "Statistical results";
    // The Stop is a run entry, so the number of days is shown, but as it closes nothing that
    // number is 0 and there is no average.
    QTest::newRow("stop with no start") << QString() << QByteArray("05/03/98 12:00:00=Stop\r\n") << 0 << "0" << none
                                        << "Statistical results";
    // The cut "Sto" is no Stop: the Start stays open, and is no run of this psaro.
    QTest::newRow("no line ending") << QString() << QByteArray("05/03/98 09:00:00=Start\n05/03/98 09:30:00=Sto") << 0
                                    << "1"
                                    << "0.00"
                                    << "Statistical results";
}

// The path column chooses how the log is read: empty takes the bytes of the data column, an
// absolute path is opened as it stands, and a relative one is looked up among the fixtures.
void TestStatistics::badLogs()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, data);
    const QDateTime now = at(1998, 3, 5, 10);
    const QString criterion; // every line
    log::Statistics s;
    if (path.isEmpty())
        s = log::ComputeStatsFromData(data, criterion, Length::Day, QDate(1998, 3, 5), now);
    else if (QDir::isAbsolutePath(path))
        s = log::ComputeStats(path, criterion, Length::Day, QDate(1998, 3, 5), now);
    else
        s = fromFixture(path, criterion, now, Length::Day, QDate(1998, 3, 5));
    QTEST(s.figures.breaks, "breaks");
    // No row holds a cancel that counts, and the share is then "0" and not blank, even for a log
    // that cannot be opened.
    QCOMPARE(s.figures.lblCancel, QStringLiteral("0"));
    QTEST(s.figures.lblNumberDays, "days");
    QTEST(s.figures.lblDailyAverage, "average");
    QTEST(s.figures.fmeResults, "caption");
}

// A 100 MB line is one run entry that neither starts nor ends a run.
void TestStatistics::oneLongLine()
{
    // The folder and the log in it are removed when the object goes out of scope, also when a
    // check returns early.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    // The long line stands between the Start and its Stop, so the run comes out at one hour only
    // if reading goes on after it and the open Start is kept.
    QByteArray data = "05/03/98 09:00:00=Start\r\n" + QByteArray(100 * 1024 * 1024, 'x') + "\r\n";
    data += "05/03/98 10:00:00=Stop\r\n05/03/98 10:30:00=5 min break\r\n";
    QVERIFY(test::writeBytes(file, data));
    // Gives the memory back before the file is read, so the two do not add up.
    data.clear();
    const log::Statistics s = log::ComputeStats(file, QStringLiteral("/03/98 "), Length::Month, QDate(1998, 3, 1),
                                                at(1998, 3, 5));
    QCOMPARE(s.figures.breaks, 1);
    QCOMPARE(s.figures.lblNumberDays, QStringLiteral("1"));
    QCOMPARE(s.figures.lblDailyAverage, QStringLiteral("1.00"));
}

// The log read from its file in chunks gives what its whole text gives: lines and CR LF endings
// across the chunks' edges, and a line longer than the bytes held whose match lies past them.
void TestStatistics::fileReadInChunksGivesTheFiguresOfItsText_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<log::Length>("length");
    QTest::addColumn<QDate>("first");
    QTest::newRow("a day") << QStringLiteral("05/03/98 ") << Length::Day << QDate(1998, 3, 5);
    QTest::newRow("a month") << QStringLiteral("/03/98 ") << Length::Month << QDate(1998, 3, 1);
    QTest::newRow("every line") << QString() << Length::Year << QDate(1998, 1, 1);
    QTest::newRow("typed, anywhere") << QStringLiteral("/03/98 1") << Length::Day << QDate(1998, 3, 5);
}

void TestStatistics::fileReadInChunksGivesTheFiguresOfItsText()
{
    QFETCH(QString, criterion);
    QFETCH(log::Length, length);
    QFETCH(QDate, first);
    // All sizes below are taken from this constant, so the edges stay where they are meant to be
    // if it changes. On day 3 the padding brings the data to chunk - 1 bytes: the CR is then the
    // last byte of the first chunk and the LF the first of the second.
    const qsizetype chunk = log::ReadChunkBytes;
    QByteArray data = "[Program Started]\r\n";
    // The minute counts from midnight: 510 becomes 08:30. Both parts are padded to two digits,
    // which the log format needs.
    auto line = [&](int day, int minute, const char *value) {
        data += QStringLiteral("%1/03/98 %2:%3:00=")
                    .arg(day, 2, 10, QLatin1Char('0'))
                    .arg(minute / 60, 2, 10, QLatin1Char('0'))
                    .arg(minute % 60, 2, 10, QLatin1Char('0'))
                    .toLatin1()
            + value + "\r\n";
    };
    // Each day has a Start at 08:00, 17 lines from 08:30 to 16:30 and a Stop at 17:00. Four of the
    // 17, at 10:00, 12:00, 14:00 and 16:00, are cancels and the other 13 are breaks.
    for (int day = 2; day <= 6; ++day) {
        line(day, 8 * 60, "Start");
        for (int m = 8 * 60 + 30; m < 17 * 60; m += 30)
            line(day, m, m % 120 == 0 ? "Cancel" : "5 min break");
        line(day, 17 * 60, "Stop");
        // The next CR LF falls across the first chunk edge, a key across the second.
        if (day == 3)
            data += QByteArray(chunk - 1 - data.size(), 'p') + "\r\n";
        // The padding ends at 2 * chunk - 5 and its CR LF at 2 * chunk - 3. The first line of day
        // 5 then has "05/" before the edge and "03/98 08:00:00" after it.
        if (day == 4)
            data += QByteArray(2 * chunk - 5 - data.size(), 'q') + "\r\n";
    }
    // Held only by its first bytes: it is a break of 5 March for a criterion that lies past them.
    data += "05/03/98 10:10:10=" + QByteArray(log::MaxHeldLineBytes + 100, 'x') + "/03/98 1 5 min break\r\n";
    // This Start stays open, because the text breaks off within the value that follows and has no
    // line ending. No own start is passed below, so the two weeks up to now add no minutes.
    line(6, 18 * 60, "Start");
    data += "06/03/98 19:00:00=St";
    // Makes sure that the data reaches into a fourth chunk; with a smaller log the edges above
    // would go untested.
    QVERIFY(data.size() > 3 * chunk);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    QVERIFY(test::writeBytes(file, data));

    const QDateTime now = at(1998, 3, 20);
    const log::Statistics fromFile = log::ComputeStats(file, criterion, length, first, now);
    const log::Statistics fromText = log::ComputeStatsFromData(data, criterion, length, first, now);
    // A third reading that only counts lines. It gives the breaks and cancels without the
    // statistics code, so a mistake shared by both calls above would still show.
    const log::LogSummary whole = log::ReadLogFromData(data, criterion);
    QCOMPARE(fromFile.figures.breaks, whole.breaks);
    QCOMPARE(fromFile.figures.cancels, whole.cancels);
    // Keeps the comparisons from passing on nothing but zeros.
    QVERIFY(fromFile.figures.breaks > 0);
    for (const log::Statistics *s : {&fromFile, &fromText}) {
        QCOMPARE(s->figures.breaks, whole.breaks);
        QCOMPARE(s->figures.fmeResults, whole.frameCaption);
    }
    QCOMPARE(fromFile.figures.lblCancel, fromText.figures.lblCancel);
    QCOMPARE(fromFile.figures.lblDailyAverage, fromText.figures.lblDailyAverage);
    QCOMPARE(fromFile.figures.lblNumberDays, fromText.figures.lblNumberDays);
    QCOMPARE(fromFile.chart.description, fromText.chart.description);
    QCOMPARE(fromFile.chart.marks.size(), fromText.chart.marks.size());
    QCOMPARE(fromFile.chart.runs.size(), fromText.chart.runs.size());
}

void TestStatistics::fullWorkingList()
{
    // The limit is tested from both sides: one entry more than the list holds gives the error
    // caption, and exactly the limit is still accepted. Equal lines are not merged, or the
    // repeated Start would never fill the list.
    const QByteArray run = "05/03/98 09:00:00=Start\r\n";
    log::Statistics s = log::ComputeStatsFromData(run.repeated(log::MaxRunEntries + 1), QString(), Length::Day,
                                                  QDate(1998, 3, 5), at(1998, 3, 5));
    QCOMPARE(s.figures.fmeResults, QStringLiteral("Error, please delete log file"));
    s = log::ComputeStatsFromData(run.repeated(log::MaxRunEntries), QString(), Length::Day, QDate(1998, 3, 5),
                                  at(1998, 3, 5));
    QCOMPARE(s.figures.fmeResults, QStringLiteral("Statistical results"));
}

// The chart comes from the same reading as the figures: for the built criterion of a month they add
// up to the same counts.
void TestStatistics::monthChart()
{
    const log::Statistics s = fromFixture(QStringLiteral("two-months.log"), QStringLiteral("/10/26 "), at(2026, 12, 20),
                                          Length::Month, QDate(2026, 10, 1));
    const log::ChartData &c = s.chart;
    // There is a bar for each day of the month, used or not, so that the index is the day less
    // one.
    QCOMPARE(c.bars.size(), 31);
    QCOMPARE(c.bars.first().date, QDate(2026, 10, 1));
    QCOMPARE(c.bars.last().date, QDate(2026, 10, 31));
    qint64 minutes = 0;
    int breaks = 0, cancels = 0, days = 0;
    for (const log::ChartBar &bar : c.bars) {
        minutes += bar.minutes;
        breaks += bar.breaks;
        cancels += bar.cancels;
        // Days are counted here by their minutes and not by daysUsed. The comparison below
        // therefore holds only while the fixture has no October day that was used for zero
        // minutes.
        days += bar.minutes > 0 ? 1 : 0;
        // A weekend day of the fixture has no use.
        if (bar.date.dayOfWeek() > 5)
            QCOMPARE(bar.minutes, qint64(0));
    }
    QCOMPARE(minutes, s.figures.minutes);
    QCOMPARE(breaks, s.figures.breaks);
    QCOMPARE(cancels, s.figures.cancels);
    QCOMPARE(days, s.figures.daysUsed);
    // Guards against a fixture that matches little or nothing, with which the equal sums above
    // would prove nothing.
    QVERIFY(days > 15);
    QVERIFY2(c.description.startsWith(QStringLiteral("October 2026: %1 days used, ").arg(days)),
             qPrintable(c.description));
    QVERIFY2(c.description.contains(QStringLiteral(", most on ")), qPrintable(c.description));
}

void TestStatistics::yearChart()
{
    const log::Statistics s = fromFixture(QStringLiteral("two-months.log"), QStringLiteral("/26 "), at(2026, 12, 20),
                                          Length::Year, QDate(2026, 1, 1));
    const log::ChartData &c = s.chart;
    QCOMPARE(c.bars.size(), 12);
    qint64 minutes = 0;
    for (int m = 0; m < 12; ++m) {
        // In a year chart each bar carries the first day of its month, and months without use have
        // a bar too. Index 9 is October and index 10 November, the two months of the fixture.
        QCOMPARE(c.bars[m].date, QDate(2026, m + 1, 1));
        QCOMPARE(c.bars[m].minutes > 0, m == 9 || m == 10);
        minutes += c.bars[m].minutes;
    }
    QCOMPARE(minutes, s.figures.minutes);
    QCOMPARE(c.bars[9].breaks + c.bars[10].breaks, s.figures.breaks);
    QVERIFY2(c.description.startsWith(QStringLiteral("2026: %1 days used").arg(s.figures.daysUsed)),
             qPrintable(c.description));
}

void TestStatistics::dayChart()
{
    // The first run starts on 4 March and stops at 01:00 on the 5th. Its Start does not match the
    // criterion but is still needed to pair the Stop, or the hour after midnight would be lost.
    const QByteArray log = "[Program Started]\r\n04/03/98 23:00:00=Start\r\n05/03/98 13:00:00=Start\r\n"
                           "[Break started]\r\n05/03/98 00:30:00=5 min break\r\n05/03/98 13:40:20=5 min break\r\n"
                           "[Break cancelled]\r\n05/03/98 13:40:50=Cancel\r\n"
                           "[Program Stopped]\r\n05/03/98 01:00:00=Stop\r\n";
    // The second run, this psaro's own, is still open at 14:15.
    const log::Statistics s = log::ComputeStatsFromData(log, QStringLiteral("05/03/98 "), Length::Day,
                                                        QDate(1998, 3, 5), at(1998, 3, 5, 14, 15),
                                                        QStringLiteral("05/03/98 13:00:00"));
    const log::ChartData &c = s.chart;
    QCOMPARE(c.runs.size(), 2);
    // A run is cut at midnight to fit the day shown, so the one from the evening before starts at
    // minute 0.
    QCOMPARE(c.runs[0].fromMinute, 0);
    QCOMPARE(c.runs[0].toMinute, 60);
    QCOMPARE(c.runs[1].fromMinute, 13 * 60);
    QCOMPARE(c.runs[1].toMinute, 14 * 60 + 15);
    QCOMPARE(c.marks.size(), 3);
    QCOMPARE(c.marks[0].minute, 30);
    QVERIFY(!c.marks[0].cancelled);
    // The seconds are dropped, so the break at 13:40:20 and the cancel at 13:40:50 share minute
    // 820. The cancel comes after the break.
    QCOMPARE(c.marks[2].minute, 13 * 60 + 40);
    QVERIFY(c.marks[2].cancelled);
    // The runs last 60 and 75 minutes; 135 minutes are 2.25 hours, shown with one decimal as 2.3.
    QCOMPARE(c.description, QStringLiteral("5 March 1998: 2.3 hours used in 2 runs, 2 breaks, 1 cancelled"));
    QVERIFY(c.bars.isEmpty());
    QVERIFY(c.used);

    const log::Statistics none = log::ComputeStatsFromData(log, QStringLiteral("07/03/98 "), Length::Day,
                                                           QDate(1998, 3, 7), at(1998, 3, 5, 14, 15));
    QVERIFY(!none.chart.used);
    QCOMPARE(none.chart.description, QStringLiteral("7 March 1998: not used, 0 breaks"));
    // No criterion, no first day and no valid now: the chart has no date to draw runs on, but it
    // must still describe itself.
    const log::Statistics unnamed = log::ComputeStatsFromData(log, QString(), Length::Day, QDate(), QDateTime());
    QVERIFY(unnamed.chart.runs.isEmpty());
    QVERIFY(!unnamed.chart.description.isEmpty());
}

// The chart shows what the figures count: the period a typed criterion names, or the month, year or
// years its matching lines lie in, and nothing the criterion leaves out.
void TestStatistics::chartFollowsTheCriterion_data()
{
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<pausaro::log::ChartKind>("kind");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("bars");

    using log::ChartKind;
    // The matches lie in July 2025 and in March and July 2026, so the chart covers two years with
    // a bar for each. Its sums are 420 minutes, 3 days, 4 breaks and 1 cancel.
    QTest::newRow("the fifth of every month") << "05/" << ChartKind::Years << QDate(2025, 1, 1) << 2;
    QTest::newRow("every July") << "/07/" << ChartKind::Years << QDate(2025, 1, 1) << 2;
    QTest::newRow("one month") << "/07/26 " << ChartKind::Month << QDate(2026, 7, 1) << 31;
    QTest::newRow("one year") << "/26 " << ChartKind::Year << QDate(2026, 1, 1) << 12;
    // A day chart has no bars; it is drawn from runs and marks instead.
    QTest::newRow("one day") << "05/07/26 " << ChartKind::Day << QDate(2026, 7, 5) << 0;
    // With part of a time added, the text no longer names a whole day. The chart falls back to the
    // month that holds the matching lines.
    QTest::newRow("a day and a time") << "05/07/26 09" << ChartKind::Month << QDate(2026, 7, 1) << 31;
    // A month named in full keeps its own chart although no line matches, with 31 empty bars for
    // January 2030.
    QTest::newRow("a named month with nothing") << "/01/30 " << ChartKind::Month << QDate(2030, 1, 1) << 31;
    // Nothing matches and nothing is named: the period of the lists.
    QTest::newRow("nothing matches") << "zz" << ChartKind::Day << QDate(2026, 12, 21) << 0;
    QTest::newRow("empty") << "" << ChartKind::Years << QDate(2025, 1, 1) << 2;
}

void TestStatistics::chartFollowsTheCriterion()
{
    QFETCH(QString, criterion);
    QFETCH(log::ChartKind, kind);
    QFETCH(QDate, first);
    QFETCH(int, bars);

    // The lines are not in calendar order: the Start of 6 July 2026 comes before those of 5 July
    // and 5 March. Pairing has to sort them first.
    const QByteArray log = logOf({"05/07/25 09:00:00=Start", "05/07/25 10:00:00=Stop", "05/07/25 09:30:00=5 min break",
                                  "06/07/26 09:00:00=Start", "06/07/26 12:00:00=Stop", "06/07/26 09:30:00=5 min break",
                                  "05/07/26 09:00:00=Start", "05/07/26 11:00:00=Stop", "05/07/26 09:30:00=5 min break",
                                  "05/07/26 10:30:00=5 min break", "05/07/26 10:31:00=Cancel",
                                  "05/03/26 13:00:00=Start", "05/03/26 17:00:00=Stop",
                                  "05/03/26 14:00:00=5 min break"});
    // The date passed as first day is only the fallback. Of all the rows only "zz" expects it
    // back.
    const log::Statistics s = log::ComputeStatsFromData(log, criterion, Length::Day, QDate(2026, 12, 21),
                                                        at(2026, 12, 21));
    const log::ChartData &c = s.chart;
    QCOMPARE(c.kind, kind);
    QCOMPARE(c.first, first);
    QCOMPARE(c.bars.size(), bars);
    if (kind == log::ChartKind::Day) {
        // Every break and every cancel has a mark of its own, so their number is the sum of both
        // figures.
        QCOMPARE(c.marks.size(), s.figures.breaks + s.figures.cancels);
        qint64 minutes = 0;
        for (const log::ChartRun &r : c.runs)
            minutes += r.toMinute - r.fromMinute;
        QCOMPARE(minutes, s.figures.minutes);
        QCOMPARE(c.used, s.figures.daysUsed > 0);
    } else {
        QCOMPARE(barSums(c), figureSums(s.figures));
    }
}

// A bar holds the hours a day on the days used and the breaks taken beside those cancelled, so a
// month of many cancels stands out from one of few.
void TestStatistics::barsShowHoursADayAndCancelledBreaks()
{
    QList<QByteArray> lines;
    // July: two days of 5 hours each, 25 breaks of which 12 cancelled.
    lines << "06/07/26 09:00:00=Start"
          << "06/07/26 14:00:00=Stop"
          << "07/07/26 09:00:00=Start"
          << "07/07/26 14:00:00=Stop";
    // The breaks fall on the minutes 10:00 to 10:24, all on 6 July; 7 July has a run but no
    // breaks.
    for (int i = 0; i < 25; ++i)
        lines << QStringLiteral("06/07/26 10:%1:00=5 min break").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    for (int i = 0; i < 12; ++i)
        lines << QStringLiteral("06/07/26 11:%1:00=Cancel").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
    // February: one day of 8 hours, 11 breaks of which 1 cancelled.
    lines << "10/02/26 09:00:00=Start"
          << "10/02/26 17:00:00=Stop"
          << "10/02/26 12:00:00=Cancel";
    for (int i = 0; i < 11; ++i)
        lines << QStringLiteral("10/02/26 10:%1:00=5 min break").arg(i, 2, 10, QLatin1Char('0')).toLatin1();

    const log::Statistics year = log::ComputeStatsFromData(logOf(lines), QStringLiteral("/26 "), Length::Year,
                                                           QDate(2026, 1, 1), at(2026, 12, 21));
    // Months are indexed from 0, so 6 is July and 1 is February. The references point into year,
    // which has to outlive them.
    const log::ChartBar &july = year.chart.bars[6];
    const log::ChartBar &february = year.chart.bars[1];
    QCOMPARE(july.daysUsed, 2);
    QCOMPARE(july.hoursPerDay(), 5.0);
    // Breaks taken are those started less those cancelled: 25 - 12 = 13 here and 11 - 1 = 10 in
    // February.
    QCOMPARE(july.taken(), 13);
    QCOMPARE(july.cancels, 12);
    QCOMPARE(february.daysUsed, 1);
    QCOMPARE(february.hoursPerDay(), 8.0);
    QCOMPARE(february.taken(), 10);
    QCOMPARE(february.cancels, 1);
    // January has no day used, so the average must come out as 0 without a division by zero.
    QCOMPARE(year.chart.bars[0].hoursPerDay(), 0.0);
    // The average is 18 hours over 3 days. February leads because months are ranked by hours a
    // day, 8 against 5, although July has more hours in all. July leads the cancels by share: 12
    // of 25 is 48 percent, while 1 of 11 is about 9.
    QCOMPARE(year.chart.description,
             QStringLiteral("2026: 3 days used, 6.0 hours a day, most in February (8.0 hours a day), 36 breaks, "
                            "13 cancelled, most cancelled in July (48 %)"));

    const log::Statistics month = log::ComputeStatsFromData(logOf(lines), QStringLiteral("/07/26 "), Length::Month,
                                                            QDate(2026, 7, 1), at(2026, 12, 21));
    // In the month chart index 5 is 6 July and index 6 the day after.
    QCOMPARE(month.chart.bars[5].hoursPerDay(), 5.0);
    QCOMPARE(month.chart.bars[5].taken(), 13);
    QCOMPARE(month.chart.bars[6].taken(), 0);
    QVERIFY2(month.chart.description.endsWith(QStringLiteral("most cancelled on 6 July (48 %)")),
             qPrintable(month.chart.description));
}

// Whenever the figures count a day as used, its chart shows it used: a run of this psaro open for
// under a minute, and a Start that counts its date with no minutes.
void TestStatistics::dayCountedAsUsedShowsInTheChart()
{
    const QByteArray log = logOf({"03/03/98 09:00:00=Start", "05/03/98 13:00:00=Start"});
    // Between 13:00:00 and either of these times no minute boundary is crossed, so the own run has
    // zero minutes both times.
    for (const QDateTime &now : {at(1998, 3, 5, 13, 0), QDateTime(QDate(1998, 3, 5), QTime(13, 0, 40))}) {
        const log::Statistics s = log::ComputeStatsFromData(log, QStringLiteral("05/03/98 "), Length::Day,
                                                            QDate(1998, 3, 5), now,
                                                            QStringLiteral("05/03/98 13:00:00"));
        QCOMPARE(s.figures.lblNumberDays, QStringLiteral("1"));
        QCOMPARE(s.figures.lblDailyAverage, QStringLiteral("0.00"));
        QVERIFY(s.chart.used);
        // A run of no length is still put into the chart. If it were left out as empty, the day
        // would count as used in the figures and look unused here.
        QCOMPARE(s.chart.runs.size(), 1);
        QCOMPARE(s.chart.runs[0].fromMinute, 13 * 60);
        QCOMPARE(s.chart.description, QStringLiteral("5 March 1998: 0.0 hours used in 1 run, 0 breaks"));
    }
    // The Start of 3 March, replaced by a later one, counts its date with no minutes.
    const log::Statistics replaced = log::ComputeStatsFromData(log, QStringLiteral("03/03/98 "), Length::Day,
                                                               QDate(1998, 3, 3), at(1998, 3, 5, 14));
    QCOMPARE(replaced.figures.lblNumberDays, QStringLiteral("1"));
    QVERIFY(replaced.chart.used);
    QCOMPARE(replaced.chart.runs.size(), 1);
    // No own start is passed, so the Start of 5 March stays open without minutes as well. Both
    // sums should read "0|2|0|0": two days used and no time.
    const log::Statistics month = log::ComputeStatsFromData(log, QStringLiteral("/03/98 "), Length::Month,
                                                            QDate(1998, 3, 1), at(1998, 3, 5, 14));
    QCOMPARE(month.chart.bars[2].daysUsed, 1);
    QCOMPARE(barSums(month.chart), figureSums(month.figures));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc file is included below
// it because a class with Q_OBJECT that is defined in a source file needs its generated code in
// the same unit.
QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
