// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the user is at the computer: idle input, screen lock and sleep, asked once a minute by
// the break cycle. Nothing here polls: the idle time is asked only when absence() is called, lock
// and sleep arrive as D-Bus signals, and a sleep without a bus shows as a jump between the boot
// clock (which counts suspended time) and the monotonic clock (which does not).
//
//   desktop::DesktopAway away(clock);        // connects to the buses that are there
//   if (auto absence = away.absence(clock.now())) ...   // at the minute tick
//
// Idle input comes from the X screen-saver extension on X11, else from the Wayland compositor's
// idle-notify protocol (waylandidle.h), else from GNOME's or KDE's idle interface on the session bus; lock from
// org.freedesktop.ScreenSaver's ActiveChanged (session bus) and logind's Lock/Unlock of this session; sleep from
// logind's PrepareForSleep (system bus). A bus or service that is not there is skipped.

#include <QDateTime>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace pausaro {
class Clock;
}

namespace pausaro::desktop {

class WaylandIdle;

// What the source reads from the machine; tests put fakes in.
struct AwayInputs
{
    // Milliseconds since the last keyboard or mouse input, nullopt when no desktop tells it.
    std::function<std::optional<qint64>()> idleMs;
    // Milliseconds since input came back after the idle time had passed the threshold (the X idle
    // alarm's moment), nullopt when not known; without it the idle time at the call tells.
    std::function<std::optional<qint64>()> backMs;
    // CLOCK_BOOTTIME and CLOCK_MONOTONIC in milliseconds.
    std::function<qint64()> bootMs;
    std::function<qint64()> monotonicMs;
};

// The two clocks of the kernel, for the sleep check.
qint64 bootClockMs();
qint64 monotonicClockMs();

// How often the break reminder's minute tick runs: a minute, or in a build with the test hooks
// the PAUSARO_TEST_MINUTE_MS of the environment, so an end-to-end test need not wait minutes.
int minuteTickMs();

// A time away: when it began and, once it is over, when the user came back.
struct Absence
{
    QDateTime since;
    std::optional<QDateTime> back; // nullopt while it goes on
};

class DesktopAway : public QObject
{
    Q_OBJECT
public:
    // The real desktop: the X display or the session bus for idle input, both buses for the signals.
    explicit DesktopAway(const Clock &clock, QObject *parent = nullptr);
    // Only the given inputs and no bus (tests).
    DesktopAway(const Clock &clock, AwayInputs inputs, QObject *parent = nullptr);
    ~DesktopAway() override;

    // The absence going on now, or nullopt when the user is at the computer. One that is still going
    // keeps its first moment from call to call. One that ended since the previous call (seen going on
    // then, or begun and ended in between: a short lock, a sleep) is reported once with the moment the
    // user came back: the unlock, the wake, the input (the X idle alarm's time, else the last input).
    std::optional<Absence> absence(const QDateTime &now);

    // No input for this long counts as away (by default a minute, the interval of the calls).
    void setIdleThreshold(qint64 ms);

    // Whether an idle-input source was found (else only lock and sleep count).
    bool seesInput() const;

    // Where idle input is read from.
    enum class InputSource { None, X11, Wayland, SessionBus, Given };
    InputSource inputSource() const;

public slots:
    // The signals of the desktop, public so tests can deliver them.
    void screenSaverActiveChanged(bool active);
    void sessionLocked();
    void sessionUnlocked();
    void prepareForSleep(bool start);

private slots:
    void sessionPathFound(const QString &path);

private:
    void connectBuses();
    void absenceEnded(const QDateTime &since);
    std::optional<qint64> desktopIdleMs();
    std::optional<qint64> desktopBackMs();
    QDateTime backMoment(const QDateTime &now, const QDateTime &since, std::optional<QDateTime> ended,
                         std::optional<qint64> idle) const;

    struct X11;
    const Clock &m_clock;
    AwayInputs m_inputs;
    std::unique_ptr<X11> m_x11;
    std::unique_ptr<WaylandIdle> m_wayland;
    bool m_dbusIdle = false;
    qint64 m_idleThresholdMs = 60000;
    std::optional<qint64> m_lastClockOffset;
    std::optional<qint64> m_lastMonotonic;
    std::optional<QDateTime> m_lockedSince;
    std::optional<QDateTime> m_asleepSince;
    // An absence that ended since the previous call.
    std::optional<QDateTime> m_endedSince;
    // The latest unlock or wake since the previous call.
    std::optional<QDateTime> m_endedAt;
    // What the previous call answered.
    std::optional<QDateTime> m_reportedSince;
};

} // namespace pausaro::desktop
