// SPDX-License-Identifier: GPL-3.0-or-later
// "Hold breaks during full-screen programs" and the desktop notifications under a real X server with
// a window manager (openbox): another program's window made full-screen through the window manager
// (_NET_WM_STATE_FULLSCREEN) holds a break that falls due; the break comes, logged then and
// announced, as soon as that window leaves full-screen or closes, or after 30 minutes of the clock.
#include "psaro/app.h"
#include "psaro/core/breakcycle.h"
#include "psaro/core/reminder.h"
#include "psaro/mainwindow/frmpausaro.h"

#include "platform/widgets/foreground.h"
#include "platform/widgets/fullscreen.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/notificationstandin.h"
#include "tests/support/testsupport.h"
#include "tests/support/x11probe.h"

#include <QApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <unistd.h>

using namespace pausaro;

namespace {

// The other program: a window shown full-screen that takes "normal", "full" and "quit" on its input.
int runFullScreenClient(int argc, char **argv)
{
    // Runs in a process of its own, so psaro sees a foreign window and not one of its own.
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Presentation"));
    window.showFullScreen();
    // Watching the input from the event loop lets commands arrive while the window goes on
    // handling its own events.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &window, [&] {
        char line[64] = {};
        // One byte less than the buffer is read, so the zero that ends the text is always left in
        // place.
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        // End of input or a read error quits as well, so the client does not linger once the
        // test's end of the pipe is closed. Only the first letters are compared, which lets the
        // newline after a command pass.
        if (n <= 0 || std::strncmp(line, "quit", 4) == 0)
            app.quit();
        else if (std::strncmp(line, "normal", 6) == 0)
            window.showNormal();
        else if (std::strncmp(line, "full", 4) == 0)
            window.showFullScreen();
    });
    return app.exec();
}

} // namespace

class TestFullScreenX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void heldUntilTheWindowEnds_data();
    void heldUntilTheWindowEnds();
    void shownAfterThirtyMinutes();

private:
    // psaro with both options on and a break every two minutes, hidden at start.
    void startPsaro();
    // One minute of the fake clock and its tick.
    void minute();
    int loggedBreaks() const
    {
        // Each logged break is a line such as "10:32:00=5 min break", so counting this text counts
        // breaks.
        return int(test::readBytes(m_dir.filePath(QStringLiteral("PSARO.LOG"))).count("min break"));
    }

    QProcess m_wm;
    test::PrivateBus m_bus;
    std::unique_ptr<test::NotificationStandIn> m_notes;
    QTemporaryDir m_dir;
    QProcess m_client;
    test::FakeStore m_store;
    test::FakeClock m_clock;
    test::MessageRecorder m_messages;
    std::unique_ptr<app::PsaroApp> m_app;
};

void TestFullScreenX11::initTestCase()
{
    test::resetHome();
    // A skip in here skips every test of the class, so a machine without the needed tools reports
    // no failures.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs openbox and xprop");
    if (!m_bus.start())
        QSKIP("needs dbus-daemon");
    m_notes = std::make_unique<test::NotificationStandIn>();
    QVERIFY(m_notes->registerOn(m_bus.address));
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_wm.waitForStarted());
    // A started process is not yet a working window manager, so the tests wait until it has taken
    // charge of the display.
    QTRY_VERIFY_WITH_TIMEOUT(test::windowManagerRunning(), 10000);
    QVERIFY(test::windowManagerReady());
}

void TestFullScreenX11::cleanupTestCase()
{
    m_notes.reset();
    // Also covers a run that was skipped before openbox was started.
    if (m_wm.state() != QProcess::NotRunning) {
        m_wm.terminate();
        if (!m_wm.waitForFinished(3000))
            m_wm.kill();
    }
}

void TestFullScreenX11::init()
{
    // Calls and log are emptied for each test, because the tests check absolute counts.
    m_notes->calls.clear();
    QFile::remove(m_dir.filePath(QStringLiteral("PSARO.LOG")));
    // The client is this same executable; main() sends it to runFullScreenClient() on seeing the
    // option.
    m_client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fullscreen-client")});
    QVERIFY(m_client.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(widgets::activeWindowFullScreen(), 10000);
}

void TestFullScreenX11::cleanup()
{
    // Psaro goes first, so that the client's closing cannot release a held break in a program that
    // is being taken down.
    m_app.reset();
    // In the "closes" row the client has normally ended by now.
    if (m_client.state() != QProcess::NotRunning) {
        m_client.write("quit\n");
        if (!m_client.waitForFinished(3000))
            m_client.kill();
    }
}

void TestFullScreenX11::startPsaro()
{
    // A break falls due after two ticks and lasts five minutes, which gives the "5 minute break"
    // texts checked below.
    for (const auto &[key, value] :
         {std::pair{"Timer", "2"}, std::pair{"ExerciseTime", "5"}, std::pair{"UsedBefore", "Yes"},
          std::pair{"Minimise", "Yes"}, std::pair{"Record", "Yes"}, std::pair{"HoldFullScreen", "Yes"},
          std::pair{"Notifications", "Yes"}})
        m_store.set(QString::fromLatin1(key), QString::fromLatin1(value));
    m_store.set(QStringLiteral("FileForRecording"), m_dir.filePath(QStringLiteral("PSARO.LOG")));
    m_app = std::make_unique<app::PsaroApp>(app::PsaroApp::Seams{&m_messages, &m_store, &m_clock, m_dir.path(), false});
    m_app->start();
    // Minimised at start (there is no tray): once the window manager has iconified it, the
    // presentation is the active window again.
    const quint64 main = m_app->mainWindow().winId();
    // Both waits are needed before the first tick: a break is held only if the client is the
    // active window when it falls due, and psaro's own window may be in front until it is
    // iconified.
    QTRY_VERIFY_WITH_TIMEOUT(test::property(main, QStringLiteral("WM_STATE")).contains(QLatin1String("Iconic")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(widgets::activeWindowFullScreen(), 10000);
}

void TestFullScreenX11::minute()
{
    // The clock moves before the tick, so a break that comes on this tick is logged with the new
    // time. The tick moves the countdown; the clock supplies the time written.
    m_clock.advanceMinutes(1);
    m_app->cycle().minuteTick();
}

void TestFullScreenX11::heldUntilTheWindowEnds_data()
{
    QTest::addColumn<QByteArray>("command");
    QTest::newRow("leaves full-screen") << QByteArray("normal\n");
    QTest::newRow("closes") << QByteArray("quit\n");
}

void TestFullScreenX11::heldUntilTheWindowEnds()
{
    QFETCH(QByteArray, command);
    startPsaro();
    // With a two-minute timer the first tick leaves one minute and sends the advance notice; the
    // second makes the break due, and it is held.
    minute();
    minute();
    core::BreakCycle &cycle = m_app->cycle();
    QVERIFY(cycle.heldForFullScreen());
    QCOMPARE(loggedBreaks(), 0);
    // Nothing shown: the main window stays iconified.
    QVERIFY(test::property(m_app->mainWindow().winId(), QStringLiteral("WM_STATE")).contains(QLatin1String("Iconic")));
    // Notifications travel over the bus and arrive later, hence the wait. Exactly one means that
    // the held break has not been announced.
    QTRY_COMPARE(m_notes->calls.size(), 1);
    QCOMPARE(m_notes->calls[0].body, QStringLiteral("A 5 minute break in one minute"));

    // No tick: the window's end alone brings the break.
    m_client.write(command);
    QTRY_VERIFY_WITH_TIMEOUT(!cycle.heldForFullScreen(), 10000);
    QVERIFY(cycle.breakOn());
    QCOMPARE(loggedBreaks(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(m_app->mainWindow().isVisible() && !m_app->mainWindow().isMinimized(), 10000);
    QTRY_COMPARE(m_notes->calls.size(), 2);
    QCOMPARE(m_notes->calls[1].body, QStringLiteral("Take a 5 minute break"));
    // A replacesId other than zero asks the notification server to put this text in place of an
    // earlier one, so the advance notice does not stay beside it.
    QCOMPARE(m_notes->calls[1].replacesId, 101u);
}

void TestFullScreenX11::shownAfterThirtyMinutes()
{
    startPsaro();
    minute();
    minute();
    core::BreakCycle &cycle = m_app->cycle();
    QVERIFY(cycle.heldForFullScreen());
    // Read straight after the second tick, this is the moment the break fell due and the base for
    // the logged time.
    const QDateTime due = m_clock.now();
    // Runs one time fewer than the limit: with 30 minutes that is 29 ticks, after which the break
    // must still be held. The single tick further down is the thirtieth. The client gets no
    // command and stays full-screen throughout.
    for (int i = 1; i < core::BreakCycle::FullScreenHoldMinutes; ++i)
        minute();
    QVERIFY(cycle.heldForFullScreen());
    QCOMPARE(loggedBreaks(), 0);
    minute();
    // Taken right after the deciding tick, so that a failure can report which window was in front.
    const widgets::ForegroundWindow fg = widgets::foregroundWindow();
    QVERIFY2(!cycle.heldForFullScreen() && cycle.breakOn(),
             qPrintable(QStringLiteral("held %1, on %2, front %3 '%4' '%5' full %6")
                            .arg(cycle.heldForFullScreen())
                            .arg(cycle.breakOn())
                            .arg(fg.known)
                            .arg(fg.className, fg.title)
                            .arg(widgets::activeWindowFullScreen())));
    // Logged when it came, 30 minutes after it fell due.
    const QByteArray logged = due.addSecs(30 * 60).toString(QStringLiteral("HH:mm:ss")).toLatin1() + "=5 min break";
    // A break due at 10:02:00 must appear as "10:32:00=5 min break": the log gives the time it was
    // shown, not the time it was due.
    QVERIFY2(test::readBytes(m_dir.filePath(QStringLiteral("PSARO.LOG"))).contains(logged), logged.constData());
    QTRY_VERIFY_WITH_TIMEOUT(m_app->mainWindow().isVisible() && !m_app->mainWindow().isMinimized(), 10000);
}

int main(int argc, char **argv)
{
    // Tested before anything else, because the client needs its own QApplication and QTest would
    // not know this option. Passing a count of 1 hides the option from Qt too.
    if (argc > 1 && std::strcmp(argv[1], "--fullscreen-client") == 0)
        return runFullScreenClient(1, argv);
    QApplication app(argc, argv);
    TestFullScreenX11 test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_fullscreen_x11.moc"
