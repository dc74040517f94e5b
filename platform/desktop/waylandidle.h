// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Idle input as the Wayland compositor tells it, over a Wayland connection of this program's own
// (its windows may run on XWayland, whose X server sees only the input of X clients). The
// compositor's idle-notify protocol is used: ext-idle-notify-v1 where offered, else
// org_kde_kwin_idle (older sway, Plasma). Both tell "no input for the timeout" and "input again";
// the events are read when the socket has them (a socket notifier) and when asked, never polled.
//
//   desktop::WaylandIdle idle(owner);   // WAYLAND_DISPLAY's compositor
//   if (idle.present()) { idle.setThreshold(60000); ... idle.idleMs() ... }

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class QObject;

namespace pausaro::desktop {

class WaylandIdle
{
public:
    // Connects to the compositor WAYLAND_DISPLAY names; not present when there is none, when this
    // build has no Wayland support, or when the compositor offers neither protocol (or no seat).
    // The socket notifier is a child of `owner`.
    explicit WaylandIdle(QObject *owner);
    ~WaylandIdle();
    WaylandIdle(const WaylandIdle &) = delete;
    WaylandIdle &operator=(const WaylandIdle &) = delete;

    bool present() const;
    // "ext-idle-notify-v1" or "org_kde_kwin_idle", empty when not present.
    QString protocol() const;

    // Asks to be told once no input came for `ms` (a new request: what the previous one saw is
    // dropped, as its idle time no longer applies).
    void setThreshold(qint64 ms);

    // Milliseconds since the last input while it is past the threshold (counted from the moment the
    // threshold passed, less the threshold), 0 while the user is there; nullopt when not present or
    // the connection broke.
    std::optional<qint64> idleMs();
    // Milliseconds since input came back after the threshold had passed, nullopt when it did not
    // since the threshold last passed.
    std::optional<qint64> backMs();

private:
    struct Connection;
    std::unique_ptr<Connection> m;
};

} // namespace pausaro::desktop
