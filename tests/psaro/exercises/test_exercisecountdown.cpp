// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise countdown minute by minute, the question and the hand-back to the real break cycle.

#include "exercisesim.h"

#include "psaro/exercises/exercisetable.h"

#include <QFile>
#include <QTest>

using namespace pausaro;
using exercises::ExerciseCountdown;
using Tick = ExerciseCountdown::Tick;

// Drives ExerciseCountdown by hand, with neither a real window nor a clock: a recording view
// stands in for the exercise window and each minuteTick() plays one minute. Exercising joins that
// view and the countdown to an ExerciseSim, which holds the settings, the main break cycle and the
// main window's record. A test first sets the break length or runs the cycle to a break, then
// calls open(), ticks and answers. What happened is read from the view's flags and call log, and
// from the sim's counts of restarts and cancelled breaks. Tick is made a metatype so that lists of
// it can be a test data column.
Q_DECLARE_METATYPE(Tick)

namespace {

// The exercise window as the countdown sees it.
class RecordingExerciseView : public exercises::ExerciseView
{
public:
    // The text is kept but not logged in calls, so the exact call lists compared below are not
    // disturbed by label updates.
    void setTimeLeft(const QString &text) override { lblTimeLeft = text; }
    void showQuestion() override
    {
        questionShown = true;
        calls << QStringLiteral("question");
    }
    void hideQuestion() override
    {
        questionShown = false;
        calls << QStringLiteral("noQuestion");
    }
    void startTimer() override
    {
        timerOn = true;
        calls << QStringLiteral("timer");
    }
    // Not logged either: a test that cares about stopping must look at timerOn, not at calls.
    void stopTimer() override { timerOn = false; }
    void closeWindow() override
    {
        shown = false;
        calls << QStringLiteral("close");
    }
    // Just logs the request and runs no events; its place in calls shows whether it came before or
    // after the window closed.
    void letEventsRun() override { calls << QStringLiteral("events"); }

    QString lblTimeLeft;
    bool questionShown = false;
    bool timerOn = false;
    // Starts true because the view is told of closing but has no call for showing; once false it
    // stays false.
    bool shown = true;
    QStringList calls;
};

// The order of the members matters: countdown is built from sim and window, so both must be
// declared, and thus constructed, before it. They are also destroyed after it.
struct Exercising
{
    // The settings come as Name=Value pairs parted by '|', for example "Timer=30|ExerciseTime=3".
    explicit Exercising(const QString &stored)
        : sim(stored)
        , countdown(sim.reminder, sim.host, window)
    {
    }
    test::ExerciseSim sim;
    RecordingExerciseView window;
    ExerciseCountdown countdown;
};

// The blanks at both ends belong to the expected text: left(3) is " 3 minute(s) left ", and the
// comparisons are exact.
QString left(int minutes)
{
    return QLatin1Char(' ') + QString::number(minutes) + QStringLiteral(" minute(s) left ");
}

} // namespace

class TestExerciseCountdown : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, not before each one; a fresh start per test comes from the
    // Exercising each of them builds.
    void initTestCase() { test::resetHome(); }
    void countdown_data();
    void countdown();
    void noStartsAFullTimeAgain();
    void unansweredQuestionLeavesTheMainCountdown();
    void handBack_data();
    void handBack();
    void timeLabelUntilTheNextTick();
    void sixteenBitEdges_data();
    void sixteenBitEdges();
    void helpContexts();
};

void TestExerciseCountdown::countdown_data()
{
    QTest::addColumn<qint16>("breakLength");
    QTest::addColumn<QString>("sound");
    // One entry longer than ticks, because it also holds the text at the opening.
    QTest::addColumn<QStringList>("texts"); // at the start, then after each tick
    QTest::addColumn<QList<Tick>>("ticks");

    // Ticks one to four count down from 5 to 1, the fifth empties the label and asks, and the
    // sixth, left without an answer, closes.
    QTest::newRow("break length 0 gives five minutes")
        << qint16(0) << QStringLiteral("Yes")
        << QStringList{left(5), left(4), left(3), left(2), left(1), QString(), QString()}
        << QList<Tick>{Tick::Counted, Tick::Counted, Tick::Counted, Tick::Counted, Tick::Asked, Tick::Closed};
    QTest::newRow("one minute: the first tick asks, the second closes")
        << qint16(1) << QStringLiteral("No") << QStringList{left(1), QString(), QString()}
        << QList<Tick>{Tick::Asked, Tick::Closed};
    QTest::newRow("three minutes") << qint16(3) << QStringLiteral("Yes")
                                   << QStringList{left(3), left(2), left(1), QString(), QString()}
                                   << QList<Tick>{Tick::Counted, Tick::Counted, Tick::Asked, Tick::Closed};
}

void TestExerciseCountdown::countdown()
{
    QFETCH(qint16, breakLength);
    QFETCH(QString, sound);
    QFETCH(QStringList, texts);
    QFETCH(QList<Tick>, ticks);

    Exercising e(QStringLiteral("Timer=30|Sound=") + sound);
    // Set directly and before open(), so the row's length replaces whatever the stored settings
    // gave.
    e.sim.reminder.state.BreakMinutes = breakLength;
    e.countdown.open();
    QCOMPARE(e.window.lblTimeLeft, texts.first());
    QVERIFY(e.window.timerOn);

    QStringList shown;
    QList<Tick> outcomes;
    // Stays -1 if the question never comes, which matches neither expected value, 0 or 1.
    int beepsWhenAsked = -1;
    for (qsizetype i = 0; i < ticks.size(); ++i) {
        outcomes << e.countdown.minuteTick();
        shown << e.window.lblTimeLeft;
        if (outcomes.last() == Tick::Asked) {
            QVERIFY(e.window.questionShown);
            QVERIFY(e.countdown.asking());
            // Read at the tick that asks, so a beep made later by the closing would not be
            // counted.
            beepsWhenAsked = e.sim.view.beeps;
        }
    }
    QCOMPARE(outcomes, ticks);
    // The first text was compared right after open(); mid(1) leaves one text for each tick.
    QCOMPARE(shown, texts.mid(1));
    QCOMPARE(beepsWhenAsked, sound == QLatin1String("Yes") ? 1 : 0);
    QVERIFY(!e.countdown.isOpen());
    QVERIFY(!e.window.shown);
    QVERIFY(!e.window.timerOn);
    // The closed countdown must put up with a late tick and report Idle.
    QCOMPARE(e.countdown.minuteTick(), Tick::Idle);
}

void TestExerciseCountdown::noStartsAFullTimeAgain()
{
    Exercising e(QStringLiteral("Timer=30|ExerciseTime=3"));
    // No break length is set by hand here; the three minutes are those of ExerciseTime.
    e.sim.cycle.stretchByHand();
    e.countdown.open();
    for (int i = 0; i < 3; ++i)
        e.countdown.minuteTick();
    QVERIFY(e.countdown.asking());
    // Cleared so that the next comparison sees what answerNo() alone causes, in its order: the
    // question goes first, then the timer starts.
    e.window.calls.clear();
    e.countdown.answerNo();
    QCOMPARE(e.window.calls, (QStringList{QStringLiteral("noQuestion"), QStringLiteral("timer")}));
    QCOMPARE(e.window.lblTimeLeft, left(3));
    QVERIFY(!e.countdown.asking());
    // The time is full again after No: two ticks take it from 3 to 1 and the third asks a second
    // time.
    QCOMPARE(e.countdown.minuteTick(), Tick::Counted);
    QCOMPARE(e.countdown.minuteTick(), Tick::Counted);
    QCOMPARE(e.window.lblTimeLeft, left(1));
    QCOMPARE(e.countdown.minuteTick(), Tick::Asked);
    QVERIFY(e.countdown.isOpen());
}

void TestExerciseCountdown::unansweredQuestionLeavesTheMainCountdown()
{
    Exercising e(QStringLiteral("Timer=1|ShowExercise=Yes|ExerciseTime=1|Record=Yes"));
    e.sim.untilBreak();
    // Nothing follows the colon, so the break passed no time text of its own;
    // timeLabelUntilTheNextTick() has the case where it does.
    QVERIFY(e.sim.view.calls.contains(QStringLiteral("exercises:")));
    QCOMPARE(e.sim.view.Label2, QStringLiteral("Take a 1 minute break"));
    e.countdown.open();

    QCOMPARE(e.countdown.minuteTick(), Tick::Asked);
    // The question puts the interval caption back on the main window.
    QCOMPARE(e.sim.view.Label2, QStringLiteral("Timer set to 1 minute"));
    // Taken after the question, since asking itself changes the main window's caption; from here
    // on the closing must add no call.
    const QStringList before = e.sim.view.calls;
    QCOMPARE(e.countdown.minuteTick(), Tick::Closed);
    QCOMPARE(e.sim.view.calls, before); // no Restart Timer, nothing else on the main window
    QVERIFY(e.sim.cycle.timer1On);
    QCOMPARE(e.sim.cancelled(), 0);
}

void TestExerciseCountdown::handBack_data()
{
    // The rows pair both ways of opening with both ways of ending. Just one of the four, Exit
    // during a break, counts as a cancelled break.
    QTest::addColumn<bool>("byBreak");
    QTest::addColumn<QString>("answer"); // "exit" early, or "yes" when the time is up
    QTest::addColumn<int>("restarts");
    QTest::addColumn<int>("cancelled");

    QTest::newRow("break, Exit early: restarted, the break is logged as cancelled")
        << true << QStringLiteral("exit") << 1 << 1;
    QTest::newRow("break, Yes: restarted, nothing cancelled") << true << QStringLiteral("yes") << 1 << 0;
    QTest::newRow("menu, Exit: the countdown goes on as it was") << false << QStringLiteral("exit") << 0 << 0;
    QTest::newRow("menu, Yes: Restart Timer is pressed all the same") << false << QStringLiteral("yes") << 1 << 0;
}

void TestExerciseCountdown::handBack()
{
    QFETCH(bool, byBreak);
    QFETCH(QString, answer);
    QFETCH(int, restarts);
    QFETCH(int, cancelled);

    Exercising e(QStringLiteral("Timer=2|ShowExercise=Yes|ExerciseTime=2|Record=Yes"));
    // formTag tells the two ways of opening apart: empty after a break, "1" when the exercises
    // were opened from the menu.
    if (byBreak) {
        e.sim.untilBreak();
        QCOMPARE(e.sim.cycle.formTag, QString());
    } else {
        // With a minute already counted, a main countdown left alone can be told from one
        // restarted at 0.
        e.sim.cycle.minuteTick(); // the countdown runs: one minute of two gone
        e.sim.cycle.stretchByHand();
        QCOMPARE(e.sim.cycle.formTag, QStringLiteral("1"));
    }
    QVERIFY(e.sim.view.calls.contains(QStringLiteral("exercises:")));
    e.countdown.open();
    const int minutesBefore = e.sim.cycle.MinutesSinceBreak;

    if (answer == QLatin1String("exit")) {
        e.countdown.minuteTick();
        // The exit comes after one of two minutes, before any question. Opening and ticking have
        // logged calls too, so only the last two are compared.
        e.countdown.exit();
        // Closed first, events run, then the main window's step.
        QCOMPARE(e.window.calls.mid(e.window.calls.size() - 2),
                 (QStringList{QStringLiteral("close"), QStringLiteral("events")}));
    } else {
        // With two minutes, the first tick leaves 1 and the second asks; answerYes() needs that
        // question open.
        e.countdown.minuteTick();
        QCOMPARE(e.countdown.minuteTick(), Tick::Asked);
        e.countdown.answerYes();
    }
    QVERIFY(!e.countdown.isOpen());
    QVERIFY(!e.window.shown);
    QCOMPARE(e.sim.restarts(), restarts);
    QCOMPARE(e.sim.cancelled(), cancelled);
    // Only the menu row with Exit comes here: the counter and the tag must be as they were before
    // the exercises ended.
    if (restarts == 0) {
        QCOMPARE(e.sim.cycle.MinutesSinceBreak, minutesBefore);
        QCOMPARE(e.sim.cycle.formTag, QStringLiteral("1"));
    } else {
        QCOMPARE(e.sim.cycle.MinutesSinceBreak, 0);
        QCOMPARE(e.sim.view.Label2, QStringLiteral("Timer set to 2 minutes"));
    }
}

void TestExerciseCountdown::timeLabelUntilTheNextTick()
{
    Exercising e(QStringLiteral("Timer=30|UseHierarchy=Yes|HierarchyTime1=0|HierarchyTime2=0|HierarchyTime3=0|"
                                "HierarchyTime4=0|ShowExercise=Yes"));
    e.sim.untilBreak();
    QVERIFY(e.sim.view.calls.contains(QStringLiteral("exercises:5 minutes left")));
    // A text given to open() is shown word for word; the first tick replaces it with the
    // countdown's own wording.
    e.countdown.open(QStringLiteral("5 minutes left"));
    QCOMPARE(e.window.lblTimeLeft, QStringLiteral("5 minutes left"));
    e.countdown.minuteTick();
    QCOMPARE(e.window.lblTimeLeft, left(4));

    // Opened again while open: the counter starts again, nothing is loaded anew.
    e.window.calls.clear();
    e.countdown.open(QStringLiteral("5 minutes left"));
    QCOMPARE(e.countdown.ExerciseElapsed, qint16(0));
    QVERIFY(e.window.calls.isEmpty());
    e.countdown.minuteTick();
    // One tick came before the second open() and one after it. Had the counter not gone back to 0,
    // this would be 3 minutes.
    QCOMPARE(e.window.lblTimeLeft, left(4));
}

void TestExerciseCountdown::sixteenBitEdges_data()
{
    QTest::addColumn<qint16>("breakMinutes");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("asking");

    QTest::newRow("99 minutes") << qint16(99) << 98 << left(1) << false;
    QTest::newRow("99 minutes, time up") << qint16(99) << 99 << QString() << true;
    // 32767 is the top of qint16; the first tick must still give 32766.
    QTest::newRow("the largest length") << qint16(32767) << 1 << left(32766) << false;
    // 40000 ticks are more than a qint16 can count, so a counter without a stop would pass 32767
    // and turn negative.
    QTest::newRow("a negative length never asks; the counter stops at its top")
        << qint16(-5) << 40000 << QString() << false;
}

void TestExerciseCountdown::sixteenBitEdges()
{
    QFETCH(qint16, breakMinutes);
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    QFETCH(bool, asking);

    Exercising e(QStringLiteral("Timer=30"));
    e.sim.reminder.state.BreakMinutes = breakMinutes;
    e.countdown.open();
    QCOMPARE(e.countdown.ExerciseMinutes, breakMinutes);
    // The length is shown as it is, even -5; the fallback to five minutes is for 0.
    QCOMPARE(e.window.lblTimeLeft, left(breakMinutes));
    for (int i = 0; i < ticks; ++i)
        e.countdown.minuteTick();
    QCOMPARE(e.window.lblTimeLeft, shown);
    QCOMPARE(e.countdown.asking(), asking);
    // Holds because no row ticks past the question: 99 ticks on 99 minutes end with it, and a
    // 100th would close the window.
    QVERIFY(e.countdown.isOpen());
    QVERIFY(e.countdown.ExerciseElapsed >= 0);
}

void TestExerciseCountdown::helpContexts()
{
    // Finger and wrist stretches share their page; any other index opens the general page.
    QCOMPARE(exercises::helpContextOf(1), 6);
    QCOMPARE(exercises::helpContextOf(2), 6);
    QCOMPARE(exercises::helpContextOf(8), 1);
    QCOMPARE(exercises::helpContextOf(-1), 1);
    QCOMPARE(exercises::helpTopicOf(6), QStringLiteral("hands"));
    // Context 7 has no page of its own and falls back to the general one, which is why the loop
    // below leaves it out.
    QCOMPARE(exercises::helpTopicOf(7), QStringLiteral("general"));
    QCOMPARE(exercises::helpTopicOf(1), QStringLiteral("general"));
    // Every page named in the table is among the compiled-in pages.
    const QString pages = QStringLiteral(":/help/exercise/%1.html");
    for (int context : {1, 2, 3, 4, 5, 6, 8, 9})
        QVERIFY2(QFile::exists(pages.arg(exercises::helpTopicOf(context))), qPrintable(QString::number(context)));
    // The contents page has its own function and no context number, so the loop does not reach it.
    QVERIFY(QFile::exists(pages.arg(exercises::helpContentsTopic())));
}

// Builds a QCoreApplication without a window system, so these tests must not create widgets.
QTEST_GUILESS_MAIN(TestExerciseCountdown)
#include "test_exercisecountdown.moc"
