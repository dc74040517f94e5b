// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a real X server with a window manager (openbox). With one wide screen split into
// two RandR monitors, each window opens on the monitor that holds the pointer, moved there as a
// user moves it (xdotool), and the strip shapes dock to that monitor's edges. On one 1280x1024
// screen at 2x scale (the run named test_monitors_x11_2x), every window's title bar is on it.
#include "psaro/app.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/log/frmlog.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/settings/frmsettings.h"
#include "psaro/tour/frmabout.h"
#include "psaro/tour/frmtour.h"
#include "psaro/tourwiring.h"

#include "platform/widgets/screens.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"
#include "tests/support/x11probe.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace pausaro;

namespace {

struct Fixture
{
    Fixture()
    {
        store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.set(QStringLiteral("Timer"), QStringLiteral("30"));
        app = std::make_unique<app::PsaroApp>(app::PsaroApp::Seams{&messages, &store, &clock, dir.path(), false});
        app->start();
    }
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    std::unique_ptr<app::PsaroApp> app;
};

bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

void movePointer(QPoint to)
{
    QVERIFY(run(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(to.x()), QString::number(to.y())}));
    QTRY_COMPARE(QCursor::pos(), to);
}

QString describe(const QWidget *w)
{
    const QRect r = w->frameGeometry();
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(w->objectName())
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height());
}

// The window's frame is centred on the monitor (within the frame's own slack) and lies on it.
bool centredOn(const QWidget *w, const QRect &monitor)
{
    const QRect r = w->frameGeometry();
    return w->isVisible() && monitor.contains(r) && qAbs(r.center().x() - monitor.center().x()) <= 12
        && qAbs(r.center().y() - monitor.center().y()) <= 24;
}

// The title bar with its buttons is on the screen; a window that fits lies wholly on it.
bool onTheScreen(const QWidget *w, const QRect &screen)
{
    const QRect r = w->frameGeometry();
    return screen.contains(r.topLeft()) && r.right() <= screen.right()
        && (r.height() > screen.height() || r.bottom() <= screen.bottom());
}

// Runs the whole Quick Tour, pressing "Continue" on each page once the window manager has framed
// its window, and names the pages on which the tour window or a window it shows fails placed().
QStringList walkTheTour(mainwindow::frmPausaro &main, const std::function<bool(const QWidget *)> &placed)
{
    QStringList failed;
    int pages = 0;
    QTimer driver;
    QElapsedTimer settled;
    int shownPage = -1;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        tour::frmTour *t = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<tour::frmTour *>(top);
                candidate && candidate->isVisible() && !candidate->unloaded())
                t = candidate;
        if (!t)
            return;
        if (t->pages().TourPage != shownPage) {
            shownPage = t->pages().TourPage;
            settled.start();
        }
        if (settled.elapsed() < 300 || t->frameGeometry().top() >= t->geometry().top())
            return;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible() && !placed(top))
                failed << QStringLiteral("page %1: %2").arg(shownPage).arg(describe(top));
        ++pages;
        shownPage = -1;
        t->cmdOK->click();
    });
    driver.start(50);
    main.mnuQuickTour->trigger();
    if (pages < 10)
        failed << QStringLiteral("only %1 pages").arg(pages);
    return failed;
}

} // namespace

class TestMonitorsX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowsOpenOnTheMonitorOfThePointer();
    void stripDocksToTheMonitorEdges();
    void windowsFitTheScreenAtTwiceTheScale();

private:
    bool twoMonitors() const { return m_monitors.size() == 2; }
    QProcess m_wm;
    QList<QRect> m_monitors;
};

void TestMonitorsX11::initTestCase()
{
    test::resetHome();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    for (const char *tool : {"openbox", "xprop", "xrandr", "xdotool"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("needs %1").arg(QLatin1String(tool))));
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_wm.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(test::windowManagerRunning(), 10000);
    QVERIFY(test::windowManagerReady());

    // A screen wide enough for two is split into a left monitor on the screen's output and a
    // right one on none; Qt reads RandR's monitors as screens.
    const QRect whole = QGuiApplication::primaryScreen()->virtualGeometry();
    if (whole.width() < 2 * whole.height())
        return;
    const int half = whole.width() / 2;
    const QString size = QStringLiteral("%1/339x%2/271").arg(half).arg(whole.height());
    QVERIFY(run(QStringLiteral("xrandr"),
                {QStringLiteral("--setmonitor"), QStringLiteral("LEFT"), size + QStringLiteral("+0+0"),
                 QStringLiteral("screen")}));
    QVERIFY(run(QStringLiteral("xrandr"),
                {QStringLiteral("--setmonitor"), QStringLiteral("RIGHT"), size + QStringLiteral("+%1+0").arg(half),
                 QStringLiteral("none")}));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    for (const QScreen *s : QGuiApplication::screens())
        m_monitors << s->geometry();
    std::sort(m_monitors.begin(), m_monitors.end(), [](QRect a, QRect b) { return a.left() < b.left(); });
    QCOMPARE(m_monitors.at(1).left(), half);
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), m_monitors.at(0));
}

void TestMonitorsX11::cleanupTestCase()
{
    if (m_wm.state() != QProcess::NotRunning) {
        m_wm.terminate();
        if (!m_wm.waitForFinished(3000))
            m_wm.kill();
    }
}

void TestMonitorsX11::windowsOpenOnTheMonitorOfThePointer()
{
    if (!twoMonitors())
        QSKIP("runs on a screen split into two monitors");
    // First the right monitor, which is not the primary one, then the left: nothing sticks to the
    // first monitor used.
    movePointer(m_monitors.at(1).center());
    Fixture f;
    mainwindow::frmPausaro &main = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));

    for (const QRect &monitor : {m_monitors.at(1), m_monitors.at(0)}) {
        movePointer(monitor.center() + QPoint(0, monitor.height() / 4));
        // The break prompt brings the main window to the pointer's monitor.
        main.raiseMain();
        QTRY_VERIFY2(centredOn(&main, monitor), qPrintable(describe(&main)));

        main.mnuSettings->trigger();
        settings::frmSettings &dialog = f.app->settingsDialog();
        QTRY_VERIFY2(centredOn(&dialog, monitor), qPrintable(describe(&dialog)));

        main.mnuLogging->trigger();
        QVERIFY(f.app->statisticsWindow());
        QTRY_VERIFY2(centredOn(f.app->statisticsWindow(), monitor), qPrintable(describe(f.app->statisticsWindow())));

        main.mnuStretch->trigger();
        QVERIFY(f.app->exerciseWindow());
        QTRY_VERIFY2(centredOn(f.app->exerciseWindow(), monitor), qPrintable(describe(f.app->exerciseWindow())));

        main.mnuAbout->trigger();
        tour::frmAbout *about = f.app->tour().aboutBox();
        QVERIFY(about);
        QTRY_VERIFY2(about->isVisible() && monitor.contains(about->frameGeometry()), qPrintable(describe(about)));

        dialog.hide();
        f.app->statisticsWindow()->close();
        f.app->exerciseWindow()->closeWindow();
        about->close();
        QTRY_VERIFY(!f.app->tour().aboutBox());
    }

    // The tour shows its windows, and its own, on the monitor of the pointer.
    const QRect right = m_monitors.at(1);
    movePointer(right.center());
    main.raiseMain();
    QTRY_VERIFY2(centredOn(&main, right), qPrintable(describe(&main)));
    const QStringList off = walkTheTour(main,
                                        [&right](const QWidget *w) { return right.contains(w->frameGeometry()); });
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1String("; "))));
}

void TestMonitorsX11::stripDocksToTheMonitorEdges()
{
    if (!twoMonitors())
        QSKIP("runs on a screen split into two monitors");
    const QRect left = m_monitors.at(0);
    const QRect right = m_monitors.at(1);
    movePointer(right.center());
    Fixture f;
    mainwindow::frmPausaro &main = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_VERIFY2(centredOn(&main, right), qPrintable(describe(&main)));

    const auto docked = [&main](const QRect &monitor, bool atLeft) {
        const QRect r = main.frameGeometry();
        return r.top() == monitor.top() && r.height() == monitor.height()
            && (atLeft ? r.left() == monitor.left() : r.right() == monitor.right());
    };
    main.mnuStrip->trigger(); // Align on left
    QTRY_VERIFY2(docked(right, true), qPrintable(describe(&main)));
    main.mnuStrip->trigger(); // Align on right
    QTRY_VERIFY2(docked(right, false), qPrintable(describe(&main)));

    // A prompt with the pointer on the other monitor docks the strip there.
    movePointer(left.center());
    main.raiseMain();
    QTRY_VERIFY2(docked(left, false), qPrintable(describe(&main)));
    // The shape changed by hand stays on the monitor of the window, wherever the pointer is.
    movePointer(right.center());
    main.mnuStrip->trigger(); // Normal shape
    QTRY_VERIFY2(centredOn(&main, left), qPrintable(describe(&main)));
}

void TestMonitorsX11::windowsFitTheScreenAtTwiceTheScale()
{
    if (twoMonitors() || QGuiApplication::primaryScreen()->devicePixelRatio() < 2)
        QSKIP("runs on one screen at 2x scale (QT_SCALE_FACTOR=2)");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // Placed in the moment after it is shown, before the window manager framed it: the title
        // bar still comes on the screen.
        QWidget tall;
        tall.resize(200, screen.height() + 100);
        tall.show();
        widgets::centreOn(&tall, QGuiApplication::primaryScreen(), widgets::Area::Available);
        QVERIFY(QTest::qWaitForWindowExposed(&tall));
        QTRY_VERIFY(tall.frameGeometry().top() < tall.geometry().top());
        QTRY_VERIFY2(tall.frameGeometry().top() == screen.top(), qPrintable(describe(&tall)));
    }
    Fixture f;
    mainwindow::frmPausaro &main = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.mnuSettings->trigger();
    main.mnuLogging->trigger();
    main.mnuStretch->trigger();
    main.mnuAbout->trigger();
    const QList<QWidget *> windows{&main, &f.app->settingsDialog(), f.app->statisticsWindow(), f.app->exerciseWindow(),
                                   f.app->tour().aboutBox()};
    for (QWidget *w : windows) {
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The frame arrives after the window is shown: wait until the window manager framed it.
        QTRY_VERIFY(w->frameGeometry().top() < w->geometry().top());
        QVERIFY2(onTheScreen(w, screen), qPrintable(describe(w)));
        qInfo("%s", qPrintable(describe(w)));
    }
    for (QWidget *w : windows)
        w->hide();
    // The tour, page by page.
    const QStringList off = walkTheTour(main, [&screen](const QWidget *w) { return onTheScreen(w, screen); });
    QVERIFY2(off.isEmpty(), qPrintable(off.join(QLatin1String("; "))));
}

QTEST_MAIN(TestMonitorsX11)
#include "test_monitors_x11.moc"
