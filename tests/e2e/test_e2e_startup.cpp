// SPDX-License-Identifier: GPL-3.0-or-later
// The real psaro process: one copy only, the start and stop entries of the break log, the stop on
// SIGTERM, and the locks and other left-overs of a crash.

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace pausaro;

class TestE2eStartup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void secondCopyEndsAndFirstStaysUntouched();
    void staleLockDoesNotBlockTheNextStart();
    void leftOversOfACrashDoNotHoldTheStart_data();
    void leftOversOfACrashDoNotHoldTheStart();
    void firstRunStopsWithItsSettingsDialogOpen();

private:
    QString psaroPath() const { return qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/psaro"); }
    QProcess *startPsaro();
    QByteArray log() const { return test::readBytes(m_dir.filePath(QStringLiteral("PSARO.LOG"))); }
    QByteArray messages() const { return test::readBytes(m_dir.filePath(QStringLiteral("messages.txt"))); }

    QTemporaryDir m_dir;
    QList<QProcess *> m_processes;
};

void TestE2eStartup::init()
{
    test::resetHome();
    QFile::remove(m_dir.filePath(QStringLiteral("PSARO.LOG")));
    QFile::remove(m_dir.filePath(QStringLiteral("messages.txt")));
    // A user who has saved settings and records breaks into a log of the test's own.
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pausaro"),
                    QStringLiteral("PSARO.INI"));
    store.beginGroup(QStringLiteral("Psaro"));
    store.setValue(QStringLiteral("Timer"), QStringLiteral("30"));
    store.setValue(QStringLiteral("Record"), QStringLiteral("Yes"));
    store.setValue(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
    store.setValue(QStringLiteral("FileForRecording"), m_dir.filePath(QStringLiteral("PSARO.LOG")));
    store.endGroup();
    store.sync();
    QCOMPARE(store.status(), QSettings::NoError);
}

void TestE2eStartup::cleanup()
{
    for (QProcess *p : std::as_const(m_processes)) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
        delete p;
    }
    m_processes.clear();
}

QProcess *TestE2eStartup::startPsaro()
{
    auto *p = new QProcess;
    m_processes.append(p);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PAUSARO_MESSAGE_LOG"), m_dir.filePath(QStringLiteral("messages.txt")));
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(psaroPath(), {});
    return p;
}

void TestE2eStartup::secondCopyEndsAndFirstStaysUntouched()
{
    QProcess *first = startPsaro();
    QVERIFY(first->waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("=Start\r\n"), 10000);

    QProcess *second = startPsaro();
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(messages(), QByteArray("Pausaro|Pausaro is already running\n"));
    QCOMPARE(first->state(), QProcess::Running);
    // Only the first copy started: one start entry, no stop.
    QCOMPARE(log().count("=Start"), 1);
    QVERIFY(!log().contains("=Stop"));

    // The desktop's stop request ends it without a question, with the stop entry.
    ::kill(pid_t(first->processId()), SIGTERM);
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitStatus(), QProcess::NormalExit);
    QCOMPARE(first->exitCode(), 0);
    QVERIFY(log().contains("]\r\n") && log().contains("[Program Stopped]\r\n"));
    QCOMPARE(log().count("=Stop"), 1);
    QCOMPARE(messages(), QByteArray("Pausaro|Pausaro is already running\n"));
}

void TestE2eStartup::staleLockDoesNotBlockTheNextStart()
{
    QProcess *crashed = startPsaro();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("=Start\r\n"), 10000);
    crashed->kill(); // SIGKILL: the lock file and the socket stay behind
    QVERIFY(crashed->waitForFinished(5000));
    QFile::remove(m_dir.filePath(QStringLiteral("PSARO.LOG")));

    QProcess *next = startPsaro();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("=Start\r\n"), 10000);
    QCOMPARE(next->state(), QProcess::Running);
    QVERIFY(messages().isEmpty());
}

void TestE2eStartup::leftOversOfACrashDoNotHoldTheStart_data()
{
    // What a crash, or a person, left at the single-copy lock and at the store's lock.
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("what");

    QTest::newRow("empty single-copy lock") << QStringLiteral("instance") << QStringLiteral("empty");
    QTest::newRow("single-copy lock holding other bytes") << QStringLiteral("instance") << QStringLiteral("garbage");
    QTest::newRow("folder at the single-copy lock") << QStringLiteral("instance") << QStringLiteral("folder");
    QTest::newRow("empty store lock") << QStringLiteral("store") << QStringLiteral("empty");
    QTest::newRow("folder at the store lock") << QStringLiteral("store") << QStringLiteral("folder");
}

void TestE2eStartup::leftOversOfACrashDoNotHoldTheStart()
{
    QFETCH(QString, where);
    QFETCH(QString, what);

    const QString instanceFolder = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pausaro");
    QVERIFY(QDir().mkpath(instanceFolder));
    QVERIFY(QFile::setPermissions(instanceFolder,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QStringList locks = {instanceFolder + QStringLiteral("/psaro.lock"),
                               qEnvironmentVariable("XDG_CONFIG_HOME")
                                   + QStringLiteral("/Pausaro/PSARO.INI.conf.lock")};
    const auto clear = [&locks] {
        for (const QString &path : locks) {
            QFile::remove(path);
            QDir(path).removeRecursively();
        }
    };
    clear();
    const auto clearAfter = qScopeGuard(clear);
    const QString lock = locks.at(where == QLatin1String("instance") ? 0 : 1);
    if (what == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(lock + QStringLiteral("/inner")));
    else
        QVERIFY(test::writeBytes(lock, what == QLatin1String("empty") ? QByteArray() : QByteArray("\x7f\n\n")));

    // The start writes to the store and to the log; the log's start entry shows both went through.
    QProcess *next = startPsaro();
    QTRY_VERIFY_WITH_TIMEOUT(log().contains("=Start\r\n") || next->state() == QProcess::NotRunning, 20000);
    QCOMPARE(next->state(), QProcess::Running);
    QVERIFY2(messages().isEmpty(), messages().constData());
    QVERIFY(log().contains("=Start\r\n"));
}

void TestE2eStartup::firstRunStopsWithItsSettingsDialogOpen()
{
    // A first run ends its tour with the settings dialog on screen; that dialog only hides when
    // asked to close, which must not keep the program from stopping.
    test::resetHome();
    QProcess *first = startPsaro();
    QVERIFY(first->waitForStarted());
    QTest::qWait(1500);
    QCOMPARE(first->state(), QProcess::Running);
    ::kill(pid_t(first->processId()), SIGTERM);
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestE2eStartup)
#include "test_e2e_startup.moc"
