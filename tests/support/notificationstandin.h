// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A session bus of the test's own and a stand-in for the desktop's notification service on it,
// which records every Notify call and answers with a fresh id.
//
//   test::PrivateBus bus;                    // before the first use of the session bus
//   if (!bus.start()) QSKIP("dbus-daemon is not installed");
//   test::NotificationStandIn service;
//   QVERIFY(service.registerOn(bus.address));

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QVariantMap>

namespace pausaro::test {

class PrivateBus
{
public:
    // Starts the daemon and makes it the session bus of this process and of those it starts. It
    // starts no service by itself: a notification daemon installed on the machine stays out.
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_DIRS"), QStringLiteral("/nonexistent"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("/nonexistent"));
        m_daemon.setProcessEnvironment(env);
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(10000))
            return false;
        for (int i = 0; i < 100 && !m_daemon.canReadLine(); ++i)
            m_daemon.waitForReadyRead(100);
        address = QString::fromUtf8(m_daemon.readLine()).trimmed();
        if (address.isEmpty())
            return false;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
        return true;
    }
    ~PrivateBus()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    QString address;

private:
    QProcess m_daemon;
};

class NotificationStandIn : public QDBusVirtualObject
{
public:
    struct Call
    {
        QString appName;
        uint replacesId = 0;
        QString icon;
        QString summary;
        QString body;
        QVariantMap hints;
        int timeout = 0;
    };

    // Takes the service's name on a connection of its own to the bus at address.
    bool registerOn(const QString &address)
    {
        QDBusConnection c = QDBusConnection::connectToBus(address, QStringLiteral("notification-stand-in"));
        return c.isConnected() && c.registerService(QStringLiteral("org.freedesktop.Notifications"))
            && c.registerVirtualObject(QStringLiteral("/org/freedesktop/Notifications"), this);
    }
    ~NotificationStandIn() override { QDBusConnection::disconnectFromBus(QStringLiteral("notification-stand-in")); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.member() != QLatin1String("Notify") || message.arguments().size() != 8)
            return false;
        const QList<QVariant> a = message.arguments();
        calls.append(Call{a[0].toString(), a[1].toUInt(), a[2].toString(), a[3].toString(), a[4].toString(),
                          qdbus_cast<QVariantMap>(a[6]), a[7].toInt()});
        connection.send(message.createReply(QVariant::fromValue(uint(100 + calls.size()))));
        return true;
    }
    QString introspect(const QString &) const override { return {}; }

    QList<Call> calls;
};

} // namespace pausaro::test
