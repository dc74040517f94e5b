// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's report over a folder of break logs: months and years as the statistics count
// them, which files of the folder count, the CSV's quoting, and a folder that cannot be read.

#include "psaro/control/cli.h"
#include "psaro/control/logreport.h"
#include "psaro/log/statistics.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/stat.h>
#include <unistd.h>

using namespace pausaro;
using control::logreport::MonthRow;

namespace {

// Writes a time as the logs key their entries, with a two-digit year: 2 March 2026, half past
// eight, becomes "02/03/26 08:30:00". The century is lost here, and the reader has to restore it.
QByteArray key(const QDateTime &at)
{
    return at.toString(QStringLiteral("dd/MM/yy HH:mm:ss")).toLatin1();
}

// A log as the writer leaves it: each working day from `first` for `days` days a Start, `prompts`
// break prompts half an hour apart (of which every `cancelEvery`-th is cancelled as well) and a Stop.
QByteArray makeLog(QDate first, int days, int prompts, int cancelEvery, quint32 seed)
{
    // A fixed seed gives the same log on each run, so a failure can be repeated.
    QRandomGenerator random(seed);
    QByteArray started, breaks, cancels, stopped;
    // Counts prompts over the whole log, not per day: with 4 prompts a day and cancelEvery 3, the
    // first day cancels its third prompt and the second day its second and its fifth of none, so
    // days differ.
    int n = 0;
    for (QDate day = first; day < first.addDays(days); day = day.addDays(1)) {
        // dayOfWeek() is 6 and 7 at the weekend. The random number is drawn for working days
        // alone, and about one in ten of them is left out.
        if (day.dayOfWeek() > 5 || random.bounded(10) == 0) // weekends and some days off
            continue;
        QDateTime at(day, QTime(8, int(random.bounded(50)), 0));
        started += key(at) + "=Start\r\n";
        for (int i = 0; i < prompts; ++i) {
            // The time moves on before the entry is written, so the first prompt comes half an
            // hour after the Start: 08:20 gives 08:50.
            at = at.addSecs(30 * 60);
            breaks += key(at) + "=5 min break\r\n";
            // A cancelled prompt keeps its own entry and gets a second one ten seconds later, so
            // cancels are a part of the breaks and taken is the difference. cancelEvery must not
            // be 0.
            if (++n % cancelEvery == 0)
                cancels += key(at.addSecs(10)) + "=Cancel\r\n";
        }
        // The day must not run past midnight. The longest one used here has 16 prompts: 08:49 plus
        // 8 hours plus 10 minutes is 16:59.
        stopped += key(at.addSecs(600)) + "=Stop\r\n";
    }
    // Entries are grouped by section and in order of time within each, so a reader meets all the
    // starts before the first break.
    return "[Program Started]\r\n" + started + "[Break started]\r\n" + breaks + "[Break cancelled]\r\n" + cancels
        + "[Program Stopped]\r\n" + stopped;
}

// Makes a row comparable as one text. The percentage is taken of the prompts, not of the breaks
// taken: 4 prompts with 1 cancelled give "3/1/25.0". Without prompts it is empty.
QString rowText(const MonthRow &r)
{
    return QStringLiteral("%1 %2/%3/%4 %5")
        .arg(r.month.toString(QStringLiteral("yyyy-MM")))
        .arg(r.taken)
        .arg(r.cancels)
        .arg(control::logreport::cancelledPercent(r.breaks, r.cancels))
        .arg(r.daysUsed);
}

// Passed as the current time to the report and the statistics alike, so both work from the same
// moment and the results do not depend on the day of the run.
const QDateTime Now(QDate(2027, 1, 1), QTime(12, 0));

} // namespace

// The slots go from a single log (logMonths) over a folder (readFolder) and the texts made from it
// to the whole command (runCommandLine), each building on the ones before.
class TestLogReport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::resetHome(); }
    void months_data();
    void months();
    void hundredLogsAgreeWithTheMonthFigures();
    void onlyRegularVisibleFilesSortedByName();
    void csvQuotesAndDisarmsFormulas();
    void folderThatCannotBeRead_data();
    void folderThatCannotBeRead();
    void commandLine_data();
    void commandLine();
};

// Each month: "yyyy-MM taken/cancelled/per cent days".
void TestLogReport::months_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("rows");

    const QByteArray heads = "[Program Started]\r\n[Break started]\r\n[Break cancelled]\r\n[Program Stopped]\r\n";
    // logMonths gives no row for a log without entries. It is readFolder that adds a line for such
    // a log, as a later test shows.
    QTest::newRow("empty file") << QByteArray() << QStringList();
    QTest::newRow("headers only") << heads << QStringList();
    // Four prompts and one cancel give 3 taken and 25.0 per cent. Two days were used, though each
    // has several entries.
    QTest::newRow("one month") << QByteArray(
        "[Program Started]\r\n02/03/26 08:00:00=Start\r\n03/03/26 08:00:00=Start\r\n"
        "[Break started]\r\n02/03/26 08:30:00=5 min break\r\n"
        "02/03/26 09:00:00=5 min break\r\n03/03/26 08:30:00=5 min break\r\n"
        "03/03/26 09:00:00=5 min break\r\n"
        "[Break cancelled]\r\n02/03/26 09:00:10=Cancel\r\n"
        "[Program Stopped]\r\n02/03/26 17:00:00=Stop\r\n03/03/26 17:00:00=Stop\r\n")
                               << QStringList{QStringLiteral("2026-03 3/1/25.0 2")};
    // December and January stay separate rows, the older year first. The log has no section for
    // cancelled breaks, which counts as 0 cancels.
    QTest::newRow("across the turn of a year")
        << QByteArray("[Program Started]\r\n31/12/25 08:00:00=Start\r\n02/01/26 08:00:00=Start\r\n"
                      "[Break started]\r\n31/12/25 08:30:00=5 min break\r\n02/01/26 08:30:00=5 min break\r\n"
                      "[Program Stopped]\r\n31/12/25 17:00:00=Stop\r\n02/01/26 17:00:00=Stop\r\n")
        << QStringList{QStringLiteral("2025-12 1/0/0.0 1"), QStringLiteral("2026-01 1/0/0.0 1")};
    // Two-digit years: 99 is 1999, 00 is 2000, and a year with nothing between two used ones is left out.
    QTest::newRow("across a century, a year apart")
        << QByteArray("[Program Started]\r\n15/06/99 08:00:00=Start\r\n15/06/01 08:00:00=Start\r\n"
                      "[Program Stopped]\r\n15/06/99 09:00:00=Stop\r\n15/06/01 09:00:00=Stop\r\n")
        << QStringList{QStringLiteral("1999-06 0/0/ 1"), QStringLiteral("2001-06 0/0/ 1")};
    // Taken stays at 0 where 0 prompts less 2 cancels would be -2. The percentage is empty, as
    // there is nothing to divide by, and no day counts as used without a start or stop.
    QTest::newRow("cancels without prompts count no negative taken")
        << QByteArray("[Break cancelled]\r\n10/02/26 09:00:00=Cancel\r\n10/02/26 09:30:00=Cancel\r\n")
        << QStringList{QStringLiteral("2026-02 0/2/ 0")};
    // Text before the first section and a key that is no date are skipped without losing the valid
    // entry after them.
    QTest::newRow("lines that are no entries")
        << QByteArray("garbage\r\n\r\n[Break started]\r\nnot a date=5 min break\r\n05/05/26 10:00:00=5 min break\r\n")
        << QStringList{QStringLiteral("2026-05 1/0/0.0 0")};
}

void TestLogReport::months()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, rows);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("user.log"));
    QVERIFY(test::writeBytes(file, log));
    QStringList got;
    // Collected in the order returned, so the comparison checks the order of the months as well.
    for (const MonthRow &r : control::logreport::logMonths(file, Now))
        got.append(rowText(r));
    QCOMPARE(got, rows);
}

// A hundred users' logs over fourteen months, across the turn of a year: every row is what the
// statistics window shows for that log and month, and the months of a log add up to its whole.
void TestLogReport::hundredLogsAgreeWithTheMonthFigures()
{
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < 100; ++i) {
        // The number is padded to three digits so that the order by name is the order by number;
        // unpadded, "user10" would come before "user2".
        const QString name = QStringLiteral("user%1.log").arg(i, 3, 10, QLatin1Char('0'));
        names.append(name);
        // Each log starts on its own day and some users used it for a few weeks only.
        const int days = i % 10 == 0 ? 20 : 420;
        // The figures vary with i so that the logs differ: log 11 starts on 12 November 2025, with
        // 10 prompts a day and each seventh cancelled.
        QVERIFY(test::writeBytes(dir.filePath(name),
                                 makeLog(QDate(2025, 11, 1).addDays(i), days, 8 + i % 9, 3 + i % 7, quint32(i))));
    }
    QString problem;
    const std::optional<control::logreport::Report> report = control::logreport::readFolder(dir.path(), Now, &problem);
    QVERIFY2(report, qPrintable(problem));
    QVERIFY(report->unreadable.isEmpty());

    QStringList seen;
    for (const QString &name : std::as_const(names)) {
        const QString file = dir.filePath(name);
        int breaks = 0, cancels = 0, days = 0, months = 0;
        QDate previous;
        for (const MonthRow &r : report->rows) {
            // The report holds the rows of all logs in one list, so each log picks out its own by
            // name.
            if (r.log != name)
                continue;
            QVERIFY(r.month.isValid());
            // Strictly later than the row before, which rules out a month listed twice as well as
            // a wrong order.
            QVERIFY(!previous.isValid() || previous < r.month);
            previous = r.month;
            log::DateSelection month;
            month.month = r.month.month();
            // The criterion takes the year as the log writes it, in two digits: 2026 becomes 26.
            // The full date goes to ComputeStats separately.
            month.year = r.month.year() % 100;
            const log::Statistics s = log::ComputeStats(file, log::BuildCriterion(month), log::Length::Month, r.month,
                                                        Now);
            QCOMPARE(r.breaks, s.figures.breaks);
            QCOMPARE(r.cancels, s.figures.cancels);
            QCOMPARE(r.daysUsed, s.figures.daysUsed);
            // Holds without the floor at 0 because makeLog writes no cancel without its prompt,
            // ten seconds earlier and in the same month.
            QCOMPARE(r.taken, r.breaks - r.cancels);
            breaks += r.breaks;
            cancels += r.cancels;
            days += r.daysUsed;
            ++months;
        }
        // The sums must match the figures of the whole log, so an entry that is in no row, or in
        // two, would show here.
        const log::Statistics whole = log::ComputeStats(file, QString(), log::Length::Year, QDate(), Now);
        QCOMPARE(breaks, whole.figures.breaks);
        QCOMPARE(cancels, whole.figures.cancels);
        QCOMPARE(days, whole.figures.daysUsed);
        // Names ending in 0 are the logs of 20 days. The others run for 420 days, which touch at
        // least 14 calendar months; 13 rows are enough here.
        QVERIFY2(months >= (name.endsWith(QLatin1String("0.log")) ? 1 : 13), qPrintable(name));
        seen.append(name);
    }
    QCOMPARE(seen, names);
    QCOMPARE(report->rows.first().log, names.first());
    QCOMPARE(report->rows.last().log, names.last());
}

void TestLogReport::onlyRegularVisibleFilesSortedByName()
{
    QTemporaryDir dir;
    const QByteArray log = makeLog(QDate(2026, 3, 2), 5, 4, 2, 1);
    // Upper case sorts before lower case, so A.log comes first. The hidden file and the one in a
    // subfolder hold valid entries, so they would show up if they were read.
    for (const char *name : {"b.log", "A.log", "a.log", ".hidden.log", "sub/inner.log"}) {
        QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(QString::fromLatin1(name))).path()));
        QVERIFY(test::writeBytes(dir.filePath(QString::fromLatin1(name)), log));
    }
    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("empty.log")), QByteArray()));
    // Opening a named pipe for reading waits until someone writes to it, so the report has to skip
    // it by its type instead of trying to read it.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.log"))).constData(), 0600), 0);
    // A link counts by what it points to: link.log leads to a regular file and is listed under its
    // own name, while tofifo.log leads to the pipe and is left out.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("b.log")), dir.filePath(QStringLiteral("link.log"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("fifo.log")), dir.filePath(QStringLiteral("tofifo.log"))));

    QString problem;
    const std::optional<control::logreport::Report> report = control::logreport::readFolder(dir.path(), Now, &problem);
    QVERIFY(report);
    QStringList logs;
    // An invalid month marks a log with nothing counted, shown here as "-".
    for (const MonthRow &r : report->rows)
        logs.append(r.log + QLatin1Char(' ') + (r.month.isValid() ? rowText(r) : QStringLiteral("-")));
    // The files with entries have the same bytes, so one month's text serves for them all.
    // value(0) gives an empty row if there is none, and the next check then fails cleanly.
    const QString march = rowText(control::logreport::logMonths(dir.filePath(QStringLiteral("a.log")), Now).value(0));
    QVERIFY(march.startsWith(QLatin1String("2026-03 ")));
    // A log with nothing counted still has its line, so that every user appears.
    QCOMPARE(logs,
             (QStringList{QStringLiteral("A.log ") + march, QStringLiteral("a.log ") + march,
                          QStringLiteral("b.log ") + march, QStringLiteral("empty.log -"),
                          QStringLiteral("link.log ") + march}));

    const QString table = control::logreport::tableText(dir.path(), *report);
    QVERIFY(table.contains(QLatin1String("\nempty.log  (no breaks or use recorded)\n")));
    // The name column is as wide as the longest name plus two blanks: empty.log has 9 characters,
    // so "Log" is followed by 8 blanks.
    QVERIFY(table.contains(QLatin1String("\nLog        Month    Taken  Cancelled  % cancelled  Days used\n")));
}

void TestLogReport::csvQuotesAndDisarmsFormulas()
{
    control::logreport::Report report;
    MonthRow r;
    r.month = QDate(2026, 3, 1);
    r.breaks = 8;
    r.cancels = 1;
    r.taken = 7;
    r.daysUsed = 2;
    // A spreadsheet may take a cell starting with =, +, - or @ for a formula, and a log's name can
    // start with one. The last two names test the comma and the plain case.
    for (const char *name : {"=HYPERLINK(\"x\").log", "+1.log", "-2.log", "@a.log", "a,b.log", "plain.log"}) {
        r.log = QString::fromLatin1(name);
        report.rows.append(r);
    }
    // Left at its defaults: the invalid month and the percentage become empty fields, while the
    // counts are written as 0.
    MonthRow never;
    never.log = QStringLiteral("never.log");
    report.rows.append(never);
    // The apostrophe goes in front of the name before the quoting, so it ends up inside the
    // quotes. Fields are quoted where a comma or a quote requires it, with inner quotes doubled.
    // One cancel in 8 prompts is 12.5.
    QCOMPARE(control::logreport::csvText(report),
             QStringLiteral("log,month,taken,cancelled,percent_cancelled,days_used\r\n"
                            "\"'=HYPERLINK(\"\"x\"\").log\",2026-03,7,1,12.5,2\r\n"
                            "'+1.log,2026-03,7,1,12.5,2\r\n"
                            "'-2.log,2026-03,7,1,12.5,2\r\n"
                            "'@a.log,2026-03,7,1,12.5,2\r\n"
                            "\"a,b.log\",2026-03,7,1,12.5,2\r\n"
                            "plain.log,2026-03,7,1,12.5,2\r\n"
                            "never.log,,0,0,,0\r\n"));
}

void TestLogReport::folderThatCannotBeRead_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("a file") << QStringLiteral("file");
    QTest::newRow("no permission") << QStringLiteral("closed");
}

void TestLogReport::folderThatCannotBeRead()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("logs"));
    if (what == QLatin1String("file")) {
        QVERIFY(test::writeBytes(folder, "x"));
    } else if (what == QLatin1String("closed")) {
        // Root is not held back by the permission bits, so the folder would be readable and the
        // expected error would not come.
        if (::geteuid() == 0)
            QSKIP("root reads a folder whatever its mode");
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::WriteOwner));
    }
    QString out, err;
    QTextStream o(&out), e(&err);
    const std::optional<int> status = control::runCommandLine({QStringLiteral("psaro"), QStringLiteral("--report"),
                                                               folder},
                                                              o, e);
    // Given back before the checks, because a failed check leaves the function at once and
    // QTemporaryDir could then be unable to remove the folder.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(status, std::optional<int>(2));
    QVERIFY(out.isEmpty());
    // The start of the message is fixed and names the folder; the reason after the colon is left
    // open, as it differs between the rows.
    QVERIFY2(err.startsWith(QStringLiteral("psaro: cannot read the folder of logs %1: ").arg(folder)), qPrintable(err));
    QCOMPARE(err.count(QLatin1Char('\n')), 1);
}

// The command line as main hands it over: --report FOLDER with --csv, and a log of the folder
// that cannot be opened said on the error stream while the others are reported.
void TestLogReport::commandLine_data()
{
    QTest::addColumn<bool>("csv");
    QTest::newRow("table") << false;
    QTest::newRow("csv") << true;
}

void TestLogReport::commandLine()
{
    QFETCH(bool, csv);
    QTemporaryDir dir;
    // Thirty days from 5 January 2026 end on 3 February, so the log yields two rows, one for each
    // month.
    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("jo.log")), makeLog(QDate(2026, 1, 5), 30, 4, 4, 7)));
    // Root can open the file whatever its mode, so the unreadable log is made for other users
    // alone, and the expected error text below follows the same flag.
    const bool closed = ::geteuid() != 0;
    if (closed) {
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("closed.log")), "x"));
        QVERIFY(QFile::setPermissions(dir.filePath(QStringLiteral("closed.log")), QFileDevice::WriteOwner));
    }
    QStringList arguments{QStringLiteral("psaro"), QStringLiteral("--report"), dir.path()};
    if (csv)
        arguments.append(QStringLiteral("--csv"));
    const control::CommandLine c = control::parseCommandLine(arguments);
    QCOMPARE(c.action, control::CommandLine::Report);
    QCOMPARE(c.folder, dir.path());
    QCOMPARE(c.csv, csv);

    QString out, err;
    QTextStream o(&out), e(&err);
    // A single log that cannot be opened does not fail the command: the status is 0, against 2 for
    // a folder that cannot be read.
    QCOMPARE(control::runCommandLine(arguments, o, e), std::optional<int>(0));
    // Splitting at the line feed leaves the carriage return of the CSV's line ends in place, hence
    // the \r in the expected header. Blank lines of the table are dropped.
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (csv) {
        QCOMPARE(lines.value(0), QStringLiteral("log,month,taken,cancelled,percent_cancelled,days_used\r"));
        QVERIFY(lines.value(1).startsWith(QLatin1String("jo.log,2026-01,")));
        QVERIFY(lines.value(2).startsWith(QLatin1String("jo.log,2026-02,")));
    } else {
        QCOMPARE(lines.value(0), QStringLiteral("Break logs in %1").arg(dir.path()));
        QVERIFY(lines.value(2).startsWith(QLatin1String("jo.log  2026-01  ")));
    }
    // The CSV has a header and two months. The table has a title line more, so its first month is
    // at index 2.
    QCOMPARE(lines.size(), csv ? 3 : 4);
    QCOMPARE(err,
             closed ? QStringLiteral("psaro: cannot read the log closed.log: Permission denied; left out\n")
                    : QString());
}

QTEST_GUILESS_MAIN(TestLogReport)
#include "test_logreport.moc"
