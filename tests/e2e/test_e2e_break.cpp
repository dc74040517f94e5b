// SPDX-License-Identifier: GPL-3.0-or-later
// The real psaro counting a one-minute break while the screen saver has said "On": the break is
// logged and no prompt is shown. A second copy without the saver is the control: its prompt is
// on screen, so the saver's "Off" (which presses "Restart Timer") logs the break as cancelled.

#include "platform/link/link.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace pausaro;

namespace {

struct Copy
{
    QTemporaryDir home;
    QProcess process;

    QString path(const QString &name) const { return home.filePath(name); }
    QByteArray log() const { return test::readBytes(path(QStringLiteral("PSARO.LOG"))); }

    void start()
    {
        for (const char *d : {"config", "data", "run"})
            QDir().mkpath(path(QLatin1String(d)));
        QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings store(path(QStringLiteral("config/Pausaro/PSARO.INI.conf")), QSettings::IniFormat);
        store.beginGroup(QStringLiteral("Psaro"));
        store.setValue(QStringLiteral("Timer"), QStringLiteral("1"));
        store.setValue(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
        store.setValue(QStringLiteral("Sound"), QStringLiteral("No"));
        store.setValue(QStringLiteral("Record"), QStringLiteral("Yes"));
        store.setValue(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.setValue(QStringLiteral("FileForRecording"), path(QStringLiteral("PSARO.LOG")));
        store.endGroup();
        store.sync();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PAUSARO_MESSAGE_LOG"), path(QStringLiteral("messages.txt")));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/psaro"), {});
    }

    // Talks to this copy's link as the screen saver would, keeping its conversation open: the end of
    // a conversation that poked "On" counts as "Off".
    bool poke(const QString &text)
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", path(QStringLiteral("run")).toLocal8Bit());
        const bool ok = (client.isConnected() || client.initiate(QStringLiteral("Psaro"), QStringLiteral("Form1")))
            && client.poke(QStringLiteral("Text1"), text);
        qputenv("XDG_RUNTIME_DIR", saved);
        return ok;
    }
    link::LinkClient client;

    void stop()
    {
        ::kill(pid_t(process.processId()), SIGTERM);
        process.waitForFinished(10000);
    }
};

} // namespace

class TestE2eBreak : public QObject
{
    Q_OBJECT

private slots:
    void breakWhileTheSaverRunsIsLoggedWithoutAPrompt();
};

void TestE2eBreak::breakWhileTheSaverRunsIsLoggedWithoutAPrompt()
{
    Copy saver, control;
    saver.start();
    control.start();
    QTRY_VERIFY_WITH_TIMEOUT(saver.log().contains("=Start") && control.log().contains("=Start"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(saver.poke(QStringLiteral("On")), 5000);

    // The minute tick falls due about a minute after the start.
    QTRY_VERIFY_WITH_TIMEOUT(saver.log().contains("min break") && control.log().contains("min break"), 75000);
    QTest::qWait(5000); // past the control's attention phase, so its "Restart Timer" is enabled
    QVERIFY(saver.poke(QStringLiteral("Off")));
    // Text1 starts as "Off": only a change is a message.
    QVERIFY(control.poke(QString()));
    QVERIFY(control.poke(QStringLiteral("Off")));

    // A flood of alternating messages changes nothing more and leaves the program answering.
    for (int i = 0; i < 200; ++i)
        QVERIFY(saver.poke(i % 2 ? QStringLiteral("Off") : QStringLiteral("On")));
    QVERIFY(saver.poke(QStringLiteral("Off")));
    QCOMPARE(saver.process.state(), QProcess::Running);

    saver.stop();
    control.stop();
    QVERIFY(saver.log().contains("[Break started]\r\n"));
    QVERIFY2(!saver.log().contains("=Cancel"), saver.log().constData());
    QCOMPARE(control.log().count("=Cancel"), 1);
    QVERIFY(saver.log().contains("=Stop") && control.log().contains("=Stop"));
    QVERIFY(!QFile::exists(saver.path(QStringLiteral("messages.txt"))));
}

QTEST_GUILESS_MAIN(TestE2eBreak)
#include "test_e2e_break.moc"
