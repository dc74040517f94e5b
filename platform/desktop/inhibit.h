// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds off the desktop's own screen saver and screen locking while a program shows something of
// its own: org.freedesktop.ScreenSaver Inhibit / UnInhibit on the session bus.
//
//   desktop::ScreenSaverInhibitor inhibitor;
//   inhibitor.hold(QStringLiteral("psaroscr"), QStringLiteral("Showing the exercise screen saver"));
//   ...
//   inhibitor.release();          // also done by the destructor
//
// Without a session bus or a desktop that offers the service, both are quiet no-ops: every error is
// ignored, and no call waits longer than a short timeout.

#include <QString>

namespace pausaro::desktop {

class ScreenSaverInhibitor
{
public:
    ScreenSaverInhibitor() = default;
    ~ScreenSaverInhibitor();
    ScreenSaverInhibitor(const ScreenSaverInhibitor &) = delete;
    ScreenSaverInhibitor &operator=(const ScreenSaverInhibitor &) = delete;

    // True when the desktop accepted the request.
    bool hold(const QString &application, const QString &reason);
    void release();
    bool isHeld() const { return m_held; }

private:
    quint32 m_cookie = 0;
    bool m_held = false;
};

} // namespace pausaro::desktop
