// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon on a StatusNotifierItem host, under Xvfb on a session bus of the test's own: a
// stand-in watcher and host (sni_host.py) registers the item, clicks it, reads and uses its menu
// and its tool tip, and starts after the window, stops and starts again; beside it an XEmbed tray.

#include "psaro/core/breakcycle.h"
#include "psaro/core/reminder.h"
#include "psaro/mainwindow/dbusmenu.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/mainwindow/statusnotifier.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"
#include "tests/support/x11probe.h"

#include <QApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <unistd.h>

using namespace pausaro;
using mainwindow::frmPausaro;

namespace {

// The stand-in tray, asked one line at a time. While it waits for an answer the test's events
// run, so the item can answer the calls the host makes meanwhile.
class Host
{
public:
    ~Host() { stop(); }

    bool start()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(PAUSARO_SNI_HOST)});
        return m_process.waitForStarted(5000) && answer() == QJsonValue(QStringLiteral("ready"));
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    QJsonValue ask(const QString &command)
    {
        m_process.write(command.toUtf8() + '\n');
        return answer();
    }

    QJsonValue answer()
    {
        for (int waited = 0; !m_process.canReadLine() && waited < 10000; waited += 10) {
            if (m_process.state() == QProcess::NotRunning)
                return {};
            QTest::qWait(10);
        }
        const QByteArray line = m_process.readLine();
        return QJsonDocument::fromJson("[" + line + "]").array().at(0);
    }

    QJsonArray items() { return ask(QStringLiteral("items")).toArray(); }
    QJsonObject props() { return ask(QStringLiteral("props")).toObject(); }
    QJsonArray menu()
    {
        const QJsonValue v = ask(QStringLiteral("layout"));
        if (!v.isArray())
            qWarning() << "layout:" << v;
        return v.toArray();
    }

    // The menu item with that label (mnemonic marks left out), or an empty object.
    QJsonObject item(const QString &label)
    {
        for (const QJsonValue &v : menu()) {
            if (v[QLatin1String("label")].toString().remove(QLatin1Char('_')) == label)
                return v.toObject();
        }
        return {};
    }

    void click(const QString &label)
    {
        const QJsonObject i = item(label);
        QVERIFY2(!i.isEmpty(), qPrintable(label));
        QCOMPARE(ask(QStringLiteral("event %1").arg(i[QLatin1String("id")].toInt())), QJsonValue(QStringLiteral("ok")));
    }

private:
    QProcess m_process;
};

// The main window with its reminder and break cycle, over a fake store and an administrator file.
struct MainWindowRun
{
    explicit MainWindowRun(const QByteArray &admin = {})
    {
        store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.set(QStringLiteral("Timer"), QStringLiteral("30"));
        store.set(QStringLiteral("PauseTime"), QStringLiteral("20"));
        if (!admin.isEmpty())
            test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), admin);
        window.load();
    }
    ~MainWindowRun() { window.endSession(); }
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    core::Reminder reminder{store, clock, dir.path()};
    core::BreakCycle cycle{reminder};
    frmPausaro window{reminder, cycle, messages};
};

} // namespace

class TestStatusNotifier : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuLabels_data();
    void menuLabels();
    void watcherAfterTheWindowAndAgain();
    void menuUnderTheFileMenusRules_data();
    void menuUnderTheFileMenusRules();
    void menuItemsDoWhatTheFileMenuDoes();
    void toolTipSaysTheMinutes();
    void dockedIconGivesWayToTheItem();

private:
    QProcess m_wm;
};

void TestStatusNotifier::initTestCase()
{
    test::resetHome();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs dbus-run-session for a session bus of its own");
    Host probe;
    if (!probe.start())
        QSKIP("needs /usr/bin/python3 with GObject introspection (python3-gi) for the stand-in tray");
    // Hiding to the tray and coming back are window-manager requests.
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs openbox and xprop");
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_wm.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(test::windowManagerRunning(), 10000);
    QVERIFY(test::windowManagerReady());
}

void TestStatusNotifier::cleanupTestCase()
{
    if (m_wm.state() != QProcess::NotRunning) {
        m_wm.terminate();
        if (!m_wm.waitForFinished(3000))
            m_wm.kill();
    }
}

void TestStatusNotifier::menuLabels_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::newRow("mnemonic first") << QStringLiteral("&Restart Timer") << QStringLiteral("_Restart Timer");
    QTest::newRow("mnemonic inside") << QStringLiteral("E&xit") << QStringLiteral("E_xit");
    QTest::newRow("doubled ampersand") << QStringLiteral("Stop && go") << QStringLiteral("Stop & go");
    QTest::newRow("underscore kept literal") << QStringLiteral("a_b &c") << QStringLiteral("a__b _c");
    QTest::newRow("trailing ampersand dropped") << QStringLiteral("end&") << QStringLiteral("end");
}

void TestStatusNotifier::menuLabels()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QCOMPARE(mainwindow::dbusMenuLabel(text), label);
}

void TestStatusNotifier::watcherAfterTheWindowAndAgain()
{
    MainWindowRun run;
    frmPausaro &window = run.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window, 15000));
    mainwindow::StatusNotifier *item = window.statusNotifier();
    QVERIFY(item && item->isActive());
    QVERIFY(!item->isShown());

    // The panel starts after the program: it gets the item, with its icon and its menu.
    Host host;
    QVERIFY(host.start());
    QTRY_COMPARE_WITH_TIMEOUT(host.items().size(), 1, 10000);
    QVERIFY(host.items().at(0).toString().startsWith(item->serviceName() + QLatin1Char('/')));
    QVERIFY(item->isShown());
    const QJsonObject props = host.props();
    QCOMPARE(props[QLatin1String("Title")].toString(), QStringLiteral("Pausaro"));
    QCOMPARE(props[QLatin1String("Status")].toString(), QStringLiteral("Active"));
    QCOMPARE(props[QLatin1String("ItemIsMenu")].toBool(), false);
    QCOMPARE(props[QLatin1String("Menu")].toString(), QStringLiteral("/MenuBar"));
    const QJsonArray pixmaps = props[QLatin1String("IconPixmap")].toArray();
    QVERIFY(!pixmaps.isEmpty());
    for (const QJsonValue &p : pixmaps)
        QCOMPARE(p[2].toInt(), p[0].toInt() * p[1].toInt() * 4);

    // Hidden to the item's tray; a middle click does nothing, a click brings the window back.
    window.hideMe();
    QTRY_VERIFY(!window.isVisible());
    QCOMPARE(host.ask(QStringLiteral("secondary")), QJsonValue(QStringLiteral("ok")));
    QTest::qWait(200);
    QVERIFY(!window.isVisible());
    QCOMPARE(host.ask(QStringLiteral("activate")), QJsonValue(QStringLiteral("ok")));
    QTRY_VERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());

    // The panel goes away: no tray left, so minimising keeps the window in the task bar.
    host.stop();
    QTRY_VERIFY(!item->isShown());
    window.showMinimized();
    QTest::qWait(200);
    QVERIFY(window.isVisible());
    window.showNormal();

    // It comes back and gets the item again.
    Host again;
    QVERIFY(again.start());
    QTRY_COMPARE_WITH_TIMEOUT(again.items().size(), 1, 10000);
    QVERIFY(item->isShown());
    QVERIFY(!again.menu().isEmpty());

    // At the end the item leaves the tray.
    window.endSession();
    QVERIFY(!window.statusNotifier());
    QTRY_COMPARE(again.items().size(), 0);
}

void TestStatusNotifier::menuUnderTheFileMenusRules_data()
{
    QTest::addColumn<QByteArray>("admin");
    QTest::addColumn<bool>("exitEnabled");
    QTest::addColumn<bool>("statisticsVisible");
    QTest::newRow("no administrator file") << QByteArray() << true << true;
    QTest::newRow("CanExit=No") << QByteArray("CanExit=No\r\n") << false << true;
    QTest::newRow("Record=No") << QByteArray("Record=No\r\n") << true << false;
}

void TestStatusNotifier::menuUnderTheFileMenusRules()
{
    QFETCH(QByteArray, admin);
    QFETCH(bool, exitEnabled);
    QFETCH(bool, statisticsVisible);
    Host host;
    QVERIFY(host.start());
    MainWindowRun run(admin);
    frmPausaro &window = run.window;
    QTRY_COMPARE_WITH_TIMEOUT(host.items().size(), 1, 10000);
    // A docked icon beside the item would be a second one.
    QVERIFY(!window.trayIcon());

    QStringList labels;
    for (const QJsonValue &v : host.menu()) {
        if (v[QLatin1String("depth")].toInt() == 1)
            labels << (v[QLatin1String("type")] == QLatin1String("separator") ? QStringLiteral("-")
                                                                              : v[QLatin1String("label")].toString());
    }
    QCOMPARE(labels,
             (QStringList{QStringLiteral("_Show Pausaro"), QStringLiteral("_Restart Timer"), QStringLiteral("S_uspend"),
                          QStringLiteral("-"), QStringLiteral("_Change Settings"), QStringLiteral("Breaks statistics"),
                          QStringLiteral("-"), QStringLiteral("E_xit")}));
    QCOMPARE(host.item(QStringLiteral("Exit"))[QLatin1String("enabled")].toBool(), exitEnabled);
    QCOMPARE(host.item(QStringLiteral("Breaks statistics"))[QLatin1String("visible")].toBool(), statisticsVisible);

    // A locked item does nothing when a host sends its click anyway.
    QSignalSpy statistics(&window, &frmPausaro::statisticsRequested);
    run.messages.answers = {desktop::MessageAnswer::No};
    host.click(QStringLiteral("Breaks statistics"));
    host.click(QStringLiteral("Exit"));
    QTest::qWait(100);
    QTRY_COMPARE(statistics.size(), statisticsVisible ? 1 : 0);
    QTRY_COMPARE(run.messages.shown.size(), exitEnabled ? 1 : 0);
    if (exitEnabled)
        QCOMPARE(run.messages.shown.at(0).text, QStringLiteral("Do you want to exit Pausaro?"));
    QVERIFY(window.isVisible());

    if (!exitEnabled) {
        // The exit code unlocks Exit, in the tray's menu too.
        run.messages.answers = {desktop::MessageAnswer::No};
        window.cmdReset->setFocus();
        QTest::keyClicks(window.cmdReset, window.exitCode());
        QTRY_VERIFY(host.item(QStringLiteral("Exit"))[QLatin1String("enabled")].toBool());
    }
}

void TestStatusNotifier::menuItemsDoWhatTheFileMenuDoes()
{
    Host host;
    QVERIFY(host.start());
    MainWindowRun run;
    frmPausaro &window = run.window;
    QTRY_COMPARE_WITH_TIMEOUT(host.items().size(), 1, 10000);

    // Restart Timer starts the count again.
    for (int i = 0; i < 5; ++i)
        run.cycle.minuteTick();
    QCOMPARE(run.cycle.MinutesSinceBreak, 5);
    host.click(QStringLiteral("Restart Timer"));
    QTRY_COMPARE(run.cycle.MinutesSinceBreak, 0);

    // Suspend, and the item reads "Restart" while suspended, as the menu bar's command does.
    host.ask(QStringLiteral("signals"));
    host.click(QStringLiteral("Suspend"));
    QTRY_VERIFY(run.cycle.suspended());
    QTRY_VERIFY(!host.item(QStringLiteral("Restart")).isEmpty());
    QVERIFY(host.ask(QStringLiteral("signals")).toArray().contains(QStringLiteral("NewToolTip")));
    host.click(QStringLiteral("Restart"));
    QTRY_VERIFY(!run.cycle.suspended());

    QSignalSpy settings(&window, &frmPausaro::settingsRequested);
    host.click(QStringLiteral("Change Settings"));
    QTRY_COMPARE(settings.size(), 1);

    // "Show Pausaro" brings the hidden window back, as a click on the icon does.
    window.hideMe();
    QTRY_VERIFY(!window.isVisible());
    // The window manager is done with the minimising before the window is asked back.
    QTest::qWait(200);
    host.click(QStringLiteral("Show Pausaro"));
    QTRY_VERIFY(window.isVisible());
}

void TestStatusNotifier::toolTipSaysTheMinutes()
{
    Host host;
    QVERIFY(host.start());
    MainWindowRun run;
    frmPausaro &window = run.window;
    QTRY_COMPARE_WITH_TIMEOUT(host.items().size(), 1, 10000);
    auto tip = [&host] { return host.props()[QLatin1String("ToolTip")].toObject(); };
    QCOMPARE(tip()[QLatin1String("title")].toString(), QStringLiteral("Pausaro"));
    QCOMPARE(tip()[QLatin1String("body")].toString(), QStringLiteral("Next break in 30 minutes"));

    // The minute tick the window runs anyway updates it, and the host is told.
    host.ask(QStringLiteral("signals"));
    QVERIFY(QMetaObject::invokeMethod(window.Timer1, "timeout"));
    QTRY_COMPARE(tip()[QLatin1String("body")].toString(), QStringLiteral("Next break in 29 minutes"));
    QCOMPARE(host.ask(QStringLiteral("signals")).toArray(), QJsonArray{QStringLiteral("NewToolTip")});

    window.mnuPause->trigger();
    QTRY_COMPARE(tip()[QLatin1String("body")].toString(), QStringLiteral("Suspended for 20 more minutes"));
    window.mnuPause->trigger();
    QTRY_COMPARE(tip()[QLatin1String("body")].toString(), QStringLiteral("Next break in 29 minutes"));
}

void TestStatusNotifier::dockedIconGivesWayToTheItem()
{
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        QSKIP("needs trayer for an XEmbed notification area");
    QProcess tray;
    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom")});
    QVERIFY(tray.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);

    MainWindowRun run;
    frmPausaro &window = run.window;
    QVERIFY(window.trayIcon());
    QCOMPARE(window.trayIcon()->toolTip(), QStringLiteral("Pausaro"));

    // A panel that shows both kinds (Xfce's) starts: the item replaces the docked icon ...
    Host host;
    QVERIFY(host.start());
    QTRY_COMPARE_WITH_TIMEOUT(host.items().size(), 1, 10000);
    QTRY_VERIFY(!window.trayIcon());

    // ... and when it goes, the docked icon is back.
    host.stop();
    QTRY_VERIFY_WITH_TIMEOUT(window.trayIcon() && window.trayIcon()->isVisible(), 10000);
    window.hideMe();
    QTRY_VERIFY(!window.isVisible());
    QTest::qWait(200);
    emit window.trayIcon()->activated(QSystemTrayIcon::DoubleClick);
    QTRY_VERIFY(window.isVisible());

    window.endSession();
    tray.kill();
    tray.waitForFinished(3000);
}

// The test runs on a session bus of its own, which dbus-run-session ends with the test; without
// dbus-run-session the test skips.
int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("PAUSARO_OWN_BUS")) {
        setenv("PAUSARO_OWN_BUS", "1", 1);
        std::vector<char *> args{const_cast<char *>("dbus-run-session"), const_cast<char *>("--")};
        args.insert(args.end(), argv, argv + argc);
        args.push_back(nullptr);
        execvp("dbus-run-session", args.data());
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    QApplication app(argc, argv);
    TestStatusNotifier test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_statusnotifier.moc"
