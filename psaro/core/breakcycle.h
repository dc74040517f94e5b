// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The heart of the reminder: counts the minutes between breaks, starts a break with its attention
// phase, counts the break or a suspension down, and starts counting again on "Restart Timer". It owns
// no timer: the main window's Timer1, Timer2 and Timer3 call minuteTick(), attentionTick() and
// countdownTick(), and tests call them directly.

#include "away.h"
#include "breakview.h"
#include "reminder.h"

#include <QDateTime>

#include <functional>
#include <optional>

namespace pausaro::core {

class BreakCycle
{
public:
    // What the heading shows, so the cycle never reads its caption back.
    enum class Heading {
        Interval,  // the timer setting ("Timer set to 30 minutes", or the welcome before it)
        Break,     // "Take a N minute break"
        BreakOver, // "Your break is now over"
        Product,   // "Pausaro": a break without length, or after the break
        Paused,    // "Pausaro is paused"
    };

    // The main window attaches itself as the view when it is made (setView); the probe is the
    // desktop's view of the foreground window, none in tests that do not need one.
    explicit BreakCycle(Reminder &reminder, const ForegroundProbe *probe = nullptr);
    BreakCycle(Reminder &reminder, BreakView &view, const ForegroundProbe *probe = nullptr);
    void setView(BreakView &view) { m_view = &view; }
    // Time away counts as a break while a source is set; null switches it off. Not owned.
    void setAwaySource(AwaySource *source);
    // The user was away at the last minute tick.
    bool away() const { return m_awaySince.has_value(); }

    // Run once after the settings are loaded: the counters start at 0.
    void startCounting();

    void minuteTick();    // Timer1
    void attentionTick(); // Timer2
    void countdownTick(); // Timer3

    // The press of "Restart Timer" (also the menu item, Ctrl+F7, "Off" and the exercise screen).
    // False when the button is disabled or hidden, so the press did nothing.
    bool restartTimer();
    // The "Suspend"/"Restart" menu command.
    void suspend();
    // Suspends for the given minutes instead of the settings dialog's (the command line). False when
    // already suspended or for no minutes.
    bool suspendFor(qint16 minutes);
    // Text1 changed (the screen saver poked it).
    void linkTextChanged(const QString &text);
    // The main window became minimised.
    void windowMinimised();
    // The exercise screen closed.
    void exercisesClosed();
    // "Stretch" from the menu.
    void stretchByHand();
    // While held (the Quick Tour runs) the minutes go on but a break that falls due waits; the
    // release starts the longest one that did.
    void holdBreaks(bool hold);
    bool breaksHeld() const { return m_holding; }

    // With "Hold breaks during full-screen programs" on, a break that falls due while the window in
    // front is full-screen waits; the minute tick looks again, and after FullScreenHoldMinutes it
    // comes anyway. "Break started" is logged when it comes.
    static constexpr int FullScreenHoldMinutes = 30;
    bool heldForFullScreen() const { return m_fullScreenHeld.has_value(); }
    // The full-screen window ended, or holding was switched off: a held break comes now (or waits
    // again when another full-screen window is in front).
    void fullScreenEnded();
    // Told when a break begins to wait for a full-screen window and when it no longer does, so the
    // desktop is watched only meanwhile.
    std::function<void(bool held)> onFullScreenHold;

    // With "Announce breaks with desktop notifications" on, told one minute before a break falls due
    // and when a prompted break starts, with its minutes.
    enum class Announcement { Soon, Started };
    std::function<void(Announcement, int minutes)> onAnnounce;
    // The notification's text.
    static QString announcementText(Announcement kind, int minutes);

    // The heading and its phase; the minutes of a break heading.
    Heading heading() const { return m_heading; }
    int headingMinutes() const { return m_headingMinutes; }
    // A timer text in the heading, from the settings dialog or the exercises.
    void showIntervalHeading(const QString &text);
    // Counting is suspended ("&Restart" in the menu).
    bool suspended() const { return m_suspended; }

    // What the command line and the session bus report.
    struct Status
    {
        int minutesToBreak = 0;       // minutes of counting until the next break falls due
        bool breakOn = false;         // a break was prompted and not yet ended by "Restart Timer"
        bool suspended = false;       // counting is suspended
        int suspendedMinutesLeft = 0; // minutes until counting resumes, while suspended
    };
    Status status() const;
    // A prompted break is on: from its prompt until "Restart Timer" (or a suspension) ends it.
    bool breakOn() const { return m_promptAt.has_value(); }
    // Told when a break begins (with its minutes) and when it ends; set by whoever reports it.
    std::function<void(bool on, int minutes)> onBreakChanged;

    // Decides whether a break may be shown now (no screen saver running).
    static bool promptAllowed(const QString &linkText, const ForegroundInfo &foreground);

    int MinutesSinceBreak = 0;
    int WarningIndex = 0;
    QString timer3Tag = QStringLiteral("0"); // Timer3's elapsed minutes
    QString cmdResetTag;                     // "X" from a Restart until the next attention phase
    QString formTag;                         // frmPausaro's: "" break-opened exercises, "1" by hand
    bool timer1On = true;
    bool timer2On = false;
    bool timer3On = false;

private:
    // Tells onBreakChanged when an entry point changed whether a break is on.
    struct BreakWatch
    {
        explicit BreakWatch(BreakCycle &c)
            : cycle(c)
        {
        }
        BreakWatch(const BreakWatch &) = delete;
        BreakWatch &operator=(const BreakWatch &) = delete;
        ~BreakWatch() { cycle.notifyBreakChange(); }
        BreakCycle &cycle;
    };
    void notifyBreakChange();
    void beginSuspension(std::optional<qint16> minutes); // nullopt: the settings dialog's minutes
    void resume();
    void startBreak();
    // Keeps the break of BreakMinutes waiting for the full-screen window; false once it has waited
    // FullScreenHoldMinutes.
    bool holdForFullScreen();
    void dropFullScreenHold();
    // The minute tick's notice of a break due at the next tick.
    void announceSoon();
    void announce(Announcement kind, int minutes);
    // The length of the break of the increasingly-long cycle at this minute, nullopt for none.
    std::optional<qint16> hierarchyBreakAt(int minute) const;
    // The first minute of the cycle from `from` on where a break falls due, with its length.
    std::pair<int, qint16> nextHierarchyBreak(int from) const;
    // The away source's part of the minute tick, after the counters advanced. True when it ended
    // the tick: the return was handled, or a break fell due while the user is away and is held.
    bool awayTick(std::optional<qint16> due);
    // The user came back at `back` from an absence that began at `began`.
    bool returned(const QDateTime &began, const QDateTime &back, std::optional<qint16> due);
    // An absence that began this long before a prompt was not yet "away" at the prompt's tick (the
    // source calls a minute without input away), so it may be the user leaving for that break.
    static constexpr int PromptLeadSecs = 60;
    // Restart Timer's steps; a natural break writes no "Break cancelled" and hides the window only
    // when a prompt was waiting.
    void restartCounting(bool pressed);
    void setTimer(CycleTimer t, bool on);
    void restartTimer1();
    qint16 settingMinutes(const QString &text) const;
    void setHeading(Heading phase, const QString &text, int minutes = 0);
    void setSuspended(bool suspended);

    Reminder &m_reminder;
    BreakView *m_view;
    const ForegroundProbe *m_probe;
    Heading m_heading = Heading::Interval;
    int m_headingMinutes = 0;
    bool m_suspended = false;

    AwaySource *m_away = nullptr;
    std::optional<QDateTime> m_awaySince; // the absence seen at the last minute tick
    std::optional<qint16> m_heldMinutes;  // the longest break that fell due during it
    QDateTime m_heldAt;
    QDateTime m_resumedAt;                  // end of the last suspension: idle time before it is no break
    std::optional<QDateTime> m_promptAt;    // a prompted break is waiting since then
    bool m_breakWasOn = false;              // what onBreakChanged was last told
    bool m_fullScreenHoldTold = false;      // what onFullScreenHold was last told
    std::optional<qint16> m_fullScreenHeld; // the longest break waiting for a full-screen window
    QDateTime m_fullScreenSince;            // when the first of them fell due
    bool m_holding = false;
    std::optional<qint16> m_dueWhileHeld;
};

} // namespace pausaro::core
