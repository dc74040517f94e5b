// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window for the break cycle's tests: keeps the state the cycle sets and records, in order,
// what it was asked to do.

#include "psaro/core/breakview.h"

#include <QStringList>

namespace pausaro::test {

// Stands in for the real window so that break cycle tests need no widgets. Setters store their
// value in public fields, which the getters return and a test can preset or inspect. Actions
// append a short string to calls, so one list shows their order across methods. State setters and
// the timer methods leave no entry there.
class RecordingView : public core::BreakView
{
public:
    QString heading() const { return Label2; }
    void setHeading(const QString &text) override { Label2 = text; }
    void setWarning(const QString &text) override { lblWarning = text; }
    bool resetEnabled() const override { return resetOn; }
    bool resetVisible() const override { return resetShown; }
    void setResetEnabled(bool enabled) override { resetOn = enabled; }
    void focusReset() override { calls << QStringLiteral("focusReset"); }
    bool policyVisible() const override { return policyShown; }
    void setPolicyEnabled(bool enabled) override { policyOn = enabled; }
    void showAdvert(bool shown) override { calls << (shown ? QStringLiteral("advert") : QStringLiteral("noAdvert")); }
    void startTimer(core::CycleTimer t) override
    {
        // The timer's value is the index, so it must lie in 0 to 3. With minute at 5, starting
        // timer 2 sets timers[2] and makes startedAt[2] 5; a restart overwrites that, while
        // stopTimer leaves it.
        timers[int(t)] = true;
        startedAt[int(t)] = minute;
    }
    void stopTimer(core::CycleTimer t) override { timers[int(t)] = false; }
    void raiseMain() override { calls << QStringLiteral("raise"); }
    void maximiseMain() override { calls << QStringLiteral("maximise"); }
    void applyScreenColour() override { calls << QStringLiteral("colour"); }
    void sendToTray() override
    {
        calls << QStringLiteral("tray");
        // Nothing in this class clears the flag, not even raiseMain or maximiseMain, so a test
        // that needs a restored window resets it itself.
        minimised = true;
    }
    void minimiseMain() override
    {
        calls << QStringLiteral("minimise");
        minimised = true;
    }
    bool isMinimised() const override { return minimised; }
    void letEventsRun() override
    {
        // The hook lets a test change state in the middle of the cycle's work. Calling an empty
        // std::function would throw, hence the check.
        if (onEvents)
            onEvents();
    }
    void beep() override
    {
        ++beeps;
        calls << QStringLiteral("beep");
    }
    void openExercises(const QString &timeLabel, bool onTop) override
    {
        calls << QStringLiteral("exercises:") + timeLabel;
        exercisesOnTop = onTop;
    }
    QString linkText() const override { return Text1; }
    void setLinkText(const QString &text) override { Text1 = text; }
    QString pauseCaption() const { return mnuPause; }
    void setPauseCaption(const QString &caption) override { mnuPause = caption; }
    bool runCommand(const QString &commandLine) override
    {
        // Logged before the result is returned, so a run made to fail through commandWorks still
        // shows up.
        calls << QStringLiteral("run:") + commandLine;
        return commandWorks;
    }

    QString Label2 = QStringLiteral("Welcome");
    QString lblWarning;
    QString Text1 = QStringLiteral("Off");
    QString mnuPause = QStringLiteral("S&uspend");
    bool resetOn = true;
    bool resetShown = true;
    bool policyOn = false;
    bool policyShown = false;
    bool minimised = false;
    bool exercisesOnTop = false;
    bool commandWorks = true;
    int beeps = 0;
    // Timer 1 counts as running from the start, with start minute 0.
    bool timers[4] = {false, true, false, false};
    int startedAt[4] = {0, 0, 0, 0};
    // The test's clock: it moves only when the test sets it.
    int minute = 0;
    QStringList calls;
    std::function<void()> onEvents;
};

} // namespace pausaro::test
