// SPDX-License-Identifier: GPL-3.0-or-later
// The real psaro with time away counting as a break, on an X server whose input is xdotool's fake
// pointer motion. Away longer than the one-minute break: the break that fell due meanwhile shows no
// prompt, and the first input makes it a logged break, with no "Break cancelled". Away shorter than
// the break but for more than a minute to the tick that notices the return: the absence is measured
// to the input, so the held break comes at that tick.

#include "platform/clock/clock.h"
#include "platform/desktop/away.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using namespace pausaro;

namespace {

bool xdotoolMoves()
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("mousemove"),
                   QStringLiteral("300"), QStringLiteral("200")});
    return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

// A psaro of its own home, with time away on, a one-minute break after `timer` ticks of `tickMs`.
class Psaro
{
public:
    Psaro(const QString &timer, int tickMs)
    {
        for (const char *d : {"config", "data", "run"})
            QDir().mkpath(path(d));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        {
            QSettings store(path("config/Pausaro/PSARO.INI.conf"), QSettings::IniFormat);
            store.beginGroup(QStringLiteral("Psaro"));
            store.setValue(QStringLiteral("Timer"), timer);
            store.setValue(QStringLiteral("ExerciseTime"), QStringLiteral("1"));
            store.setValue(QStringLiteral("NaturalBreaks"), QStringLiteral("Yes"));
            store.setValue(QStringLiteral("Sound"), QStringLiteral("No"));
            store.setValue(QStringLiteral("Record"), QStringLiteral("Yes"));
            store.setValue(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
            store.setValue(QStringLiteral("FileForRecording"), path("PSARO.LOG"));
            store.endGroup();
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path("data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        // The windows stay off screen; the idle time comes from the X server of DISPLAY all the same.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("PAUSARO_MESSAGE_LOG"), path("messages.txt"));
        // A "minute" tick every tickMs, and no input for one such minute is away.
        env.insert(QStringLiteral("PAUSARO_TEST_MINUTE_MS"), QString::number(tickMs));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/psaro"), {});
    }
    // A failed check leaves no copy running.
    ~Psaro()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    QString path(const char *name) const { return m_home.filePath(QLatin1String(name)); }
    QByteArray log() const { return test::readBytes(path("PSARO.LOG")); }
    // Ends it as the session's end would.
    bool stop()
    {
        ::kill(pid_t(m_process.processId()), SIGTERM);
        return m_process.waitForFinished(10000);
    }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

} // namespace

class TestE2eAway : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void absenceLongerThanTheBreakIsLoggedAsTheBreak();
    void absenceShorterThanTheBreakIsMeasuredToTheInput();

private:
    // How long the X server has seen no input, 0 for under a second.
    qint64 awaySecs()
    {
        const auto absence = m_xserver->absence(m_clock.now());
        return absence && !absence->back ? absence->since.secsTo(m_clock.now()) : 0;
    }

    SystemClock m_clock;
    // The test's own view of the X server, open for the whole run: Xvfb resets itself (and refuses
    // connections meanwhile) when its last client leaves, as psaro does between the cases.
    std::unique_ptr<desktop::DesktopAway> m_xserver;
};

void TestE2eAway::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        QSKIP("xdotool is not installed");
    m_xserver = std::make_unique<desktop::DesktopAway>(m_clock, nullptr);
    if (!m_xserver->seesInput())
        QSKIP("the X server has no screen-saver extension");
    m_xserver->setIdleThreshold(1000);
}

void TestE2eAway::absenceLongerThanTheBreakIsLoggedAsTheBreak()
{
    // A tick every 5 s: the break falls due at the second tick, 10 s in, when the user is away already.
    Psaro psaro(QStringLiteral("2"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(psaro.log().contains("=Start"), 10000);

    // No input for longer than the break (a real minute: the absence is measured on the clock).
    QTRY_VERIFY_WITH_TIMEOUT(awaySecs() > 62, 90000);
    QVERIFY2(!psaro.log().contains("[Break started]"), psaro.log().constData()); // held, not prompted

    QVERIFY(xdotoolMoves());
    QTRY_VERIFY_WITH_TIMEOUT(psaro.log().contains("[Break started]"), 15000);

    QVERIFY(psaro.stop());
    QVERIFY2(!psaro.log().contains("=Cancel"), psaro.log().constData());
    QVERIFY(psaro.log().contains("=Stop"));
    QVERIFY(!QFile::exists(psaro.path("messages.txt")));
}

void TestE2eAway::absenceShorterThanTheBreakIsMeasuredToTheInput()
{
    // Input, then 4 s later psaro with a tick every 20 s: away from the first tick (24 s), the break
    // held at the second (44 s), back by input at 50 s, which the third tick (64 s) notices. 50 s is
    // no one-minute break, so the held break comes then; measured to the tick (64 s) it would count
    // as the break, logged at 44 s.
    QVERIFY(xdotoolMoves());
    QTRY_VERIFY_WITH_TIMEOUT(awaySecs() >= 4, 10000);
    Psaro psaro(QStringLiteral("2"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(psaro.log().contains("=Start"), 10000);

    QTRY_VERIFY_WITH_TIMEOUT(awaySecs() >= 50, 60000);
    QVERIFY2(!psaro.log().contains("[Break started]"), psaro.log().constData()); // held, not prompted
    const QTime back = QTime::currentTime();
    QVERIFY(xdotoolMoves());
    QTRY_VERIFY_WITH_TIMEOUT(psaro.log().contains("[Break started]"), 20000);

    static const QRegularExpression entry(QStringLiteral(" (\\d\\d:\\d\\d:\\d\\d)=1 min break"));
    const auto m = entry.match(QString::fromLatin1(psaro.log()));
    QVERIFY2(m.hasMatch(), psaro.log().constData());
    const QTime at = QTime::fromString(m.captured(1), QStringLiteral("HH:mm:ss"));
    QVERIFY2(back.addSecs(-1) <= at, psaro.log().constData());
    QVERIFY(psaro.stop());
    QVERIFY(!QFile::exists(psaro.path("messages.txt")));
}

QTEST_GUILESS_MAIN(TestE2eAway)
#include "test_e2e_away.moc"
