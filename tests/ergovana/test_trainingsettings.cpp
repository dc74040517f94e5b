// SPDX-License-Identifier: GPL-3.0-or-later
// The administrator's "Training" section and the command line's mode.

#include "ergovana/training/settings.h"

#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;
using namespace pausaro::training;

class TestTrainingSettings : public QObject
{
    Q_OBJECT

private slots:
    void mode_data();
    void mode();
    void sectionIsRead();
    void defaults_data();
    void defaults();
    void minBetweenTraining_data();
    void minBetweenTraining();
    void registrationPath_data();
    void registrationPath();
    void tenThousandGroups();

private:
    QString dirWith(const QByteArray &ini);
    QTemporaryDir m_dir;
};

QString TestTrainingSettings::dirWith(const QByteArray &ini)
{
    test::writeBytes(m_dir.filePath(QStringLiteral("PSARO.INI")), ini);
    return m_dir.path();
}

void TestTrainingSettings::mode_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("registering");
    QTest::newRow("none") << QStringList{QStringLiteral("ergovana")} << false;
    QTest::newRow("alone") << QStringList{QStringLiteral("ergovana"), QStringLiteral("/register")} << true;
    QTest::newRow("between other words") << QStringList{QStringLiteral("ergovana"), QStringLiteral("-x"),
                                                        QStringLiteral("now/register-please"), QStringLiteral("y")}
                                         << true;
    QTest::newRow("upper case is browse")
        << QStringList{QStringLiteral("ergovana"), QStringLiteral("/REGISTER")} << false;
    QTest::newRow("program name does not count") << QStringList{QStringLiteral("/register/ergovana")} << false;
}

void TestTrainingSettings::mode()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, registering);
    QCOMPARE(modeFromArguments(arguments) == Mode::Register, registering);
}

void TestTrainingSettings::sectionIsRead()
{
    const QString dir = dirWith(test::readBytes(test::fixture(QStringLiteral("ergovana/PSARO.INI"))));
    const TrainingSettings s = ReadInSettings(dir);
    QCOMPARE(s.MinBetweenTraining, 14.0);
    QVERIFY(s.DemoMode);
    QVERIFY(s.UseGroups);
    // Trailing blanks gone, quotes removed; the list stops at the first empty key.
    QCOMPARE(s.groups, (QStringList{QStringLiteral("Accounts"), QStringLiteral("Sales and Marketing")}));
    QCOMPARE(s.RegistrationFile, QDir(dir).filePath(QStringLiteral("records/done.txt")));
    QCOMPARE(s.ContactName, QStringLiteral("Jo Bloggs"));
    QCOMPARE(s.ContactNumber, QStringLiteral("0123 456"));
}

void TestTrainingSettings::defaults_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("missing file") << QByteArray();
    QTest::newRow("binary") << test::readBytes(test::fixture(QStringLiteral("profile/binary.ini")));
    QTest::newRow("other section only") << QByteArray("[Psaro]\r\nDemoFlag=Yes\r\n");
    QTest::newRow("flags in another case") << QByteArray("[Training]\r\nDemoFlag=yes\r\nUseGroups=YES\r\nGroup1=A\r\n");
    QTest::newRow("NUL cuts the value") << QByteArray("[Training]\nDemoFlag=\0Yes\nRegistrationFile=\0x\n", 43);
}

void TestTrainingSettings::defaults()
{
    QFETCH(QByteArray, ini);
    QFile::remove(m_dir.filePath(QStringLiteral("PSARO.INI")));
    const QString dir = ini.isEmpty() ? m_dir.path() : dirWith(ini);
    const TrainingSettings s = ReadInSettings(dir);
    QCOMPARE(s.MinBetweenTraining, 30.0);
    QVERIFY(!s.DemoMode);
    QVERIFY(!s.UseGroups);
    QVERIFY(s.groups.isEmpty());
    QCOMPARE(s.RegistrationFile, QDir(dir).filePath(QStringLiteral("REGISTER.TXT")));
    QCOMPARE(s.ContactName, QString());
}

void TestTrainingSettings::minBetweenTraining_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<double>("days");
    QTest::newRow("empty is 30") << QByteArray("") << 30.0;
    QTest::newRow("abc is 0") << QByteArray("abc") << 0.0;
    QTest::newRow("-5") << QByteArray("-5") << -5.0;
    QTest::newRow("9e9") << QByteArray("9e9") << 9e9;
    QTest::newRow("beyond double is 0") << QByteArray("1e999") << 0.0;
}

void TestTrainingSettings::minBetweenTraining()
{
    QFETCH(QByteArray, value);
    QFETCH(double, days);
    QCOMPARE(ReadInSettings(dirWith("[Training]\r\nMinBetweenTraining=" + value + "\r\n")).MinBetweenTraining, days);
}

void TestTrainingSettings::registrationPath_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty: REGISTER.TXT beside") << QStringLiteral("") << QStringLiteral("/opt/pausaro/REGISTER.TXT");
    QTest::newRow("relative") << QStringLiteral("shared/done.txt") << QStringLiteral("/opt/pausaro/shared/done.txt");
    QTest::newRow("absolute") << QStringLiteral("/srv/training/done.txt") << QStringLiteral("/srv/training/done.txt");
}

void TestTrainingSettings::registrationPath()
{
    QFETCH(QString, value);
    QFETCH(QString, path);
    QCOMPARE(training::registrationPath(value, QStringLiteral("/opt/pausaro")), path);
}

void TestTrainingSettings::tenThousandGroups()
{
    QByteArray ini = "[Training]\r\nUseGroups=Yes\r\n";
    for (int k = 1; k <= 10000; ++k)
        ini += "Group" + QByteArray::number(k) + "=Department " + QByteArray::number(k) + "\r\n";
    const TrainingSettings s = ReadInSettings(dirWith(ini));
    QCOMPARE(s.groups.size(), 10000);
    QCOMPARE(s.groups.last(), QStringLiteral("Department 10000"));
}

QTEST_GUILESS_MAIN(TestTrainingSettings)
#include "test_trainingsettings.moc"
