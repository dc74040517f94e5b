// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the break cycle asks of the main window. The window implements it over its controls and
// timers; tests implement it as a recorder.

#include <QString>

namespace pausaro::core {

enum class CycleTimer { Timer1 = 1, Timer2 = 2, Timer3 = 3 };

class BreakView
{
public:
    virtual ~BreakView() = default;

    // Label2, the status heading.
    virtual void setHeading(const QString &text) = 0;
    // lblWarning.
    virtual void setWarning(const QString &text) = 0;

    // cmdReset ("Restart Timer") and cmdPolicy.
    virtual bool resetEnabled() const = 0;
    virtual bool resetVisible() const = 0;
    virtual void setResetEnabled(bool enabled) = 0;
    virtual void focusReset() = 0;
    virtual bool policyVisible() const = 0;
    virtual void setPolicyEnabled(bool enabled) = 0;

    // imgAdvert shown in place of fmeMain and Label2, or the other way round.
    virtual void showAdvert(bool shown) = 0;

    virtual void startTimer(CycleTimer timer) = 0;
    virtual void stopTimer(CycleTimer timer) = 0;

    // The raise routine: restore, show, top-most when on top is set, foreground.
    virtual void raiseMain() = 0;
    virtual void maximiseMain() = 0;
    virtual void applyScreenColour() = 0;
    // Bottom of the window order, normal state, then minimised (which hides it to the tray).
    virtual void sendToTray() = 0;
    // Minimised (hidden to the tray) directly.
    virtual void minimiseMain() = 0;
    virtual bool isMinimised() const = 0;
    // Lets pending events run, so a click or tick can be handled in the middle of a sequence.
    virtual void letEventsRun() = 0;

    virtual void beep() = 0;

    // The exercise screen, with its minute counter at 0; timeLabel replaces its time caption when
    // not empty. Raised top-most when onTop, otherwise brought to the front.
    virtual void openExercises(const QString &timeLabel, bool onTop) = 0;

    // Text1, where the screen saver's "On"/"Off" arrive.
    virtual QString linkText() const = 0;
    virtual void setLinkText(const QString &text) = 0;

    // mnuPause's caption.
    virtual void setPauseCaption(const QString &caption) = 0;

    // Starts the administrator's command line; false when it cannot be started.
    virtual bool runCommand(const QString &commandLine) = 0;
};

// What is known of the desktop when a break falls due.
struct ForegroundInfo
{
    bool known = false;       // the platform told us the foreground window
    QString className;        // its class (X11: WM_CLASS)
    QString title;            // its title
    bool saverActive = false; // the desktop's screen-saver service says it is running
    bool fullScreen = false;  // the foreground window is full-screen (X11: _NET_WM_STATE_FULLSCREEN)
};

class ForegroundProbe
{
public:
    virtual ~ForegroundProbe() = default;
    virtual ForegroundInfo probe() const = 0;
};

} // namespace pausaro::core
