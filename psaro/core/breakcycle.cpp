// SPDX-License-Identifier: GPL-3.0-or-later
#include "breakcycle.h"

#include "psaro/log/breaklog.h"

#include "platform/link/names.h"
#include "platform/text/text.h"

#include <QCoreApplication>

#include <utility>

namespace pausaro::core {

namespace {

// Stands in until the main window attaches itself, so a cycle is never without a view.
class NoView : public BreakView
{
public:
    void setHeading(const QString &) override {}
    void setWarning(const QString &) override {}
    // Reset counts as unavailable without a window, so restartTimer() refuses until a real view is
    // attached.
    bool resetEnabled() const override { return false; }
    bool resetVisible() const override { return false; }
    void setResetEnabled(bool) override {}
    void focusReset() override {}
    bool policyVisible() const override { return false; }
    void setPolicyEnabled(bool) override {}
    void showAdvert(bool) override {}
    void startTimer(CycleTimer) override {}
    void stopTimer(CycleTimer) override {}
    void raiseMain() override {}
    void maximiseMain() override {}
    void applyScreenColour() override {}
    void sendToTray() override {}
    void minimiseMain() override {}
    bool isMinimised() const override { return false; }
    void letEventsRun() override {}
    void beep() override {}
    void openExercises(const QString &, bool) override {}
    QString linkText() const override { return {}; }
    void setLinkText(const QString &) override {}
    void setPauseCaption(const QString &) override {}
    bool runCommand(const QString &) override { return false; }
};

// Holds no state, so one object can serve every cycle.
NoView noView;

} // namespace

using texts::takeABreak;

// `probe` may be null; startBreak() then works with an empty ForegroundInfo.
BreakCycle::BreakCycle(Reminder &reminder, const ForegroundProbe *probe)
    : m_reminder(reminder)
    , m_view(&noView)
    , m_probe(probe)
{
}

BreakCycle::BreakCycle(Reminder &reminder, BreakView &view, const ForegroundProbe *probe)
    : BreakCycle(reminder, probe)
{
    m_view = &view;
}

// Phase and minutes are recorded along with the text because the other methods decide by them: the
// text shown is translated and cannot be compared. Set m_heading through here only, or the window
// and the logic drift apart.
void BreakCycle::setHeading(Heading phase, const QString &text, int minutes)
{
    m_heading = phase;
    m_headingMinutes = minutes;
    m_view->setHeading(text);
}

void BreakCycle::showIntervalHeading(const QString &text)
{
    setHeading(Heading::Interval, text);
}

// Flag and caption change together, so the button names what the next suspend() will do.
void BreakCycle::setSuspended(bool suspended)
{
    m_suspended = suspended;
    m_view->setPauseCaption(suspended ? texts::resumeCaption() : texts::suspendCaption());
}

qint16 BreakCycle::settingMinutes(const QString &text) const
{
    // A value that does not fit the 16-bit counters reads as 0, like any other unusable entry.
    return text::int16Value(text).value_or(0);
}

// Keeps each flag in step with the view's timer; starting or stopping a timer on the view directly
// would leave the flag wrong.
void BreakCycle::setTimer(CycleTimer t, bool on)
{
    bool &flag = t == CycleTimer::Timer1 ? timer1On : t == CycleTimer::Timer2 ? timer2On : timer3On;
    flag = on;
    if (on)
        m_view->startTimer(t);
    else
        m_view->stopTimer(t);
}

void BreakCycle::restartTimer1()
{
    setTimer(CycleTimer::Timer1, false);
    // Pending events run while Timer1 is off, before its new interval begins.
    m_view->letEventsRun();
    setTimer(CycleTimer::Timer1, true);
}

// Both counters go to 0, so the first minute tick makes them 1, in either mode.
void BreakCycle::startCounting()
{
    m_reminder.startCounting();
    MinutesSinceBreak = 0;
    m_reminder.state.HierarchyMinute = 0;
}

// Gives the length of the break due at a minute of the increasingly-long cycle, or nullopt. Only
// multiples of 20 can have one.
std::optional<qint16> BreakCycle::hierarchyBreakAt(int minute) const
{
    if (minute % 20 != 0)
        return std::nullopt;
    qint16 chosen = 0;
    int total = 0;
    // The longest period due at this minute wins.
    for (size_t i = 0; i < HierarchyPeriods.size(); ++i) {
        const qint16 d = settingMinutes(m_reminder.settings.txtHierarchy[i].text);
        total += d;
        // A later match overwrites an earlier one, so the rule above holds only while
        // HierarchyPeriods is in ascending order. A period whose length is 0 is passed over and
        // leaves a shorter period's break standing.
        if (d != 0 && minute % HierarchyPeriods[i] == 0 && minute >= HierarchyPeriods[i])
            chosen = d;
    }
    if (chosen != 0)
        return chosen;
    // The total tells "no lengths set anywhere" from "lengths set, but none due now"; only the
    // first gets the default.
    if (total == 0)
        return qint16(5); // no lengths at all: a 5-minute break every 20 minutes
    return std::nullopt;
}

// Finds the first break at or after `from`, as its minute in the cycle and its length.
std::pair<int, qint16> BreakCycle::nextHierarchyBreak(int from) const
{
    // Twelve steps of 20 minutes go once round the cycle; some period with a length ends in it.
    const int first = qMax(20, (from + 19) / 20 * 20);
    for (int k = 0; k < 12; ++k) {
        // Wraps into 1 to 240 rather than 0 to 239: 240 stays 240, and 260 becomes 20.
        const int minute = (first + 20 * k - 1) % 240 + 1;
        if (const auto minutes = hierarchyBreakAt(minute))
            return {minute, *minutes};
    }
    return {first, qint16(5)};
}

// Advances both counters, works out whether a break is due, and then passes it through the reasons
// not to start it yet: breaks on hold first, then the user's absence. The full-screen check is
// left to startBreak(). The counters move even when the break itself is put off.
void BreakCycle::minuteTick()
{
    const BreakWatch watch(*this);
    RuntimeState &s = m_reminder.state;
    ++MinutesSinceBreak;
    s.HierarchyMinute = qint16(s.HierarchyMinute + 1);
    // 241 becomes 1, not 0, so minute 240 keeps its own break and the next round starts one minute
    // after it.
    if (s.HierarchyMinute >= 241)
        s.HierarchyMinute = 1;

    // The break due at this minute and its length, if any.
    std::optional<qint16> due;
    if (s.HierarchyOn) {
        // A break falling due while another still counts down is skipped, not queued; status()
        // allows for this when it looks ahead.
        if (m_heading != Heading::Break)
            due = hierarchyBreakAt(s.HierarchyMinute);
    } else if (MinutesSinceBreak >= s.TimerMinutes) {
        // An unusable entry leaves the previous length in force, while an entry of 0 is taken as
        // it is.
        due = text::int16Value(m_reminder.settings.txtTime.text).value_or(s.BreakMinutes);
    }

    // A break waiting for a full-screen window is still due; a longer one falling due meanwhile wins.
    if (m_fullScreenHeld && (!due || *due < *m_fullScreenHeld))
        due = m_fullScreenHeld;

    // Returns before the away source is asked, so a held break is neither shown nor set against an
    // absence. Only the longest is kept: 10 followed by 5 stays 10.
    if (m_holding) {
        if (due && (!m_dueWhileHeld || *due > *m_dueWhileHeld))
            m_dueWhileHeld = due;
        return;
    }
    // True means the tick is dealt with: the break was held, the absence took its place, or a held
    // break has just started.
    if (m_away && awayTick(due))
        return;
    if (!due) {
        announceSoon();
        return;
    }
    // startBreak() takes the length from here, so it must be set first.
    s.BreakMinutes = *due;
    startBreak();
}

void BreakCycle::fullScreenEnded()
{
    const BreakWatch watch(*this);
    // During holdBreaks() the waiting break is left in m_fullScreenHeld, where the next minute
    // tick finds it and passes it on to m_dueWhileHeld.
    if (!m_fullScreenHeld || m_holding || m_suspended)
        return;
    m_reminder.state.BreakMinutes = *m_fullScreenHeld;
    // startBreak() probes the foreground again, so another full-screen window can make the break
    // wait once more.
    startBreak();
}

// True when the break is to wait, false once the longest wait is used up. The wait is measured
// from the first hold, so later breaks falling due do not extend it.
bool BreakCycle::holdForFullScreen()
{
    const QDateTime now = m_reminder.clock().now();
    if (!m_fullScreenHeld)
        m_fullScreenSince = now;
    else if (m_fullScreenSince.secsTo(now) >= 60 * FullScreenHoldMinutes)
        return false;
    const qint16 minutes = m_reminder.state.BreakMinutes;
    if (!m_fullScreenHeld || minutes > *m_fullScreenHeld)
        m_fullScreenHeld = minutes;
    return true;
}

void BreakCycle::dropFullScreenHold()
{
    m_fullScreenHeld.reset();
    m_fullScreenSince = QDateTime();
}

void BreakCycle::announceSoon()
{
    const RuntimeState &s = m_reminder.state;
    // Exactly 1, so the notice comes once, on the tick before the break. It is left out while the
    // user is away, when nobody would see it.
    if (m_awaySince || m_suspended || status().minutesToBreak != 1)
        return;
    // The minute after this one: 19 gives 20, and 240 wraps to 1.
    const std::optional<qint16> minutes = s.HierarchyOn
        ? hierarchyBreakAt(s.HierarchyMinute % 240 + 1)
        : text::int16Value(m_reminder.settings.txtTime.text).value_or(s.BreakMinutes);
    if (minutes)
        announce(Announcement::Soon, *minutes);
}

void BreakCycle::announce(Announcement kind, int minutes)
{
    // The callback is optional, and the setting is read at each announcement, so a change takes
    // effect at once.
    if (onAnnounce && m_reminder.settings.chkNotifications.checked)
        onAnnounce(kind, minutes);
}

QString BreakCycle::announcementText(Announcement kind, int minutes)
{
    // A break of 0 minutes has no length to name and gets the wording without a number.
    if (kind == Announcement::Soon)
        return minutes > 0 ? QCoreApplication::translate("pausaro::core::BreakCycle", "A %n minute break in one minute",
                                                         nullptr, minutes)
                           : QCoreApplication::translate("pausaro::core::BreakCycle", "A break in one minute");
    return minutes > 0 ? takeABreak(minutes)
                       : QCoreApplication::translate("pausaro::core::BreakCycle", "Time for a break");
}

void BreakCycle::holdBreaks(bool hold)
{
    const BreakWatch watch(*this);
    m_holding = hold;
    // Releasing the hold starts at most one break, the longest that fell due, however many there
    // were.
    if (hold || !m_dueWhileHeld)
        return;
    m_reminder.state.BreakMinutes = *m_dueWhileHeld;
    m_dueWhileHeld.reset();
    startBreak();
}

// The absence and the held break came from the previous source and mean nothing to the new one. A
// null source turns the away handling off.
void BreakCycle::setAwaySource(AwaySource *source)
{
    m_away = source;
    m_awaySince.reset();
    m_heldMinutes.reset();
}

// Follows an absence from tick to tick: holds what falls due during it and, once it is over, hands
// its start and end to returned(). True means the tick needs nothing more.
bool BreakCycle::awayTick(std::optional<qint16> due)
{
    const QDateTime now = m_reminder.clock().now();
    std::optional<Absence> absence = m_away->absence(now);
    // Time spent suspended was taken out of the cycle by the user: it is no break either.
    if (absence && m_resumedAt.isValid() && absence->since < m_resumedAt)
        absence->since = m_resumedAt;
    if (absence && !absence->back) {
        // Kept so that the absence can still be measured if the source later answers nullopt
        // without having told the return.
        m_awaySince = absence->since;
        if (due) {
            // Held, not shown: no prompt and no beep for nobody. The longest one is kept.
            if (!m_heldMinutes || *due > *m_heldMinutes) {
                m_heldMinutes = due;
                // The moment this break fell due; returned() uses it as the time of the log entry.
                m_heldAt = now;
            }
            return true;
        }
        // With nothing due the tick goes on, but announceSoon() stays quiet because m_awaySince is
        // set.
        return false;
    }
    if (!absence && !m_awaySince)
        return false;
    // Measured to the moment the user came back, not to this tick, which may be up to a minute later.
    const QDateTime began = absence ? absence->since : *m_awaySince;
    // An absence that gets this far has `back` set, since one still going on returned above.
    // Without an absence, this tick is the best end known.
    const QDateTime back = absence ? *absence->back : now;
    m_awaySince.reset();
    return returned(began, back, due);
}

// Decides whether an absence was long enough to stand for a break. If so, counting starts again as
// after a break. If not, a held break starts now, and without one the tick goes on as usual. True
// means the tick is dealt with.
bool BreakCycle::returned(const QDateTime &began, const QDateTime &back, std::optional<qint16> due)
{
    RuntimeState &s = m_reminder.state;
    // Taken and cleared in one step, so whichever way this ends the held break cannot come up a
    // second time.
    const std::optional<qint16> held = std::exchange(m_heldMinutes, std::nullopt);

    // The break the absence is measured against, whether it gets a log entry, and in
    // increasingly-long mode the minute of the cycle it stands for.
    qint16 length = s.BreakMinutes;
    bool logIt = true;
    int cycleMinute = 0;
    if (held) {
        // For a prompt at 10:00 and a break of 5 minutes, leaving at 10:03 belongs to that break,
        // leaving at 10:05 no longer does. The start of the absence decides, not its end.
        length = *held; // fell due while away: its minute has passed
    } else if (m_promptAt && began >= m_promptAt->addSecs(-PromptLeadSecs)
               && began < m_promptAt->addSecs(60 * qMax<int>(s.BreakMinutes, 1))) {
        // The user walked away during the prompted break, or just before its prompt came (the last
        // input too recent to count as away at its tick): that break, already logged.
        logIt = false;
    } else if (s.HierarchyOn) {
        // No break fell due, so the absence is set against the coming one, whose minute is kept to
        // move the cycle there.
        const auto next = nextHierarchyBreak(s.HierarchyMinute);
        cycleMinute = next.first;
        length = next.second;
    } else {
        length = due.value_or(text::int16Value(m_reminder.settings.txtTime.text).value_or(s.BreakMinutes));
    }

    // A break of 0 minutes still needs one minute away.
    if (began.secsTo(back) < 60 * qMax<qint64>(length, 1)) {
        if (!held)
            return false;
        s.BreakMinutes = *held; // too short: the held break comes now
        startBreak();
        return true;
    }

    s.BreakMinutes = length;
    if (logIt)
        m_reminder.logEvent(log::BreakStarted, held ? m_heldAt : began);
    // The cycle moves to the break that the absence replaced: away from minute 47 with the next
    // break at 60, counting goes on from 60 and that break does not come again.
    if (cycleMinute > 0)
        s.HierarchyMinute = qint16(cycleMinute);
    // False because no button was pressed: the absence must not be logged as a cancelled break.
    restartCounting(false);
    return true;
}

// Decides whether a prompt may be shown or a screen saver has the screen. The link's word and the
// probe's own flag come first, and the guesses by window class and title are made only when a
// window is known.
bool BreakCycle::promptAllowed(const QString &linkText, const ForegroundInfo &fg)
{
    if (linkText == link::names::SaverOn)
        return false;
    if (fg.saverActive)
        return false;
    // Nothing known of the foreground window is no sign of a screen saver.
    if (!fg.known)
        return true;
    // 23 is the length of that class name, so classes that add something after it match too.
    if (fg.className.left(23) == QLatin1String("WindowsScreenSaverClass"))
        return false;
    const QString t = fg.title.trimmed().toLower();
    // A known window with a blank title counts as a screen saver.
    if (t.startsWith(QLatin1String("scrnsave")) || t.isEmpty())
        return false;
    if (t.contains(QLatin1String("screen")) && t.contains(QLatin1String("saver")))
        return false;
    return true;
}

// Starts the break of s.BreakMinutes, unless a full-screen window makes it wait. It is logged
// whether or not a prompt may be shown; with a prompt, Timer2 goes on to drive attentionTick(),
// which brings up the exercises or starts the countdown.
void BreakCycle::startBreak()
{
    RuntimeState &s = m_reminder.state;
    const ForegroundInfo foreground = m_probe ? m_probe->probe() : ForegroundInfo{};
    const bool allowed = promptAllowed(m_view->linkText(), foreground);
    // The user works in a full-screen program: the break waits. A screen saver's is logged silently.
    if (allowed && foreground.fullScreen && m_reminder.settings.chkHoldFullScreen.checked && holdForFullScreen())
        return;
    // The longer break wins: 10 minutes waiting and 5 due now give 10. This must come before the
    // hold is dropped.
    if (m_fullScreenHeld && *m_fullScreenHeld > s.BreakMinutes)
        s.BreakMinutes = *m_fullScreenHeld;
    dropFullScreenHold();
    s.PromptAllowed = allowed;

    // Ends the countdown of an earlier break, which would otherwise go on against the new length.
    setTimer(CycleTimer::Timer3, false);
    timer3Tag = QStringLiteral("0");

    m_reminder.logEvent(log::BreakStarted);

    // Set only for a break that was really prompted. returned() relies on it to tell an absence
    // during this break from a new one.
    m_promptAt.reset();
    if (s.PromptAllowed) {
        m_promptAt = m_reminder.clock().now();
        // A break without a length has nothing to count down. Its heading is not Heading::Break,
        // so a restart or a minimised window logs no cancellation for it.
        if (s.BreakMinutes == 0)
            setHeading(Heading::Product, texts::product());
        else
            setHeading(Heading::Break, takeABreak(s.BreakMinutes), s.BreakMinutes);
        // Until attentionTick() enables it again, restartTimer() refuses, so a key pressed just as
        // the window comes up does not cancel the break.
        m_view->setResetEnabled(false);
        m_view->setPolicyEnabled(false);
        if (s.AdvertShown)
            m_view->showAdvert(true);
        m_view->raiseMain();
        // Goes through the warnings in turn, 4 being followed by 0.
        WarningIndex = (WarningIndex + 1) % 5;
        m_view->setWarning(s.WarningTexts[size_t(WarningIndex)]);
        setTimer(CycleTimer::Timer2, true);
        announce(Announcement::Started, s.BreakMinutes);
    }
    // Also reached without a prompt, so a break logged during a screen saver starts a new
    // interval; one that waits for a full-screen window does not get here.
    MinutesSinceBreak = 0;
}

// BeepCount steps through the prompt: from 0 it beeps on three ticks (0, 1 and 2), offers the
// Reset button on the second, and on the fourth (3) ends the attention and begins the break
// proper. A count that starts at 100 takes the same steps up to 103 without a beep.
void BreakCycle::attentionTick()
{
    const BreakWatch watch(*this);
    RuntimeState &s = m_reminder.state;
    if (s.BeepCount == 1 || s.BeepCount == 101) {
        // Emptied before the button becomes available, so an "X" found later means that this break
        // was cancelled.
        cmdResetTag.clear();
        if (s.PromptAllowed) {
            m_view->raiseMain();
            m_view->setResetEnabled(true);
            m_view->letEventsRun();
            if (m_view->resetVisible())
                m_view->focusReset();
            if (m_view->policyVisible())
                m_view->setPolicyEnabled(true);
        }
    }

    if (s.BeepCount == 3 || s.BeepCount == 103) {
        // Back to the start of its own range, so a silent run stays silent at the next break.
        s.BeepCount = s.BeepCount == 3 ? 0 : 100;
        setTimer(CycleTimer::Timer2, false);
        if (s.AdvertShown)
            m_view->showAdvert(false);
        if (m_view->resetVisible() && m_view->resetEnabled())
            m_view->focusReset();

        const SettingsModel &settings = m_reminder.settings;
        if (settings.chkExercise.checked) {
            setTimer(CycleTimer::Timer3, false);
            // An empty tag marks the exercises as opened by a break, so closing them restarts the
            // timer; stretchByHand() sets it to "1" instead.
            formTag.clear();
            if (cmdResetTag == QLatin1String("X"))
                return; // the user already cancelled this break
            m_view->openExercises(s.HierarchyOn
                                      ? QCoreApplication::translate("pausaro::core::BreakCycle", "%n minutes left",
                                                                    nullptr, s.BreakMinutes)
                                      : QString(),
                                  settings.chkOnTop.checked);
        } else {
            if (settings.chkMaximise.checked)
                m_view->maximiseMain();
            m_view->applyScreenColour();
            m_view->focusReset();
            if (s.BreakMinutes != 0) {
                timer3Tag = QStringLiteral("0");
                setTimer(CycleTimer::Timer3, true);
            }
        }

        // The return above skips this, so with exercises on, a break already cancelled runs no
        // command.
        if (s.RunAtBreak && !m_view->runCommand(s.RunAtBreakCommand))
            s.RunAtBreakCommand.clear(); // never tried again in this run
        cmdResetTag.clear();
        return;
    }

    if (s.BeepCount < 100 && s.PromptAllowed)
        m_view->beep();
    s.BeepCount = qint16(s.BeepCount + 1);
}

// Timer3 serves two purposes: with PauseMinutes above 0 it counts off a suspension, otherwise a
// break. timer3Tag holds the ticks already counted, and n includes this one, so whoever starts the
// timer must reset the tag.
void BreakCycle::countdownTick()
{
    const BreakWatch watch(*this);
    RuntimeState &s = m_reminder.state;
    const int n = int(text::val(timer3Tag)) + 1;

    if (s.PauseMinutes > 0) {
        if (n >= s.PauseMinutes) {
            s.PauseMinutes = 0;
            // suspend() toggles, and the cycle is suspended here, so this resumes. For 15 minutes
            // it happens on the 15th tick.
            suspend(); // the caption is "&Restart": counting resumes
        } else {
            timer3Tag = QString::number(n);
        }
        return;
    }

    // For a 5-minute break the ticks show 4, 3, 2 and 1 minutes left, the fifth shows that the
    // break is over, and the sixth puts the product's name back and stops the timer.
    if (n < s.BreakMinutes) {
        setHeading(Heading::Break, takeABreak(s.BreakMinutes - n), s.BreakMinutes - n);
        timer3Tag = QString::number(n);
    } else if (n == s.BreakMinutes) {
        // Any other heading means something else has taken its place since, so the countdown stops
        // without announcing an end.
        if (m_heading == Heading::Break && m_headingMinutes == 1) {
            setHeading(Heading::BreakOver, texts::breakOver());
            if (m_reminder.settings.chkBeep.checked && !m_view->isMinimised() && !m_awaySince)
                m_view->beep();
            // The timer is left running for one more tick, which takes the "over" heading down.
            timer3Tag = QString::number(n);
        } else {
            setTimer(CycleTimer::Timer3, false);
            timer3Tag = QStringLiteral("0");
        }
    } else {
        if (m_heading == Heading::BreakOver)
            setHeading(Heading::Product, texts::product());
        setTimer(CycleTimer::Timer3, false);
        timer3Tag = QStringLiteral("0");
    }
}

// Follows the Reset button's state: while it is hidden or disabled nothing changes and the result
// is false.
bool BreakCycle::restartTimer()
{
    const BreakWatch watch(*this);
    if (!m_view->resetEnabled() || !m_view->resetVisible())
        return false;
    restartCounting(true);
    return true;
}

// Ends whatever is going on, be it a prompt, a countdown, a suspension or a held break, and begins
// a new interval. `pressed` is true for a restart through restartTimer(), false when an absence
// has taken the place of a break.
void BreakCycle::restartCounting(bool pressed)
{
    RuntimeState &s = m_reminder.state;
    // Read before the reset on the next line; the end of this method needs it to know whether a
    // prompt was up.
    const bool promptWaiting = m_promptAt.has_value();
    m_promptAt.reset();
    m_heldMinutes.reset(); // counting starts again: a break held during an absence is over too
    dropFullScreenHold();
    cmdResetTag = QStringLiteral("X");
    // Must come before the heading changes to Interval below, or a cancelled break would no longer
    // be recognised.
    if (pressed && m_heading == Heading::Break)
        m_reminder.logEvent(log::BreakCancelled);
    m_view->setLinkText(QString());
    m_view->letEventsRun();
    s.PauseMinutes = 0;
    timer3Tag.clear();
    setTimer(CycleTimer::Timer3, false);
    setHeading(Heading::Interval, m_reminder.window.lblSetTime);
    setSuspended(false);
    restartTimer1();
    MinutesSinceBreak = 0;
    // After an absence with no prompt up the window stays as the user left it.
    if (pressed || promptWaiting)
        m_view->sendToTray();
}

void BreakCycle::suspend()
{
    const BreakWatch watch(*this);
    if (!m_suspended)
        beginSuspension(std::nullopt);
    else
        resume();
}

bool BreakCycle::suspendFor(qint16 minutes)
{
    const BreakWatch watch(*this);
    if (m_suspended || minutes <= 0)
        return false;
    beginSuspension(minutes);
    // Without a return value from beginSuspension(), the flag tells whether it took effect.
    return m_suspended;
}

void BreakCycle::beginSuspension(std::optional<qint16> minutes)
{
    RuntimeState &s = m_reminder.state;
    m_promptAt.reset();
    setTimer(CycleTimer::Timer3, false);
    timer3Tag = QStringLiteral("0");
    m_view->letEventsRun();
    s.PauseMinutes = minutes ? *minutes : settingMinutes(m_reminder.settings.txtPause.text);
    // With 0 minutes nothing is suspended: Timer1 runs on and m_suspended stays false, which is
    // how callers notice.
    if (s.PauseMinutes == 0)
        return;
    dropFullScreenHold(); // counting resumes where it stopped, a waiting break gone with the rest
    // The two timers change places: Timer1 stops, so the counters stand still, and Timer3 counts
    // off the suspension.
    setTimer(CycleTimer::Timer1, false);
    setTimer(CycleTimer::Timer3, true);
    setHeading(Heading::Paused, texts::paused());
    setSuspended(true);
    m_view->minimiseMain();
}

void BreakCycle::resume()
{
    RuntimeState &s = m_reminder.state;
    s.PauseMinutes = 0;
    // awayTick() moves the start of an absence up to this moment, so an hour spent suspended does
    // not pass for a break.
    m_resumedAt = m_reminder.clock().now();
    // The minute counters were not touched, so the interval goes on from where it stopped.
    setTimer(CycleTimer::Timer1, true);
    setTimer(CycleTimer::Timer3, false);
    setHeading(Heading::Interval, m_reminder.window.lblSetTime);
    setSuspended(false);
}

BreakCycle::Status BreakCycle::status() const
{
    const RuntimeState &s = m_reminder.state;
    Status status;
    status.breakOn = breakOn();
    status.suspended = m_suspended;
    // With 15 minutes set and 4 ticks counted, 11 are left.
    if (m_suspended)
        status.suspendedMinutesLeft = qMax(0, int(s.PauseMinutes) - int(text::val(timer3Tag)));
    if (s.HierarchyOn) {
        // A break of the cycle that falls due while a break heading still counts down is skipped.
        const int now = s.HierarchyMinute;
        const int skipped = m_heading == Heading::Break ? m_headingMinutes : 0;
        int ahead = 0;
        // Goes from break to break until one lies beyond the running countdown. At minute 20, with
        // breaks every 20 minutes and 25 minutes left on the heading, the one 20 ahead is passed
        // over and the answer is 40. The limit of 24 steps keeps the loop finite.
        for (int step = 0; step < 24 && ahead <= skipped; ++step) {
            const int next = nextHierarchyBreak((now + ahead) % 240 + 1).first;
            // Adding 240 keeps the distance positive across the wrap: from 230 to 20 is 30
            // minutes. A distance of 0 means the same minute one round later, so it counts as 240.
            const int gap = ((next - (now + ahead)) % 240 + 240) % 240;
            ahead += gap == 0 ? 240 : gap;
        }
        status.minutesToBreak = ahead;
    } else {
        // A break that is overdue, such as one waiting for a full-screen window, shows as 0.
        status.minutesToBreak = qMax(0, int(s.TimerMinutes) - MinutesSinceBreak);
    }
    return status;
}

// Tells the callbacks about changes only, by comparing with what was told last. The new value is
// stored before each call, so a callback that leads back here does not report the same change
// again.
void BreakCycle::notifyBreakChange()
{
    if (heldForFullScreen() != m_fullScreenHoldTold) {
        m_fullScreenHoldTold = heldForFullScreen();
        if (onFullScreenHold)
            onFullScreenHold(m_fullScreenHoldTold);
    }
    const bool on = breakOn();
    if (on == m_breakWasOn)
        return;
    m_breakWasOn = on;
    if (onBreakChanged)
        onBreakChanged(on, on ? int(m_reminder.state.BreakMinutes) : 0);
}

void BreakCycle::linkTextChanged(const QString &text)
{
    const BreakWatch watch(*this);
    if (text != link::names::SaverOff)
        return; // "" does nothing; "On" stays in Text1 for the screen-saver check
    RuntimeState &s = m_reminder.state;
    MinutesSinceBreak = 0;
    // Goes back to the start of the 20-minute step: 47 becomes 40, so the break at 60 is again a
    // full 20 minutes away.
    s.HierarchyMinute = qint16(s.HierarchyMinute - s.HierarchyMinute % 20);
    // Done separately because restartTimer() does nothing while the Reset button is hidden or
    // disabled.
    restartTimer1();
    restartTimer();
    m_view->setLinkText(QString());
}

void BreakCycle::windowMinimised()
{
    const BreakWatch watch(*this);
    // Minimising the window while a break counts down is logged as cancelling it.
    if (m_heading == Heading::Break)
        m_reminder.logEvent(log::BreakCancelled);
    // The prompt is gone, so an absence that begins now is measured as a break of its own.
    m_promptAt.reset();
    m_view->letEventsRun();
    m_view->setLinkText(QString());
}

void BreakCycle::exercisesClosed()
{
    const BreakWatch watch(*this);
    // Exercises opened by hand carry the tag "1", and closing them leaves the interval running.
    if (formTag.isEmpty())
        restartTimer();
}

void BreakCycle::stretchByHand()
{
    const BreakWatch watch(*this);
    m_view->letEventsRun();
    formTag = QStringLiteral("1");
    RuntimeState &s = m_reminder.state;
    s.BreakMinutes = settingMinutes(m_reminder.settings.txtTime.text);
    // 0 covers both an entry of 0 and one that cannot be read; a stretch asked for by hand then
    // gets 5 minutes.
    if (s.BreakMinutes == 0)
        s.BreakMinutes = 5;
    m_view->openExercises(QString(), m_reminder.settings.chkOnTop.checked);
}

} // namespace pausaro::core
