// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Desktop notifications through org.freedesktop.Notifications on the session bus.
//
//   desktop::Notifications notes(QStringLiteral("Pausaro"), QStringLiteral("org.pausaro.Psaro"));
//   notes.notify(QStringLiteral("Pausaro"), QStringLiteral("Take a 5 minute break"));
//
// Every call is asynchronous and its failure is dropped: without a session bus or a notification
// service nothing is shown, nothing is said and nothing waits.

#include <QObject>
#include <QString>

namespace pausaro::desktop {

class Notifications : public QObject
{
    Q_OBJECT
public:
    // appName and desktopEntry name the program to the service (the entry also gives the icon).
    Notifications(QString appName, QString desktopEntry, QObject *parent = nullptr);

    // Shows summary and body, in place of this program's previous notification while that is up.
    void notify(const QString &summary, const QString &body);

private:
    QString m_appName;
    QString m_desktopEntry;
    uint m_lastId = 0; // the service's id of the previous notification, 0 for none
};

} // namespace pausaro::desktop
