// SPDX-License-Identifier: GPL-3.0-or-later
// The break cycle over whole schedules and its commands, driven tick by tick.

#include "psaro/core/breakcycle.h"

#include "platform/text/translation.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/recordingview.h"
#include "tests/support/testsupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

using namespace pausaro;
using core::BreakCycle;

namespace {

// Runs a BreakCycle against a fake store, clock, window, foreground probe and away source, then
// compares the captions, window calls, log text and timer flags it leaves behind. Sim loads a
// reminder from one line of settings and plays the part of the timers: its minute() moves the fake
// clock and calls minuteTick(), attentionTick() and countdownTick() in that order while the cycle
// has them switched on. Tests that need a cycle build their own Sim, so no cycle state carries
// over. Between ticks they change the probe's info, the window's Text1 or the away times, and the
// cycle's next calls act on them.
class FixedProbe : public core::ForegroundProbe
{
public:
    core::ForegroundInfo probe() const override { return info; }
    // A known foreground window with an ordinary class and title and no saver active, so a test
    // that leaves this alone gets its prompts. The cycle is given the probe's address, so a change
    // made here between ticks is what the next probe() returns.
    core::ForegroundInfo info{true, QStringLiteral("xterm"), QStringLiteral("Work"), false};
};

// The user's presence as the test sets it, read like the X server's idle count: away once a minute
// has passed since the last input, and the return told once, with its moment, to a tick that had
// seen the absence (a return before any tick saw it goes unnoticed).
class ScriptedAway : public core::AwaySource
{
public:
    // Answers in one of three ways: nothing, an absence still open (no end), or an absence with
    // both moments. The answer depends on the tick that asks. With the last input at 176 s and the
    // return at 241 s, the tick at 240 s gets an open absence (64 s have passed) and the tick at
    // 300 s gets the ended one, 65 s long.
    std::optional<core::Absence> absence(const QDateTime &now) override
    {
        ++asked;
        if (!leftAt)
            return std::nullopt;
        // The return has to be tested before the sixty-second threshold. Otherwise an absence that
        // is already over would still be reported as open, because the time since leftAt goes on
        // growing after the user is back.
        if (backAt && *backAt <= now) {
            const core::Absence ended{*leftAt, *backAt};
            // Both moments are cleared even when the return goes untold, so one script entry gives
            // at most one absence and later ticks get nothing.
            leftAt.reset();
            backAt.reset();
            // Reads the flag and clears it in one step, so that the next absence has to be seen by
            // a tick of its own before its return is told.
            return std::exchange(seen, false) ? std::optional(ended) : std::nullopt;
        }
        // Exactly 60 seconds already counts as away. A leftAt that lies in the future gives a
        // negative number and so counts as present, which lets a test set both moments before its
        // first tick.
        if (leftAt->secsTo(now) < 60)
            return std::nullopt;
        seen = true;
        return core::Absence{*leftAt, std::nullopt};
    }
    std::optional<QDateTime> leftAt; // the last input
    std::optional<QDateTime> backAt; // the first input after it
    bool seen = false;
    // Lets a test prove that the cycle consults the source when it was given one, and does not
    // when it was not.
    int asked = 0;
};

// A reminder with the given stored settings ("key=value|..."), its cycle and a recording window.
struct Sim
{
    // Brings the reminder to the state it has after a start: the store is filled first, then the
    // optional administrator file is written, then the settings are loaded and counting begins.
    // Settings put into the store after loadSettings() would come too late for this run.
    explicit Sim(const QString &stored, const QByteArray &admin = {})
        : reminder(store, clock, dir.path())
        , cycle(reminder, view, &probe)
    {
        // Settings are separated by "|" and split at their first "=", so a value may contain "="
        // itself. "HierarchyTime3=" stores an empty value, which is different from leaving the key
        // out.
        for (const QString &pair : stored.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const int eq = pair.indexOf(QLatin1Char('='));
            store.set(pair.left(eq), pair.mid(eq + 1));
        }
        // Written into the same directory the reminder was constructed with, and before
        // loadSettings(), so that the file is there when the settings are read.
        if (!admin.isEmpty())
            test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), admin);
        // The settings dialog always stores the break length with the interval.
        if (!store.has(QStringLiteral("ExerciseTime")))
            store.set(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
        // Sends the log into this Sim's temporary directory, where log() reads it and where it
        // vanishes with the Sim. Recording itself still depends on "Record=Yes" in the stored
        // settings.
        if (!store.has(QStringLiteral("FileForRecording")))
            store.set(QStringLiteral("FileForRecording"), logPath());
        reminder.loadSettings(qint64(1) << 24, nullptr);
        cycle.startCounting();
        // Copies the caption that loading put into the reminder's window, so that a test can read
        // "Timer set to 2 minutes" from the view before any tick has run.
        view.Label2 = reminder.window.Label2;
    }

    // One minute with nobody at the screen: Timer1 ticks, a new attention phase runs its four
    // seconds, and Timer3 ticks when it was started before this minute.
    void minute()
    {
        ++view.minute;
        clock.advanceMinutes(1);
        // Decided before minuteTick() runs, so that a countdown first started by this minute's
        // break does not lose a minute at once. A 3 minute break due at minute 2 reads "Take a 3
        // minute break" after that minute and "Take a 2 minute break" after minute 3.
        const bool t3 = cycle.timer3On && view.startedAt[3] < view.minute;
        if (cycle.timer1On) {
            cycle.minuteTick();
            // A count of 0 straight after the tick is how a break is recognised here, including
            // one that shows no prompt. It is noted as minute:length, for example "60:5".
            if (cycle.MinutesSinceBreak == 0)
                breaks << QStringLiteral("%1:%2").arg(view.minute).arg(reminder.state.BreakMinutes);
        }
        // The phase ends itself by switching timer2On off; the limit of four keeps a phase that
        // fails to end from looping for ever. The seconds stay on the clock, so a prompt at 240 s
        // puts the next minute's tick at 304 s rather than 300 s.
        for (int i = 0; i < 4 && cycle.timer2On; ++i) {
            clock.advanceSeconds(1);
            cycle.attentionTick();
        }
        // Asks again because the ticks above may have stopped the countdown or started a new one.
        // With a break every 2 minutes and a length of 3, the old countdown is still running at
        // minute 4; the fresh one must show 3 and not drop to 2 straight away.
        if (t3 && cycle.timer3On && view.startedAt[3] < view.minute)
            cycle.countdownTick();
    }
    void minutes(int n)
    {
        for (int i = 0; i < n; ++i)
            minute();
    }
    QString logPath() const { return dir.filePath(QStringLiteral("PSARO.LOG")); }
    QByteArray log() const { return test::readBytes(logPath()); }

    // The order of these members matters: they are constructed from top to bottom and destroyed in
    // reverse. The reminder takes the store, the clock and the directory's path, and the cycle
    // takes the reminder, the view and the probe, so these must come first and outlive their
    // users.
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::RecordingView view;
    FixedProbe probe;
    core::Reminder reminder;
    BreakCycle cycle;
    QStringList breaks;
};

} // namespace

class TestBreakCycle : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test. It then runs each slot that has a partner
    // ending in _data once for every row of that table, and the other slots once.
    void initTestCase() { test::resetHome(); }
    void schedule_data();
    void schedule();
    void countdownTexts();
    void attentionPhase_data();
    void attentionPhase();
    void warningRotation();
    void silentBreakWhenSaverRuns();
    void promptAllowed_data();
    void promptAllowed();
    void suspend_data();
    void suspend();
    void restartDuringCountdownCancelsOnce();
    void restartDuringAttention_data();
    void restartDuringAttention();
    void restartIgnoredWhileDisabled();
    void offResyncsTheCycle();
    void minimisingCancelsThePrompt();
    void exercisesHandBack();
    void administratorCommand();
    void timeAway_data();
    void timeAway();
    void awayMeasuredToTheReturn_data();
    void awayMeasuredToTheReturn();
    void statusPredictsTheNextBreak_data();
    void statusPredictsTheNextBreak();
    void breakChangesAreTold();
    void fullScreenHold_data();
    void fullScreenHold();
    void fullScreenHoldEnds_data();
    void fullScreenHoldEnds();
    void announcements_data();
    void announcements();
    void announcementsCountInTheirLanguage_data();
    void announcementsCountInTheirLanguage();
};

// Expected values list minute:length of the breaks. In the increasingly long mode a break is due
// every 20 minutes of a 240-minute cycle, and its length comes from the largest step that divides
// the minute: 40 takes HierarchyTime1, 60 and 180 take HierarchyTime2, 120 takes HierarchyTime3
// and 240 takes HierarchyTime4.
void TestBreakCycle::schedule_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("regular 30 over the whole cycle")
        << QStringLiteral("Timer=30") << 240 << QStringLiteral("30:5,60:5,90:5,120:5,150:5,180:5,210:5,240:5");
    // The shortest interval, where every tick is a break. ExerciseTime=0 is kept as a length of 0,
    // unlike Timer=0, which the next row shows turning into 20.
    QTest::newRow("regular interval 1: a break every minute")
        << QStringLiteral("Timer=1|ExerciseTime=0") << 4 << QStringLiteral("1:0,2:0,3:0,4:0");
    QTest::newRow("regular 0 becomes 20") << QStringLiteral("Timer=0") << 45 << QStringLiteral("20:5,40:5");
    // Runs past the end of the cycle on purpose: after the break at 240 the next one is expected
    // at 280, with none at 260. A change to how the cycle minute wraps shows up here first.
    QTest::newRow("increasingly long with the defaults, cycle restarts after 240")
        << QStringLiteral(
               "Timer=30|UseHierarchy=Yes|HierarchyTime1=2|HierarchyTime2=5|HierarchyTime3=15|HierarchyTime4=20")
        << 280 << QStringLiteral("20:2,40:2,60:5,80:2,100:2,120:15,140:2,160:2,180:5,200:2,220:2,240:20,280:2");
    // A length of 0 takes that step out of the schedule, so nothing comes at 20 or 40 and the
    // first break is the one at 60.
    QTest::newRow("increasingly long without the 20-minute break") << QStringLiteral(
        "Timer=30|UseHierarchy=Yes|HierarchyTime1=0|HierarchyTime2=5|HierarchyTime3=15|HierarchyTime4=20")
                                                                   << 240 << QStringLiteral("60:5,120:15,180:5,240:20");
    // With all four lengths 0 there would be no break left, so the schedule falls back to 5
    // minutes every 20, also at minute 60, where HierarchyTime2 would otherwise decide.
    QTest::newRow("increasingly long with every length 0: 5 minutes every 20")
        << QStringLiteral(
               "Timer=30|UseHierarchy=Yes|HierarchyTime1=0|HierarchyTime2=0|HierarchyTime3=0|HierarchyTime4=0")
        << 60 << QStringLiteral("20:5,40:5,60:5");
    QTest::newRow("increasingly long with letters and 9e9 reads them as 0") << QStringLiteral(
        "Timer=30|UseHierarchy=Yes|HierarchyTime1=abc|HierarchyTime2=9e9|HierarchyTime3=|HierarchyTime4=")
                                                                            << 60 << QStringLiteral("20:5,40:5,60:5");
}

void TestBreakCycle::schedule()
{
    QFETCH(QString, stored);
    QFETCH(int, minutes);
    QFETCH(QString, expected);
    Sim sim(stored);
    sim.minutes(minutes);
    QCOMPARE(sim.breaks.join(QLatin1Char(',')), expected);
}

// Checks the caption after each minute, first where a new break cuts into the running countdown
// and then where the countdown reaches its end.
void TestBreakCycle::countdownTexts()
{
    Sim sim(QStringLiteral("Timer=2|ExerciseTime=3"));
    QCOMPARE(sim.view.Label2, QStringLiteral("Timer set to 2 minutes"));
    QStringList seen;
    // With a break every 2 minutes and a length of 3 the countdown cannot finish: minute 2 shows
    // 3, minute 3 shows 2, and minute 4 starts a new break at 3 again.
    for (int i = 0; i < 7; ++i) {
        sim.minute();
        seen << sim.view.Label2;
    }
    QCOMPARE(seen,
             (QStringList{QStringLiteral("Timer set to 2 minutes"), QStringLiteral("Take a 3 minute break"),
                          QStringLiteral("Take a 2 minute break"), QStringLiteral("Take a 3 minute break"),
                          QStringLiteral("Take a 2 minute break"), QStringLiteral("Take a 3 minute break"),
                          QStringLiteral("Take a 2 minute break")}));

    // Left alone long enough, a break counts down to its end.
    Sim longer(QStringLiteral("Timer=30|ExerciseTime=2"));
    longer.minutes(30);
    QCOMPARE(longer.view.Label2, QStringLiteral("Take a 2 minute break"));
    longer.minute();
    QCOMPARE(longer.view.Label2, QStringLiteral("Take a 1 minute break"));
    // The beeps of the attention phase are already in this count, so the comparison below catches
    // exactly the one beep that marks the end of the break.
    const int beeps = longer.view.beeps;
    longer.minute();
    QCOMPARE(longer.view.Label2, QStringLiteral("Your break is now over"));
    QCOMPARE(longer.view.beeps, beeps + 1);
    // The "over" caption stays for one more countdown tick; only that tick puts the plain title
    // back and switches the timer off.
    longer.minute();
    QCOMPARE(longer.view.Label2, QStringLiteral("Pausaro"));
    QVERIFY(!longer.cycle.timer3On);
}

// The calls column fixes the order as well as the set of window calls in the four attention ticks.
// With sound off the beeps drop out and the other steps stay in place; with exercises on, the last
// steps open the exercise screen instead of colouring the window for a countdown.
void TestBreakCycle::attentionPhase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("calls");
    QTest::newRow("sounds on, no exercises: three beeps, then the countdown")
        << QStringLiteral("Timer=1|Maximise=Yes") << 3
        << QStringLiteral("raise,beep,raise,focusReset,beep,beep,focusReset,maximise,colour,focusReset");
    QTest::newRow("sounds off: silent, the same steps")
        << QStringLiteral("Timer=1|Sound=No") << 0
        << QStringLiteral("raise,raise,focusReset,focusReset,colour,focusReset");
    QTest::newRow("exercises on, regular mode")
        << QStringLiteral("Timer=1|ShowExercise=Yes") << 3
        << QStringLiteral("raise,beep,raise,focusReset,beep,beep,focusReset,exercises:");
    QTest::newRow("exercises on, increasingly long mode: minutes left")
        << QStringLiteral("Timer=1|ShowExercise=Yes|UseHierarchy=Yes|HierarchyTime1=4") << 3
        << QStringLiteral("raise,beep,raise,focusReset,beep,beep,focusReset,exercises:4 minutes left");
}

void TestBreakCycle::attentionPhase()
{
    QFETCH(QString, stored);
    QFETCH(int, beeps);
    QFETCH(QString, calls);
    Sim sim(stored);
    // Runs exactly to the first break, which is at minute 20 in the increasingly long mode and at
    // minute 1 otherwise, so that calls holds a single attention phase.
    sim.minutes(sim.reminder.state.HierarchyOn ? 20 : 1);
    QCOMPARE(sim.view.beeps, beeps);
    QCOMPARE(sim.view.calls.join(QLatin1Char(',')), calls);
    QVERIFY(!sim.cycle.timer2On);
    QVERIFY(sim.view.resetOn);
    // The exercise screen takes the place of the countdown, so Timer3 must stay off in the rows
    // that ask for exercises.
    QCOMPARE(sim.cycle.timer3On, !stored.contains(QLatin1String("ShowExercise")));
    QCOMPARE(sim.reminder.state.BeepCount, qint16(stored.contains(QLatin1String("Sound=No")) ? 100 : 0));
}

// The warnings advance by one for each prompt, beginning with the second text, and wrap after the
// fifth. The silent break at the fourth minute leaves w[3] standing, so it appears twice.
void TestBreakCycle::warningRotation()
{
    Sim sim(QStringLiteral("Timer=1|ExerciseTime=0"));
    QStringList seen;
    for (int i = 0; i < 7; ++i) {
        if (i == 3)
            sim.view.Text1 = QStringLiteral("On"); // a silent break does not advance the warnings
        sim.minute();
        sim.view.Text1 = QStringLiteral("Off");
        seen << sim.view.lblWarning;
    }
    const auto &w = sim.reminder.state.WarningTexts;
    QCOMPARE(seen, (QStringList{w[1], w[2], w[3], w[3], w[4], w[0], w[1]}));
}

// A break that falls due while Text1 says "On" is counted and logged but touches nothing on the
// window. The clock starts at 09:05:33, which makes the entry for minute 2 read 09:07:33.
void TestBreakCycle::silentBreakWhenSaverRuns()
{
    Sim sim(QStringLiteral("Timer=2|Record=Yes"));
    sim.minute();
    sim.view.Text1 = QStringLiteral("On");
    // Clears what the first minute may have recorded, so that the empty list below speaks for the
    // break's minute alone.
    sim.view.calls.clear();
    sim.minute();
    QCOMPARE(sim.cycle.MinutesSinceBreak, 0);
    QVERIFY(!sim.reminder.state.PromptAllowed);
    QVERIFY(sim.view.calls.isEmpty());
    QCOMPARE(sim.view.Label2, QStringLiteral("Timer set to 2 minutes"));
    QVERIFY(!sim.cycle.timer2On);
    QCOMPARE(sim.log(), QByteArray("[Break started]\r\n19/12/98 09:07:33=5 min break\r\n"));
}

void TestBreakCycle::promptAllowed_data()
{
    QTest::addColumn<QString>("text1");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("saver");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("ordinary window") << QString() << true << QStringLiteral("xterm") << QStringLiteral("Work") << false
                                     << true;
    QTest::newRow("screen saver said On")
        << QStringLiteral("On") << true << QStringLiteral("xterm") << QStringLiteral("Work") << false << false;
    QTest::newRow("Off is not On") << QStringLiteral("Off") << true << QStringLiteral("x") << QStringLiteral("Work")
                                   << false << true;
    QTest::newRow("desktop saver service active") << QString() << false << QString() << QString() << true << false;
    QTest::newRow("saver window class") << QString() << true << QStringLiteral("WindowsScreenSaverClassX")
                                        << QStringLiteral("a") << false << false;
    // The blanks in front and the capitals show that the title is trimmed and compared without
    // regard to case.
    QTest::newRow("title begins with scrnsave")
        << QString() << true << QStringLiteral("c") << QStringLiteral("  ScrnSave.scr") << false << false;
    // A title of blanks alone from a known window suppresses the prompt. The last row differs in
    // known being false: without information about the foreground the prompt is allowed, although
    // the title is empty there too.
    QTest::newRow("empty title") << QString() << true << QStringLiteral("c") << QStringLiteral("   ") << false << false;
    // Both words must occur, in whatever order and case; the row after it, with "Screen" alone, is
    // allowed.
    QTest::newRow("screen and saver anywhere")
        << QString() << true << QStringLiteral("c") << QStringLiteral("My Saver of Screens") << false << false;
    QTest::newRow("screen alone") << QString() << true << QStringLiteral("c") << QStringLiteral("Screen shot") << false
                                  << true;
    QTest::newRow("unknown foreground is not a saver") << QString() << false << QString() << QString() << false << true;
}

void TestBreakCycle::promptAllowed()
{
    QFETCH(QString, text1);
    QFETCH(bool, known);
    QFETCH(QString, className);
    QFETCH(QString, title);
    QFETCH(bool, saver);
    QFETCH(bool, allowed);
    QCOMPARE(BreakCycle::promptAllowed(text1, core::ForegroundInfo{known, className, title, saver}), allowed);
}

// Rows are told apart by whether the pause reads as a positive number. Text that cannot be counted
// becomes 0, and a pause of 0 only ends a running countdown while the minute count goes on.
void TestBreakCycle::suspend_data()
{
    QTest::addColumn<QString>("pause");
    QTest::addColumn<bool>("suspends");
    QTest::newRow("ten minutes") << QStringLiteral("10") << true;
    QTest::newRow("zero stops a countdown but does not suspend") << QStringLiteral("0") << false;
    QTest::newRow("letters read as zero") << QStringLiteral("ab") << false;
    QTest::newRow("too large to count reads as zero") << QStringLiteral("9e9") << false;
}

void TestBreakCycle::suspend()
{
    QFETCH(QString, pause);
    QFETCH(bool, suspends);
    Sim sim(QStringLiteral("Timer=30|PauseTime=") + pause);
    // Sets the field after loading, so that suspend() meets the row's raw text whatever loading
    // made of the stored value.
    sim.reminder.settings.txtPause.text = pause;
    sim.minutes(31); // a break countdown is running
    QVERIFY(sim.cycle.timer3On);
    // The break came at minute 30 and one minute has passed since. This value must survive the
    // suspension unchanged.
    const int counted = sim.cycle.MinutesSinceBreak;
    sim.cycle.suspend();
    QVERIFY(!sim.cycle.timer2On);
    if (!suspends) {
        QVERIFY(!sim.cycle.timer3On);
        QVERIFY(sim.cycle.timer1On);
        QCOMPARE(sim.view.mnuPause, QStringLiteral("S&uspend"));
        return;
    }
    QCOMPARE(sim.view.Label2, QStringLiteral("Pausaro is paused"));
    QCOMPARE(sim.view.mnuPause, QStringLiteral("&Restart"));
    QVERIFY(sim.view.minimised);
    QVERIFY(!sim.cycle.timer1On);
    // Timer1 and Timer2 are off now, so countdownTick() is the only tick minute() can deliver:
    // Timer3 counts the suspension down. Nine ticks leave it suspended and the tenth ends it.
    sim.minutes(9);
    QCOMPARE(sim.view.mnuPause, QStringLiteral("&Restart"));
    QCOMPARE(sim.cycle.MinutesSinceBreak, counted); // no counting while suspended
    sim.minute();
    QCOMPARE(sim.view.mnuPause, QStringLiteral("S&uspend"));
    QCOMPARE(sim.view.Label2, QStringLiteral("Timer set to 30 minutes"));
    QVERIFY(sim.cycle.timer1On);
    QVERIFY(!sim.cycle.timer3On);

    // "&Restart" by hand resumes at once.
    sim.cycle.suspend();
    QCOMPARE(sim.view.mnuPause, QStringLiteral("&Restart"));
    sim.cycle.suspend();
    QCOMPARE(sim.view.mnuPause, QStringLiteral("S&uspend"));
    QVERIFY(sim.cycle.timer1On);
}

// Restarting during a break writes one "=Cancel" entry, sends the window to the tray, clears Text1
// and puts the count back to 0. The second press finds the interval caption instead of "Take a
// ...", so it must not add another entry.
void TestBreakCycle::restartDuringCountdownCancelsOnce()
{
    Sim sim(QStringLiteral("Timer=30|Record=Yes"));
    sim.minutes(32);
    QVERIFY(sim.view.Label2.startsWith(QLatin1String("Take a")));
    sim.view.Text1 = QStringLiteral("On");
    sim.cycle.restartTimer();
    QCOMPARE(sim.log().count("=Cancel"), 1);
    QVERIFY(sim.view.calls.endsWith(QStringLiteral("tray")));
    QCOMPARE(sim.view.Label2, QStringLiteral("Timer set to 30 minutes"));
    QCOMPARE(sim.view.Text1, QString());
    QVERIFY(!sim.cycle.timer3On);
    QCOMPARE(sim.cycle.timer3Tag, QString());
    QCOMPARE(sim.cycle.MinutesSinceBreak, 0);
    // Pressed again while the interval caption shows: nothing more is logged.
    sim.cycle.restartTimer();
    QCOMPARE(sim.log().count("=Cancel"), 1);
    // The next break is a full interval away.
    sim.minutes(29);
    QCOMPARE(sim.breaks.size(), 1);
    sim.minute();
    QCOMPARE(sim.breaks.size(), 2);
}

void TestBreakCycle::restartDuringAttention_data()
{
    QTest::addColumn<bool>("exercises");
    QTest::newRow("exercises on: the exercise screen does not open") << true;
    QTest::newRow("exercises off: the countdown still starts") << false;
}

// Calls the ticks directly instead of through Sim::minute(), which would run the whole attention
// phase at once and leave no room to press Restart in the middle of it.
void TestBreakCycle::restartDuringAttention()
{
    QFETCH(bool, exercises);
    Sim sim(QStringLiteral("Timer=1|Record=Yes|ShowExercise=")
            + (exercises ? QStringLiteral("Yes") : QStringLiteral("No")));
    sim.cycle.minuteTick();
    sim.cycle.attentionTick();
    sim.cycle.attentionTick(); // second tick: the button is enabled again
    QVERIFY(sim.view.resetOn);
    sim.cycle.restartTimer();
    QCOMPARE(sim.log().count("=Cancel"), 1);
    // The restart logs the cancel but does not stop Timer2. The two remaining ticks finish the
    // phase, and only what follows it depends on the exercise setting.
    QVERIFY(sim.cycle.timer2On); // the phase goes on
    sim.cycle.attentionTick();
    sim.cycle.attentionTick();
    QVERIFY(!sim.cycle.timer2On);
    QCOMPARE(sim.view.calls.filter(QStringLiteral("exercises")).size(), 0);
    QCOMPARE(sim.cycle.timer3On, !exercises);
}

// Both ways to a restart, the button and the screen saver's "Off", have to respect the disabled
// button. Without that, a restart before the second attention tick would log a cancel and replace
// the break's caption.
void TestBreakCycle::restartIgnoredWhileDisabled()
{
    Sim sim(QStringLiteral("Timer=1|Record=Yes"));
    sim.cycle.minuteTick(); // the prompt disables the button until the second tick
    QVERIFY(!sim.view.resetOn);
    sim.cycle.restartTimer();
    sim.cycle.linkTextChanged(QStringLiteral("Off"));
    QVERIFY(!sim.log().contains("=Cancel"));
    QVERIFY(sim.view.Label2.startsWith(QLatin1String("Take a")));
}

// After 37 minutes an "Off" sets the cycle minute back to 20, the last step passed. Twenty more
// minutes bring it to 40, so the next break comes at minute 57 with HierarchyTime1's 2 minutes.
void TestBreakCycle::offResyncsTheCycle()
{
    Sim sim(QStringLiteral(
        "Timer=30|UseHierarchy=Yes|HierarchyTime1=2|HierarchyTime2=5|HierarchyTime3=15|HierarchyTime4=20"));
    sim.minutes(37);
    sim.view.Text1 = QStringLiteral("Off");
    sim.cycle.linkTextChanged(QStringLiteral("Off"));
    QCOMPARE(sim.reminder.state.HierarchyMinute, qint16(20));
    QCOMPARE(sim.view.Text1, QString());
    QVERIFY(sim.view.calls.endsWith(QStringLiteral("tray")));
    sim.breaks.clear();
    sim.minutes(20);
    QCOMPARE(sim.breaks, QStringList{QStringLiteral("57:2")}); // minute 40 of the cycle

    // Anything but "Off" waits in Text1.
    sim.cycle.linkTextChanged(QStringLiteral("On"));
    QCOMPARE(sim.reminder.state.HierarchyMinute, qint16(40));
}

// Minimising logs the cancel and clears Text1 like a restart, but it leaves the countdown alone: a
// 5 minute break from minute 30 shows 4 at minute 31 and 3 at minute 32.
void TestBreakCycle::minimisingCancelsThePrompt()
{
    Sim sim(QStringLiteral("Timer=30|Record=Yes"));
    sim.minutes(31);
    sim.view.Text1 = QStringLiteral("On");
    sim.cycle.windowMinimised();
    QCOMPARE(sim.log().count("=Cancel"), 1);
    QCOMPARE(sim.view.Text1, QString());
    QVERIFY(sim.cycle.timer3On); // the countdown goes on in the hidden window
    sim.minute();
    QCOMPARE(sim.view.Label2, QStringLiteral("Take a 3 minute break"));
}

// formTag tells the two ways into the exercises apart. It is empty when a break opened them, and
// closing them then acts as Restart Timer; it is "1" when the user opened them, and closing them
// then leaves the window and the running interval alone.
void TestBreakCycle::exercisesHandBack()
{
    Sim sim(QStringLiteral("Timer=1|Record=Yes|ShowExercise=Yes|ExerciseTime=0"));
    sim.minute();
    QCOMPARE(sim.cycle.formTag, QString());
    sim.cycle.exercisesClosed();             // break-opened: Restart Timer, which cancels the break still shown
    QCOMPARE(sim.log().count("=Cancel"), 0); // a 0-minute break shows "Pausaro", not "Take a"
    QVERIFY(sim.view.calls.endsWith(QStringLiteral("tray")));

    Sim byHand(QStringLiteral("Timer=30|ExerciseTime=abc"));
    byHand.cycle.stretchByHand();
    QCOMPARE(byHand.cycle.formTag, QStringLiteral("1"));
    // "abc" cannot be read as a length, so stretching by hand falls back to 5 minutes.
    QCOMPARE(byHand.reminder.state.BreakMinutes, qint16(5));
    QVERIFY(byHand.view.exercisesOnTop);
    byHand.view.calls.clear();
    byHand.cycle.exercisesClosed();
    QVERIFY(byHand.view.calls.isEmpty());
    QCOMPARE(byHand.cycle.formTag, QStringLiteral("1"));
}

// The command comes from the administrator's file and runs with the break. A failed start empties
// RunAtBreakCommand, so that later breaks do not repeat the attempt.
void TestBreakCycle::administratorCommand()
{
    Sim sim(QStringLiteral("Timer=1"), QByteArray("RunEveryTime=/nonexistent/tool --now\r\n"));
    sim.view.commandWorks = false;
    sim.minute();
    QCOMPARE(sim.view.calls.filter(QStringLiteral("run:")), QStringList{QStringLiteral("run:/nonexistent/tool --now")});
    // A command that could not start is not tried again.
    QCOMPARE(sim.reminder.state.RunAtBreakCommand, QString());
}

// script: "@N" runs to minute N, "leave" (or "leave-S": S seconds ago) starts an absence,
// "suspend" presses Suspend, "off" is the screen saver's "Off", "back" ends the absence; after it the run goes on to
// the first prompt after the return. prompts: minutes with a prompt from the leave on, "tray" where the window was sent
// to the tray; log: minute:length of the "Break started" entries from the leave on.
void TestBreakCycle::timeAway_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("prompts");
    QTest::addColumn<QString>("log");

    const QString regular = QStringLiteral("Timer=30|Record=Yes|PauseTime=10");
    const QString hierarchy = QStringLiteral("Timer=30|Record=Yes|UseHierarchy=Yes|HierarchyTime1=2|HierarchyTime2=5|"
                                             "HierarchyTime3=15|HierarchyTime4=20");
    // Without an away source the absence has no effect: prompts come at 30 and 60 as if somebody
    // were there.
    QTest::newRow("option off: the prompt comes while away") << false << regular << QStringLiteral("@10 leave @44 back")
                                                             << QStringLiteral("30,60") << QStringLiteral("30:5,60:5");
    QTest::newRow("shorter than the break: the held break comes on return")
        << true << regular << QStringLiteral("@27 leave @30 back") << QStringLiteral("31,61")
        << QStringLiteral("31:5,61:5");
    // Left at minute 25 and back at the tick of minute 30, which is exactly 5 minutes and so
    // enough. The absence is logged as a break from its own start, 25, and the next one is due 30
    // minutes after the return.
    QTest::newRow("as long as the break: counted, the count starts again")
        << true << regular << QStringLiteral("@25 leave @29 back") << QStringLiteral("60")
        << QStringLiteral("25:5,60:5");
    QTest::newRow("longer, across the break: the held break is logged")
        << true << regular << QStringLiteral("@10 leave @44 back") << QStringLiteral("75")
        << QStringLiteral("30:5,75:5");
    // The prompt at minute 30 leaves the clock four seconds on, so "leave-2" falls inside its
    // attention phase. The break is already logged; the return at minute 40 adds no second entry,
    // sends the window to the tray and counts anew to 70.
    QTest::newRow("left during the attention phase, longer: that break, closed")
        << true << regular << QStringLiteral("@30 leave-2 @39 back") << QStringLiteral("tray,70")
        << QStringLiteral("30:5,70:5");
    QTest::newRow("left during the attention phase, shorter: nothing changes")
        << true << regular << QStringLiteral("@30 leave-2 @32 back") << QStringLiteral("60")
        << QStringLiteral("30:5,60:5");
    // The suspension runs from minute 10 to 20. Of the absence from 12 to 26 only the 6 minutes
    // after 20 count, which is enough for a 5 minute break and is logged at 20.
    QTest::newRow("during a suspension: counted from its end, long enough")
        << true << regular << QStringLiteral("@10 suspend @12 leave @25 back") << QStringLiteral("56")
        << QStringLiteral("20:5,56:5");
    // Back at minute 24, so only 4 minutes count. The 10 minutes from before the suspension are
    // kept, and the other 20 after its end lead to minute 40.
    QTest::newRow("during a suspension: counted from its end, too short")
        << true << regular << QStringLiteral("@10 suspend @12 leave @23 back") << QStringLiteral("40")
        << QStringLiteral("40:5");
    QTest::newRow("the saver's Off restarts: the held break is dropped")
        << true << regular << QStringLiteral("@27 leave @30 off back") << QStringLiteral("60")
        << QStringLiteral("60:5");
    QTest::newRow("increasingly long, across the hourly break: counted")
        << true << hierarchy << QStringLiteral("@57 leave @62 back") << QStringLiteral("tray,80")
        << QStringLiteral("60:5,80:2");
    QTest::newRow("increasingly long, across the hourly break: too short, shown")
        << true << hierarchy << QStringLiteral("@57 leave @60 back") << QStringLiteral("61,80")
        << QStringLiteral("61:5,80:2");
    // Eight minutes away cover the 5 minute break due at 60, so it is logged at 50 and the cycle
    // minute moves on to 60. The next step, 80, is 20 minutes ahead of the return at 58, hence 78.
    QTest::newRow("increasingly long, before the hourly break: the cycle moves past it")
        << true << hierarchy << QStringLiteral("@50 leave @57 back") << QStringLiteral("tray,78")
        << QStringLiteral("50:5,78:2");
    QTest::newRow("increasingly long, the longest held break counts")
        << true << hierarchy << QStringLiteral("@235 leave @262 back") << QStringLiteral("tray,280")
        << QStringLiteral("240:20,280:2");
}

// Plays the script word by word and notes prompts and trips to the tray as they happen, then reads
// the break entries back from the log and compares both lists.
void TestBreakCycle::timeAway()
{
    QFETCH(bool, on);
    QFETCH(QString, stored);
    QFETCH(QString, script);
    QFETCH(QString, prompts);
    QFETCH(QString, log);
    Sim sim(stored);
    ScriptedAway away;
    if (on)
        sim.cycle.setAwaySource(&away);

    const QDateTime start = sim.clock.now();
    // Whole minutes since the start; the division drops the few seconds that the attention phases
    // add. QTime knows no date, so a run must stay within one day, which holds for the 280 minutes
    // of the longest row from a start at 09:05:33.
    auto minuteOf = [&](const QTime &t) { return start.time().secsTo(t) / 60; };
    QStringList seen;
    // A value no run reaches, so that prompts before the leave are not noted.
    int left = 1 << 20; // until the leave
    int beepsAway = -1;
    auto step = [&] {
        // One prompt raises the window more than once. Comparing the count before and after the
        // minute notes it a single time.
        const int raises = sim.view.calls.count(QStringLiteral("raise"));
        const int trays = sim.view.calls.count(QStringLiteral("tray"));
        sim.minute();
        if (sim.view.calls.count(QStringLiteral("tray")) > trays)
            seen << QStringLiteral("tray");
        if (sim.view.calls.count(QStringLiteral("raise")) > raises && sim.view.minute >= left)
            seen << QString::number(sim.view.minute);
    };
    for (const QString &token : script.split(QLatin1Char(' '))) {
        if (token.startsWith(QLatin1Char('@'))) {
            while (sim.view.minute < token.mid(1).toInt())
                step();
        } else if (token.startsWith(QLatin1String("leave"))) {
            left = sim.view.minute;
            // For "leave-2" mid(6) is "2"; for a plain "leave" it is empty and toInt() gives 0, so
            // the absence starts now.
            away.leftAt = sim.clock.now().addSecs(-token.mid(6).toInt());
            beepsAway = sim.view.beeps;
        } else if (token == QLatin1String("suspend")) {
            sim.cycle.suspend();
        } else if (token == QLatin1String("off")) {
            // Restart is ignored while the button is disabled, so it is enabled first to let this
            // "Off" through.
            sim.view.resetOn = true;
            sim.cycle.linkTextChanged(QStringLiteral("Off"));
        } else if (token == QLatin1String("back")) {
            if (on)
                QCOMPARE(sim.view.beeps, beepsAway); // no beep while away
            // Back just as the next tick comes.
            away.backAt = sim.clock.now().addSecs(60);
            // The return falls on the tick of the next minute. The loop runs on until a prompt
            // later than that minute is noted; "tray" reads as 0 in toInt() and so does not end
            // it, nor does a held break shown in the return minute itself.
            const int back = sim.view.minute + 1;
            while (sim.view.minute < back || seen.isEmpty() || seen.last().toInt() <= back) {
                step();
                // Ends the test with a failure if no prompt comes, instead of looping for ever.
                QVERIFY(sim.view.minute < back + 250);
            }
        }
    }
    QCOMPARE(seen.join(QLatin1Char(',')), prompts);

    QStringList entries;
    const QString text = QString::fromLatin1(sim.log());
    static const QRegularExpression entry(QStringLiteral(" (\\d\\d:\\d\\d:\\d\\d)=(\\d+) min break"));
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QTime at = QTime::fromString(m.captured(1), QStringLiteral("HH:mm:ss"));
        // Entries from before the leave are dropped. An absence counted as a break carries the
        // time of the leave itself, so the comparison has to include that minute.
        if (minuteOf(at) >= left)
            entries << QStringLiteral("%1:%2").arg(minuteOf(at)).arg(m.captured(2));
    }
    QCOMPARE(entries.join(QLatin1Char(',')), log);
    // A break closed because the user took it while away is not a cancelled one, although the
    // window goes to the tray as it does after a restart.
    QVERIFY(!text.contains(QLatin1String("=Cancel")));
    QCOMPARE(away.asked > 0, on);
}

// The user's last input and return in seconds from the start, ticks once a minute (each prompt's
// attention phase puts 4 s on the clock). prompts: minutes with a prompt, "tray" where the window was
// sent to the tray; log: second:length of every "Break started".
void TestBreakCycle::awayMeasuredToTheReturn_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("leftAt");
    QTest::addColumn<int>("backAt");
    QTest::addColumn<QString>("prompts");
    QTest::addColumn<QString>("log");

    const QString five = QStringLiteral("Record=Yes|Timer=5|ExerciseTime=2");
    // Seen away at 240 s, the return at 241 s noticed at 300 s: 65 s is no 2-minute break.
    QTest::newRow("shorter than the break, noticed at the break's tick")
        << five << 176 << 241 << QStringLiteral("5,10") << QStringLiteral("300:2,604:2");
    // Exactly 120 seconds are enough for a 2 minute break. The entry carries the moment of
    // leaving, 170 s, and the new interval runs from the tick at 300 s, which gives 600 s.
    QTest::newRow("as long as the break")
        << five << 170 << 290 << QStringLiteral("10") << QStringLiteral("170:2,600:2");
    // Held at 300 s; back at 381 s after 151 s, noticed at 420 s: the held 3-minute break comes then.
    QTest::newRow("held break, shorter absence") << QStringLiteral("Record=Yes|Timer=5|ExerciseTime=3") << 230 << 381
                                                 << QStringLiteral("7,12") << QStringLiteral("420:3,724:3");
    // Input until 237 s, the prompt at 240 s, back at 403 s: the prompted break, logged once, closed.
    const QString four = QStringLiteral("Record=Yes|Timer=4|ExerciseTime=2");
    // The prompt's four seconds put the later ticks at 304, 364 and 424 s. The last one learns of
    // 166 s away, closes the break at minute 7 and counts four minutes to 664 s.
    QTest::newRow("left just before the prompt, for the break")
        << four << 237 << 403 << QStringLiteral("4,tray,11") << QStringLiteral("240:2,664:2");
    // Here the tick at 364 s learns of only 93 s away, less than the 120 s needed, so the interval
    // still runs from the prompt: 244 + 240 = 484 s.
    QTest::newRow("left just before the prompt, shorter: the prompt stays")
        << four << 237 << 330 << QStringLiteral("4,8,12") << QStringLiteral("240:2,484:2,728:2");
}

void TestBreakCycle::awayMeasuredToTheReturn()
{
    QFETCH(QString, stored);
    QFETCH(int, leftAt);
    QFETCH(int, backAt);
    QFETCH(QString, prompts);
    QFETCH(QString, log);
    Sim sim(stored);
    ScriptedAway away;
    sim.cycle.setAwaySource(&away);
    const QDateTime start = sim.clock.now();
    // Both moments are set before the first tick; the away source reports nothing until they have
    // come to pass.
    away.leftAt = start.addSecs(leftAt);
    away.backAt = start.addSecs(backAt);

    QStringList seen;
    // Twelve minutes are enough for the prompt that follows the return in each row, so a missing
    // or additional prompt changes the list.
    while (sim.view.minute < 12) {
        const int raises = sim.view.calls.count(QStringLiteral("raise"));
        const int trays = sim.view.calls.count(QStringLiteral("tray"));
        sim.minute();
        if (sim.view.calls.count(QStringLiteral("raise")) > raises)
            seen << QString::number(sim.view.minute);
        if (sim.view.calls.count(QStringLiteral("tray")) > trays)
            seen << QStringLiteral("tray");
    }
    QCOMPARE(seen.join(QLatin1Char(',')), prompts);

    QStringList entries;
    const QString text = QString::fromLatin1(sim.log());
    static const QRegularExpression entry(QStringLiteral(" (\\d\\d:\\d\\d:\\d\\d)=(\\d+) min break"));
    for (auto it = entry.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QTime at = QTime::fromString(m.captured(1), QStringLiteral("HH:mm:ss"));
        entries << QStringLiteral("%1:%2").arg(start.time().secsTo(at)).arg(m.captured(2));
    }
    QCOMPARE(entries.join(QLatin1Char(',')), log);
    QVERIFY(!text.contains(QLatin1String("=Cancel")));
}

// Supplies main() with a QCoreApplication and no GUI, so no display is needed. The .moc file has
// to be included here because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestBreakCycle)
#include "test_breakcycle.moc"

void TestBreakCycle::statusPredictsTheNextBreak_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("minutes");
    QTest::newRow("regular 30") << QStringLiteral("Timer=30") << 100;
    QTest::newRow("regular 1") << QStringLiteral("Timer=1|ExerciseTime=0") << 5;
    QTest::newRow("increasingly long, past the end of the cycle") << QStringLiteral(
        "Timer=30|UseHierarchy=Yes|HierarchyTime1=2|HierarchyTime2=5|HierarchyTime3=15|HierarchyTime4=20")
                                                                  << 300;
    QTest::newRow("increasingly long without the 20-minute break") << QStringLiteral(
        "Timer=30|UseHierarchy=Yes|HierarchyTime1=0|HierarchyTime2=5|HierarchyTime3=15|HierarchyTime4=20")
                                                                   << 300;
}

// Nobody presses Restart Timer: at every minute the reported minutes name the minute of the next break.
void TestBreakCycle::statusPredictsTheNextBreak()
{
    QFETCH(QString, stored);
    QFETCH(int, minutes);
    Sim sim(stored);
    // The forecast is turned into a fixed minute and kept until that break arrives. After the
    // break at 240 in the increasingly long mode it has to point to 280, which is 40 minutes ahead
    // and not 20.
    int due = sim.view.minute + sim.cycle.status().minutesToBreak;
    for (int i = 0; i < minutes; ++i) {
        QVERIFY(sim.cycle.status().minutesToBreak >= 1);
        const qsizetype before = sim.breaks.size();
        sim.minute();
        if (sim.breaks.size() > before) {
            QCOMPARE(sim.view.minute, due);
            due = sim.view.minute + sim.cycle.status().minutesToBreak;
        } else {
            // Guards against a break that fails to come: without it, a forecast that keeps moving
            // on would be noticed only by the comparison after it, and without the minute.
            QVERIFY2(sim.view.minute < due, qPrintable(QStringLiteral("minute %1").arg(sim.view.minute)));
            QCOMPARE(sim.view.minute + sim.cycle.status().minutesToBreak, due);
        }
    }
}

// onBreakChanged speaks only when a break starts, with its length, or ends. Restart and suspend
// both end one, and the quiet minutes between them tell nothing.
void TestBreakCycle::breakChangesAreTold()
{
    Sim sim(QStringLiteral("Timer=2|ExerciseTime=3|PauseTime=10"));
    QStringList told;
    sim.cycle.onBreakChanged = [&told](bool on, int minutes) {
        told << (on ? QStringLiteral("on:%1").arg(minutes) : QStringLiteral("off"));
    };
    sim.minute();
    QVERIFY(told.isEmpty());
    sim.minute();
    QCOMPARE(told, QStringList{QStringLiteral("on:3")});
    QVERIFY(sim.cycle.status().breakOn);
    QVERIFY(sim.cycle.restartTimer());
    QCOMPARE(told, (QStringList{QStringLiteral("on:3"), QStringLiteral("off")}));
    QVERIFY(!sim.cycle.status().breakOn);

    // A suspension ends a break too, and reports the minutes left.
    sim.minutes(2);
    QCOMPARE(told.size(), 3);
    sim.cycle.suspend();
    QCOMPARE(told.last(), QStringLiteral("off"));
    BreakCycle::Status status = sim.cycle.status();
    QVERIFY(status.suspended);
    QCOMPARE(status.suspendedMinutesLeft, 10);
    sim.minutes(4);
    QCOMPARE(sim.cycle.status().suspendedMinutesLeft, 6);
    // Still four: the minutes of the suspension count down without reporting a break change.
    QCOMPARE(told.size(), 4);
}

namespace {

// The times and lengths of the "Break started" lines of the log: "09:35:33=5,...".
QString loggedBreaks(const QByteArray &log)
{
    QStringList out;
    static const QRegularExpression line(QStringLiteral("(\\d\\d:\\d\\d:\\d\\d)=(\\d+) min break"));
    for (auto it = line.globalMatch(QString::fromLatin1(log)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out << m.captured(1) + QLatin1Char('=') + m.captured(2);
    }
    return out.join(QLatin1Char(','));
}

// A list from its items joined by "|".
QStringList items(const char *joined)
{
    // Empty parts are skipped, so an empty string gives an empty list and not a list with one
    // empty item.
    return QString::fromUtf8(joined).split(QLatin1Char('|'), Qt::SkipEmptyParts);
}

} // namespace

void TestBreakCycle::fullScreenHold_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("endsAt");   // the minute the full-screen window ends, 0 for never
    QTest::addColumn<bool>("watched"); // the end is told by the watch half a minute before that tick
    QTest::addColumn<bool>("saver");   // the screen saver said "On"
    QTest::addColumn<QString>("logged");

    const QString regular = QStringLiteral("Timer=30|Record=Yes");
    const QString hold = QStringLiteral("|HoldFullScreen=Yes");
    // The clock starts at 09:05:33; minute 30 is 09:35:33.
    QTest::newRow("option off: the break comes over the full-screen window")
        << regular << 35 << 0 << false << false << QStringLiteral("09:35:33=5");
    QTest::newRow("held until the window ends, seen by the minute tick")
        << regular + hold << 45 << 41 << false << false << QStringLiteral("09:46:33=5");
    // Minute 40 is 09:45:33 and the watch speaks 30 seconds later, so the break is logged at
    // 09:46:03 and not at the next tick, 09:46:33.
    QTest::newRow("held until the window ends, told by the watch at once")
        << regular + hold << 45 << 41 << true << false << QStringLiteral("09:46:03=5");
    // Due at minute 30 and held for the limit of 30 minutes, the break comes at minute 60. The one
    // due at 90 would reach its own limit after the run's 100 minutes, so a single entry is
    // logged.
    QTest::newRow("shown after 30 minutes; the next break waits again")
        << regular + hold << 100 << 0 << false << false << QStringLiteral("10:05:33=5");
    // The first break's attention phase moves the fake clock on by four seconds.
    QTest::newRow("increasingly long: the longest that fell due comes")
        << QStringLiteral("Timer=30|Record=Yes|UseHierarchy=Yes|HierarchyTime1=2|HierarchyTime2=5|HierarchyTime3=15|"
                          "HierarchyTime4=20")
            + hold
        << 66 << 65 << false << false << QStringLiteral("09:55:33=2,10:10:37=5");
    QTest::newRow("a screen saver's break is logged at once, not held")
        << regular + hold << 35 << 0 << false << true << QStringLiteral("09:35:33=5");
}

void TestBreakCycle::fullScreenHold()
{
    QFETCH(QString, stored);
    QFETCH(int, minutes);
    QFETCH(int, endsAt);
    QFETCH(bool, watched);
    QFETCH(bool, saver);
    QFETCH(QString, logged);
    Sim sim(stored);
    sim.probe.info.fullScreen = true;
    if (saver)
        sim.view.Text1 = QStringLiteral("On");
    for (int m = 1; m <= minutes; ++m) {
        if (m == endsAt && watched) {
            // The watch reports between two ticks, so the clock goes half a minute ahead for the
            // call and back afterwards. Without the way back all later ticks would be thirty
            // seconds late.
            sim.clock.advanceSeconds(30);
            sim.probe.info.fullScreen = false;
            sim.cycle.fullScreenEnded();
            sim.clock.advanceSeconds(-30);
        }
        if (m == endsAt)
            sim.probe.info.fullScreen = false;
        sim.minute();
        // Nothing of a held break is shown.
        if (sim.cycle.heldForFullScreen())
            QVERIFY(!sim.cycle.timer2On && sim.view.heading() != QLatin1String("Take a 5 minute break"));
    }
    QCOMPARE(loggedBreaks(sim.log()), logged);
}

// In all rows a break is held at minute 2 and fullScreenEnded() is called while the probe still
// reports a full-screen window. The told column shows whether the hold was given up, and logged
// whether the break came or was dropped.
void TestBreakCycle::fullScreenHoldEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("told");
    QTest::addColumn<int>("logged");
    QTest::newRow("Restart Timer drops it") << QStringLiteral("restart") << items("held|free") << 0;
    QTest::newRow("a suspension drops it") << QStringLiteral("suspend") << items("held|free") << 0;
    QTest::newRow("switched off: it comes now") << QStringLiteral("off") << items("held|free") << 1;
    QTest::newRow("another full-screen window in front: it waits on") << QStringLiteral("other") << items("held") << 0;
}

void TestBreakCycle::fullScreenHoldEnds()
{
    QFETCH(QString, how);
    QFETCH(QStringList, told);
    QFETCH(int, logged);
    Sim sim(QStringLiteral("Timer=2|Record=Yes|HoldFullScreen=Yes|PauseTime=10"));
    QStringList tells;
    sim.cycle.onFullScreenHold = [&tells](bool held) { tells << QLatin1String(held ? "held" : "free"); };
    sim.probe.info.fullScreen = true;
    sim.minutes(2);
    QVERIFY(sim.cycle.heldForFullScreen());
    if (how == QLatin1String("restart"))
        QVERIFY(sim.cycle.restartTimer());
    else if (how == QLatin1String("suspend"))
        sim.cycle.suspend();
    else if (how == QLatin1String("off"))
        sim.reminder.settings.chkHoldFullScreen.checked = false;
    sim.cycle.fullScreenEnded();
    QCOMPARE(tells, told);
    QCOMPARE(sim.log().count("min break"), logged);
    // A break that comes starts its attention phase inside fullScreenEnded(), without waiting for
    // a minute tick; a dropped or still held one starts none.
    QCOMPARE(sim.cycle.timer2On, logged == 1);
}

void TestBreakCycle::announcements_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("fullScreenUntil"); // the minute whose tick first sees no full-screen window
    QTest::addColumn<QStringList>("told");
    QTest::newRow("off unless chosen") << QStringLiteral("Timer=3") << 6 << 0 << QStringList();
    QTest::newRow("a minute before and at the start")
        << QStringLiteral("Timer=3|ExerciseTime=4|Notifications=Yes") << 6 << 0
        << items(
               "2 A 4 minute break in one minute|3 Take a 4 minute break|5 A 4 minute break in one minute|6 Take a 4 minute break");
    // With an interval of 1 the minute before a break is itself a break, so only the start is
    // announced.
    QTest::newRow("a break every minute: no notice ahead")
        << QStringLiteral("Timer=1|ExerciseTime=2|Notifications=Yes") << 2 << 0
        << items("1 Take a 2 minute break|2 Take a 2 minute break");
    // A length of 0 selects wording without a number, both ahead and at the start.
    QTest::newRow("a break without length") << QStringLiteral("Timer=2|ExerciseTime=0|Notifications=Yes") << 2 << 0
                                            << items("1 A break in one minute|2 Time for a break");
    QTest::newRow("increasingly long: each break's own minutes")
        << QStringLiteral("Timer=30|UseHierarchy=Yes|HierarchyTime1=2|HierarchyTime2=5|HierarchyTime3=15|"
                          "HierarchyTime4=20|Notifications=Yes")
        << 60 << 0
        << items(
               "19 A 2 minute break in one minute|20 Take a 2 minute break|39 A 2 minute break in one minute|40 Take a 2 minute break|59 A 5 minute break in one minute|60 Take a 5 minute break");
    // Due at 2 and held, the break is announced as started only at minute 4, when the window is
    // gone. The wait brings no second notice ahead at minute 3.
    QTest::newRow("held for a full-screen window: told when it comes")
        << QStringLiteral("Timer=2|Notifications=Yes|HoldFullScreen=Yes") << 4 << 4
        << items("1 A 5 minute break in one minute|4 Take a 5 minute break");
}

void TestBreakCycle::announcements()
{
    QFETCH(QString, stored);
    QFETCH(int, minutes);
    QFETCH(int, fullScreenUntil);
    QFETCH(QStringList, told);
    Sim sim(stored);
    QStringList tells;
    sim.cycle.onAnnounce = [&](BreakCycle::Announcement kind, int breakMinutes) {
        tells << QString::number(sim.view.minute) + QLatin1Char(' ') + BreakCycle::announcementText(kind, breakMinutes);
    };
    for (int m = 1; m <= minutes; ++m) {
        // Set before the tick that is to see it. With fullScreenUntil at 0 the condition is false
        // for every minute, so there is no full-screen window at all.
        sim.probe.info.fullScreen = m < fullScreenUntil;
        sim.minute();
    }
    QCOMPARE(tells, told);
}

void TestBreakCycle::announcementsCountInTheirLanguage_data()
{
    QTest::addColumn<QString>("language"); // empty: the English as written
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("told");
    QTest::newRow("English, 1") << QString() << 1 << QStringLiteral("A 1 minute break in one minute");
    QTest::newRow("English, 5") << QString() << 5 << QStringLiteral("A 5 minute break in one minute");
    QTest::newRow("French, 1") << QStringLiteral("fr") << 1 << QStringLiteral("Une pause de 1 minute dans une minute");
    QTest::newRow("French, 5") << QStringLiteral("fr") << 5 << QStringLiteral("Une pause de 5 minutes dans une minute");
    QTest::newRow("German, 1") << QStringLiteral("de") << 1 << QStringLiteral("In einer Minute: 1 Min. Pause");
}

// The minutes choose the singular or the plural of the language.
void TestBreakCycle::announcementsCountInTheirLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, minutes);
    QFETCH(QString, told);
    QTranslator translator;
    if (!language.isEmpty()) {
        // Stops the row if the language's file cannot be loaded; otherwise the English text would
        // be compared with a translation and hide the cause.
        QVERIFY(translator.load(text::translationResource(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // The text is fetched while the translator is installed and compared after its removal,
    // because a failing QCOMPARE returns at once. In the English rows nothing was installed, and
    // the removal then does nothing.
    const QString said = BreakCycle::announcementText(BreakCycle::Announcement::Soon, minutes);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(said, told);
}
