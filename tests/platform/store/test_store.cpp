// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/store/store.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pausaro;

namespace {

// Child mode of this executable: --write APP PREFIX COUNT writes keys PREFIX0..PREFIX<COUNT-1> into
// section "S" of APP, each its own write, as another of the user's programs would.
int childMain(char **argv)
{
    store::QSettingsStore store;
    // main() comes here only with argc == 5, so argv[2] to argv[4] exist. A COUNT that is no
    // number becomes 0: nothing is written and the child still exits with 0.
    const QString app = QString::fromLocal8Bit(argv[2]);
    const QString prefix = QString::fromLocal8Bit(argv[3]);
    const int count = QByteArray(argv[4]).toInt();
    // Key and value carry the same number: prefix "W1_" and i = 7 write W1_7=7, which lets the
    // parent work out every expected pair without being told.
    for (int i = 0; i < count; ++i)
        store.write(app, QStringLiteral("S"), prefix + QString::number(i), QString::number(i));
    // Exit code 0 says only that the loop came to its end, since a lost write is not reported. The
    // tests therefore read the values back as well.
    return 0;
}

// Runs this same executable in child mode and returns without waiting for it, so several writers
// can overlap. The caller has to wait for the end and look at the exit code; the QProcess belongs
// to parent.
QProcess *startWriter(QObject *parent, const QString &app, const QString &prefix, int count)
{
    auto *child = new QProcess(parent);
    // The child's messages go to the test's own output, where a failing writer can be seen.
    child->setProcessChannelMode(QProcess::ForwardedChannels);
    child->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--write"), app, prefix, QString::number(count)});
    return child;
}

} // namespace

// Checks QSettingsStore against real files below the configuration home of the test run. Values go
// in through the shared m_store and are checked with a new store, a plain QSettings or the raw
// bytes, so that something merely remembered in m_store cannot pass for a write. initTestCase()
// has to run first, as folder() and file() build on m_configHome. Each test uses application names
// of its own and makes what it needs, because one of them removes the whole folder. Other writers
// are played by writing the file directly or by starting this executable again as a child.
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
    void lockLeftByACrashHoldsNoWrite_data();
    void lockLeftByACrashHoldsNoWrite();
    void writersInSeveralProcessesLoseNothing();

private:
    // Valid only after initTestCase(): with m_configHome still empty this would be "/Pausaro", at
    // the root of the file system.
    QString folder() const { return m_configHome + QLatin1String("/Pausaro"); }
    // The suffix is added to the whole name and replaces nothing: PSARO.INI is kept in
    // PSARO.INI.conf.
    QString file(const QString &application) const
    {
        return folder() + QLatin1Char('/') + application + QLatin1String(".conf");
    }

    QString m_configHome;
    // Shared by the tests, so it has already been used when another writer changes a file.
    store::QSettingsStore m_store;
};

void TestStore::initTestCase()
{
    test::resetHome();
    // Read after resetHome(), so that the paths follow the environment it leaves. If the check
    // below fails, Qt Test runs no test function, and the folder removal further down never meets
    // a path built on an empty string.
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

    // A plain QSettings goes round the store and shows that the file is ordinary INI, with the
    // section as group and the key inside it.
    QSettings fresh(file(QStringLiteral("PSARO.INI")), QSettings::IniFormat);
    QCOMPARE(fresh.value(QStringLiteral("Psaro/Timer")).toString(), QStringLiteral("30"));
    QCOMPARE(store::QSettingsStore().read(QStringLiteral("PSARO.INI"), QStringLiteral("Psaro"),
                                          QStringLiteral("Timer")),
             QStringLiteral("30"));
}

void TestStore::valuesRoundTrip_data()
{
    QTest::addColumn<QString>("value");

    // A null and an empty QString compare equal, so this row accepts either as the result.
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks kept") << QStringLiteral("  a b  ");
    // QSettings reads an unquoted comma as a list separator, and a list of two turns into an empty
    // string in toString().
    QTest::newRow("comma is no list") << QStringLiteral("1, 2");
    QTest::newRow("quotes") << QStringLiteral("\"x\" 'y'");
    QTest::newRow("INI syntax") << QStringLiteral("[a]=b;c #d");
    QTest::newRow("backslash path") << QStringLiteral("C:\\Pausaro\\x.ini");
    QTest::newRow("non-ASCII") << QStringLiteral("Grüße ☕");
    // Written raw, the line break would end the entry after "a".
    QTest::newRow("line break") << QStringLiteral("a\nb");
    // QSettings marks its own encoded types with a leading @, so a text that starts with one must
    // be escaped to come back as text.
    QTest::newRow("looks like a variant") << QStringLiteral("@Variant(1)");
}

void TestStore::valuesRoundTrip()
{
    QFETCH(QString, value);

    // The rows overwrite one key, so a write that did not arrive would show the value of the row
    // before.
    m_store.write(QStringLiteral("ROUNDTRIP.INI"), QStringLiteral("S"), QStringLiteral("Key"), value);
    QCOMPARE(store::QSettingsStore().read(QStringLiteral("ROUNDTRIP.INI"), QStringLiteral("S"), QStringLiteral("Key")),
             value);
}

void TestStore::sectionsAreSeparate()
{
    const QString app = QStringLiteral("SECTIONS.INI");
    // All three writes come before the first read: if section or application were ignored, the
    // last value, 3, would show up in the other places.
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
    // With this entry present, each read below misses for one reason: no file, no section, no key,
    // or an empty key name. An absent entry and one holding an empty text read the same.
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
    // QSettings would take the comma in Colour for a list of two, yet the text has to come back
    // whole. The quotes around "a, b" are INI syntax and not part of the value.
    QVERIFY(
        test::writeBytes(file(QStringLiteral("HAND.INI")), "[Psaro]\nTimer=30\nColour=16777215, 0\nQuoted=\"a, b\"\n"));
    {
        // The inner scope matters: the destructor of typed writes its pending values to the file,
        // so they are on disk before the store reads. 42 and 2.5 are set as numbers and must read
        // as text.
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
    // This read gives the process the chance to keep 30 in memory; the read after the rewrite must
    // not be answered from there.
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
    // Runs also when a failed check leaves the function early; otherwise later tests would find a
    // file in place of their folder.
    const auto restore = qScopeGuard([this] {
        QFile::remove(folder());
        QDir().mkpath(folder());
    });

    m_store.write(QStringLiteral("LOST.INI"), QStringLiteral("Psaro"), QStringLiteral("Timer"), QStringLiteral("30"));
    // The obstacle must survive: the store may lose the value but not replace what stands in the
    // way.
    QCOMPARE(test::readBytes(folder()), QByteArray("not a folder"));
    QCOMPARE(m_store.read(QStringLiteral("LOST.INI"), QStringLiteral("Psaro"), QStringLiteral("Timer")), QString());
}

void TestStore::readOnlyFolderLosesWriteSilently()
{
    if (::geteuid() == 0)
        QSKIP("root writes into read-only folders; the plain-file case above covers the lost write");

    const QString app = QStringLiteral("READONLY.INI");
    m_store.write(app, QStringLiteral("Psaro"), QStringLiteral("Timer"), QStringLiteral("30"));
    // Both are closed, since a writable file could be changed in place and a writable folder would
    // let a new file take its name. The folder keeps its execute bit, without which the file in it
    // could not be read back.
    QVERIFY(QFile::setPermissions(file(app), QFileDevice::ReadOwner));
    QVERIFY(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const auto restore = qScopeGuard([this, app] {
        QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(file(app), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });

    m_store.write(app, QStringLiteral("Psaro"), QStringLiteral("Timer"), QStringLiteral("45"));
    QVERIFY(test::readBytes(file(app)).contains("Timer=30"));
}

void TestStore::lockLeftByACrashHoldsNoWrite_data()
{
    QTest::addColumn<QString>("leftOver");

    QTest::newRow("empty lock file") << QStringLiteral("empty");
    QTest::newRow("other bytes") << QStringLiteral("garbage");
    QTest::newRow("empty lock file and removal lock") << QStringLiteral("rmlock");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("dangling symbolic link") << QStringLiteral("dangling");
}

void TestStore::lockLeftByACrashHoldsNoWrite()
{
    QFETCH(QString, leftOver);

    // A name for each row, such as CRASHED-empty.INI with the lock CRASHED-empty.INI.conf.lock,
    // keeps the rows apart.
    const QString app = QStringLiteral("CRASHED-%1.INI").arg(leftOver);
    QVERIFY(QDir().mkpath(folder()));
    const QString lock = file(app) + QStringLiteral(".lock");
    if (leftOver == QLatin1String("empty")) {
        QVERIFY(test::writeBytes(lock, QByteArray()));
    } else if (leftOver == QLatin1String("garbage")) {
        QVERIFY(test::writeBytes(lock, QByteArray("\x01\xfe\n\n", 4)));
    } else if (leftOver == QLatin1String("rmlock")) {
        QVERIFY(test::writeBytes(lock, QByteArray()));
        // QLockFile takes this second lock while it removes a stale one, so a leftover here can
        // block the removal itself.
        QVERIFY(test::writeBytes(lock + QStringLiteral(".rmlock"), QByteArray()));
    } else if (leftOver == QLatin1String("folder")) {
        // The inner folder keeps the lock folder from being empty, so a plain rmdir would fail on
        // it.
        QVERIFY(QDir().mkpath(lock + QStringLiteral("/inner")));
    } else {
        QVERIFY(QFile::link(folder() + QStringLiteral("/nosuch"), lock));
    }

    // A fresh lock of QSettings' own would hold a write for 30 s, a folder for good; 20 s is only a
    // guard against hanging the run, the write itself takes milliseconds.
    QProcess *writer = startWriter(this, app, QStringLiteral("Key"), 3);
    // The writes run in a child so that a hanging one can be killed; in this process it would stop
    // the whole run.
    const auto stop = qScopeGuard([writer] {
        writer->kill();
        writer->waitForFinished(5000);
    });
    QVERIFY(writer->waitForFinished(20000));
    QCOMPARE(writer->exitCode(), 0);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_store.read(app, QStringLiteral("S"), QStringLiteral("Key%1").arg(i)), QString::number(i));
    // exists() follows links and calls a dangling one absent, so the link itself needs the second
    // check.
    QVERIFY(!QFileInfo::exists(lock) && !QFileInfo(lock).isSymLink());
    QVERIFY(!QFileInfo::exists(lock + QStringLiteral(".rmlock")));
}

void TestStore::writersInSeveralProcessesLoseNothing()
{
    // The lock files cleared under the flock are never those of a live writer.
    const QString app = QStringLiteral("BUSY.INI");
    const int writers = 3;
    const int keys = 40;
    QList<QProcess *> children;
    // All writers start before the first wait, so their 3 x 40 = 120 writes compete for one file.
    // An update lost between reading and rewriting it shows as a missing key, such as W2_39.
    for (int w = 0; w < writers; ++w)
        children.append(startWriter(this, app, QStringLiteral("W%1_").arg(w), keys));
    for (QProcess *child : std::as_const(children)) {
        QVERIFY(child->waitForFinished(60000));
        QCOMPARE(child->exitCode(), 0);
    }
    for (int w = 0; w < writers; ++w) {
        for (int i = 0; i < keys; ++i)
            QCOMPARE(m_store.read(app, QStringLiteral("S"), QStringLiteral("W%1_%2").arg(w).arg(i)),
                     QString::number(i));
    }
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Tested before qExec(), which would take --write for an option of its own. The count of 5 is
    // the program name, --write and its three values.
    if (argc == 5 && qstrcmp(argv[1], "--write") == 0)
        return childMain(argv);
    TestStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_store.moc"
