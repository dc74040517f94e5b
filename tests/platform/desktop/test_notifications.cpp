// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop notifications on a session bus of the test's own: what reaches the notification service,
// and that without one nothing is said and nothing waits.

#include "platform/desktop/notifications.h"

#include "tests/support/notificationstandin.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QRegularExpression>
#include <QTest>

using namespace pausaro;

class TestNotifications : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void reachesTheService();
    void quietWithoutAService();

private:
    test::PrivateBus m_bus;
};

void TestNotifications::initTestCase()
{
    test::resetHome();
    if (!m_bus.start())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(QDBusConnection::sessionBus().isConnected());
}

void TestNotifications::reachesTheService()
{
    test::NotificationStandIn service;
    QVERIFY(service.registerOn(m_bus.address));
    desktop::Notifications notes(QStringLiteral("Pausaro"), QStringLiteral("org.pausaro.Psaro"));
    notes.notify(QStringLiteral("Pausaro"), QStringLiteral("A 5 minute break in one minute"));
    QTRY_COMPARE(service.calls.size(), 1);
    const auto &first = service.calls[0];
    QCOMPARE(first.appName, QStringLiteral("Pausaro"));
    QCOMPARE(first.replacesId, 0u);
    QCOMPARE(first.icon, QStringLiteral("org.pausaro.Psaro"));
    QCOMPARE(first.summary, QStringLiteral("Pausaro"));
    QCOMPARE(first.body, QStringLiteral("A 5 minute break in one minute"));
    QCOMPARE(first.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("org.pausaro.Psaro"));
    QCOMPARE(first.timeout, -1);

    // Once the service's id is back, the next one takes the place of the first on screen.
    QTest::qWait(100);
    notes.notify(QStringLiteral("Pausaro"), QStringLiteral("Take a 5 minute break"));
    QTRY_COMPARE(service.calls.size(), 2);
    QCOMPARE(service.calls[1].replacesId, 101u);
    QCOMPARE(service.calls[1].body, QStringLiteral("Take a 5 minute break"));
}

void TestNotifications::quietWithoutAService()
{
    QTRY_VERIFY(!QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.freedesktop.Notifications")));
    // Any warning (Qt's or ours) fails the test.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    desktop::Notifications notes(QStringLiteral("Pausaro"), QStringLiteral("org.pausaro.Psaro"));
    for (int i = 0; i < 3; ++i)
        notes.notify(QStringLiteral("Pausaro"), QStringLiteral("Take a 5 minute break"));
    // The refusals come back and are dropped; a service that appears later gets a new notification.
    QTest::qWait(200);
    test::NotificationStandIn service;
    QVERIFY(service.registerOn(m_bus.address));
    notes.notify(QStringLiteral("Pausaro"), QStringLiteral("Take a 5 minute break"));
    QTRY_COMPARE(service.calls.size(), 1);
    QCOMPARE(service.calls[0].replacesId, 0u);
}

QTEST_GUILESS_MAIN(TestNotifications)
#include "test_notifications.moc"
