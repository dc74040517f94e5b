// SPDX-License-Identifier: GPL-3.0-or-later
// The real psaroscr under Xvfb over two monitors (the screen split in two with xrandr --setmonitor,
// as a desktop with two monitors shows it), with this test as the reminder's end of the link: every
// monitor covered, the pictures and the prompt on the pointer's one (with a password, as the
// pointer moves), a move on any monitor ends it; monitors plugged in and out; the X server's screen
// saver held off while it runs and put back after; -root started by hand refuses; inside a given
// window it takes that window's size and follows it.
//
// This test keeps its own connection to the display open: the server forgets the monitors when its
// last client goes.

#include "platform/link/link.h"
#include "psaroscr/core/password.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>

using namespace pausaro;

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

QString saverPath()
{
    return qEnvironmentVariable("PAUSARO_BUILD_DIR") + u("/psaro/psaroscr");
}

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool xdotool(const QStringList &args)
{
    return QProcess::execute(u("xdotool"), args) == 0;
}

// The "Screen Saver:" block of xset q: prefer blanking, allow exposures, timeout and cycle.
QString screenSaverSettings()
{
    const QString q = run(u("xset"), {u("q")});
    const qsizetype at = q.indexOf(u("Screen Saver:"));
    return at < 0 ? QString() : q.mid(at).section(QLatin1Char('\n'), 0, 2).simplified();
}

// What a monitor shows, grabbed from the root window.
QImage monitorImage(QScreen *screen)
{
    return screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

bool holds(const QImage &image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xffffff) == (colour & 0xffffff))
                return true;
        }
    }
    return false;
}

bool allBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xffffff) != 0)
                return false;
        }
    }
    return true;
}

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The size of the first child window of a window, empty when it has none.
QSize childSize(xcb_window_t parent)
{
    xcb_connection_t *c = connection();
    QSize size;
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, parent), nullptr);
    if (tree && xcb_query_tree_children_length(tree) > 0) {
        const xcb_window_t child = xcb_query_tree_children(tree)[0];
        if (xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, child), nullptr)) {
            size = QSize(g->width, g->height);
            free(g);
        }
    }
    free(tree);
    return size;
}

const QRgb Prompt = qRgb(255, 220, 120);

} // namespace

class TestE2eSaverScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyMonitorCoveredAndAMoveOnAnyEndsIt_data();
    void everyMonitorCoveredAndAMoveOnAnyEndsIt();
    void promptFollowsThePointer();
    void aMonitorPluggedInOrOutWhileItRuns();
    void xScreenSaverHeldOffAndPutBack_data();
    void xScreenSaverHeldOffAndPutBack();
    void rootStartedByHandRefuses();
    void givenWindowsSizeIsTakenAndFollowed();

private:
    void start(QProcess &saver, const QStringList &args, const QProcessEnvironment &env = {});
    void needTwoMonitors();
    bool setRightMonitor(bool present);

    std::unique_ptr<link::LinkServer> m_server;
    QStringList m_pokes;
    bool m_twoMonitors = false;
    QRect m_display; // the whole X screen
    // A white window over the whole display stands for the desktop and its windows.
    QWidget m_desktop;
};

void TestE2eSaverScreens::initTestCase()
{
    QVERIFY2(QFile::exists(saverPath()), qPrintable(saverPath()));
    if (!connection())
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable(u("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    QPalette white;
    white.setColor(QPalette::Window, Qt::white);
    m_desktop.setPalette(white);
    m_desktop.setAutoFillBackground(true);
    m_desktop.setWindowFlag(Qt::FramelessWindowHint);
    m_display = QGuiApplication::primaryScreen()->virtualGeometry();
    m_desktop.setGeometry(m_display);
    m_desktop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_desktop));

    if (QStandardPaths::findExecutable(u("xrandr")).isEmpty())
        return;
    // Split the screen into a left and a right monitor, the output on the left one.
    const QString left = u("%1/270x%2/270+0+0").arg(m_display.width() / 2).arg(m_display.height());
    QCOMPARE(QProcess::execute(u("xrandr"), {u("--setmonitor"), u("LEFT"), left, u("screen")}), 0);
    QVERIFY(setRightMonitor(true));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    m_twoMonitors = true;
}

void TestE2eSaverScreens::init()
{
    test::resetHome();
    m_pokes.clear();
    m_server = std::make_unique<link::LinkServer>(u("Psaro"));
    m_server->setTopicHandler([](const QString &topic) { return topic == QLatin1String("Form1"); });
    m_server->setPokeHandler([this](const QString &, const QString &item, const QString &text) {
        m_pokes.append(item + QLatin1Char('=') + text);
        return item == QLatin1String("Text1");
    });
    QVERIFY(m_server->listen());
}

void TestE2eSaverScreens::cleanup()
{
    m_server.reset();
}

void TestE2eSaverScreens::start(QProcess &saver, const QStringList &args, const QProcessEnvironment &env)
{
    saver.setProcessChannelMode(QProcess::ForwardedChannels);
    if (!env.isEmpty())
        saver.setProcessEnvironment(env);
    saver.start(saverPath(), args);
    QVERIFY(saver.waitForStarted());
}

bool TestE2eSaverScreens::setRightMonitor(bool present)
{
    const int half = m_display.width() / 2;
    if (!present)
        return QProcess::execute(u("xrandr"), {u("--delmonitor"), u("RIGHT")}) == 0;
    return QProcess::execute(u("xrandr"),
                             {u("--setmonitor"), u("RIGHT"), u("%1/270x%2/270+%1+0").arg(half).arg(m_display.height()),
                              u("none")})
        == 0;
}

void TestE2eSaverScreens::needTwoMonitors()
{
    if (!m_twoMonitors)
        QSKIP("xrandr is not installed");
}

void TestE2eSaverScreens::everyMonitorCoveredAndAMoveOnAnyEndsIt_data()
{
    QTest::addColumn<int>("pointerOn");
    QTest::newRow("pointer on the left monitor") << 0;
    QTest::newRow("pointer on the right monitor") << 1;
}

void TestE2eSaverScreens::everyMonitorCoveredAndAMoveOnAnyEndsIt()
{
    needTwoMonitors();
    QFETCH(int, pointerOn);
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *pointer = QGuiApplication::screenAt(QPoint(pointerOn * screens.at(0)->geometry().width() + 100, 100));
    QVERIFY(pointer);
    QScreen *other = screens.at(0) == pointer ? screens.at(1) : screens.at(0);
    const QPoint at = pointer->geometry().center();
    QVERIFY(xdotool({u("mousemove"), QString::number(at.x()), QString::number(at.y())}));
    QVERIFY(holds(monitorImage(other), qRgb(255, 255, 255)));

    QProcess saver;
    start(saver, {u("/s")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    // The pictures move on the pointer's monitor; the other is black, the desktop gone from both.
    QTRY_VERIFY_WITH_TIMEOUT(allBlack(monitorImage(other)), 5000);
    QTRY_VERIFY(holds(monitorImage(pointer), qRgb(0, 0, 0)));
    QVERIFY(!allBlack(monitorImage(pointer)));

    // Moving on the other monitor ends it.
    const QPoint there = other->geometry().center();
    QVERIFY(xdotool({u("mousemove"), QString::number(there.x()), QString::number(there.y())}));
    QVERIFY(xdotool({u("mousemove"), QString::number(there.x() + 40), QString::number(there.y() + 40)}));
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
    QCOMPARE(saver.exitCode(), 0);
    QTRY_COMPARE(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off")}));
}

// With a password the pointer, hidden, may wander: the prompt (and the pictures with it) goes to
// its monitor, and the one it left is black.
void TestE2eSaverScreens::promptFollowsThePointer()
{
    needTwoMonitors();
    QVERIFY(saver::writeStoredPassword(saver::StoredPassword::fromText(u("KEY")), saver::controlIniPath()));
    QScreen *left = QGuiApplication::screens().at(0);
    QScreen *right = QGuiApplication::screens().at(1);
    QCOMPARE(left->geometry().left(), 0);
    const auto moveTo = [](QScreen *screen, int by) {
        const QPoint at = screen->geometry().center() + QPoint(by, by);
        return xdotool({u("mousemove"), QString::number(at.x()), QString::number(at.y())});
    };
    QVERIFY(moveTo(right, 0));

    QProcess saver;
    start(saver, {u("/s")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(allBlack(monitorImage(left)), 5000);
    QVERIFY(xdotool({u("key"), u("x")}));
    QTRY_VERIFY_WITH_TIMEOUT(holds(monitorImage(right), Prompt), 5000);
    QVERIFY(!holds(monitorImage(left), Prompt));

    QVERIFY(moveTo(left, 0));
    QVERIFY(moveTo(left, 30));
    QTRY_VERIFY_WITH_TIMEOUT(holds(monitorImage(left), Prompt), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(allBlack(monitorImage(right)), 5000);
    QCOMPARE(saver.state(), QProcess::Running);
    ::kill(pid_t(saver.processId()), SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
}

// The windows the saver shows.
int saverWindows()
{
    return int(run(u("xdotool"), {u("search"), u("--onlyvisible"), u("--name"), u("^Pausaro screen saver$")})
                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                   .size());
}

// A monitor that comes while the saver shows is covered at once; one that goes takes its cover along.
void TestE2eSaverScreens::aMonitorPluggedInOrOutWhileItRuns()
{
    needTwoMonitors();
    QVERIFY(setRightMonitor(false));
    QTRY_COMPARE(QGuiApplication::screens().size(), 1);
    QVERIFY(xdotool({u("mousemove"), u("100"), u("100")}));
    QProcess saver;
    start(saver, {u("/s")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    QTRY_COMPARE(saverWindows(), 1);

    QVERIFY(setRightMonitor(true));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    QScreen *right = QGuiApplication::screens().at(1);
    QTRY_VERIFY_WITH_TIMEOUT(allBlack(monitorImage(right)), 5000);
    QCOMPARE(saverWindows(), 2);

    QVERIFY(setRightMonitor(false));
    QTRY_COMPARE(saverWindows(), 1);
    QCOMPARE(saver.state(), QProcess::Running);
    QVERIFY(setRightMonitor(true));
    QTRY_COMPARE(QGuiApplication::screens().size(), 2);
    ::kill(pid_t(saver.processId()), SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
}

void TestE2eSaverScreens::xScreenSaverHeldOffAndPutBack_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("signal");
    QTest::newRow("ended by a key") << true << 0;
    QTest::newRow("ended by SIGTERM") << false << int(SIGTERM);
    QTest::newRow("ended by Ctrl+C in its terminal") << false << int(SIGINT);
}

void TestE2eSaverScreens::xScreenSaverHeldOffAndPutBack()
{
    if (QStandardPaths::findExecutable(u("xset")).isEmpty())
        QSKIP("xset is not installed");
    QFETCH(bool, byKey);
    QFETCH(int, signal);
    QCOMPARE(QProcess::execute(u("xset"), {u("s"), u("600"), u("120")}), 0);
    QCOMPARE(QProcess::execute(u("xset"), {u("s"), u("noblank")}), 0);
    const QString before = screenSaverSettings();
    QCOMPARE(before, u("Screen Saver: prefer blanking: no allow exposures: yes timeout: 600 cycle: 120"));

    // A saver started with SIGINT ignored (a shell's background job) keeps ignoring it; this one is not.
    if (signal == SIGINT)
        std::signal(SIGINT, SIG_DFL);
    QProcess saver;
    start(saver, {u("/s")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    QCOMPARE(screenSaverSettings(), u("Screen Saver: prefer blanking: no allow exposures: yes timeout: 0 cycle: 120"));
    if (byKey)
        QVERIFY(xdotool({u("key"), u("shift")}));
    else
        ::kill(pid_t(saver.processId()), signal);
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
    QCOMPARE(screenSaverSettings(), before);
}

void TestE2eSaverScreens::rootStartedByHandRefuses()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(u("XSCREENSAVER_WINDOW"));
    QProcess saver;
    saver.setProcessEnvironment(env);
    saver.start(saverPath(), {u("-root")});
    QVERIFY(saver.waitForFinished(10000));
    QCOMPARE(saver.exitCode(), 1);
    const QString error = QString::fromUtf8(saver.readAllStandardError());
    QVERIFY2(error.startsWith(u("psaroscr: -root ")) && error.count(QLatin1Char('\n')) == 1, qPrintable(error));
    // On a French desktop in French.
    env.insert(u("LANGUAGE"), u("fr"));
    env.insert(u("LC_ALL"), u("fr_FR.UTF-8"));
    saver.setProcessEnvironment(env);
    saver.start(saverPath(), {u("-root")});
    QVERIFY(saver.waitForFinished(10000));
    QCOMPARE(saver.exitCode(), 1);
    const QString french = QString::fromUtf8(saver.readAllStandardError());
    QVERIFY2(french.startsWith(u("psaroscr: -root ne dessine que")) && french.count(QLatin1Char('\n')) == 1,
             qPrintable(french));
    // Nothing shown, so nothing said to the reminder.
    QTest::qWait(200);
    QVERIFY(m_pokes.isEmpty());
}

void TestE2eSaverScreens::givenWindowsSizeIsTakenAndFollowed()
{
    QWidget host;
    host.setWindowFlag(Qt::FramelessWindowHint);
    host.setGeometry(40, 40, 400, 300);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    const xcb_window_t id = xcb_window_t(host.winId());

    QProcess saver;
    start(saver, {u("-window-id"), u("0x%1").arg(id, 0, 16)});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(childSize(id), QSize(400, 300), 5000);
    host.resize(560, 220);
    QTRY_COMPARE_WITH_TIMEOUT(childSize(id), QSize(560, 220), 5000);
    host.resize(300, 400);
    QTRY_COMPARE_WITH_TIMEOUT(childSize(id), QSize(300, 400), 5000);
    ::kill(pid_t(saver.processId()), SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
    QTRY_COMPARE(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off")}));
}

QTEST_MAIN(TestE2eSaverScreens)
#include "test_e2e_saverscreens.moc"
