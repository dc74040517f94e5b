// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder's commands on the session bus, for desktop shortcuts and scripts: service
// "org.pausaro.Psaro", object "/org/pausaro/Psaro", interface "org.pausaro.Psaro".
//
//   gdbus call --session -d org.pausaro.Psaro -o /org/pausaro/Psaro -m org.pausaro.Psaro.Suspend 15
//
// The service only answers calls and sends its two signals when a break begins and ends: it watches
// nothing and adds no timer. Without a session bus it is not registered, quietly.

#include "commands.h"

#include <QObject>
#include <functional>

namespace pausaro::control {

inline const QString BusServiceName = QStringLiteral("org.pausaro.Psaro");
inline const QString BusObjectPath = QStringLiteral("/org/pausaro/Psaro");

class BusService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.pausaro.Psaro")
public:
    // What the calls do; the composition root fills them in with the same steps as the menu.
    struct Hooks
    {
        std::function<Report()> report;
        std::function<bool()> restartTimer;
        std::function<SuspendResult(std::optional<int>)> suspend;
        std::function<void()> show;
    };

    explicit BusService(Hooks hooks, QObject *parent = nullptr);
    ~BusService() override;

    // Takes the service name and exports the object; false when there is no session bus or another
    // copy holds the name (nothing is left registered then).
    bool registerOnSessionBus();
    bool isRegistered() const { return m_registered; }

    // A break began (with its minutes) or ended: sends the signal.
    void breakChanged(bool on, int minutes);

public slots:
    // The minutes to the next break; whether a break is on and whether counting is suspended.
    Q_SCRIPTABLE int Status(bool &breakOn, bool &suspended, int &suspendedMinutesLeft);
    // "Restart Timer"; false when the button is not available (the break's first seconds).
    Q_SCRIPTABLE bool RestartTimer();
    // "Suspend" for the minutes (0: the settings dialog's); false when refused.
    Q_SCRIPTABLE bool Suspend(int minutes);
    // Brings the main window to the front.
    Q_SCRIPTABLE void Show();

signals:
    Q_SCRIPTABLE void BreakStarted(int minutes);
    Q_SCRIPTABLE void BreakEnded();

private:
    Hooks m_hooks;
    bool m_registered = false;
};

} // namespace pausaro::control
