// SPDX-License-Identifier: GPL-3.0-or-later
#include "busservice.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>

namespace pausaro::control {

// Offers the reminder on the session bus: each incoming call goes to a function in m_hooks, and
// breakChanged becomes one of two signals. registerOnSessionBus must succeed before callers can
// reach the object; it sets m_registered, so the destructor withdraws only what was really
// registered.
BusService::BusService(Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
{
}

BusService::~BusService()
{
    if (!m_registered)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(BusObjectPath);
    bus.unregisterService(BusServiceName);
}

bool BusService::registerOnSessionBus()
{
    // Asking for the session bus without one in the environment would make libdbus warn; there is
    // nothing to offer then.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The object is exported before the name is taken, so whoever finds the name finds the object
    // behind it.
    if (!bus.registerObject(BusObjectPath, this,
                            QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportScriptableSignals))
        return false;
    if (!bus.registerService(BusServiceName)) {
        bus.unregisterObject(BusObjectPath);
        return false;
    }
    m_registered = true;
    return true;
}

void BusService::breakChanged(bool on, int minutes)
{
    if (on)
        emit BreakStarted(minutes);
    else
        emit BreakEnded();
}

// Qt sends the return value first and then the three reference parameters as the output of one
// D-Bus reply.
int BusService::Status(bool &breakOn, bool &suspended, int &suspendedMinutesLeft)
{
    const Report r = m_hooks.report();
    breakOn = r.status.breakOn;
    suspended = r.status.suspended;
    suspendedMinutesLeft = r.status.suspendedMinutesLeft;
    return r.status.minutesToBreak;
}

bool BusService::RestartTimer()
{
    return m_hooks.restartTimer();
}

bool BusService::Suspend(int minutes)
{
    // 0 becomes nullopt; 15 is passed as 15.
    return m_hooks.suspend(minutes == 0 ? std::nullopt : std::optional<int>(minutes)) == SuspendResult::Suspended;
}

void BusService::Show()
{
    m_hooks.show();
}

} // namespace pausaro::control
