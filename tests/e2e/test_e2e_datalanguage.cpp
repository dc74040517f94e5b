// SPDX-License-Identifier: GPL-3.0-or-later
// What other programs and people read stays the same in every language: the real psaro, run under an
// English, a German and a French locale through the same break (logged, cancelled by the command
// line, then a suspension), writes the same break log and settings, and answers `--status --json`
// alike; only the texts meant for the user (here the plain `--status` line) change language.

#include "tests/support/testsupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace pausaro;

namespace {

struct Outcome
{
    QByteArray log;      // dates and times replaced by placeholders
    QByteArray settings; // the settings file as the run left it
    QJsonObject status;
    QString statusLine;
};

// A log's dates (dd/mm/yy) and times (hh:mm:ss) as "DD/MM/YY" and "HH:MM:SS": the rest must match.
QByteArray withoutMoments(QByteArray log)
{
    static const QRegularExpression moment(QStringLiteral("\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d"));
    return QString::fromLatin1(log).replace(moment, QStringLiteral("DD/MM/YY HH:MM:SS")).toLatin1();
}

class Run
{
public:
    explicit Run(const QString &locale)
        : m_locale(locale)
    {
        for (const char *d : {"config", "data", "run"})
            QDir().mkpath(path(QLatin1String(d)));
        QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSettings store(settingsFile(), QSettings::IniFormat);
        store.beginGroup(QStringLiteral("Psaro"));
        store.setValue(QStringLiteral("Timer"), QStringLiteral("5"));
        store.setValue(QStringLiteral("ExerciseTime"), QStringLiteral("2"));
        store.setValue(QStringLiteral("PauseTime"), QStringLiteral("15"));
        store.setValue(QStringLiteral("Sound"), QStringLiteral("No"));
        store.setValue(QStringLiteral("Record"), QStringLiteral("Yes"));
        store.setValue(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.setValue(QStringLiteral("FileForRecording"), path(QStringLiteral("PSARO.LOG")));
        store.endGroup();
        store.sync();
    }

    QString path(const QString &name) const { return m_home.filePath(name); }
    QString settingsFile() const { return path(QStringLiteral("config/Pausaro/PSARO.INI.conf")); }
    QByteArray log() const { return test::readBytes(path(QStringLiteral("PSARO.LOG"))); }

    QProcessEnvironment environment(bool display) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
        env.insert(QStringLiteral("PAUSARO_MESSAGE_LOG"), path(QStringLiteral("messages.txt")));
        env.insert(QStringLiteral("PAUSARO_TEST_MINUTE_MS"), QStringLiteral("1000"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.remove(QStringLiteral("LC_MESSAGES"));
        env.insert(QStringLiteral("LC_ALL"), m_locale);
        env.insert(QStringLiteral("LANG"), m_locale);
        // The session bus is left out: commands go through the reminder's own link.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (display) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            env.remove(QStringLiteral("DISPLAY"));
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        }
        return env;
    }

    QByteArray command(const QStringList &arguments, int *exitCode = nullptr) const
    {
        QProcess p;
        p.setProcessEnvironment(environment(false));
        p.setWorkingDirectory(m_home.path());
        p.start(psaro(), arguments);
        if (!p.waitForFinished(20000))
            p.kill();
        if (exitCode)
            *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return p.readAllStandardOutput();
    }

    // Starts psaro, waits for its first break, cancels it from the command line, suspends it and ends it.
    void go(Outcome &outcome)
    {
        m_process.setProcessEnvironment(environment(true));
        m_process.setWorkingDirectory(m_home.path());
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(psaro(), {});
        QVERIFY(m_process.waitForStarted());
        int code = -1;
        QTRY_VERIFY2_WITH_TIMEOUT(log().contains("=Start\r\n"), "no start logged", 10000);
        QTRY_VERIFY_WITH_TIMEOUT((command({QStringLiteral("--status")}, &code), code == 0), 10000);
        QTRY_VERIFY2_WITH_TIMEOUT(log().contains("[Break started]"), log().constData(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QJsonDocument::fromJson(
                                     command({QStringLiteral("--status"), QStringLiteral("--json")}))
                                     .object()
                                     .value(QLatin1String("breakOn"))
                                     .toBool(),
                                 10000);
        outcome.status = QJsonDocument::fromJson(command({QStringLiteral("--status"), QStringLiteral("--json")}))
                             .object();
        // "Restart Timer" is refused (3) while the prompt's first seconds ask for attention.
        QTRY_COMPARE_WITH_TIMEOUT((command({QStringLiteral("--restart-timer")}, &code), code), 0, 20000);
        QTRY_VERIFY2_WITH_TIMEOUT(log().contains("[Break cancelled]"), log().constData(), 10000);
        command({QStringLiteral("--suspend"), QStringLiteral("3")}, &code);
        QCOMPARE(code, 0);
        outcome.statusLine = QString::fromUtf8(command({QStringLiteral("--status")}));
        ::kill(pid_t(m_process.processId()), SIGTERM);
        QVERIFY(m_process.waitForFinished(10000));
        outcome.log = withoutMoments(log());
        // The run's own folder named in the settings is the one thing that differs.
        outcome.settings = test::readBytes(settingsFile()).replace(QFile::encodeName(m_home.path()), "HOME");
    }

    ~Run()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

private:
    static QString psaro() { return qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/psaro"); }

    QString m_locale;
    QTemporaryDir m_home;
    QProcess m_process;
};

} // namespace

class TestE2eDataLanguage : public QObject
{
    Q_OBJECT

private slots:
    void dataStaysTheSameInEveryLanguage();
};

void TestE2eDataLanguage::dataStaysTheSameInEveryLanguage()
{
    Outcome english;
    {
        Run run(QStringLiteral("C.UTF-8"));
        run.go(english);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY2(english.log.contains("[Break cancelled]") && english.log.contains("=Stop"), english.log.constData());
    QVERIFY(english.status.value(QLatin1String("breakOn")).toBool());
    QVERIFY2(english.statusLine.contains(QLatin1String("suspended")), qPrintable(english.statusLine));

    for (const QString &locale : {QStringLiteral("de_DE.UTF-8"), QStringLiteral("fr_FR.UTF-8")}) {
        Outcome translated;
        {
            Run run(locale);
            run.go(translated);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(translated.log, english.log);
        QCOMPARE(translated.settings, english.settings);
        // The same keys with the same kinds of values; the minutes may differ by the moment asked.
        QCOMPARE(translated.status.keys(), english.status.keys());
        for (const QString &key : english.status.keys()) {
            const QJsonValue a = english.status.value(key);
            const QJsonValue b = translated.status.value(key);
            QCOMPARE(b.type(), a.type());
            if (!a.isDouble())
                QCOMPARE(b, a);
        }
        // The user's own line is in their language.
        QVERIFY2(translated.statusLine != english.statusLine
                     && !translated.statusLine.contains(QLatin1String("suspended")),
                 qPrintable(translated.statusLine));
    }
}

QTEST_GUILESS_MAIN(TestE2eDataLanguage)
#include "test_e2e_datalanguage.moc"
