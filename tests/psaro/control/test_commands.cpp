// SPDX-License-Identifier: GPL-3.0-or-later
// The commands for a running reminder: the status report, the suspend rules the menu keeps, and
// what a command line asks for.

#include "psaro/control/cli.h"
#include "psaro/control/commands.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/recordingview.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;
using control::SuspendResult;

namespace {

// A reminder loaded from stored settings ("key=value|...") and an administrator file.
struct Running
{
    // Fills the store and the folder first, then loads the settings and starts the count, since
    // both sources must be in place when loadSettings reads them. An empty `admin` writes no
    // PSARO.INI, so the stored settings stand alone.
    explicit Running(const QString &stored, const QByteArray &admin = {})
        : reminder(store, clock, dir.path())
        , cycle(reminder, view)
    {
        // "Timer=30|PauseTime=15" sets two keys, and an empty string sets none because empty parts
        // are skipped. The first '=' splits a pair, so a value may hold another one.
        for (const QString &pair : stored.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const int eq = pair.indexOf(QLatin1Char('='));
            store.set(pair.left(eq), pair.mid(eq + 1));
        }
        if (!admin.isEmpty())
            test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), admin);
        reminder.loadSettings(qint64(1) << 24, nullptr);
        // The count starts from the loaded settings: with Timer=25 the status right after this
        // reports 25 minutes to the break.
        cycle.startCounting();
    }

    // The order of these members matters: `reminder` is built from the store, the clock and the
    // folder's path, and `cycle` from `reminder` and `view`. Members are built in the order of
    // declaration and destroyed in reverse, so what is referred to outlives its user.
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::RecordingView view;
    core::Reminder reminder;
    core::BreakCycle cycle;
};

} // namespace

// Qt Test runs a slot once for each row that its partner slot ending in _data adds, and
// initTestCase once before the first of them.
class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::resetHome(); }
    void suspend_data();
    void suspend();
    void alreadySuspended();
    void statusRoundTrip();
    void statusLine_data();
    void statusLine();
    void badStatusIsRefused_data();
    void badStatusIsRefused();
    void suspendCommand_data();
    void suspendCommand();
    void commandLine_data();
    void commandLine();
};

// minutes: -1 for none given. suspendedFor: the minutes of the suspension, 0 for none.
void TestCommands::suspend_data()
{
    // The rows cover where the length comes from: the command, the stored setting or the
    // administrator file. The expected SuspendResult travels as an int, and suspend() casts the
    // actual one the same way.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("admin");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("suspendedFor");

    const QByteArray none;
    // PauseTime in the administrator file both sets the length and locks it; in the stored
    // settings it is just the default.
    const QByteArray locked("PauseTime=20\r\n");
    QTest::newRow("stored minutes") << QStringLiteral("Timer=30|PauseTime=15") << none << -1
                                    << int(SuspendResult::Suspended) << 15;
    QTest::newRow("given minutes") << QStringLiteral("Timer=30|PauseTime=15") << none << 5
                                   << int(SuspendResult::Suspended) << 5;
    // Without minutes in the command the stored 0 leaves no length to use, so nothing is
    // suspended. The next row shows that a given length makes the stored 0 irrelevant.
    QTest::newRow("stored 0") << QStringLiteral("Timer=30|PauseTime=0") << none << -1 << int(SuspendResult::NoMinutes)
                              << 0;
    QTest::newRow("given minutes with stored 0")
        << QStringLiteral("Timer=30|PauseTime=0") << none << 5 << int(SuspendResult::Suspended) << 5;
    QTest::newRow("locked: its own minutes") << QString() << locked << -1 << int(SuspendResult::Suspended) << 20;
    // The lock refuses a different length, not the command as such: 20 asked against 20 locked
    // goes through, 5 against 20 does not.
    QTest::newRow("locked: the same minutes given") << QString() << locked << 20 << int(SuspendResult::Suspended) << 20;
    QTest::newRow("locked: other minutes refused") << QString() << locked << 5 << int(SuspendResult::Locked) << 0;
    // 40000 lies above 32767, the largest length the command text takes as well. It is refused
    // with the same result as a length of 0, not cut down to fit.
    QTest::newRow("more than the counters hold")
        << QStringLiteral("Timer=30|PauseTime=15") << none << 40000 << int(SuspendResult::NoMinutes) << 0;
}

void TestCommands::suspend()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, admin);
    QFETCH(int, minutes);
    QFETCH(int, result);
    QFETCH(int, suspendedFor);

    Running r(stored, admin);
    // Taken before the command, so that the last check can tell a changed setting from an
    // unchanged one.
    const QString pauseBefore = r.reminder.settings.txtPause.text;
    // The row's -1 becomes an empty optional, which asks for the settings' own length. Passing -1
    // itself would be a different request.
    QCOMPARE(int(control::suspend(r.cycle, r.reminder.settings, minutes < 0 ? std::nullopt : std::optional(minutes))),
             result);
    const core::BreakCycle::Status status = r.cycle.status();
    // A refused command must leave no trace: with suspendedFor 0 the cycle is not suspended and
    // has 0 minutes left. After a success the whole length is still left, as the test does not
    // move the clock.
    QCOMPARE(status.suspended, suspendedFor > 0);
    QCOMPARE(status.suspendedMinutesLeft, suspendedFor);
    if (suspendedFor > 0)
        QCOMPARE(r.cycle.heading(), core::BreakCycle::Heading::Paused);
    // The settings' minutes are the user's: a command never changes them.
    QCOMPARE(r.reminder.settings.txtPause.text, pauseBefore);
}

void TestCommands::alreadySuspended()
{
    Running r(QStringLiteral("Timer=30|PauseTime=15"));
    QCOMPARE(control::suspend(r.cycle, r.reminder.settings, 5), SuspendResult::Suspended);
    // Unlike the menu's toggle, a second command does not resume.
    QCOMPARE(control::suspend(r.cycle, r.reminder.settings, std::nullopt), SuspendResult::AlreadySuspended);
    QVERIFY(r.cycle.suspended());
    // The given 5 differs from the stored 15 on purpose of this check: had the second command
    // begun a new suspension with the stored length, 15 would be left here.
    QCOMPARE(r.cycle.status().suspendedMinutesLeft, 5);
}

void TestCommands::statusRoundTrip()
{
    // The two sources disagree, so the 12 in the report shows that the administrator file wins
    // over the stored 15.
    Running r(QStringLiteral("Timer=25|PauseTime=15"), QByteArray("PauseTime=12\r\n"));
    const control::Report report = control::report(r.cycle, r.reminder.settings);
    QCOMPARE(report.status.minutesToBreak, 25);
    QCOMPARE(report.suspendMinutes, 12);
    QVERIFY(report.suspendLengthLocked);
    const std::optional<control::Report> back = control::parseStatusJson(control::statusJson(report));
    // QVERIFY leaves the function when it fails, so the optional is not dereferenced below unless
    // the text was parsed.
    QVERIFY(back);
    QCOMPARE(back->status.minutesToBreak, 25);
    QCOMPARE(back->suspendMinutes, 12);
    QVERIFY(back->suspendLengthLocked);
    QVERIFY(!back->status.breakOn);
    QVERIFY(!back->status.suspended);
}

void TestCommands::statusLine_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("breakOn");
    QTest::addColumn<int>("suspendedLeft");
    QTest::addColumn<QString>("line");
    // Each row pins the full wording. The number 1 needs the singular "minute", both for the break
    // and for the time left of a suspension.
    QTest::newRow("counting") << 12 << false << 0
                              << QStringLiteral("next break in 12 minutes, no break on, not suspended");
    QTest::newRow("one minute, break on")
        << 1 << true << 0 << QStringLiteral("next break in 1 minute, a break is on, not suspended");
    // The break count stands still during a suspension, hence "minutes of counting": the 30
    // minutes go on only after the 1 minute left has passed.
    QTest::newRow("suspended") << 30 << false << 1
                               << QStringLiteral("next break in 30 minutes of counting, no break on, suspended for 1 "
                                                 "more minute");
}

void TestCommands::statusLine()
{
    QFETCH(int, minutes);
    QFETCH(bool, breakOn);
    QFETCH(int, suspendedLeft);
    QFETCH(QString, line);
    // The report is filled by hand, so the wording is tested without a reminder or a clock.
    // `suspended` follows from the minutes left, which keeps the two fields consistent in each
    // row.
    control::Report r;
    r.status.minutesToBreak = minutes;
    r.status.breakOn = breakOn;
    r.status.suspended = suspendedLeft > 0;
    r.status.suspendedMinutesLeft = suspendedLeft;
    QCOMPARE(control::statusLine(r), line);
}

void TestCommands::badStatusIsRefused_data()
{
    QTest::addColumn<QString>("json");
    QTest::newRow("empty") << QString();
    QTest::newRow("not JSON") << QStringLiteral("next break in 5 minutes");
    QTest::newRow("an array") << QStringLiteral("[1,2]");
    // A well-formed object is not enough: minutesToBreak must be there, and as the next row shows
    // it must be a number, since "5" in quotes is not converted.
    QTest::newRow("no minutes") << QStringLiteral("{\"breakOn\":true}");
    QTest::newRow("minutes as text") << QStringLiteral("{\"minutesToBreak\":\"5\"}");
}

void TestCommands::badStatusIsRefused()
{
    QFETCH(QString, json);
    QVERIFY(!control::parseStatusJson(json));
}

void TestCommands::suspendCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("minutes"); // -1: none
    QTest::newRow("plain") << QStringLiteral("Suspend") << true << -1;
    QTest::newRow("with minutes") << QStringLiteral("Suspend 15") << true << 15;
    // 32767 is the largest value of a signed 16-bit integer. This row and the next hold both sides
    // of the limit: 32767 passes, 32768 is refused.
    QTest::newRow("largest") << QStringLiteral("Suspend 32767") << true << 32767;
    QTest::newRow("too large") << QStringLiteral("Suspend 32768") << false << -1;
    QTest::newRow("zero") << QStringLiteral("Suspend 0") << false << -1;
    QTest::newRow("negative") << QStringLiteral("Suspend -5") << false << -1;
    QTest::newRow("letters") << QStringLiteral("Suspend ten") << false << -1;
    // The command word is matched exactly, with its capital letter and a blank before the minutes,
    // so "Suspend15" is not read as 15 minutes.
    QTest::newRow("no blank") << QStringLiteral("Suspend15") << false << -1;
    QTest::newRow("other case") << QStringLiteral("suspend") << false << -1;
    QTest::newRow("other command") << QStringLiteral("RestartTimer") << false << -1;
}

void TestCommands::suspendCommand()
{
    QFETCH(QString, command);
    QFETCH(bool, valid);
    QFETCH(int, minutes);
    // Starts empty, so the comparison with -1 below also shows that a refused command leaves no
    // minutes behind. A plain "Suspend" gives -1 too; the returned bool tells the two apart.
    std::optional<int> parsed;
    QCOMPARE(control::parseSuspendCommand(command, parsed), valid);
    QCOMPARE(parsed.value_or(-1), minutes);
    // An accepted text must come back unchanged from suspendCommand: "Suspend 15" gives 15, and 15
    // gives "Suspend 15". This keeps the sender and the reader of the command in step.
    if (valid)
        QCOMPARE(control::suspendCommand(parsed), command);
}

void TestCommands::commandLine_data()
{
    using C = control::CommandLine;
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("minutes");
    // Puts a program path in front and splits the line at blanks, so an argument that holds a
    // blank, or another program name, cannot be written with it.
    const auto row = [](const char *name, const QString &line, C::Action action, int minutes = -1) {
        QStringList arguments{QStringLiteral("/usr/bin/psaro")};
        arguments += line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QTest::newRow(name) << arguments << int(action) << minutes;
    };
    row("nothing", {}, C::RunReminder);
    row("words are ignored", QStringLiteral("file 5"), C::RunReminder);
    row("a lone dash is no option", QStringLiteral("-"), C::RunReminder);
    // Options that Qt reads itself must not count as wrong usage, and those that take a value take
    // the next word along: "offscreen" and ":1" belong to the options before them.
    row("Qt's options", QStringLiteral("-platform offscreen --style=fusion -reverse -display :1"), C::RunReminder);
    row("a Qt option's value is not ours", QStringLiteral("-title --status"), C::RunReminder);
    row("after the end of options", QStringLiteral("-- --status"), C::RunReminder);
    // Parsing goes on after Qt's options, so the program's own option is found behind them.
    row("status after Qt's options", QStringLiteral("-platform offscreen --status"), C::Status);
    row("suspend for minutes", QStringLiteral("--suspend 5"), C::Suspend, 5);
    row("help", QStringLiteral("-h"), C::Help);
    row("misspelt option", QStringLiteral("--stauts"), C::WrongUsage);
    row("unknown short option", QStringLiteral("-x"), C::WrongUsage);
    // A stray word is ignored by itself, yet it does not hide an unknown option that follows it.
    row("unknown with a word", QStringLiteral("file --bogus"), C::WrongUsage);
    row("option with a value it takes none", QStringLiteral("--show=1"), C::WrongUsage);
    row("json alone", QStringLiteral("--json"), C::WrongUsage);
    row("minutes out of range", QStringLiteral("--suspend 32768"), C::WrongUsage);
    row("report", QStringLiteral("--report /srv/logs"), C::Report);
    // The folder may follow as the next argument or after '=', and --csv may stand before
    // --report.
    row("report as CSV", QStringLiteral("--csv --report=/srv/logs"), C::Report);
    row("report without a folder", QStringLiteral("--report"), C::WrongUsage);
    row("report with an empty folder", QStringLiteral("--report="), C::WrongUsage);
    row("report of two folders", QStringLiteral("--report a --report b"), C::WrongUsage);
    // With --report a stray word is an error, unlike "file 5" above, which just runs the reminder.
    row("report with a word", QStringLiteral("--report a b"), C::WrongUsage);
    row("report with another command", QStringLiteral("--report a --status"), C::WrongUsage);
    row("report with json", QStringLiteral("--report a --json"), C::WrongUsage);
    row("csv alone", QStringLiteral("--csv"), C::WrongUsage);
    row("csv with status", QStringLiteral("--status --csv"), C::WrongUsage);
    // Found by fuzzing: the message of a wrong argument stays one line, and the program's own name
    // is never taken for the end of the options.
    QTest::newRow("line break in an unknown option")
        << QStringList{QStringLiteral("psaro"), QStringLiteral("--a\rb\nc")} << int(C::WrongUsage) << -1;
    // Written as a list because row() puts its own program path first. The search starts after the
    // first argument, steps over "-platform xcb" and finds --status.
    QTest::newRow("program named --") << QStringList{QStringLiteral("--"), QStringLiteral("-platform"),
                                                     QStringLiteral("xcb"), QStringLiteral("--status")}
                                      << int(C::Status) << -1;
}

// No application object is needed and nothing is connected to.
void TestCommands::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(int, minutes);
    const control::CommandLine c = control::parseCommandLine(arguments);
    QCOMPARE(int(c.action), action);
    QCOMPARE(c.minutes.value_or(-1), minutes);
    // An error text is there exactly when the usage is wrong, so either field can be relied on to
    // detect it.
    QCOMPARE(c.error.isEmpty(), action != control::CommandLine::WrongUsage);
    QVERIFY(!c.error.contains(QLatin1Char('\n')) && !c.error.contains(QLatin1Char('\r')));
    // Wrong usage counts as a command line too: a misspelt option such as --stauts must be
    // reported and not start the reminder.
    QCOMPARE(control::wantsCommandLine(arguments), action != control::CommandLine::RunReminder);
}

// Makes a QCoreApplication instead of a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestCommands)
#include "test_commands.moc"
