// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real X server with a window manager (openbox): a break prompt comes to the front above
// the user's work, top-most when "Appear on Top" is set and only raised when it is not.

#include "psaro/mainwindow/frmpausaro.h"

#include "psaro/app.h"
#include "psaro/settings/frmsettings.h"

#include "platform/widgets/foreground.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/twips.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"
#include "tests/support/x11probe.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

using namespace pausaro;
using test::topOfStack;
using test::xprop;

namespace {

// The main window with its reminder and break cycle, over a fake store holding `stored`, loaded.
struct MainWindowRun
{
    // The members below are already built when this body runs, so the settings enter the store
    // after the reminder took its reference to it but before load(). A setting added after load()
    // would come too late for whatever load() reads.
    explicit MainWindowRun(const QList<QPair<QString, QString>> &stored)
    {
        for (const auto &[key, value] : stored)
            store.set(key, value);
        window.load();
    }
    // The order of these members matters. Each one is handed references to those above it, and C++
    // destroys them in reverse, so the window goes first and the store, clock and folder outlive
    // all that refers to them.
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    core::Reminder reminder{store, clock, dir.path()};
    core::BreakCycle cycle{reminder};
    mainwindow::frmPausaro window{reminder, cycle, messages};
};

} // namespace

// One window manager serves the whole run, while the xmessage window belongs to a single test row.
// Window order and focus are settled by other processes, so checks on them poll with a timeout;
// what the program changes itself is mostly compared at once.
class TestRaiseX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void promptComesToTheFront_data();
    void promptComesToTheFront();
    void trayDoubleClickOnlyRestores();
    void helpOpensAboveTheAskingWindow_data();
    void helpOpensAboveTheAskingWindow();
    void trayStartedAfterTheWindow();
    void startUpOuterSize_data();
    void startUpOuterSize();
    void settingsDialogStaysWhenTheMainWindowHides_data();
    void settingsDialogStaysWhenTheMainWindowHides();

private:
    // Started in initTestCase() and left running until cleanupTestCase(), so the tests share its
    // stacking order and focus.
    QProcess m_wm;
    // The other program the user works in. It is a member, not a local, so that cleanup() can end
    // it even when a failed check has left the test early.
    QProcess m_work;
};

void TestRaiseX11::initTestCase()
{
    test::resetHome();
    // A skip in initTestCase() skips the whole class. The platform is asked first, so that on
    // another platform, such as offscreen, no window manager is started.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xmessage")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs openbox, xmessage and xprop");
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_wm.waitForStarted());
    // waitForStarted() only says that the process exists. A window shown before openbox has taken
    // over the display would have no frame, and its stacking would not be managed.
    QTRY_VERIFY_WITH_TIMEOUT(test::windowManagerRunning(), 10000);
    QVERIFY(test::windowManagerReady());
}

void TestRaiseX11::cleanupTestCase()
{
    // The work window is ended before the window manager that frames it. A process that was never
    // started, as after a skip, is in state NotRunning and is passed over.
    for (QProcess *p : {&m_work, &m_wm}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(3000))
                p->kill();
        }
    }
}

void TestRaiseX11::cleanup()
{
    // This runs after each data row. The wait matters as much as the kill: QProcess refuses to
    // start again while its last process is still running, so the next row could not open its work
    // window.
    if (m_work.state() != QProcess::NotRunning) {
        m_work.kill();
        m_work.waitForFinished(3000);
    }
}

void TestRaiseX11::promptComesToTheFront_data()
{
    QTest::addColumn<QString>("onTop");
    // Whether the window manager must list the window as _NET_WM_STATE_ABOVE. Both rows expect the
    // prompt in front; only this flag differs between them.
    QTest::addColumn<bool>("above");
    QTest::newRow("Appear on Top: top-most") << QStringLiteral("Yes") << true;
    QTest::newRow("on top off: raised, not top-most") << QStringLiteral("No") << false;
}

void TestRaiseX11::promptComesToTheFront()
{
    QFETCH(QString, onTop);
    QFETCH(bool, above);

    // With a timer of 1 minute a single minuteTick() makes the break due, and ExerciseTime 5 is
    // the number that must turn up in "Take a 5 minute break".
    MainWindowRun run({{QStringLiteral("Timer"), QStringLiteral("1")},
                       {QStringLiteral("ExerciseTime"), QStringLiteral("5")},
                       {QStringLiteral("OnTop"), onTop},
                       {QStringLiteral("Sound"), QStringLiteral("No")},
                       {QStringLiteral("UsedBefore"), QStringLiteral("Yes")}});
    mainwindow::frmPausaro &window = run.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window, 15000));

    // The user works in another program, which has the focus.
    m_work.start(QStringLiteral("xmessage"),
                 {QStringLiteral("-title"), QStringLiteral("Work"), QStringLiteral("Working hard")});
    QVERIFY(m_work.waitForStarted());
    // The prompt has to take the front from another program. Without this wait Pausaro might still
    // have the focus, and the checks below would pass with nothing raised.
    QTRY_COMPARE_WITH_TIMEOUT(widgets::foregroundWindow().title, QStringLiteral("Work"), 10000);

    // The tick is called by hand in place of a minute's wait. The label changes within the call,
    // so it is compared at once; the focus comes from the window manager and is polled.
    window.cycle().minuteTick();
    QCOMPARE(window.Label2->text(), QStringLiteral("Take a 5 minute break"));
    QTRY_COMPARE_WITH_TIMEOUT(widgets::foregroundWindow().title, QStringLiteral("Pausaro"), 5000);

    // Ours is the top of the stacking order, and top-most only when asked.
    // The native window is made anew when it becomes top-most: ask the window handle, not the widget.
    QTRY_COMPARE_WITH_TIMEOUT(topOfStack(), quint64(window.windowHandle()->winId()), 5000);
    // xprop takes the window id in hexadecimal: an id of 20971527 is passed as 0x1400007.
    const QString id = QStringLiteral("0x%1").arg(window.windowHandle()->winId(), 0, 16);
    // One reading is enough here, as the stacking check above has already waited for the raise. If
    // the window has no such property, xprop's answer lacks the name too, which is what the "No"
    // row expects.
    const QString state = xprop({QStringLiteral("-id"), id, QStringLiteral("_NET_WM_STATE")});
    QCOMPARE(state.contains(QLatin1String("_NET_WM_STATE_ABOVE")), above);
}

void TestRaiseX11::trayDoubleClickOnlyRestores()
{
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        QSKIP("needs trayer for a notification area");
    QProcess tray;
    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom")});
    QVERIFY(tray.waitForStarted());
    // The notification area must exist before the window is built, because the icon is expected
    // below without any further wait.
    QTRY_VERIFY_WITH_TIMEOUT(QSystemTrayIcon::isSystemTrayAvailable(), 10000);

    MainWindowRun run({{QStringLiteral("UsedBefore"), QStringLiteral("Yes")}});
    mainwindow::frmPausaro &window = run.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window, 15000));
    QVERIFY(window.trayIcon());
    QCOMPARE(window.trayIcon()->toolTip(), QStringLiteral("Pausaro"));

    // "Hide Me" leaves only the tray icon.
    window.hideMe();
    QTRY_VERIFY(!window.isVisible());
    // The icon's signals are emitted directly, so no mouse has to find the icon in the tray.
    // Trigger is the single click and Context the request for the menu; neither may bring the
    // window back.
    emit window.trayIcon()->activated(QSystemTrayIcon::Trigger);
    emit window.trayIcon()->activated(QSystemTrayIcon::Context);
    // A window shown by mistake might appear only after some events have run, so the loop gets 200
    // ms before the window is checked as still hidden.
    QTest::qWait(200);
    QVERIFY(!window.isVisible());
    emit window.trayIcon()->activated(QSystemTrayIcon::DoubleClick);
    QTRY_VERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());

    // Ending the session must remove the icon, which is checked while trayer still runs, so that
    // its loss cannot be put down to the tray going away.
    window.endSession();
    QVERIFY(!window.trayIcon());
    tray.kill();
    tray.waitForFinished(3000);
}

void TestRaiseX11::helpOpensAboveTheAskingWindow_data()
{
    QTest::addColumn<QString>("onTop");
    QTest::newRow("top-most settings dialog") << QStringLiteral("Yes");
    QTest::newRow("ordinary settings dialog") << QStringLiteral("No");
}

void TestRaiseX11::helpOpensAboveTheAskingWindow()
{
    QFETCH(QString, onTop);
    QTemporaryDir dir;
    test::FakeStore store;
    store.set(QStringLiteral("OnTop"), onTop);
    store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
    test::FakeClock clock;
    test::MessageRecorder messages;
    app::PsaroApp app(app::PsaroApp::Seams{&messages, &store, &clock, dir.path(), false});
    app.start();
    QVERIFY(QTest::qWaitForWindowExposed(&app.mainWindow(), 15000));

    app.mainWindow().mnuSettings->trigger();
    settings::frmSettings &dialog = app.settingsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 15000));
    // The dialog must be on top and active before F1 is pressed; otherwise the viewer's place
    // above it would prove nothing about the window that asked.
    QTRY_COMPARE_WITH_TIMEOUT(topOfStack(), quint64(dialog.windowHandle()->winId()), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isActiveWindow(), 5000);

    QTest::keyClick(&dialog, Qt::Key_F1);
    widgets::HelpViewer &viewer = widgets::HelpViewer::instance();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer, 15000));
    QCOMPARE(viewer.currentTopic(), QStringLiteral("settings"));
    QTRY_COMPARE_WITH_TIMEOUT(topOfStack(), quint64(viewer.windowHandle()->winId()), 5000);
    // The viewer comes from instance() and is not a local of this test, so it is closed by hand;
    // left open, it would already be on the screen when the next row starts.
    viewer.close();
}

void TestRaiseX11::trayStartedAfterTheWindow()
{
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        QSKIP("needs trayer for a notification area");
    // A trayer from an earlier test may take a moment to release the notification area. This test
    // needs to begin without one, so it waits for it to go.
    QTRY_VERIFY_WITH_TIMEOUT(!QSystemTrayIcon::isSystemTrayAvailable(), 10000);

    MainWindowRun run({{QStringLiteral("UsedBefore"), QStringLiteral("Yes")}});
    mainwindow::frmPausaro &window = run.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window, 15000));
    QVERIFY(!window.trayIcon());

    // The session's notification area starts after the program.
    QProcess tray;
    tray.start(QStringLiteral("trayer"), {QStringLiteral("--edge"), QStringLiteral("bottom")});
    QVERIFY(tray.waitForStarted());
    // trayIcon() is null until the window notices the new tray, so the pointer is tested before
    // isVisible() on every poll.
    QTRY_VERIFY_WITH_TIMEOUT(window.trayIcon() && window.trayIcon()->isVisible(), 10000);
    // The icon's own window is docked and shown in the tray.
    auto docked = [] {
        // Qt's X11 tray code puts the icon in a top-level widget of its own with this object name.
        // The icon's isVisible() tells only that it was asked to show; this widget shows that it
        // has a window.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("QSystemTrayIconSys") && w->isVisible())
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(docked(), 10000);

    // Minimising now leaves only the tray icon.
    window.hideMe();
    QTRY_VERIFY(!window.isVisible());

    window.endSession();
    tray.kill();
    tray.waitForFinished(3000);
}

void TestRaiseX11::startUpOuterSize_data()
{
    QTest::addColumn<QString>("align");
    QTest::newRow("normal shape") << QString();
    QTest::newRow("strip on the right") << QStringLiteral("Right");
}

void TestRaiseX11::startUpOuterSize()
{
    QFETCH(QString, align);
    MainWindowRun run({{QStringLiteral("UsedBefore"), QStringLiteral("Yes")},
                       {QStringLiteral("Timer"), QStringLiteral("30")},
                       {QStringLiteral("Align"), align}});
    mainwindow::frmPausaro &window = run.window;
    QVERIFY(QTest::qWaitForWindowExposed(&window, 15000));
    // The window manager's frame is there ...
    QTRY_VERIFY_WITH_TIMEOUT(window.frameGeometry().height() > window.height(), 5000);

    // ... and the outer size, frame included, is the layout's from the first show on.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // A twip is 1/1440 inch, so at 96 dots per inch 15 twips make a pixel: the normal shape is 240
    // by 318 pixels, and the strip is 112 pixels wide and as high as the screen.
    const QSize outer = align.isEmpty() ? QSize(widgets::twips(3600), widgets::twips(4770))
                                        : QSize(widgets::twips(1680), screen.height());
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().size(), outer, 5000);
    if (align.isEmpty()) {
        // Centres are whole pixels, so sizes that are odd or even can shift them by a pixel; hence
        // the margin of 2.
        QTRY_VERIFY(qAbs(window.frameGeometry().center().x() - screen.center().x()) <= 2);
        QVERIFY(qAbs(window.frameGeometry().center().y() - screen.center().y()) <= 2);
    } else {
        // QRect::right() is left + width - 1, on both sides of the comparison, so equal values
        // mean that the frame ends exactly at the screen's last column.
        QTRY_COMPARE(window.frameGeometry().right(), screen.right());
        QCOMPARE(window.frameGeometry().top(), screen.top());
    }
    window.endSession();
}

void TestRaiseX11::settingsDialogStaysWhenTheMainWindowHides_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("minimised") << QStringLiteral("minimise");
    QTest::newRow("Hide Me") << QStringLiteral("hideMe");
    QTest::newRow("hidden to the tray") << QStringLiteral("tray");
}

void TestRaiseX11::settingsDialogStaysWhenTheMainWindowHides()
{
    QFETCH(QString, how);
    QTemporaryDir dir;
    test::FakeStore store;
    store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
    test::FakeClock clock;
    test::MessageRecorder messages;
    app::PsaroApp app(app::PsaroApp::Seams{&messages, &store, &clock, dir.path(), false});
    app.start();
    mainwindow::frmPausaro &window = app.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 15000));

    window.mnuSettings->trigger();
    settings::frmSettings &dialog = app.settingsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 15000));
    QTRY_COMPARE_WITH_TIMEOUT(topOfStack(), quint64(dialog.windowHandle()->winId()), 5000);
    // The id is taken once and used to the end, so the later checks are about this same native
    // window and would fail if the dialog were given a new one.
    const QString id = QStringLiteral("0x%1").arg(dialog.windowHandle()->winId(), 0, 16);
    // A window of its own: the window manager does not tie it to the main window.
    const QString transientFor = xprop({QStringLiteral("-id"), id, QStringLiteral("WM_TRANSIENT_FOR")});
    QVERIFY2(transientFor.contains(QLatin1String("not found")), qPrintable(transientFor));
    // Qt's isVisible() reflects what the program asked for, while a window manager can unmap a
    // window by itself. xwininfo asks the X server, and "IsViewable" means that the window and all
    // its ancestors are mapped.
    auto viewable = [&id] {
        QProcess p;
        p.start(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
        p.waitForFinished(5000);
        return QString::fromLocal8Bit(p.readAllStandardOutput()).contains(QLatin1String("Map State: IsViewable"));
    };
    QVERIFY(viewable());

    if (how == QLatin1String("hideMe")) {
        window.hideMe();
    } else {
        // The "tray" row goes through both states, minimised first and then hidden; the "minimise"
        // row stops after the first.
        window.showMinimized();
        if (how == QLatin1String("tray"))
            window.hide();
    }
    // This is the main window's own isMinimised(), which has to hold for all three rows, including
    // those where the window is hidden; Qt's isMinimized() is the one used on the dialog below.
    QTRY_VERIFY_WITH_TIMEOUT(window.isMinimised(), 5000);
    // The window manager acts on its own time: give it the chance to unmap the dialog.
    QTest::qWait(500);
    QVERIFY(dialog.isVisible() && !dialog.isMinimized());
    QVERIFY(viewable());

    // Brought back, the main window finds the dialog where it was.
    window.comeForward();
    QTRY_VERIFY_WITH_TIMEOUT(window.isVisible() && !window.isMinimized(), 5000);
    QVERIFY(dialog.isVisible());
    QVERIFY(viewable());
}

QTEST_MAIN(TestRaiseX11)
#include "test_raise_x11.moc"
