// SPDX-License-Identifier: GPL-3.0-or-later
#include "away.h"
#include "waylandidle.h"

#include "platform/clock/clock.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cstring>
#include <ctime>
#include <unistd.h>
#include <utility>

#ifdef PAUSARO_HAVE_XCB_SCREENSAVER
#include <xcb/screensaver.h>
#include <xcb/xcb.h>
#ifdef PAUSARO_HAVE_XCB_SYNC
#include <QSocketNotifier>
#include <xcb/sync.h>
#endif
#endif

namespace pausaro::desktop {

namespace {

qint64 clockMs(clockid_t id)
{
    timespec ts{};
    clock_gettime(id, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// A difference between the two clocks this much larger than at the previous call is a sleep; the
// two are read a moment apart, so tiny changes are noise.
constexpr qint64 SleepJumpMs = 2000;
// "Now less the idle time" is read from two clocks, so the start of one absence can come out a
// millisecond or so earlier at the next call; within this much the moment first reported stays.
constexpr qint64 ClockRoundingMs = 10;
// A desktop's idle interface that does not answer within this long is taken as not there this time,
// so a stuck service cannot hold the minute tick.
constexpr int DBusCallTimeoutMs = 500;

const QString Login1Service = QStringLiteral("org.freedesktop.login1");
const QString ScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");

std::optional<qint64> callIdle(const QString &service, const QString &path, const QString &interface,
                               const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, DBusCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 ms = reply.arguments().constFirst().toLongLong(&ok);
    if (!ok || ms < 0)
        return std::nullopt;
    return ms;
}

} // namespace

qint64 bootClockMs()
{
    return clockMs(CLOCK_BOOTTIME);
}

qint64 monotonicClockMs()
{
    return clockMs(CLOCK_MONOTONIC);
}

int minuteTickMs()
{
#ifdef PAUSARO_TEST_SEAMS
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("PAUSARO_TEST_MINUTE_MS", &ok);
    if (ok && ms > 0)
        return ms;
#endif
    return 60000;
}

// The X server's own count of the time since the last input, over a connection of our own (the
// widgets may run on another platform plugin, and the logic must not need Qt Gui). Where the server
// has the SYNC extension's IDLETIME counter, two alarms tell when the idle time passes the threshold
// and when input comes again, so asking costs no round trip and the program wakes only when the
// user goes or comes back; otherwise the screen-saver extension is asked at each call.
struct DesktopAway::X11
{
#ifdef PAUSARO_HAVE_XCB_SCREENSAVER
    xcb_connection_t *connection = nullptr;
    xcb_window_t root = 0;
    bool screenSaver = false;
#ifdef PAUSARO_HAVE_XCB_SYNC
    xcb_sync_counter_t idleCounter = 0;
    uint8_t syncEvent = 0;
    xcb_sync_alarm_t goneAlarm = 0;
    xcb_sync_alarm_t backAlarm = 0;
    bool backAlarmMade = false;
    std::optional<qint64> idleSinceMonotonic; // while the idle time is past the threshold
    std::optional<qint64> backAtMonotonic;    // the first input after it, until it passes it again
    QSocketNotifier *notifier = nullptr;
#endif

    explicit X11(QObject *owner)
    {
        // Under Wayland an X server sees only the input of X clients: the desktop's bus is asked there.
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            return;
        int screenNumber = 0;
        connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(connection)) {
            close();
            return;
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; it.rem && i < screenNumber; ++i)
            xcb_screen_next(&it);
        if (!it.rem) {
            close();
            return;
        }
        root = it.data->root;
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(connection, &xcb_screensaver_id);
        screenSaver = ext && ext->present;
#ifdef PAUSARO_HAVE_XCB_SYNC
        findIdleCounter(owner);
#else
        Q_UNUSED(owner)
#endif
        if (!screenSaver && !syncing())
            close();
    }
    ~X11()
    {
        close();
    }
    void close()
    {
#ifdef PAUSARO_HAVE_XCB_SYNC
        delete notifier;
        notifier = nullptr;
#endif
        if (connection)
            xcb_disconnect(connection);
        connection = nullptr;
    }
    bool present() const
    {
        return connection != nullptr;
    }
    bool syncing() const
    {
#ifdef PAUSARO_HAVE_XCB_SYNC
        return idleCounter != 0;
#else
        return false;
#endif
    }

#ifdef PAUSARO_HAVE_XCB_SYNC
    void findIdleCounter(QObject *owner)
    {
        const xcb_query_extension_reply_t *ext = xcb_get_extension_data(connection, &xcb_sync_id);
        if (!ext || !ext->present)
            return;
        syncEvent = ext->first_event;
        free(xcb_sync_initialize_reply(connection, xcb_sync_initialize(connection, 3, 1), nullptr));
        xcb_sync_list_system_counters_reply_t *list = xcb_sync_list_system_counters_reply(
            connection, xcb_sync_list_system_counters(connection), nullptr);
        if (!list)
            return;
        // Read by hand: the wire form is 14 bytes and the name, padded to 4; libxcb's iterator
        // steps by the padded struct size and loses its way after the first counter.
        const auto *p = reinterpret_cast<const uint8_t *>(xcb_sync_list_system_counters_counters_iterator(list).data);
        const auto *end = reinterpret_cast<const uint8_t *>(list) + sizeof(*list) + 4 * size_t(list->length);
        for (uint32_t i = 0; i < list->counters_len && p + 14 <= end; ++i) {
            uint32_t counter = 0;
            uint16_t nameLength = 0;
            memcpy(&counter, p, 4);
            memcpy(&nameLength, p + 12, 2);
            if (p + 14 + nameLength > end)
                break;
            if (QByteArray(reinterpret_cast<const char *>(p + 14), nameLength) == "IDLETIME")
                idleCounter = counter;
            p += (14 + nameLength + 3) & ~3;
        }
        free(list);
        if (!idleCounter)
            return;
        notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, owner);
        QObject::connect(notifier, &QSocketNotifier::activated, owner, [this] { readEvents(); });
    }

    // Arms `alarm` to fire once when the idle counter compares with `value` by `test`.
    void setAlarm(xcb_sync_alarm_t alarm, bool make, qint64 value, uint32_t test)
    {
        const uint32_t mask = XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE
            | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS;
        const uint32_t values[] = {idleCounter,
                                   XCB_SYNC_VALUETYPE_ABSOLUTE,
                                   uint32_t(value >> 32),
                                   uint32_t(value & 0xffffffff),
                                   test,
                                   0,
                                   0,
                                   1};
        if (make)
            xcb_sync_create_alarm(connection, alarm, mask, values);
        else
            xcb_sync_change_alarm(connection, alarm, mask, values);
    }

    void armGone(qint64 thresholdMs)
    {
        if (!goneAlarm) {
            goneAlarm = xcb_generate_id(connection);
            setAlarm(goneAlarm, true, thresholdMs, XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON);
        } else {
            setAlarm(goneAlarm, false, thresholdMs, XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON);
        }
        xcb_flush(connection);
    }

    void readEvents()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == syncEvent + XCB_SYNC_ALARM_NOTIFY) {
                const auto *alarm = reinterpret_cast<const xcb_sync_alarm_notify_event_t *>(event);
                const qint64 idle = (qint64(alarm->counter_value.hi) << 32) | alarm->counter_value.lo;
                if (alarm->alarm == goneAlarm) {
                    idleSinceMonotonic = monotonicClockMs() - idle;
                    backAtMonotonic.reset();
                    // Fires once the counter drops below its value now: input came.
                    if (!backAlarm)
                        backAlarm = xcb_generate_id(connection);
                    setAlarm(backAlarm, !backAlarmMade, idle - 1, XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON);
                    backAlarmMade = true;
                    xcb_flush(connection);
                } else if (alarm->alarm == backAlarm && idleSinceMonotonic) {
                    // Read as soon as it comes (the socket notifier), so this is when input came.
                    idleSinceMonotonic.reset();
                    backAtMonotonic = monotonicClockMs();
                    armGone(thresholdMs);
                }
            }
            free(event);
        }
        // A server that went away leaves the socket readable for good: stop listening to it.
        if (xcb_connection_has_error(connection) && notifier)
            notifier->setEnabled(false);
    }
    qint64 thresholdMs = 60000;
#endif

    void setThreshold(qint64 ms)
    {
#ifdef PAUSARO_HAVE_XCB_SYNC
        thresholdMs = ms;
        if (syncing())
            armGone(ms);
#else
        Q_UNUSED(ms)
#endif
    }

    std::optional<qint64> idleMs()
    {
        if (!connection || xcb_connection_has_error(connection))
            return std::nullopt;
#ifdef PAUSARO_HAVE_XCB_SYNC
        if (syncing()) {
            readEvents(); // what arrived since the event loop last looked; no waiting
            return idleSinceMonotonic ? monotonicClockMs() - *idleSinceMonotonic : 0;
        }
#endif
        const xcb_screensaver_query_info_cookie_t cookie = xcb_screensaver_query_info(connection, root);
        xcb_screensaver_query_info_reply_t *reply = xcb_screensaver_query_info_reply(connection, cookie, nullptr);
        if (!reply)
            return std::nullopt;
        const qint64 ms = reply->ms_since_user_input;
        free(reply);
        return ms;
    }

    // Milliseconds since the back alarm fired, where there are alarms and it did.
    std::optional<qint64> backMs()
    {
#ifdef PAUSARO_HAVE_XCB_SYNC
        if (syncing() && connection && !xcb_connection_has_error(connection)) {
            readEvents();
            if (backAtMonotonic)
                return monotonicClockMs() - *backAtMonotonic;
        }
#endif
        return std::nullopt;
    }
#else
    explicit X11(QObject *) {}
    bool present() const
    {
        return false;
    }
    void setThreshold(qint64) {}
    std::optional<qint64> idleMs()
    {
        return std::nullopt;
    }
    std::optional<qint64> backMs()
    {
        return std::nullopt;
    }
#endif
};

DesktopAway::DesktopAway(const Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_inputs{[this] { return desktopIdleMs(); }, [this] { return desktopBackMs(); }, bootClockMs, monotonicClockMs}
    , m_x11(std::make_unique<X11>(this))
{
    m_x11->setThreshold(m_idleThresholdMs);
    if (!m_x11->present()) {
        m_wayland = std::make_unique<WaylandIdle>(this);
        if (m_wayland->present())
            m_wayland->setThreshold(m_idleThresholdMs);
        else
            m_wayland.reset();
    }
    m_dbusIdle = !m_x11->present() && !m_wayland && QDBusConnection::sessionBus().isConnected();
    connectBuses();
}

DesktopAway::DesktopAway(const Clock &clock, AwayInputs inputs, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_inputs(std::move(inputs))
{
}

DesktopAway::~DesktopAway() = default;

void DesktopAway::setIdleThreshold(qint64 ms)
{
    m_idleThresholdMs = ms;
    if (m_x11)
        m_x11->setThreshold(ms);
    if (m_wayland)
        m_wayland->setThreshold(ms);
}

bool DesktopAway::seesInput() const
{
    return inputSource() != InputSource::None;
}

DesktopAway::InputSource DesktopAway::inputSource() const
{
    if (!m_x11)
        return m_inputs.idleMs ? InputSource::Given : InputSource::None;
    if (m_x11->present())
        return InputSource::X11;
    if (m_wayland)
        return InputSource::Wayland;
    return m_dbusIdle ? InputSource::SessionBus : InputSource::None;
}

void DesktopAway::connectBuses()
{
    QDBusConnection session = QDBusConnection::sessionBus();
    if (session.isConnected()) {
        // KDE and others publish the saver at /ScreenSaver, some at /org/freedesktop/ScreenSaver.
        for (const QString &path : {QStringLiteral("/ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver")})
            session.connect(ScreenSaverService, path, ScreenSaverService, QStringLiteral("ActiveChanged"), this,
                            SLOT(screenSaverActiveChanged(bool)));
    }
    QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected())
        return;
    system.connect(Login1Service, QStringLiteral("/org/freedesktop/login1"),
                   QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                   SLOT(prepareForSleep(bool)));
    // Lock and Unlock come from this session's own object, found without waiting for the answer.
    QDBusMessage call = QDBusMessage::createMethodCall(Login1Service, QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"),
                                                       QStringLiteral("GetSessionByPID"));
    call << quint32(::getpid());
    auto *watcher = new QDBusPendingCallWatcher(system.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isValid())
            sessionPathFound(reply.value().path());
        w->deleteLater();
    });
}

void DesktopAway::sessionPathFound(const QString &path)
{
    QDBusConnection system = QDBusConnection::systemBus();
    const QString interface = QStringLiteral("org.freedesktop.login1.Session");
    system.connect(Login1Service, path, interface, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
    system.connect(Login1Service, path, interface, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
}

std::optional<qint64> DesktopAway::desktopIdleMs()
{
    if (m_x11 && m_x11->present())
        return m_x11->idleMs();
    if (m_wayland)
        return m_wayland->idleMs();
    if (!m_dbusIdle)
        return std::nullopt;
    if (auto ms = callIdle(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                           QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                           QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")))
        return ms;
    return callIdle(ScreenSaverService, QStringLiteral("/ScreenSaver"), ScreenSaverService,
                    QStringLiteral("GetSessionIdleTime"));
}

std::optional<qint64> DesktopAway::desktopBackMs()
{
    if (m_wayland)
        return m_wayland->backMs();
    return m_x11->backMs();
}

void DesktopAway::screenSaverActiveChanged(bool active)
{
    if (active)
        sessionLocked();
    else
        sessionUnlocked();
}

void DesktopAway::sessionLocked()
{
    if (!m_lockedSince)
        m_lockedSince = m_clock.now();
}

void DesktopAway::sessionUnlocked()
{
    if (m_lockedSince)
        absenceEnded(*m_lockedSince);
    m_lockedSince.reset();
}

void DesktopAway::prepareForSleep(bool start)
{
    if (start) {
        if (!m_asleepSince)
            m_asleepSince = m_clock.now();
        return;
    }
    if (m_asleepSince)
        absenceEnded(*m_asleepSince);
    m_asleepSince.reset();
}

void DesktopAway::absenceEnded(const QDateTime &since)
{
    m_endedAt = m_clock.now();
    // The caller already sees this absence as going on: nothing to tell again.
    if (m_reportedSince && *m_reportedSince <= since)
        return;
    if (!m_endedSince || since < *m_endedSince)
        m_endedSince = since;
}

QDateTime DesktopAway::backMoment(const QDateTime &now, const QDateTime &since, std::optional<QDateTime> ended,
                                  std::optional<qint64> idle) const
{
    // The last of what ended the absence: the unlock or wake, and the first input after the idle time.
    std::optional<QDateTime> back;
    const auto latest = [&](const QDateTime &t) {
        if (t >= since && t <= now && (!back || t > *back))
            back = t;
    };
    if (ended)
        latest(*ended);
    if (m_inputs.backMs)
        if (const auto ms = m_inputs.backMs())
            latest(now.addMSecs(-*ms));
    if (back)
        return *back;
    // Without an alarm the last input is the nearest the idle time tells.
    if (idle)
        return qMax(since, now.addMSecs(-*idle));
    return now;
}

std::optional<Absence> DesktopAway::absence(const QDateTime &now)
{
    std::optional<QDateTime> since;
    const auto earliest = [&since](const QDateTime &t) {
        if (!since || t < *since)
            since = t;
    };

    // A sleep the bus did not tell of: the boot clock ran on while the monotonic one stood still.
    std::optional<qint64> awakeMs; // monotonic time since the previous call
    if (m_inputs.bootMs && m_inputs.monotonicMs) {
        const qint64 monotonic = m_inputs.monotonicMs();
        const qint64 offset = m_inputs.bootMs() - monotonic;
        if (m_lastClockOffset && offset - *m_lastClockOffset >= SleepJumpMs)
            earliest(now.addMSecs(-(offset - *m_lastClockOffset)));
        if (m_lastMonotonic)
            awakeMs = monotonic - *m_lastMonotonic;
        m_lastClockOffset = offset;
        m_lastMonotonic = monotonic;
    }
    if (m_endedSince)
        earliest(*m_endedSince);
    m_endedSince.reset();
    const std::optional<QDateTime> ended = std::exchange(m_endedAt, std::nullopt);
    if (m_lockedSince)
        earliest(*m_lockedSince);
    if (m_asleepSince)
        earliest(*m_asleepSince);
    bool idleAway = false;
    bool inputSincePreviousCall = false;
    std::optional<qint64> idle;
    if (m_inputs.idleMs) {
        idle = m_inputs.idleMs();
        idleAway = idle && *idle >= m_idleThresholdMs;
        if (idleAway)
            earliest(now.addMSecs(-*idle));
        inputSincePreviousCall = idle && awakeMs && *idle + SleepJumpMs < *awakeMs;
    }

    if (m_lockedSince || m_asleepSince || idleAway) {
        // An absence that goes on keeps the moment it began, even where the idle count starts later
        // (the X server does not count a sleep as idle time); input since the previous call ends it.
        if (m_reportedSince && *m_reportedSince < since->addMSecs(ClockRoundingMs) && !inputSincePreviousCall)
            since = m_reportedSince;
        m_reportedSince = since;
        return Absence{*since, std::nullopt};
    }
    // Over: the absence the previous call saw going on, or one that began and ended since then.
    if (m_reportedSince && (!since || *m_reportedSince < since->addMSecs(ClockRoundingMs)))
        since = m_reportedSince;
    m_reportedSince.reset();
    if (!since)
        return std::nullopt;
    return Absence{*since, backMoment(now, *since, ended, idle)};
}

} // namespace pausaro::desktop
