// SPDX-License-Identifier: GPL-3.0-or-later
#include "waylandidle.h"

#include "away.h"

#ifdef PAUSARO_HAVE_WAYLAND_IDLE
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <wayland-client.h>
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
#include "ext-idle-notify-v1-client-protocol.h"
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
#include "idle-client-protocol.h"
#endif
#endif

namespace pausaro::desktop {

#ifdef PAUSARO_HAVE_WAYLAND_IDLE

// Keeps one Wayland connection and turns the compositor's idle and resume events into two clock
// readings. The constructor connects, collects the globals in one round trip and places a request
// for the threshold; if any of that fails, close() leaves display null, which is what present()
// tests. From then on readEvents() runs from the socket notifier and from idleMs() and backMs(),
// and the listeners it dispatches call idled() or resumed(). At most one of the two readings is
// set at a time, and a new request clears both.
struct WaylandIdle::Connection
{
    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    wl_seat *seat = nullptr;
    QSocketNotifier *notifier = nullptr;
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
    ext_idle_notifier_v1 *extNotifier = nullptr;
    ext_idle_notification_v1 *extNotification = nullptr;
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
    org_kde_kwin_idle *kdeIdle = nullptr;
    org_kde_kwin_idle_timeout *kdeTimeout = nullptr;
#endif
    qint64 thresholdMs = 60000;
    std::optional<qint64> idleSinceMonotonic; // while no input came for the threshold
    std::optional<qint64> backAtMonotonic;    // the first input after it, until the threshold passes again

    bool broken() const
    {
        // libwayland keeps a display error for good, so a connection that broke never recovers.
        // display stays set in that case, which is why present() alone does not tell that events
        // still come.
        return !display || wl_display_get_error(display) != 0;
    }

    // The compositor's globals: the first seat and the idle protocols.
    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
    {
        auto *c = static_cast<Connection *>(data);
        if (!c->seat && strcmp(interface, wl_seat_interface.name) == 0)
            c->seat = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
        else if (!c->extNotifier && strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
            c->extNotifier = static_cast<ext_idle_notifier_v1 *>(
                wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
        else if (!c->kdeIdle && strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
            c->kdeIdle = static_cast<org_kde_kwin_idle *>(
                wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
#endif
        // Each bind asks for version 1, which a global of any offered version supports.
        Q_UNUSED(version)
    }
    // Does nothing but must exist, because libwayland aborts when an event arrives for a null
    // listener entry.
    static void globalRemove(void *, wl_registry *, uint32_t) {}
    static constexpr wl_registry_listener registryListener{global, globalRemove};

    void idled()
    {
        // The event comes one threshold after the last input. With 60000 and a clock of 200000 the
        // idle time began at 140000, so idleMs() at 205000 gives 65000.
        idleSinceMonotonic = monotonicClockMs() - thresholdMs;
        backAtMonotonic.reset();
    }
    void resumed()
    {
        // A resume with no idle event before it, or one whose reading was dropped, is no return of
        // the user.
        if (!idleSinceMonotonic)
            return;
        // Read as soon as it comes (the socket notifier), so this is when input came.
        idleSinceMonotonic.reset();
        backAtMonotonic = monotonicClockMs();
    }
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
    static constexpr ext_idle_notification_v1_listener extListener{[](void *data, ext_idle_notification_v1 *) {
                                                                       static_cast<Connection *>(data)->idled();
                                                                   },
                                                                   [](void *data, ext_idle_notification_v1 *) {
                                                                       static_cast<Connection *>(data)->resumed();
                                                                   }};
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
    static constexpr org_kde_kwin_idle_timeout_listener kdeListener{[](void *data, org_kde_kwin_idle_timeout *) {
                                                                        static_cast<Connection *>(data)->idled();
                                                                    },
                                                                    [](void *data, org_kde_kwin_idle_timeout *) {
                                                                        static_cast<Connection *>(data)->resumed();
                                                                    }};
#endif

    bool hasProtocol() const
    {
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
        if (extNotifier)
            return true;
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
        if (kdeIdle)
            return true;
#endif
        return false;
    }

    QString protocol() const
    {
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
        // Same order as in request(), so the name is that of the protocol in use when both are
        // offered.
        if (extNotifier)
            return QStringLiteral("ext-idle-notify-v1");
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
        if (kdeIdle)
            return QStringLiteral("org_kde_kwin_idle");
#endif
        return {};
    }

    void dropRequest()
    {
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
        if (extNotification)
            ext_idle_notification_v1_destroy(extNotification);
        extNotification = nullptr;
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
        if (kdeTimeout)
            org_kde_kwin_idle_timeout_release(kdeTimeout);
        kdeTimeout = nullptr;
#endif
        // These readings were taken with the old threshold and would be wrong under the next one.
        idleSinceMonotonic.reset();
        backAtMonotonic.reset();
    }

    void request(qint64 ms)
    {
        dropRequest();
        thresholdMs = ms;
        // Both protocols take an unsigned 32-bit count of milliseconds: 0 or less becomes 1, and
        // larger values stop at UINT32_MAX.
        const auto timeout = uint32_t(qBound<qint64>(1, ms, UINT32_MAX));
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
        if (extNotifier) {
            extNotification = ext_idle_notifier_v1_get_idle_notification(extNotifier, timeout, seat);
            ext_idle_notification_v1_add_listener(extNotification, &extListener, this);
            // Requests wait in a client-side buffer. The notifier watches only for reading, so
            // without the flush this one could stay there unsent.
            wl_display_flush(display);
            return;
        }
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
        if (kdeIdle) {
            kdeTimeout = org_kde_kwin_idle_get_idle_timeout(kdeIdle, seat, timeout);
            org_kde_kwin_idle_timeout_add_listener(kdeTimeout, &kdeListener, this);
            wl_display_flush(display);
        }
#endif
    }

    // Handles what the compositor sent, without waiting for more.
    void readEvents()
    {
        if (broken()) {
            stopListening();
            return;
        }
        // prepare_read fails while events are still queued, so those are dispatched first.
        while (wl_display_prepare_read(display) != 0)
            wl_display_dispatch_pending(display);
        wl_display_flush(display);
        pollfd fd{wl_display_get_fd(display), POLLIN, 0};
        // A successful prepare_read must be ended by a read or a cancel. Reading only when poll()
        // reports data, with a timeout of 0, keeps this from blocking.
        if (::poll(&fd, 1, 0) > 0 && (fd.revents & POLLIN))
            wl_display_read_events(display);
        else
            wl_display_cancel_read(display);
        // The read only puts events in the queue; the listeners run here.
        wl_display_dispatch_pending(display);
        // A compositor that went away leaves the socket readable for good: stop listening to it.
        if (broken() || (fd.revents & (POLLHUP | POLLERR)))
            stopListening();
    }

    void stopListening()
    {
        // Disabled rather than deleted, as this can run inside the notifier's own activated
        // signal. close() deletes it.
        if (notifier)
            notifier->setEnabled(false);
    }

    void close()
    {
        // Goes first, while the descriptor it watches is still open; wl_display_disconnect()
        // closes that below.
        delete notifier;
        notifier = nullptr;
        if (!display)
            return;
        // The proxies must be destroyed before the display they belong to, so the request, the
        // globals and the registry go before the disconnect.
        dropRequest();
#ifdef PAUSARO_HAVE_EXT_IDLE_NOTIFY
        if (extNotifier)
            ext_idle_notifier_v1_destroy(extNotifier);
        extNotifier = nullptr;
#endif
#ifdef PAUSARO_HAVE_KDE_IDLE
        if (kdeIdle)
            org_kde_kwin_idle_destroy(kdeIdle);
        kdeIdle = nullptr;
#endif
        if (seat)
            wl_seat_destroy(seat);
        seat = nullptr;
        if (registry)
            wl_registry_destroy(registry);
        registry = nullptr;
        wl_display_disconnect(display);
        display = nullptr;
    }
};

WaylandIdle::WaylandIdle(QObject *owner)
    : m(std::make_unique<Connection>())
{
    // Given a null name and no WAYLAND_DISPLAY, wl_display_connect() would try wayland-0 instead
    // of giving up.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    m->display = wl_display_connect(nullptr);
    if (!m->display)
        return;
    m->registry = wl_display_get_registry(m->display);
    wl_registry_add_listener(m->registry, &Connection::registryListener, m.get());
    // One round trip at start for the globals; after it nothing waits for the compositor.
    if (wl_display_roundtrip(m->display) < 0 || !m->seat || !m->hasProtocol()) {
        m->close();
        return;
    }
    m->notifier = new QSocketNotifier(wl_display_get_fd(m->display), QSocketNotifier::Read, owner);
    // The lambda's raw pointer stays valid as long as it can be called: Connection keeps its
    // address inside m, and close() deletes the notifier before m is freed.
    QObject::connect(m->notifier, &QSocketNotifier::activated, owner, [c = m.get()] { c->readEvents(); });
    m->request(m->thresholdMs);
}

WaylandIdle::~WaylandIdle()
{
    m->close();
}

bool WaylandIdle::present() const
{
    return m->display != nullptr;
}

QString WaylandIdle::protocol() const
{
    return present() ? m->protocol() : QString();
}

void WaylandIdle::setThreshold(qint64 ms)
{
    if (present() && !m->broken())
        m->request(ms);
    else
        m->thresholdMs = ms;
}

std::optional<qint64> WaylandIdle::idleMs()
{
    if (!present())
        return std::nullopt;
    m->readEvents(); // what arrived since the event loop last looked; no waiting
    // Checked after the read, so a break found just now gives nullopt and not a stale idle time.
    if (m->broken())
        return std::nullopt;
    return m->idleSinceMonotonic ? monotonicClockMs() - *m->idleSinceMonotonic : 0;
}

std::optional<qint64> WaylandIdle::backMs()
{
    if (!present() || m->broken())
        return std::nullopt;
    m->readEvents();
    // Grows with each call until the next idle event or request clears it: input back at 210000
    // and asked at 212500 gives 2500.
    if (m->backAtMonotonic)
        return monotonicClockMs() - *m->backAtMonotonic;
    return std::nullopt;
}

#else

// Empty, but complete, so that m can be created and deleted in a build without Wayland support.
struct WaylandIdle::Connection
{};

WaylandIdle::WaylandIdle(QObject *)
    : m(std::make_unique<Connection>())
{
}

WaylandIdle::~WaylandIdle() = default;

bool WaylandIdle::present() const
{
    return false;
}

QString WaylandIdle::protocol() const
{
    return {};
}

void WaylandIdle::setThreshold(qint64) {}

std::optional<qint64> WaylandIdle::idleMs()
{
    // The same answer as for a missing compositor, so callers need no case of their own for this
    // build.
    return std::nullopt;
}

std::optional<qint64> WaylandIdle::backMs()
{
    return std::nullopt;
}

#endif

} // namespace pausaro::desktop
