// SPDX-License-Identifier: GPL-3.0-or-later
#include "inhibit.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace pausaro::desktop {

namespace {

// Takes a cookie from the screen saver service over the session bus and later hands it back to end
// the hold. m_held tells whether m_cookie is valid: hold() sets both from the reply, and a second
// hold() returns early. release() spends the cookie once, and the destructor calls it.
const QString Service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString Path = QStringLiteral("/org/freedesktop/ScreenSaver");
constexpr int TimeoutMs = 1000;

} // namespace

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    release();
}

bool ScreenSaverInhibitor::hold(const QString &application, const QString &reason)
{
    if (m_held)
        return true;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(Service))
        return false;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Inhibit"));
    call << application << reason;
    const QDBusMessage reply = bus.call(call, QDBus::Block, TimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    bool ok = false;
    // A first argument that is no number leaves ok false, and the hold counts as refused.
    m_cookie = reply.arguments().constFirst().toUInt(&ok);
    m_held = ok;
    return m_held;
}

void ScreenSaverInhibitor::release()
{
    if (!m_held)
        return;
    // Cleared before the bus is tried, so a failed UnInhibit is not sent again by the destructor.
    m_held = false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("UnInhibit"));
    call << m_cookie;
    bus.call(call, QDBus::Block, TimeoutMs);
}

} // namespace pausaro::desktop
