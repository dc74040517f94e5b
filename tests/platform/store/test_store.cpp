// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/store.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTest>

#include <unistd.h>

using namespace pausaro;

class TestStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writeLandsInUserConfigFile();
    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void sectionsAreSeparate();
    void missingGivesEmpty();
    void handWrittenValuesReadAsText();
    void changeByAnotherWriterIsSeen();
    void unwritableFolderLosesWriteSilently();
    void readOnlyFolderLosesWriteSilently();

private:
    QString folder() const { return m_configHome + QLatin1String("/Pausaro"); }
    QString file(const QString &application) const
    {
        return folder() + QLatin1Char('/') + application + QLatin1String(".conf");
    }

    QString m_configHome;
    store::QSettingsStore m_store;
};

void TestStore::initTestCase()
{
    test::resetHome();
    m_configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!m_configHome.isEmpty());
}

void TestStore::writeLandsInUserConfigFile()
{
    m_store.write(QStringLiteral("PSARO.INI"), QStringLiteral("Psaro"), QStringLiteral("Timer"), QStringLiteral("30"));

    // On disk at once, in the file the other programs read.
    const QByteArray bytes = test::readBytes(file(QStringLiteral("PSARO.INI")));
    QVERIFY2(bytes.contains("[Psaro]"), bytes.constData());
    QVERIFY2(bytes.contains("Timer=30"), bytes.constData());

    QSettings fresh(file(QStringLiteral("PSARO.INI")), QSettings::IniFormat);
    QCOMPARE(fresh.value(QStringLiteral("Psaro/Timer")).toString(), QStringLiteral("30"));
    QCOMPARE(store::QSettingsStore().read(QStringLiteral("PSARO.INI"), QStringLiteral("Psaro"),
                                          QStringLiteral("Timer")),
             QStringLiteral("30"));
}

void TestStore::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("empty") << QString();
    QTest::newRow("blanks kept") << QStringLiteral("  a b  ");
    QTest::newRow("comma is no list") << QStringLiteral("1, 2");
    QTest::newRow("quotes") << QStringLiteral("\"x\" 'y'");
    QTest::newRow("INI syntax") << QStringLiteral("[a]=b;c #d");
    QTest::newRow("backslash path") << QStringLiteral("C:\\Pausaro\\x.ini");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße ☕");
    QTest::newRow("line break") << QStringLiteral("a\nb");
    QTest::newRow("looks like a variant") << QStringLiteral("@Variant(1)");
}

void TestStore::valuesRoundTrip()
{
    QFETCH(QString, value);

    m_store.write(QStringLiteral("ROUNDTRIP.INI"), QStringLiteral("S"), QStringLiteral("Key"), value);
    QCOMPARE(store::QSettingsStore().read(QStringLiteral("ROUNDTRIP.INI"), QStringLiteral("S"), QStringLiteral("Key")),
             value);
}

void TestStore::sectionsAreSeparate()
{
    const QString app = QStringLiteral("SECTIONS.INI");
    m_store.write(app, QStringLiteral("One"), QStringLiteral("Key"), QStringLiteral("1"));
    m_store.write(app, QStringLiteral("Two"), QStringLiteral("Key"), QStringLiteral("2"));
    m_store.write(QStringLiteral("OTHER.INI"), QStringLiteral("One"), QStringLiteral("Key"), QStringLiteral("3"));

    QCOMPARE(m_store.read(app, QStringLiteral("One"), QStringLiteral("Key")), QStringLiteral("1"));
    QCOMPARE(m_store.read(app, QStringLiteral("Two"), QStringLiteral("Key")), QStringLiteral("2"));
    QCOMPARE(m_store.read(QStringLiteral("OTHER.INI"), QStringLiteral("One"), QStringLiteral("Key")),
             QStringLiteral("3"));
    const QByteArray bytes = test::readBytes(file(app));
    QVERIFY2(bytes.contains("[One]") && bytes.contains("[Two]"), bytes.constData());
}

void TestStore::missingGivesEmpty()
{
    m_store.write(QStringLiteral("MISSING.INI"), QStringLiteral("S"), QStringLiteral("Present"), QStringLiteral("x"));

    QCOMPARE(m_store.read(QStringLiteral("NOFILE.INI"), QStringLiteral("S"), QStringLiteral("Present")), QString());
    QVERIFY(!QFileInfo::exists(file(QStringLiteral("NOFILE.INI")))); // reading creates nothing
    QCOMPARE(m_store.read(QStringLiteral("MISSING.INI"), QStringLiteral("T"), QStringLiteral("Present")), QString());
    QCOMPARE(m_store.read(QStringLiteral("MISSING.INI"), QStringLiteral("S"), QStringLiteral("Absent")), QString());
    QCOMPARE(m_store.read(QStringLiteral("MISSING.INI"), QStringLiteral("S"), QString()), QString());
}

void TestStore::handWrittenValuesReadAsText()
{
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(
        test::writeBytes(file(QStringLiteral("HAND.INI")), "[Psaro]\nTimer=30\nColour=16777215, 0\nQuoted=\"a, b\"\n"));
    {
        QSettings typed(file(QStringLiteral("HAND.INI")), QSettings::IniFormat);
        typed.setValue(QStringLiteral("Psaro/Count"), 42);
        typed.setValue(QStringLiteral("Psaro/Ratio"), 2.5);
    }

    const QString app = QStringLiteral("HAND.INI");
    const QString section = QStringLiteral("Psaro");
    QCOMPARE(m_store.read(app, section, QStringLiteral("Timer")), QStringLiteral("30"));
    QCOMPARE(m_store.read(app, section, QStringLiteral("Colour")), QStringLiteral("16777215, 0"));
    QCOMPARE(m_store.read(app, section, QStringLiteral("Quoted")), QStringLiteral("a, b"));
    QCOMPARE(m_store.read(app, section, QStringLiteral("Count")), QStringLiteral("42"));
    QCOMPARE(m_store.read(app, section, QStringLiteral("Ratio")), QStringLiteral("2.5"));
}

void TestStore::changeByAnotherWriterIsSeen()
{
    const QString app = QStringLiteral("SHARED.INI");
    m_store.write(app, QStringLiteral("Psaro"), QStringLiteral("Timer"), QStringLiteral("30"));
    QCOMPARE(m_store.read(app, QStringLiteral("Psaro"), QStringLiteral("Timer")), QStringLiteral("30"));

    // Another program rewrites the file behind this process's back.
    QVERIFY(test::writeBytes(file(app), "[Psaro]\nTimer=45\nOther=1\n"));
    QCOMPARE(m_store.read(app, QStringLiteral("Psaro"), QStringLiteral("Timer")), QStringLiteral("45"));
}

void TestStore::unwritableFolderLosesWriteSilently()
{
    // A plain file where the folder belongs: no one, root included, can create the settings file.
    QVERIFY(QDir(folder()).removeRecursively());
    QVERIFY(test::writeBytes(folder(), "not a folder"));
    const auto restore = qScopeGuard([this] {
        QFile::remove(folder());
        QDir().mkpath(folder());
    });

    m_store.write(QStringLiteral("LOST.INI"), QStringLiteral("Psaro"), QStringLiteral("Timer"), QStringLiteral("30"));
    QCOMPARE(test::readBytes(folder()), QByteArray("not a folder"));
    QCOMPARE(m_store.read(QStringLiteral("LOST.INI"), QStringLiteral("Psaro"), QStringLiteral("Timer")), QString());
}

void TestStore::readOnlyFolderLosesWriteSilently()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders; the plain-file case above covers the lost write");

    const QString app = QStringLiteral("READONLY.INI");
    m_store.write(app, QStringLiteral("Psaro"), QStringLiteral("Timer"), QStringLiteral("30"));
    QVERIFY(QFile::setPermissions(file(app), QFileDevice::ReadOwner));
    QVERIFY(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto restore = qScopeGuard([this, app] {
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file(app), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });

    m_store.write(app, QStringLiteral("Psaro"), QStringLiteral("Timer"), QStringLiteral("45"));
    QVERIFY(test::readBytes(file(app)).contains("Timer=30"));
}

QTEST_GUILESS_MAIN(TestStore)
#include "test_store.moc"
