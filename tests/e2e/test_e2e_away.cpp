// SPDX-License-Identifier: GPL-3.0-or-later
// The real psaro with time away counting as a break, on an X server that sees no input for longer
// than the one-minute break: the break that fell due meanwhile shows no prompt, and the first input
// (xdotool's fake pointer motion) makes it a logged break, with no "Break cancelled".

#include "platform/clock/clock.h"
#include "platform/desktop/away.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace pausaro;

class TestE2eAway : public QObject
{
    Q_OBJECT

private slots:
    void absenceLongerThanTheBreakIsLoggedAsTheBreak();
};

void TestE2eAway::absenceLongerThanTheBreakIsLoggedAsTheBreak()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    SystemClock clock;
    desktop::DesktopAway xserver(clock, nullptr);
    if (!xserver.seesInput())
        QSKIP("the X server has no screen-saver extension");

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
    const auto log = [&] { return test::readBytes(path("PSARO.LOG")); };

    QProcess psaro;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
    // The windows stay off screen; the idle time comes from the X server of DISPLAY all the same.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PAUSARO_MESSAGE_LOG"), path("messages.txt"));
    // A "minute" tick every 5 s, and no input for one such minute is away: the break falls due at
    // the second tick, 10 s in, when the user is away already.
    env.insert(QStringLiteral("PAUSARO_TEST_MINUTE_MS"), QStringLiteral("5000"));
    psaro.setProcessEnvironment(env);
    psaro.setProcessChannelMode(QProcess::ForwardedChannels);
    psaro.start(qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/psaro"), {});
    // A failed check leaves no copy running.
    const auto stop = qScopeGuard([&psaro] {
        if (psaro.state() != QProcess::NotRunning) {
            psaro.kill();
            psaro.waitForFinished(5000);
        }
    });
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("=Start"), 10000);

    // No input for longer than the break (a real minute: the absence is measured on the clock).
    QTRY_VERIFY_WITH_TIMEOUT(xserver.awaySince(clock.now()).value_or(clock.now()).secsTo(clock.now()) > 62, 90000);
    QVERIFY2(!log().contains("[Break started]"), log().constData()); // held, not prompted

    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("mousemove"),
                   QStringLiteral("300"), QStringLiteral("200")});
    QVERIFY(xdotool.waitForFinished(10000));
    QCOMPARE(xdotool.exitCode(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("[Break started]"), 15000);

    ::kill(pid_t(psaro.processId()), SIGTERM);
    QVERIFY(psaro.waitForFinished(10000));
    QVERIFY2(!log().contains("=Cancel"), log().constData());
    QVERIFY(log().contains("=Stop"));
    QVERIFY(!QFile::exists(path("messages.txt")));
}

QTEST_GUILESS_MAIN(TestE2eAway)
#include "test_e2e_away.moc"
