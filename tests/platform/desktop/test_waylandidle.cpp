// SPDX-License-Identifier: GPL-3.0-or-later
// Time away read from a Wayland compositor of the test's own: sway headless (org_kde_kwin_idle, with
// typing through a virtual keyboard to end the idle time), a stand-in compositor in this process that
// offers ext-idle-notify-v1, and weston headless, which offers neither, so the session bus is asked
// as before. Without sway, weston or wtype the case skips.

#include "platform/clock/clock.h"
#include "platform/desktop/away.h"
#include "platform/desktop/waylandidle.h"
#include "tests/support/compositor.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <unistd.h>

#ifdef PAUSARO_TEST_EXT_IDLE_SERVER
#include "ext-idle-notify-v1-server-protocol.h"
#include <wayland-server.h>
#endif

using namespace pausaro;
using Source = desktop::DesktopAway::InputSource;

namespace {

#ifdef PAUSARO_TEST_EXT_IDLE_SERVER
// A compositor with a seat and ext-idle-notify-v1 and nothing else, run on a thread of its own
// (the source's first round trip waits for it); the test tells it when to send idled and resumed.
class StandIn
{
public:
    explicit StandIn(const QString &runtimeDir)
    {
        m_display = wl_display_create();
        m_socket = QStringLiteral("pausaro-standin-%1").arg(::getpid());
        const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
        m_ok = wl_display_add_socket(m_display, m_socket.toLatin1().constData()) == 0;
        qputenv("XDG_RUNTIME_DIR", previous);
        m_socket = QDir(runtimeDir).filePath(m_socket);
        wl_global_create(m_display, &wl_seat_interface, 1, this, bindSeat);
        wl_global_create(m_display, &ext_idle_notifier_v1_interface, 1, this, bindNotifier);
        m_thread = std::thread([this] { run(); });
    }
    ~StandIn()
    {
        m_running = false;
        m_thread.join();
        wl_display_destroy_clients(m_display);
        wl_display_destroy(m_display);
    }
    bool ok() const { return m_ok; }
    QString socket() const { return m_socket; }
    // What the last request asked for, 0 before one.
    uint32_t timeout() const { return m_timeout; }
    void sendIdled() { m_send = 1; }
    void sendResumed() { m_send = 2; }

private:
    void run()
    {
        wl_event_loop *loop = wl_display_get_event_loop(m_display);
        while (m_running) {
            wl_event_loop_dispatch(loop, 20);
            if (const int send = m_send.exchange(0); send && m_notification) {
                if (send == 1)
                    ext_idle_notification_v1_send_idled(m_notification);
                else
                    ext_idle_notification_v1_send_resumed(m_notification);
            }
            wl_display_flush_clients(m_display);
        }
    }
    static void destroy(wl_client *, wl_resource *resource) { wl_resource_destroy(resource); }
    static void bindSeat(wl_client *client, void *, uint32_t version, uint32_t id)
    {
        // The source never asks the seat for devices.
        wl_resource_create(client, &wl_seat_interface, int(version), id);
    }
    static void bindNotifier(wl_client *client, void *data, uint32_t version, uint32_t id)
    {
        static const struct ext_idle_notifier_v1_interface notifier
        {
            destroy, getNotification
        };
        wl_resource *resource = wl_resource_create(client, &ext_idle_notifier_v1_interface, int(version), id);
        wl_resource_set_implementation(resource, &notifier, data, nullptr);
    }
    static void getNotification(wl_client *client, wl_resource *notifier, uint32_t id, uint32_t timeout, wl_resource *)
    {
        static const struct ext_idle_notification_v1_interface notification
        {
            destroy
        };
        auto *self = static_cast<StandIn *>(wl_resource_get_user_data(notifier));
        wl_resource *resource = wl_resource_create(client, &ext_idle_notification_v1_interface, 1, id);
        wl_resource_set_implementation(resource, &notification, self, [](wl_resource *r) {
            auto *s = static_cast<StandIn *>(wl_resource_get_user_data(r));
            if (s->m_notification == r)
                s->m_notification = nullptr;
        });
        self->m_notification = resource;
        self->m_timeout = timeout;
    }

    wl_display *m_display = nullptr;
    wl_resource *m_notification = nullptr;
    QString m_socket;
    bool m_ok = false;
    std::atomic<bool> m_running{true};
    std::atomic<int> m_send{0};
    std::atomic<uint32_t> m_timeout{0};
    std::thread m_thread;
};
#endif

} // namespace

class TestWaylandIdle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void swayTellsIdleAndTheTypingThatEndsIt();
    void extIdleNotifyIsPreferredAndFollowed();
    void westonWithoutTheProtocolsLeavesTheSessionBus();

private:
    // The first answer that tells the absence ended (told once, so not for QTRY, which asks again).
    std::optional<desktop::Absence> awaitBack(desktop::DesktopAway &away)
    {
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            const auto absence = away.absence(m_clock.now());
            if (!absence || absence->back)
                return absence;
            QTest::qWait(20);
        }
        return away.absence(m_clock.now());
    }

    SystemClock m_clock;
    QProcess m_bus;
};

void TestWaylandIdle::initTestCase()
{
    // A session bus of the test's own, so the fallback is seen to reach it; without dbus-daemon the
    // fallback case checks only that Wayland is not used.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (m_bus.waitForStarted(10000) && m_bus.waitForReadyRead(10000))
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Under Wayland the X server is never asked; without DISPLAY the case does not depend on that.
    qunsetenv("DISPLAY");
}

void TestWaylandIdle::cleanupTestCase()
{
    m_bus.kill();
    m_bus.waitForFinished(5000);
}

void TestWaylandIdle::init()
{
    qunsetenv("WAYLAND_DISPLAY");
}

void TestWaylandIdle::swayTellsIdleAndTheTypingThatEndsIt()
{
    if (QStandardPaths::findExecutable(QStringLiteral("wtype")).isEmpty())
        QSKIP("wtype is not installed");
    test::Compositor sway;
    const QString socket = sway.startSway();
    if (socket.isEmpty())
        QSKIP(qPrintable(sway.skip()));
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(socket));

    desktop::DesktopAway away(m_clock);
    QCOMPARE(away.inputSource(), Source::Wayland);
    {
        QObject owner;
        QCOMPARE(desktop::WaylandIdle(&owner).protocol(), QStringLiteral("org_kde_kwin_idle"));
    }
    away.setIdleThreshold(2500);
    QVERIFY(!away.absence(m_clock.now()));

    // No input: away from the moment the last input (here the request) was the threshold ago.
    const QDateTime asked = m_clock.now();
    QTRY_VERIFY_WITH_TIMEOUT(away.absence(m_clock.now()).has_value(), 8000);
    const auto gone = away.absence(m_clock.now());
    QVERIFY(gone && !gone->back);
    QVERIFY2(qAbs(gone->since.msecsTo(asked)) < 400, qPrintable(gone->since.toString(Qt::ISODateWithMs)));

    // A key typed on a virtual keyboard is input on the seat: the resumed event is read when it comes,
    // so the moment the user came back is the typing's, not the later call's.
    const QDateTime typed = m_clock.now();
    QCOMPARE(QProcess::execute(QStringLiteral("wtype"), {QStringLiteral("a")}), 0);
    QTest::qWait(1000);
    const auto back = away.absence(m_clock.now());
    QVERIFY(back && back->back);
    QCOMPARE(back->since, gone->since);
    QVERIFY2(qAbs(back->back->msecsTo(typed)) < 400, qPrintable(back->back->toString(Qt::ISODateWithMs)));
    QVERIFY(!away.absence(m_clock.now()));

    // And away again after the next threshold without input.
    QTRY_VERIFY_WITH_TIMEOUT(away.absence(m_clock.now()).has_value(), 8000);
}

void TestWaylandIdle::extIdleNotifyIsPreferredAndFollowed()
{
#ifndef PAUSARO_TEST_EXT_IDLE_SERVER
    QSKIP("built without libwayland-server or ext-idle-notify-v1");
#else
    QTemporaryDir runtime(QStringLiteral("/tmp/pausaro-wl-XXXXXX"));
    StandIn standIn(runtime.path());
    QVERIFY(standIn.ok());
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(standIn.socket()));

    desktop::DesktopAway away(m_clock);
    QCOMPARE(away.inputSource(), Source::Wayland);
    away.setIdleThreshold(90000);
    QTRY_COMPARE(standIn.timeout(), 90000u);
    QVERIFY(!away.absence(m_clock.now()));

    standIn.sendIdled();
    QTest::qWait(300);
    const auto gone = away.absence(m_clock.now());
    QVERIFY(gone && !gone->back);
    // Idled comes once the threshold has passed without input: the user left that long before.
    QVERIFY2(qAbs(gone->since.msecsTo(m_clock.now().addMSecs(-90000))) < 1000,
             qPrintable(gone->since.toString(Qt::ISODateWithMs)));

    const QDateTime resumed = m_clock.now();
    standIn.sendResumed();
    const auto back = awaitBack(away);
    QVERIFY(back && back->back);
    QCOMPARE(back->since, gone->since);
    QVERIFY(*back->back >= resumed);
    QVERIFY(!away.absence(m_clock.now()));

    {
        QObject owner;
        QCOMPARE(desktop::WaylandIdle(&owner).protocol(), QStringLiteral("ext-idle-notify-v1"));
    }
#endif
}

void TestWaylandIdle::westonWithoutTheProtocolsLeavesTheSessionBus()
{
    test::Compositor weston;
    const QString socket = weston.start(QStringLiteral("weston"),
                                        {QStringLiteral("--backend=headless-backend.so"),
                                         QStringLiteral("--socket=wayland-pausaro"), QStringLiteral("--no-config"),
                                         QStringLiteral("--idle-time=0")},
                                        {});
    if (socket.isEmpty())
        QSKIP(qPrintable(weston.skip()));
    qputenv("WAYLAND_DISPLAY", QFile::encodeName(socket));

    QObject owner;
    QVERIFY(!desktop::WaylandIdle(&owner).present());
    desktop::DesktopAway away(m_clock);
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QCOMPARE(away.inputSource(), Source::None);
    else
        QCOMPARE(away.inputSource(), Source::SessionBus);
}

QTEST_GUILESS_MAIN(TestWaylandIdle)
#include "test_waylandidle.moc"
