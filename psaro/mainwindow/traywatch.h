// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells when a notification area may have appeared, so a tray icon can be added to a tray that
// started after the program (the usual race when both start with the session).
//
//   auto *watch = new TrayWatch(this);
//   connect(watch, &TrayWatch::trayMayHaveAppeared, this, &MyWindow::addTrayIcon);
//
// On X11 a new tray announces itself with a MANAGER client message on the root window when it
// takes the _NET_SYSTEM_TRAY_S<screen> selection; the watch reads the X events the program
// receives anyway, so it never wakes the program by itself. Elsewhere it never signals.

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace pausaro::mainwindow {

class TrayWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Installs itself as a filter of the application's native events; removed when destroyed.
    explicit TrayWatch(QObject *parent = nullptr);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // A selection manager announced itself; ask QSystemTrayIcon whether a tray is there now.
    void trayMayHaveAppeared();

private:
    quint32 m_managerAtom = 0;
};

} // namespace pausaro::mainwindow
