// SPDX-License-Identifier: GPL-3.0-or-later
// The real psaro with time away counting as a break, on sway headless with no X server and no
// session bus, so the compositor's idle protocol is the only way it can see the user go: a break
// that falls due while nobody types shows no prompt, and a key typed through a virtual keyboard
// (wtype) ends the absence, which, longer than the one-"minute" break, is logged as the break.

#include "tests/support/compositor.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace pausaro;

class TestE2eWaylandAway : public QObject
{
    Q_OBJECT
private slots:
    void absenceOnSwayIsHeldAndLoggedAsTheBreak();
};

void TestE2eWaylandAway::absenceOnSwayIsHeldAndLoggedAsTheBreak()
{
    if (QStandardPaths::findExecutable(QStringLiteral("wtype")).isEmpty())
        QSKIP("wtype is not installed");
    test::Compositor sway;
    const QString socket = sway.startSway();
    if (socket.isEmpty())
        QSKIP(qPrintable(sway.skip()));

    QTemporaryDir home;
    const auto path = [&home](const char *name) { return home.filePath(QLatin1String(name)); };
    for (const char *d : {"config", "data", "run"})
        QDir().mkpath(path(d));
    QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    {
        QSettings store(path("config/Pausaro/PSARO.INI.conf"), QSettings::IniFormat);
        store.beginGroup(QStringLiteral("Psaro"));
        store.setValue(QStringLiteral("Timer"), QStringLiteral("2"));
        store.setValue(QStringLiteral("ExerciseTime"), QStringLiteral("1"));
        store.setValue(QStringLiteral("NaturalBreaks"), QStringLiteral("Yes"));
        store.setValue(QStringLiteral("Sound"), QStringLiteral("No"));
        store.setValue(QStringLiteral("Record"), QStringLiteral("Yes"));
        store.setValue(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.setValue(QStringLiteral("FileForRecording"), path("PSARO.LOG"));
        store.endGroup();
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    // The windows stay off screen (on a desktop they would be on XWayland); the idle time comes from sway.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PAUSARO_MESSAGE_LOG"), path("messages.txt"));
    // A "minute" tick every 3 s, and no input for one such minute is away: the break falls due at 6 s.
    env.insert(QStringLiteral("PAUSARO_TEST_MINUTE_MS"), QStringLiteral("3000"));
    QProcess psaro;
    psaro.setProcessEnvironment(env);
    psaro.setProcessChannelMode(QProcess::ForwardedChannels);
    psaro.start(qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/psaro"), {});
    const auto log = [&path] { return test::readBytes(path("PSARO.LOG")); };
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("=Start"), 10000);

    // Well past the break's moment with nobody typing: held, not prompted.
    QTest::qWait(12000);
    QVERIFY2(!log().contains("[Break started]"), log().constData());

    QProcessEnvironment typing = QProcessEnvironment::systemEnvironment();
    typing.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
    QProcess wtype;
    wtype.setProcessEnvironment(typing);
    wtype.start(QStringLiteral("wtype"), {QStringLiteral("a")});
    QVERIFY(wtype.waitForFinished(10000) && wtype.exitCode() == 0);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("=1 min break"), 10000);

    ::kill(pid_t(psaro.processId()), SIGTERM);
    QVERIFY(psaro.waitForFinished(10000));
    QVERIFY2(!log().contains("=Cancel"), log().constData());
    QVERIFY(log().contains("=Stop"));
    QVERIFY(!QFile::exists(path("messages.txt")));
}

QTEST_GUILESS_MAIN(TestE2eWaylandAway)
#include "test_e2e_waylandaway.moc"
