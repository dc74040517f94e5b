// SPDX-License-Identifier: GPL-3.0-or-later
// The real ergovana process in registration mode: not due ends at once without a window; due shows
// the training, and the session's end stops it without recording a postponement.

#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using namespace pausaro;

class TestE2eTraining : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void notDueEndsWithoutAWindow();
    void dueShowsTheTrainingUntilTheSessionEnds();

private:
    QProcess *start(const QStringList &arguments);
    void setLastTraining(const QString &date);
    QString slot1();

    QTemporaryDir m_dir;
    QString m_program;
    std::unique_ptr<QProcess> m_process;
};

void TestE2eTraining::init()
{
    test::resetHome();
    // A program folder of the test's own, so PSARO.INI and REGISTER.TXT are the test's.
    m_program = m_dir.filePath(QStringLiteral("ergovana"));
    QFile::remove(m_program);
    QVERIFY(QFile::copy(qEnvironmentVariable("PAUSARO_BUILD_DIR") + QStringLiteral("/psaro/ergovana"), m_program));
    QFile::remove(m_dir.filePath(QStringLiteral("messages.txt")));
}

void TestE2eTraining::setLastTraining(const QString &date)
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pausaro"),
                    QStringLiteral("PSARO.INI"));
    store.setValue(QStringLiteral("LastTraining/Date"), date);
    store.sync();
}

QString TestE2eTraining::slot1()
{
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Pausaro"),
                    QStringLiteral("PSARO.INI"));
    return store.value(QStringLiteral("Cancelled/NumberOfTimes1")).toString();
}

QProcess *TestE2eTraining::start(const QStringList &arguments)
{
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("PAUSARO_MESSAGE_LOG"), m_dir.filePath(QStringLiteral("messages.txt")));
    m_process->setProcessEnvironment(env);
    m_process->start(m_program, arguments);
    return m_process.get();
}

void TestE2eTraining::notDueEndsWithoutAWindow()
{
    // The child runs with this test's environment, hence with the same system locale.
    setLastTraining(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    QProcess *p = start({QStringLiteral("/register")});
    QVERIFY(p->waitForFinished(10000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("messages.txt"))));
    QCOMPARE(slot1(), QString());
}

void TestE2eTraining::dueShowsTheTrainingUntilTheSessionEnds()
{
    QProcess *p = start({QStringLiteral("/register")});
    QVERIFY(p->waitForStarted());
    // Still running while nobody answers: the training is on the screen.
    QVERIFY(!p->waitForFinished(1500));
    ::kill(pid_t(p->processId()), SIGTERM);
    QVERIFY(p->waitForFinished(10000));
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(slot1(), QString());
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("messages.txt"))));
}

QTEST_GUILESS_MAIN(TestE2eTraining)
#include "test_e2e_training.moc"
