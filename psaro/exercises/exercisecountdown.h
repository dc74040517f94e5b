// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise window's countdown in whole minutes: the exercise time, the remaining-time text, the
// question when the time is up and the hand-back to the main window's countdown. It owns no timer:
// the window's Timer3 calls minuteTick(), and tests call it directly.

#include <QString>

namespace pausaro::core {
class BreakCycle;
class BreakView;
class Reminder;
} // namespace pausaro::core

namespace pausaro::exercises {

// What the exercises ask of the main window.
class ExerciseHost
{
public:
    virtual ~ExerciseHost() = default;
    // A press of "Restart Timer".
    virtual void pressRestartTimer() = 0;
    // The exercise screen closed: restarts the countdown only when a break opened it.
    virtual void exercisesClosed() = 0;
    // The main heading shows the interval caption again.
    virtual void resetMainHeading() = 0;
    virtual void beep() = 0;
};

// The host over the real break cycle and its main window.
class BreakCycleHost : public ExerciseHost
{
public:
    BreakCycleHost(core::Reminder &reminder, core::BreakCycle &cycle, core::BreakView &mainWindow);
    void pressRestartTimer() override;
    void exercisesClosed() override;
    void resetMainHeading() override;
    void beep() override;

private:
    core::Reminder &m_reminder;
    core::BreakCycle &m_cycle;
    core::BreakView &m_main;
};

// What the countdown asks of its own window.
class ExerciseView
{
public:
    virtual ~ExerciseView() = default;
    // lblTimeLeft(1).
    virtual void setTimeLeft(const QString &text) = 0;
    // fmeStop shown with "&Yes" as default button and focus, the exercises disabled.
    virtual void showQuestion() = 0;
    // fmeStop hidden, the exercises enabled, "E&xit" the default button.
    virtual void hideQuestion() = 0;
    // Timer3 (re)started, so its next tick is a full minute away; or stopped.
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;
    virtual void closeWindow() = 0;
    // Lets pending events run.
    virtual void letEventsRun() = 0;
};

class ExerciseCountdown
{
public:
    enum class Tick {
        Counted, // the remaining time changed
        Asked,   // the time is up: the question is showing
        Closed,  // the question went unanswered for a minute: the window closed
        Idle,    // the window is closed
    };

    ExerciseCountdown(core::Reminder &reminder, ExerciseHost &host, ExerciseView &view);

    // The opener shows the window: loads it when it is closed, then sets the minute counter to 0 and
    // shows timeLabel in place of the remaining time when it is not empty (until the next tick).
    void open(const QString &timeLabel = {});
    // Loading: the exercise time from the break length (0 gives 5 minutes), then the countdown starts.
    void load();
    // Timer3 restarted, the counter at 0 and the full exercise time shown.
    void start();

    Tick minuteTick(); // Timer3
    void answerYes();  // "&Yes": stop exercising
    void answerNo();   // "&No": a further full exercise time
    void exit();       // "E&xit"
    // The window was closed by any means.
    void windowClosed();

    // " 5 minute(s) left ".
    static QString remainingText(int minutes);

    bool isOpen() const { return m_open; }
    bool asking() const { return m_asking; }
    const QString &timeLeft() const { return m_timeLeft; }

    qint16 ExerciseMinutes = 5;
    qint16 ExerciseElapsed = 0;

private:
    void setTimeLeft(const QString &text);
    void close();

    core::Reminder &m_reminder;
    ExerciseHost &m_host;
    ExerciseView &m_view;
    bool m_open = false;
    bool m_asking = false;
    QString m_timeLeft;
};

} // namespace pausaro::exercises
