// SPDX-License-Identifier: GPL-3.0-or-later
// A running psaro controlled from outside: the command line through the link, and the same commands
// on a session bus of the test's own.

#include "platform/link/link.h"
#include "platform/link/wire.h"
#include "tests/support/testsupport.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>
#include <vector>

using namespace pausaro;

namespace {

// Drives the psaro executable from outside and checks its exit codes, output, log and bus signals.
// A private dbus-daemon serves the whole run, while init() writes fresh settings before each case
// and cleanup() kills the copy that case started. startPsaro() launches the reminder and returns
// once it answers; cli() runs the same executable as a short-lived command and hands back a Run,
// which status() reads as JSON. A case that needs other settings must store them before it calls
// startPsaro().
struct Run
{
    // The cases expect 0 for done, 1 for no running copy, 2 for wrong usage and 3 for a running
    // copy that refuses or is busy. The initial -1 matches none of these, so a command that hung,
    // crashed or could not start fails the comparison.
    int exitCode = -1;
    QString out;
    QString err;
};

// These must equal the names psaro registers on the bus, or the calls find nobody and the signals
// do not arrive.
const QString Service = QStringLiteral("org.pausaro.Psaro");
const QString Path = QStringLiteral("/org/pausaro/Psaro");
const QString Interface = QStringLiteral("org.pausaro.Psaro");

} // namespace

// QTest runs the private slots in the order declared here and feeds each case from the _data
// function of the same name.
class TestE2eControl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void helpAndVersion_data();
    void helpAndVersion();
    void withoutARunningCopy_data();
    void withoutARunningCopy();
    void wrongUsage_data();
    void wrongUsage();
    void commandsOfTheCommandLine();
    void commandsOnTheSessionBus();
    void restartDuringABreakLogsTheCancel();
    void crowdOfCommandsHearsBusyNeverNotRunning();
    void silentConnectionsDoNotHoldTheCap();

public:
    // Collects the session bus's break signals.
    Q_INVOKABLE void breakStarted(int minutes) { m_signals << QStringLiteral("started:%1").arg(minutes); }
    // QTest would run a private slot without arguments as a test case, so this is a public
    // invokable; the SLOT() text given to the bus connection finds it all the same.
    Q_INVOKABLE void breakEnded() { m_signals << QStringLiteral("ended"); }

private:
    // PAUSARO_BUILD_DIR must be set: without it the path becomes /psaro/psaro.
    QString psaroPath() const { return qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/psaro"); }
    void store(const QString &key, const QString &value);
    void startPsaro(int minuteMs = 0);
    Run cli(const QStringList &arguments);
    QJsonObject status();
    QByteArray log() const { return test::readBytes(m_dir.filePath(QStringLiteral("PSARO.LOG"))); }

    QTemporaryDir m_dir;
    QProcess m_bus;
    QString m_busAddress;
    // Null while no copy runs; cleanup() relies on this for the cases that never start one.
    QProcess *m_psaro = nullptr;
    QStringList m_signals;
};

void TestE2eControl::initTestCase()
{
    // A bus of the test's own, so nothing reaches the user's session.
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // A skip in initTestCase() skips all the cases, not just one.
    if (!m_bus.waitForStarted(10000))
        QSKIP("dbus-daemon is not installed");
    // The daemon prints its address on standard output once it is listening, so a complete line
    // also means that the bus can be used.
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
    // Trimmed because the line break would otherwise become part of the address handed to psaro
    // and to the test's own connections.
    m_busAddress = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY(!m_busAddress.isEmpty());
}

void TestE2eControl::cleanupTestCase()
{
    // The daemon was started with --nofork, so it is the direct child and this kill reaches it.
    m_bus.kill();
    m_bus.waitForFinished(5000);
}

void TestE2eControl::init()
{
    test::resetHome();
    // startPsaro() takes "=Start" in the log as the sign of life, so a log left by the case before
    // would end that wait at once.
    QFile::remove(m_dir.filePath(QStringLiteral("PSARO.LOG")));
    // The cases count on these numbers: 30 is the minutes to the next break, and 15 below is the
    // length of a suspension given without minutes.
    store(QStringLiteral("Timer"), QStringLiteral("30"));
    store(QStringLiteral("PauseTime"), QStringLiteral("15"));
    store(QStringLiteral("Record"), QStringLiteral("Yes"));
    store(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
    store(QStringLiteral("FileForRecording"), m_dir.filePath(QStringLiteral("PSARO.LOG")));
    m_signals.clear();
}

// QTest calls this after a failed case too, so no reminder lives on to answer the commands of the
// next one.
void TestE2eControl::cleanup()
{
    if (m_psaro) {
        m_psaro->kill();
        m_psaro->waitForFinished(5000);
        delete m_psaro;
        m_psaro = nullptr;
    }
}

void TestE2eControl::store(const QString &key, const QString &value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pausaro"),
                       QStringLiteral("PSARO.INI"));
    settings.setValue(QStringLiteral("Psaro/") + key, value);
    // Writes the file out now, so that a psaro started next reads the new value.
    settings.sync();
}

// Starts the reminder on the private bus and returns when it can take commands. A minuteMs of 0
// adds no override, so a minute keeps its usual length; 1500 makes each minute last 1.5 s.
void TestE2eControl::startPsaro(int minuteMs)
{
    // Kept in the member from the start, so cleanup() also ends a copy that fails one of the
    // checks below.
    m_psaro = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    env.insert(QStringLiteral("PAUSARO_MESSAGE_LOG"), m_dir.filePath(QStringLiteral("messages.txt")));
    if (minuteMs > 0)
        env.insert(QStringLiteral("PAUSARO_TEST_MINUTE_MS"), QString::number(minuteMs));
    m_psaro->setProcessEnvironment(env);
    m_psaro->setProcessChannelMode(QProcess::ForwardedChannels);
    m_psaro->start(psaroPath(), {});
    QVERIFY(m_psaro->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("=Start\r\n"), 10000);
    // The log line alone does not show that the link answers yet, so --status is run again and
    // again until it succeeds.
    QTRY_COMPARE_WITH_TIMEOUT(cli({QStringLiteral("--status")}).exitCode, 0, 10000);
}

// Runs psaro to its end with the given arguments and returns what it printed. It blocks, so it
// cannot be used to run commands side by side.
Run TestE2eControl::cli(const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The commands need no display.
    env.remove(QStringLiteral("DISPLAY"));
    // An inherited "offscreen" would let a window open unseen, and a command that wrongly opens
    // one would go unnoticed.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(psaroPath(), arguments);
    Run run;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return run;
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is reported as
    // -1.
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

// A failed command gives an empty object, whose values read as false or 0, so a caller polling for
// breakOn simply tries again.
QJsonObject TestE2eControl::status()
{
    const Run run = cli({QStringLiteral("--status"), QStringLiteral("--json")});
    return run.exitCode == 0 ? QJsonDocument::fromJson(run.out.toUtf8()).object() : QJsonObject();
}

void TestE2eControl::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("contains");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << QStringLiteral("psaro 1.")
                               << QStringLiteral("\n");
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << QStringLiteral("psaro 1.") << QStringLiteral("\n");
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")}
                            << QStringLiteral("Usage: psaro [options] [MINUTES]\n") << QStringLiteral("--suspend");
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << QStringLiteral("Usage: psaro")
                        << QStringLiteral("--restart-timer");
}

// No running copy and no display are needed.
void TestE2eControl::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);
    QFETCH(QString, contains);
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.startsWith(start), qPrintable(run.out));
    QVERIFY(run.out.contains(contains));
    // Help and version were asked for, so they belong on standard output and leave the error
    // output empty.
    QCOMPARE(run.err, QString());
}

// The same command forms that commandsOfTheCommandLine() sends to a running copy, here with nobody
// to receive them.
void TestE2eControl::withoutARunningCopy_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("status") << QStringList{QStringLiteral("--status")};
    QTest::newRow("status as JSON") << QStringList{QStringLiteral("--status"), QStringLiteral("--json")};
    QTest::newRow("restart timer") << QStringList{QStringLiteral("--restart-timer")};
    QTest::newRow("suspend") << QStringList{QStringLiteral("--suspend")};
    QTest::newRow("suspend for minutes") << QStringList{QStringLiteral("--suspend"), QStringLiteral("5")};
    QTest::newRow("show") << QStringList{QStringLiteral("--show")};
}

void TestE2eControl::withoutARunningCopy()
{
    QFETCH(QStringList, arguments);
    const Run run = cli(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(QLatin1String("Pausaro is not running")), qPrintable(run.err));
    // It never started a copy of its own: there is still nobody to answer.
    QCOMPARE(cli({QStringLiteral("--status")}).exitCode, 1);
}

void TestE2eControl::wrongUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("two commands") << QStringList{QStringLiteral("--status"), QStringLiteral("--show")};
    QTest::newRow("minutes of letters") << QStringList{QStringLiteral("--suspend"), QStringLiteral("ten")};
    QTest::newRow("minutes 0") << QStringList{QStringLiteral("--suspend"), QStringLiteral("0")};
    QTest::newRow("json alone") << QStringList{QStringLiteral("--json")};
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--status"), QStringLiteral("--bogus")};
    QTest::newRow("minutes without suspend") << QStringList{QStringLiteral("--status"), QStringLiteral("5")};
    // This row and the next have no valid command beside the bad option; they too must be refused
    // instead of starting the reminder as a plain call would.
    QTest::newRow("misspelt option alone") << QStringList{QStringLiteral("--stauts")};
    QTest::newRow("unknown short option alone") << QStringList{QStringLiteral("-x")};
}

void TestE2eControl::wrongUsage()
{
    QFETCH(QStringList, arguments);
    const Run run = cli(arguments);
    // There is no display (see cli()): a window or message box would end the process otherwise.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.startsWith(QLatin1String("psaro: ")));
    QVERIFY2(run.err.contains(QLatin1String("\nUsage: psaro [options] [MINUTES]\n")), qPrintable(run.err));
    QVERIFY(!run.err.contains(QLatin1String("already running")));
    QCOMPARE(run.out, QString());
}

void TestE2eControl::commandsOfTheCommandLine()
{
    startPsaro();
    Run run = cli({QStringLiteral("--status")});
    // The 30 is the Timer that init() stored. Minutes have their usual length here, so the exact
    // counts in this case are read before a minute has passed.
    QCOMPARE(run.out, QStringLiteral("next break in 30 minutes, no break on, not suspended\n"));
    QJsonObject s = status();
    QCOMPARE(s.value(QLatin1String("minutesToBreak")).toInt(), 30);
    QCOMPARE(s.value(QLatin1String("suspendMinutes")).toInt(), 15);

    QCOMPARE(cli({QStringLiteral("--suspend"), QStringLiteral("5")}).exitCode, 0);
    s = status();
    QVERIFY(s.value(QLatin1String("suspended")).toBool());
    QCOMPARE(s.value(QLatin1String("suspendedMinutesLeft")).toInt(), 5);
    // The suspension of 5 minutes is still on, so a second one is refused with 3.
    run = cli({QStringLiteral("--suspend")});
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains(QLatin1String("already suspended")), qPrintable(run.err));

    // Restarting the timer also ends the suspension, which is why the bare --suspend below is
    // accepted and takes the 15 minutes of PauseTime.
    QCOMPARE(cli({QStringLiteral("--restart-timer")}).exitCode, 0);
    QVERIFY(!status().value(QLatin1String("suspended")).toBool());
    QCOMPARE(cli({QStringLiteral("--suspend")}).exitCode, 0);
    QCOMPARE(status().value(QLatin1String("suspendedMinutesLeft")).toInt(), 15);
    QCOMPARE(cli({QStringLiteral("--show")}).exitCode, 0);
    // Nothing was a break: nothing cancelled.
    QVERIFY(!log().contains("Break cancelled"));
    QCOMPARE(m_psaro->state(), QProcess::Running);
}

void TestE2eControl::commandsOnTheSessionBus()
{
    startPsaro();
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("test"));
    QVERIFY(bus.isConnected());
    QDBusInterface psaro(Service, Path, Interface, bus);
    QVERIFY(psaro.isValid());

    QDBusMessage reply = psaro.call(QStringLiteral("Status"));
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // The order matters to the checks below: index 2 turns true with Suspend, and index 3 holds
    // the minutes left of it, 0 when not suspended.
    QCOMPARE(reply.arguments(), (QVariantList{30, false, false, 0}));

    QCOMPARE(QDBusReply<bool>(psaro.call(QStringLiteral("Suspend"), 7)).value(), true);
    reply = psaro.call(QStringLiteral("Status"));
    QCOMPARE(reply.arguments(), (QVariantList{30, false, true, 7}));
    // Refused because the 7 minutes are still running, not because of the 0: after RestartTimer
    // the same call succeeds and gives the stored 15 minutes. The command line, by contrast,
    // rejects a 0 as wrong usage.
    QCOMPARE(QDBusReply<bool>(psaro.call(QStringLiteral("Suspend"), 0)).value(), false);
    QCOMPARE(QDBusReply<bool>(psaro.call(QStringLiteral("RestartTimer"))).value(), true);
    QCOMPARE(psaro.call(QStringLiteral("Status")).arguments().value(2), QVariant(false));
    QCOMPARE(QDBusReply<bool>(psaro.call(QStringLiteral("Suspend"), 0)).value(), true);
    QCOMPARE(psaro.call(QStringLiteral("Status")).arguments().value(3), QVariant(15));
    QCOMPARE(psaro.call(QStringLiteral("Show")).type(), QDBusMessage::ReplyMessage);
    QDBusConnection::disconnectFromBus(QStringLiteral("test"));
}

// A minute of 1.5 s: the break comes after 7.5 s, its four-second attention phase keeps Restart Timer
// disabled, and the next break is due 7.5 s after the first.
void TestE2eControl::restartDuringABreakLogsTheCancel()
{
    // Replaces the 30 from init(), and has to come before startPsaro().
    store(QStringLiteral("Timer"), QStringLiteral("5"));
    store(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
    QDBusConnection bus = QDBusConnection::connectToBus(m_busAddress, QStringLiteral("signals"));
    QVERIFY(bus.isConnected());
    // Subscribed before psaro starts, so that the first BreakStarted cannot be missed.
    QVERIFY(bus.connect(Service, Path, Interface, QStringLiteral("BreakStarted"), this, SLOT(breakStarted(int))));
    QVERIFY(bus.connect(Service, Path, Interface, QStringLiteral("BreakEnded"), this, SLOT(breakEnded())));
    startPsaro(1500);

    QTRY_VERIFY_WITH_TIMEOUT(status().value(QLatin1String("breakOn")).toBool(), 20000);
    // The command fails while Restart Timer is disabled, so it is repeated until the attention
    // phase is over and it returns 0.
    QTRY_COMPARE_WITH_TIMEOUT(cli({QStringLiteral("--restart-timer")}).exitCode, 0, 20000);
    QVERIFY2(log().contains("[Break cancelled]"), log().constData());
    // Signals are delivered through the event loop, which this wait keeps running.
    QTRY_VERIFY_WITH_TIMEOUT(m_signals.contains(QStringLiteral("ended")), 10000);
    // Compares the whole first entry, not the beginning of a text. Later entries are left open, as
    // another break may have started by now.
    QVERIFY(m_signals.startsWith(QStringLiteral("started:5")));
    QDBusConnection::disconnectFromBus(QStringLiteral("signals"));
}

void TestE2eControl::crowdOfCommandsHearsBusyNeverNotRunning()
{
    // Many commands at once: past the reminder's cap of connections they hear that it is busy.
    startPsaro();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Each waits at a FIFO, opened for writing once all are there, so that they start together.
    const QString gate = m_dir.filePath(QStringLiteral("gate"));
    // Opening a FIFO for reading blocks until someone opens it for writing, which holds each shell
    // at its read.
    QVERIFY(::mkfifo(QFile::encodeName(gate).constData(), 0600) == 0);
    constexpr int Count = 200;
    std::vector<std::unique_ptr<QProcess>> crowd;
    for (int i = 0; i < Count; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        // With sh -c the arguments after the script start at $0, so $0 is the gate and $1 the
        // executable. The exec replaces the shell, so the exit code and error text collected below
        // are psaro's own.
        p->start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral("read _ < \"$0\"; exec \"$1\" --status"), gate, psaroPath()});
        QVERIFY(p->waitForStarted());
        crowd.push_back(std::move(p));
    }
    // waitForStarted() shows only that a shell exists; this gives the last ones time to reach the
    // FIFO.
    QTest::qWait(500);
    QFile opener(gate);
    // Opening lets the waiting shells through, and closing gives their read an end of file, after
    // which they go on to exec.
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.close();
    QFile::remove(gate);
    int done = 0;
    int busy = 0;
    for (const auto &p : crowd) {
        QVERIFY(p->waitForFinished(60000));
        QCOMPARE(p->exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(p->readAllStandardError());
        // Only two outcomes pass: an answer with 0, or 3 with exactly the busy message. A 1, which
        // means not running, fails the case.
        if (p->exitCode() == 0) {
            ++done;
            continue;
        }
        QCOMPARE(p->exitCode(), 3);
        QCOMPARE(err, QStringLiteral("psaro: Pausaro is busy; try again in a moment.\n"));
        ++busy;
    }
    // How many are turned away depends on timing, so the split, say 140 and 60 of 200, is printed
    // and only the sum is checked.
    qInfo("%d of %d answered, %d told it is busy", done, Count, busy);
    QCOMPARE(done + busy, Count);
    QCOMPARE(cli({QStringLiteral("--status")}).exitCode, 0);
}

void TestE2eControl::silentConnectionsDoNotHoldTheCap()
{
    startPsaro();
    // Connections that send one frame and then go quiet, as many as the reminder serves.
    const QByteArray initiate = link::wire::buildFrame(link::wire::OpInitiate,
                                                       {QStringLiteral("Psaro"), QStringLiteral("System")});
    // Keeps the sockets alive: destroying one would close its connection and free its place.
    std::vector<std::unique_ptr<QLocalSocket>> silent;
    for (int i = 0; i < link::MaxConnections; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(link::socketPath(QStringLiteral("Psaro")));
        QVERIFY(socket->waitForConnected(5000));
        socket->write(initiate);
        QVERIFY(socket->waitForBytesWritten(5000));
        // The reply may already have arrived during the wait for the write, and waitForReadyRead()
        // waits for new data only, so the buffer is looked at first.
        QVERIFY(socket->bytesAvailable() > 0 || socket->waitForReadyRead(5000));
        // The accepting byte shows that the reminder serves this connection, so it really takes up
        // a place.
        QCOMPARE(socket->read(1), QByteArray(1, link::wire::ReplyAccepted));
        silent.push_back(std::move(socket));
    }
    // While they hold every place a command is told the reminder is busy, never that it is not running.
    const Run held = cli({QStringLiteral("--status")});
    QCOMPARE(held.exitCode, 3);
    QVERIFY2(held.err.contains(QLatin1String("busy")), qPrintable(held.err));
    // They are closed within seconds, and commands get through again.
    for (const auto &socket : silent)
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, 15000);
    // The places are free again without psaro having been restarted.
    QCOMPARE(cli({QStringLiteral("--status")}).exitCode, 0);
    QCOMPARE(m_psaro->state(), QProcess::Running);
}

// A core application is enough: the test needs an event loop for its processes, sockets and bus,
// but no display.
QTEST_GUILESS_MAIN(TestE2eControl)
#include "test_e2e_control.moc"
