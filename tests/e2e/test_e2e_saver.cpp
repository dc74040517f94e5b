// SPDX-License-Identifier: GPL-3.0-or-later
// The real psaroscr under Xvfb, with this test as the reminder's end of the link: "On" when it
// shows, "Off" when a key ends it, "Off" from a second copy, and a killed saver's conversation
// ending after "On" (which the reminder counts as "Off"). Then XScreenSaver running it as a
// display mode of its own.

#include "platform/link/link.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <unistd.h>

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

// execute() blocks until the tool has ended and returns a negative number if it crashed or could
// not be started, so zero alone counts as success.
bool xdotool(const QStringList &args)
{
    return QProcess::execute(u("xdotool"), args) == 0;
}

} // namespace

// The link's handlers fill the two lists as the event loop delivers what the saver sends. The
// tests therefore wait with the QTRY macros, which keep the loop running, and compare whole lists,
// so that a surplus or misplaced message fails as well as a lost one.
class TestE2eSaver : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void keyEndsTheSaverWithOnAndOff();
    void killedSaverEndsItsConversationAfterOn();
    void secondCopySaysOff();
    void embeddedModeEndsOnSigterm();
    void xscreensaverRunsItAsADisplayMode();

private:
    void start(QProcess &saver, const QStringList &args);

    std::unique_ptr<link::LinkServer> m_server;
    // Every poke as "item=text", in order of arrival.
    QStringList m_pokes;
    // For each conversation that ended, the item and text handed over by the server, in the same
    // form.
    QStringList m_ended;
};

void TestE2eSaver::initTestCase()
{
    QVERIFY2(QFile::exists(saverPath()), qPrintable(saverPath()));
    if (QStandardPaths::findExecutable(u("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
}

// The order matters: the lists are emptied and the handlers set before listen(), so the first
// message of a saver already finds them in place.
void TestE2eSaver::init()
{
    test::resetHome();
    m_pokes.clear();
    m_ended.clear();
    m_server = std::make_unique<link::LinkServer>(u("Psaro"));
    m_server->setTopicHandler([](const QString &topic) { return topic == QLatin1String("Form1"); });
    // A poke is recorded before it is judged, so one for an unexpected item is refused and still
    // shows up in the list the tests compare.
    m_server->setPokeHandler([this](const QString &, const QString &item, const QString &text) {
        m_pokes.append(item + QLatin1Char('=') + text);
        return item == QLatin1String("Text1");
    });
    m_server->setConversationEndHandler([this](const QString &, const QString &item, const QString &text) {
        m_ended.append(item + QLatin1Char('=') + text);
    });
    QVERIFY(m_server->listen());
}

void TestE2eSaver::cleanup()
{
    // The handlers capture this test object, and the next init() listens under the same name
    // "Psaro", so the server has to go after each test.
    m_server.reset();
}

// A failing check in here returns from this helper alone and the caller goes on, though the test
// is already marked as failed. An environment for the saver has to be set before the call.
void TestE2eSaver::start(QProcess &saver, const QStringList &args)
{
    saver.setProcessChannelMode(QProcess::ForwardedChannels);
    saver.start(saverPath(), args);
    QVERIFY(saver.waitForStarted());
}

void TestE2eSaver::keyEndsTheSaverWithOnAndOff()
{
    // If a check fails and the test returns early, QProcess's destructor kills a saver still
    // running, so it cannot talk to the next test's server.
    QProcess saver;
    start(saver, {u("/s")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    // The conversation of "On" stays open while the saver shows.
    QCOMPARE(m_server->connectionCount(), 1);
    QTest::qWait(300);
    QVERIFY(xdotool({u("key"), u("shift")}));
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
    QCOMPARE(saver.exitCode(), 0);
    QTRY_COMPARE(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off")}));
    // Its last word was "Off": nothing for the reminder to make up.
    QTRY_COMPARE(m_ended, QStringList{u("Text1=Off")});
}

// SIGKILL cannot be caught, so the saver has no chance to say "Off". What remains is the end of
// its conversation, reported with "On" as its last word.
void TestE2eSaver::killedSaverEndsItsConversationAfterOn()
{
    QProcess saver;
    start(saver, {u("/s")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    ::kill(pid_t(saver.processId()), SIGKILL);
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
    QTRY_COMPARE(m_ended, QStringList{u("Text1=On")});
    // The server adds no poke of its own for the lost saver: the list still holds the single "On".
    QCOMPARE(m_pokes, QStringList{u("Text1=On")});
}

// The "Off" of the second copy arrives while the first still shows, so the list reads On, Off with
// a saver running. The first one's own "Off" comes later as a third entry.
void TestE2eSaver::secondCopySaysOff()
{
    QProcess first;
    start(first, {u("/s")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    QProcess second;
    start(second, {u("/s")});
    QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
    QTRY_COMPARE(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off")}));
    QCOMPARE(first.state(), QProcess::Running);
    // Two moves guarantee a real one. If the pointer already lies at 10,10 the first changes
    // nothing, but the second is then a jump of 290 pixels along both axes.
    QVERIFY(xdotool({u("mousemove"), u("10"), u("10")}));
    QVERIFY(xdotool({u("mousemove"), u("300"), u("300")}));
    QTRY_COMPARE_WITH_TIMEOUT(first.state(), QProcess::NotRunning, 10000);
    QTRY_COMPARE(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off"), u("Text1=Off")}));
}

// What XScreenSaver does with a display mode: the window in $XSCREENSAVER_WINDOW, SIGTERM to end it.
void TestE2eSaver::embeddedModeEndsOnSigterm()
{
    QProcess info;
    info.start(u("xwininfo"), {u("-root")});
    QVERIFY(info.waitForFinished(10000));
    const QString out = QString::fromLocal8Bit(info.readAllStandardOutput());
    const qsizetype at = out.indexOf(u("Window id: "));
    QVERIFY2(at >= 0, qPrintable(out));
    // "Window id: " is 11 characters long, so the text from at + 11 starts with the number, and
    // section() cuts it at the next blank: "Window id: 0x50e (the root window)" gives "0x50e".
    const QString id = out.mid(at + 11).section(QLatin1Char(' '), 0, 0);

    QProcess saver;
    // A copy of the test's environment, because the saver still needs DISPLAY to reach the same X
    // server.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u("XSCREENSAVER_WINDOW"), id);
    saver.setProcessEnvironment(env);
    start(saver, {u("-root")});
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
    // XScreenSaver owns input there: a key does not end it.
    QVERIFY(xdotool({u("key"), u("shift")}));
    QTest::qWait(300);
    QCOMPARE(saver.state(), QProcess::Running);
    ::kill(pid_t(saver.processId()), SIGTERM);
    // Unlike SIGKILL, SIGTERM leaves the saver time for its ending, so "Off" is expected as a poke
    // here.
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
    QTRY_COMPARE(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off")}));
}

void TestE2eSaver::xscreensaverRunsItAsADisplayMode()
{
    if (QStandardPaths::findExecutable(u("xscreensaver")).isEmpty())
        QSKIP("xscreensaver is not installed");
    if (::geteuid() == 0)
        QSKIP("xscreensaver launches no display modes for root");
    // A settings file that names only our display mode.
    const QString settings = QDir::homePath() + u("/.xscreensaver");
    // With mode "one", selected counts from zero and picks the sole entry. The timeout of 30
    // minutes keeps idleness from starting the saver before the test asks for it. The entry ends
    // with a backslash and an n as two characters, followed by the real line end.
    QVERIFY(test::writeBytes(settings,
                             "mode: one\nselected: 0\nlock: False\nfade: False\nunfade: False\n"
                             "splash: False\ntimeout: 0:30:00\nprograms: \"Pausaro\" "
                                 + QFile::encodeName(saverPath()) + " -root \\n\n"));
    QProcess daemon;
    daemon.setProcessChannelMode(QProcess::ForwardedChannels);
    daemon.start(u("xscreensaver"), {u("--no-splash")});
    QVERIFY(daemon.waitForStarted());
    // The daemon answers commands once it has started.
    QTRY_VERIFY_WITH_TIMEOUT(QProcess::execute(u("xscreensaver-command"), {u("-time")}) == 0, 20000);
    QCOMPARE(QProcess::execute(u("xscreensaver-command"), {u("-activate")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 20000);
    QCOMPARE(QProcess::execute(u("xscreensaver-command"), {u("-deactivate")}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off")}), 20000);
    // The result is not checked, since the wait below settles it: a daemon that has not ended
    // after 10 seconds is killed, so that none outlives the test.
    QProcess::execute(u("xscreensaver-command"), {u("-exit")});
    if (!daemon.waitForFinished(10000)) {
        daemon.kill();
        daemon.waitForFinished();
    }
}

QTEST_GUILESS_MAIN(TestE2eSaver)
#include "test_e2e_saver.moc"
