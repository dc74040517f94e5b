// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics computation: criteria from the chosen period, the four figures, the runs paired in
// calendar order, bad logs, and the chart of the period.

#include "psaro/log/logreader.h"
#include "psaro/log/statistics.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;
using log::Length;

Q_DECLARE_METATYPE(pausaro::log::Length)

namespace {

QDateTime at(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

log::Statistics fromFixture(const QString &name, const QString &criterion, const QDateTime &now,
                            Length length = Length::Day, QDate first = {})
{
    return log::ComputeStats(test::fixture(QStringLiteral("log/") + name), criterion, length, first, now);
}

} // namespace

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
    void fullWorkingList();
    void monthChart();
    void yearChart();
    void dayChart();
};

// The lists are set from the length, the period and today; the criterion is built from them.
void TestStatistics::criterion_data()
{
    QTest::addColumn<Length>("length");
    QTest::addColumn<int>("period");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QDate>("chosen");

    QTest::newRow("today 5 March 1998") << Length::Day << 0 << QDate(1998, 3, 5) << QStringLiteral("05/03/98 ")
                                        << QDate(1998, 3, 5);
    QTest::newRow("yesterday of 1 January")
        << Length::Day << 1 << QDate(1998, 1, 1) << QStringLiteral("31/12/97 ") << QDate(1997, 12, 31);
    QTest::newRow("last month in January 1998")
        << Length::Month << 1 << QDate(1998, 1, 20) << QStringLiteral("/12/97 ") << QDate(1997, 12, 1);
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
    const log::DateSelection sel = log::selectionFor(length, log::periodDate(length, period, today), 26);
    QTEST(log::BuildCriterion(sel), "criterion");
    QTEST(log::dateOf(sel, length, today), "chosen");
}

// Selections made by hand in the lists ("A specific ...").
void TestStatistics::periodOf_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("criterion");

    QTest::newRow("day without month") << 5 << -1 << 98 << QString();
    QTest::newRow("day without month or year") << 5 << -1 << -1 << QString();
    QTest::newRow("nothing") << -1 << -1 << -1 << QString();
    QTest::newRow("day and month") << 5 << 3 << -1 << QStringLiteral("05/03/");
    QTest::newRow("month only") << -1 << 3 << -1 << QStringLiteral("/03/");
    QTest::newRow("year 2000") << -1 << -1 << 0 << QStringLiteral("/00 ");
}

void TestStatistics::periodOf()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    const log::DateSelection sel{day, month, year};
    QTEST(log::BuildCriterion(sel), "criterion");
    if (day >= 0 && month < 0)
        QVERIFY(!log::dateOf(sel, Length::Day, QDate(1998, 3, 5)).isValid());
}

// The Part's own cases, for "1 Day"/"Today" on 5 March 1998.
void TestStatistics::figures_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("breaks");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("average");
    QTest::addColumn<qint64>("minutes");

    const QByteArray b = "05/03/98 10:00:00=5 min break\r\n";
    const QByteArray c = "05/03/98 10:00:30=Cancel\r\n";
    const QByteArray run = "05/03/98 09:00:00=Start\r\n05/03/98 12:30:00=Stop\r\n";
    QTest::newRow("3 breaks 1 cancel") << b + b + b + c << "3"
                                       << "33"
                                       << ""
                                       << "" << qint64(0);
    QTest::newRow("cancel without break") << c << "0"
                                          << "0"
                                          << ""
                                          << "" << qint64(0);
    QTest::newRow("1 and 1") << b + c << "1"
                             << "100"
                             << ""
                             << "" << qint64(0);
    QTest::newRow("2 cancels of 1 break") << b + c + c << "1"
                                          << "200"
                                          << ""
                                          << "" << qint64(0);
    QTest::newRow("1 of 20") << b.repeated(20) + c << "20"
                             << "05"
                             << ""
                             << "" << qint64(0);
    QTest::newRow("empty log") << QByteArray() << "0"
                               << "0"
                               << ""
                               << "" << qint64(0);
    QTest::newRow("09:00-12:30") << run << "0"
                                 << "0"
                                 << "1"
                                 << "3.50" << qint64(210);
    QTest::newRow("second run") << run + "05/03/98 13:00:00=Start\r\n05/03/98 14:00:00=Stop\r\n"
                                << "0"
                                << "0"
                                << "1"
                                << "4.50" << qint64(270);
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
    QFETCH(QByteArray, log);
    const log::Statistics s = log::ComputeStatsFromData(log, QStringLiteral("05/03/98 "), Length::Day,
                                                        QDate(1998, 3, 5), at(1998, 3, 5, 18));
    QTEST(s.figures.lblBreaks, "breaks");
    QTEST(s.figures.lblCancel, "cancel");
    QTEST(s.figures.lblNumberDays, "days");
    QTEST(s.figures.lblDailyAverage, "average");
    QTEST(s.figures.minutes, "minutes");
}

// Runs paired in calendar order across dates, split at midnight, the open run closed at now, and
// no time-less Stop added for "1 Day".
void TestStatistics::mendedUsage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("average");

    const QDateTime later = at(2026, 12, 20);
    // Over midnight: 22:30-24:00 and 00:00-00:45, not a negative count.
    QTest::newRow("over midnight") << "over-midnight.log"
                                   << "" << later << "2"
                                   << "1.13";
    QTest::newRow("over midnight, first day") << "over-midnight.log"
                                              << "10/03/99 " << later << "1"
                                              << "1.50";
    QTest::newRow("over midnight, second day") << "over-midnight.log"
                                               << "11/03/99 " << later << "1"
                                               << "0.75";
    // 01/02/99 sorts before 31/01/99 as text; in calendar order the run of 31 January ends at 01:00.
    QTest::newRow("across months") << "across-months.log"
                                   << "" << later << "2"
                                   << "1.50";
    QTest::newRow("across months, January") << "across-months.log"
                                            << "/01/99 " << later << "1"
                                            << "1.00";
    QTest::newRow("across months, February") << "across-months.log"
                                             << "/02/99 " << later << "1"
                                             << "2.00";
    // Started on Monday, stopped on Friday: every day between was used.
    QTest::newRow("running for days") << "running-for-days.log"
                                      << "/03/26 " << later << "5"
                                      << "20.80";
    QTest::newRow("running for days, Wednesday") << "running-for-days.log"
                                                 << "04/03/26 " << later << "1"
                                                 << "24.00";
    QTest::newRow("running for days, typed 05/") << "running-for-days.log"
                                                 << "05/" << later << "1"
                                                 << "24.00";
    // The run of psaro that is running now counts up to now.
    QTest::newRow("still running") << "still-running.log"
                                   << "05/03/98 " << at(1998, 3, 5, 11, 30) << "1"
                                   << "2.50";
    QTest::newRow("start after now") << "still-running.log"
                                     << "05/03/98 " << at(1998, 3, 5, 8) << "1"
                                     << "0.00";
    // A Start left open (recording switched off) is replaced by the next one: its day was used, the
    // days between were not.
    QTest::newRow("start replaced") << "start-replaced.log"
                                    << "/03/98 " << at(1998, 3, 5, 18) << "2"
                                    << "1.75";
    // Yesterday viewed today counts yesterday only; a replaced start has no minutes but its day.
    QTest::newRow("yesterday") << "yesterday.log"
                               << "04/03/98 " << at(1998, 3, 5, 10) << "1"
                               << "3.50";
    QTest::newRow("today") << "yesterday.log"
                           << "05/03/98 " << at(1998, 3, 5, 10) << "1"
                           << "1.00";
}

void TestStatistics::mendedUsage()
{
    QFETCH(QString, file);
    QFETCH(QString, criterion);
    QFETCH(QDateTime, now);
    const log::Statistics s = fromFixture(file, criterion, now);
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

    const QString none;
    QTest::newRow("missing") << QStringLiteral("/nonexistent/PSARO.LOG") << QByteArray() << 0 << none << none << none;
    QTest::newRow("folder") << QDir::tempPath() << QByteArray() << 0 << none << none << none;
    // 99/99/99, 31/02/98, keys without a time, "=" without a date, Stops with no Start, text that is
    // not UTF-8: only the 09:00-12:30 run and the breaks count.
    QTest::newRow("broken lines") << QStringLiteral("broken-lines.log") << QByteArray() << 2 << "1"
                                  << "3.50"
                                  << "Statistical results";
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary += char((i * 7919) % 256);
    QTest::newRow("binary") << QString() << binary << 0 << "0" << none << "Statistical results";
    QTest::newRow("stop with no start") << QString() << QByteArray("05/03/98 12:00:00=Stop\r\n") << 0 << "0" << none
                                        << "Statistical results";
    QTest::newRow("no line ending") << QString() << QByteArray("05/03/98 09:00:00=Start\n05/03/98 09:30:00=Sto") << 0
                                    << "1"
                                    << "1.00"
                                    << "Statistical results";
}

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
    QCOMPARE(s.figures.lblCancel, QStringLiteral("0"));
    QTEST(s.figures.lblNumberDays, "days");
    QTEST(s.figures.lblDailyAverage, "average");
    QTEST(s.figures.fmeResults, "caption");
}

// A 100 MB line is one run entry that neither starts nor ends a run.
void TestStatistics::oneLongLine()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    QByteArray data = "05/03/98 09:00:00=Start\r\n" + QByteArray(100 * 1024 * 1024, 'x') + "\r\n";
    data += "05/03/98 10:00:00=Stop\r\n05/03/98 10:30:00=5 min break\r\n";
    QVERIFY(test::writeBytes(file, data));
    data.clear();
    const log::Statistics s = log::ComputeStats(file, QStringLiteral("/03/98 "), Length::Month, QDate(1998, 3, 1),
                                                at(1998, 3, 5));
    QCOMPARE(s.figures.breaks, 1);
    QCOMPARE(s.figures.lblNumberDays, QStringLiteral("1"));
    QCOMPARE(s.figures.lblDailyAverage, QStringLiteral("1.00"));
}

void TestStatistics::fullWorkingList()
{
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
    QCOMPARE(c.bars.size(), 31);
    QCOMPARE(c.bars.first().date, QDate(2026, 10, 1));
    QCOMPARE(c.bars.last().date, QDate(2026, 10, 31));
    qint64 minutes = 0;
    int breaks = 0, cancels = 0, days = 0;
    for (const log::ChartBar &bar : c.bars) {
        minutes += bar.minutes;
        breaks += bar.breaks;
        cancels += bar.cancels;
        days += bar.minutes > 0 ? 1 : 0;
        // A weekend day of the fixture has no use.
        if (bar.date.dayOfWeek() > 5)
            QCOMPARE(bar.minutes, qint64(0));
    }
    QCOMPARE(minutes, s.figures.minutes);
    QCOMPARE(breaks, s.figures.breaks);
    QCOMPARE(cancels, s.figures.cancels);
    QCOMPARE(days, s.figures.daysUsed);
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
    const QByteArray log = "[Program Started]\r\n04/03/98 23:00:00=Start\r\n05/03/98 13:00:00=Start\r\n"
                           "[Break started]\r\n05/03/98 00:30:00=5 min break\r\n05/03/98 13:40:20=5 min break\r\n"
                           "[Break cancelled]\r\n05/03/98 13:40:50=Cancel\r\n"
                           "[Program Stopped]\r\n05/03/98 01:00:00=Stop\r\n";
    // The second run is still open at 14:15.
    const log::Statistics s = log::ComputeStatsFromData(log, QStringLiteral("05/03/98 "), Length::Day,
                                                        QDate(1998, 3, 5), at(1998, 3, 5, 14, 15));
    const log::ChartData &c = s.chart;
    QCOMPARE(c.runs.size(), 2);
    QCOMPARE(c.runs[0].fromMinute, 0);
    QCOMPARE(c.runs[0].toMinute, 60);
    QCOMPARE(c.runs[1].fromMinute, 13 * 60);
    QCOMPARE(c.runs[1].toMinute, 14 * 60 + 15);
    QCOMPARE(c.marks.size(), 3);
    QCOMPARE(c.marks[0].minute, 30);
    QVERIFY(!c.marks[0].cancelled);
    QCOMPARE(c.marks[2].minute, 13 * 60 + 40);
    QVERIFY(c.marks[2].cancelled);
    QCOMPARE(c.description, QStringLiteral("5 March 1998: 2.3 hours used in 2 runs, 2 breaks, 1 cancelled"));
    QVERIFY(c.bars.isEmpty());

    const log::Statistics none = log::ComputeStatsFromData(log, QString(), Length::Day, QDate(1998, 3, 7),
                                                           at(1998, 3, 5, 14, 15));
    QCOMPARE(none.chart.description, QStringLiteral("7 March 1998: not used, 0 breaks"));
    const log::Statistics unnamed = log::ComputeStatsFromData(log, QString(), Length::Day, QDate(), QDateTime());
    QVERIFY(unnamed.chart.runs.isEmpty());
    QVERIFY(!unnamed.chart.description.isEmpty());
}

QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
