// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing private INI files: the read rules over bytes, the edit a write makes, the file
// layer (creation, failures, permissions, the lock) and writers in two processes at once.

#include "platform/profile/profile.h"
#include "tests/support/fiforescue.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <array>

#include <sys/stat.h>
#include <unistd.h>

using namespace pausaro;
using pausaro::test::readBytes;
using pausaro::test::writeBytes;

namespace {

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// The second user of the two-user cases.
constexpr uid_t OtherUid = 65534;
constexpr gid_t OtherGid = 65534;
// Users of one office group, for the files they share.
constexpr uid_t FirstUser = 65534;
constexpr uid_t SecondUser = 65533;
constexpr uid_t ThirdUser = 65531;
constexpr gid_t UsersGroup = 65532;

bool setOwner(const QString &path, uid_t uid, gid_t gid)
{
    return ::lchown(QFile::encodeName(path).constData(), uid, gid) == 0;
}

bool setMode(const QString &path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

struct stat statOf(const QString &path)
{
    struct stat st = {};
    ::lstat(QFile::encodeName(path).constData(), &st);
    return st;
}

QByteArray bytes(const char *text, qsizetype size)
{
    return QByteArray(text, size);
}

} // namespace

class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void readFromData_data();
    void readFromData();
    void readValueAsTheProgramsDo_data();
    void readValueAsTheProgramsDo();
    void readFixture_data();
    void readFixture();
    void readMissingFile();
    void readLongLine();

    void applyWrite_data();
    void applyWrite();
    void writeIsIdempotent_data();
    void writeIsIdempotent();
    void refusedEntry_data();
    void refusedEntry();
    void writeFixture_data();
    void writeFixture();

    void writeCreatesFile();
    void writeMissingFolderFails();
    void writeReadOnlyFails_data();
    void writeReadOnlyFails();
    void writeKeepsPermissions();
    void writeLongLine();
    void writeFailsWhileLockHeld();
    void leftOverLocksDoNotBlock_data();
    void leftOverLocksDoNotBlock();
    void leftOverCopiesAreRemoved();
    void killedWritersTearNothing();
    void killedInPlaceWritersKeepLaterRecords_data();
    void killedInPlaceWritersKeepLaterRecords();
    void journalIsPutBackOnlyWhenTrusted_data();
    void journalIsPutBackOnlyWhenTrusted();
    void readerPutsBackAKilledRewrite();
    void concurrentWritersAllLand_data();
    void concurrentWritersAllLand();
    void symlinkOfAnotherUser_data();
    void symlinkOfAnotherUser();
    void sharedLogOfTwoUsers_data();
    void sharedLogOfTwoUsers();
    void fileMadeByTheFirstUserIsWritableByTheNext_data();
    void fileMadeByTheFirstUserIsWritableByTheNext();
    void usersRegisteringAtOnceAllLand_data();
    void usersRegisteringAtOnceAllLand();
    void notARegularFile_data();
    void notARegularFile();
    void longLineMemoryStaysBounded();
    void writeNewString_data();
    void writeNewString();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QProcess *startWriter(const QStringList &args, bool dieAfterJournal = false);
    QProcess *startWriterAs(uid_t uid, gid_t group, const QStringList &args);

    std::unique_ptr<QTemporaryDir> m_dir;
    QList<QProcess *> m_processes;
};

void TestProfile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestProfile::cleanup()
{
    for (QProcess *p : std::as_const(m_processes)) {
        p->kill();
        p->waitForFinished(5000);
        delete p;
    }
    m_processes.clear();
    // Folders a test made read-only must be removable again.
    QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_dir.reset();
}

QProcess *TestProfile::startWriter(const QStringList &args, bool dieAfterJournal)
{
    auto *p = new QProcess;
    m_processes.append(p);
    if (dieAfterJournal) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PAUSARO_TEST_PROFILE_DIE_AFTER_JOURNAL"), QStringLiteral("1"));
        p->setProcessEnvironment(env);
    }
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(PROFILE_WRITER), args);
    return p;
}

// Runs the writer as another user with one more group and Debian's usual umask, through setpriv as
// an administrator's tools would. The writer is copied where that user can run it first: the build
// may lie in root's home.
QProcess *TestProfile::startWriterAs(uid_t uid, gid_t group, const QStringList &args)
{
    const QString writer = path(QStringLiteral("profilewriter"));
    if (!QFile::exists(writer) && (!QFile::copy(QStringLiteral(PROFILE_WRITER), writer) || !setMode(writer, 0755)))
        return nullptr;
    auto *p = new QProcess;
    m_processes.append(p);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral("setpriv"),
             QStringList{QStringLiteral("--reuid=%1").arg(uid), QStringLiteral("--regid=%1").arg(uid),
                         QStringLiteral("--groups=%1").arg(group), QStringLiteral("sh"), QStringLiteral("-c"),
                         QStringLiteral("umask 022 && exec \"$0\" \"$@\""), writer}
                 + args);
    return p;
}

void TestProfile::readFromData_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<QString>("expected");

    const int def = profile::DefaultBufferSize;
    const QString s = QStringLiteral("Training");
    const QString k = QStringLiteral("Days");

    QTest::newRow("section and key ignore case")
        << QByteArray("[TRAINING]\r\ndAYS=5\r\n") << s << k << def << QStringLiteral("5");
    QTest::newRow("non-ASCII names ignore case")
        << QByteArray("[\xC3\x9C"
                      "BUNG]\r\n\xC3\xA9t\xC3\xA9=1\r\n")
        << QStringLiteral("\u00FCbung") << QStringLiteral("\u00C9T\u00C9") << def << QStringLiteral("1");
    QTest::newRow("blanks inside header brackets")
        << QByteArray("[ \tTraining  ]\r\nDays=5\r\n") << s << k << def << QStringLiteral("5");
    QTest::newRow("blanks before header and key")
        << QByteArray("  [Training]\r\n\t Days=5\r\n") << s << k << def << QStringLiteral("5");
    QTest::newRow("blanks around key and equals")
        << QByteArray("[Training]\r\nDays \t=  5\r\n") << s << k << def << QStringLiteral("5");
    QTest::newRow("blanks inside key name count")
        << QByteArray("[Training]\r\nDa ys=5\r\n") << s << k << def << QString();
    QTest::newRow("requested names are trimmed")
        << QByteArray("[Training]\r\nDays=5\r\n") << QStringLiteral(" Training ") << QStringLiteral("\tDays ") << def
        << QStringLiteral("5");
    QTest::newRow("text after header bracket ignored (chosen)")
        << QByteArray("[Training] ; note\r\nDays=5\r\n") << s << k << def << QStringLiteral("5");
    QTest::newRow("value trimmed") << QByteArray("[Training]\r\nDays=  5 days \t\r\n") << s << k << def
                                   << QStringLiteral("5 days");
    QTest::newRow("value is all after first equals")
        << QByteArray("[Training]\r\nDays=a=b\r\n") << s << k << def << QStringLiteral("a=b");
    QTest::newRow("no inline comment") << QByteArray("[Training]\r\nDays=a ; b\r\n") << s << k << def
                                       << QStringLiteral("a ; b");
    QTest::newRow("double quotes removed")
        << QByteArray("[Training]\r\nDays=\" a b \"\r\n") << s << k << def << QStringLiteral(" a b ");
    QTest::newRow("single quotes removed")
        << QByteArray("[Training]\r\nDays='x'\r\n") << s << k << def << QStringLiteral("x");
    QTest::newRow("quotes found after trimming")
        << QByteArray("[Training]\r\nDays=  \"x\"  \r\n") << s << k << def << QStringLiteral("x");
    QTest::newRow("only one quote pair removed")
        << QByteArray("[Training]\r\nDays=\"\"x\"\"\r\n") << s << k << def << QStringLiteral("\"x\"");
    QTest::newRow("two quotes give empty") << QByteArray("[Training]\r\nDays=\"\"\r\n") << s << k << def << QString();
    QTest::newRow("single quote char kept")
        << QByteArray("[Training]\r\nDays=\"\r\n") << s << k << def << QStringLiteral("\"");
    QTest::newRow("mismatched quotes kept")
        << QByteArray("[Training]\r\nDays=\"x'\r\n") << s << k << def << QStringLiteral("\"x'");
    QTest::newRow("quote only at start kept")
        << QByteArray("[Training]\r\nDays=\"a\" b\r\n") << s << k << def << QStringLiteral("\"a\" b");
    QTest::newRow("empty value") << QByteArray("[Training]\r\nDays=\r\n") << s << k << def << QString();
    QTest::newRow("comment line is no key") << QByteArray("[Training]\r\n;Days=5\r\n") << s << k << def << QString();
    QTest::newRow("indented comment line is no key")
        << QByteArray("[Training]\r\n  ;Days=5\r\n") << s << k << def << QString();
    QTest::newRow("line without equals is no key")
        << QByteArray("[Training]\r\nDays\r\n") << s << k << def << QString();
    QTest::newRow("missing section") << QByteArray("[Other]\r\nDays=5\r\n") << s << k << def << QString();
    QTest::newRow("missing key") << QByteArray("[Training]\r\nWeeks=5\r\n") << s << k << def << QString();
    QTest::newRow("key of the next section not seen")
        << QByteArray("[Training]\r\n[Other]\r\nDays=5\r\n") << s << k << def << QString();
    QTest::newRow("empty data") << QByteArray() << s << k << def << QString();
    QTest::newRow("empty section name") << QByteArray("[]\r\nDays=5\r\n") << QString() << k << def << QString();
    QTest::newRow("empty key name") << QByteArray("[Training]\r\n=5\r\n") << s << QString() << def << QString();

    const QByteArray long300 = "[Training]\r\nDays=" + QByteArray(300, 'x') + "\r\n";
    QTest::newRow("cut to 254 by default") << long300 << s << k << def << QString(254, QLatin1Char('x'));
    QTest::newRow("cut to buffer size - 1") << long300 << s << k << 125 << QString(124, QLatin1Char('x'));
    QTest::newRow("cut after quotes removed")
        << QByteArray("[Training]\r\nDays=\"abcdef\"\r\n") << s << k << 4 << QStringLiteral("abc");
    QTest::newRow("cut counts characters not bytes") << QByteArray("[Training]\r\nDays=\xC3\xA9\xC3\xA9\xC3\xA9\r\n")
                                                     << s << k << 3 << QStringLiteral("\u00E9\u00E9");
    QTest::newRow("cut keeps a surrogate pair whole (chosen)")
        << QByteArray("[Training]\r\nDays=a\xF0\x9F\x98\x80\r\n") << s << k << 3 << QStringLiteral("a");
    QTest::newRow("buffer of one gives empty") << QByteArray("[Training]\r\nDays=5\r\n") << s << k << 1 << QString();

    QTest::newRow("CR LF endings") << QByteArray("[A]\r\nx=1\r\n[Training]\r\nDays=5\r\n") << s << k << def
                                   << QStringLiteral("5");
    QTest::newRow("CR only endings") << QByteArray("[A]\rx=1\r[Training]\rDays=5\rWeeks=2\r") << s << k << def
                                     << QStringLiteral("5");
    QTest::newRow("LF only endings") << QByteArray("[A]\nx=1\n[Training]\nDays=5\nWeeks=2\n") << s << k << def
                                     << QStringLiteral("5");
    QTest::newRow("mixed endings") << QByteArray("[A]\rx=1\n\r\n[Training]\n\rDays=5\r") << s << k << def
                                   << QStringLiteral("5");
    QTest::newRow("no final newline") << QByteArray("[Training]\r\nDays=5") << s << k << def << QStringLiteral("5");
    QTest::newRow("byte-order mark before first section (chosen)")
        << QByteArray("\xEF\xBB\xBF[Training]\r\nDays=5\r\n") << s << k << def << QStringLiteral("5");
    QTest::newRow("duplicate key: first wins")
        << QByteArray("[Training]\r\nDays=1\r\nDAYS=2\r\n") << s << k << def << QStringLiteral("1");
    QTest::newRow("duplicate section: first wins")
        << QByteArray("[Training]\r\nDays=1\r\n[training]\r\nDays=2\r\n") << s << k << def << QStringLiteral("1");
    QTest::newRow("key only in later duplicate section unseen (chosen)")
        << QByteArray("[Training]\r\nWeeks=1\r\n[Training]\r\nDays=2\r\n") << s << k << def << QString();
    QTest::newRow("lines before first header belong to no section")
        << QByteArray("Days=1\r\n[Training]\r\nDays=2\r\n") << s << k << def << QStringLiteral("2");
    QTest::newRow("header without bracket opens no section (chosen)")
        << QByteArray("[Training]\r\nDays=1\r\n[Other\r\nDays=2\r\n") << s << k << def << QStringLiteral("1");
    QTest::newRow("NUL bytes elsewhere") << bytes("[A]\r\n\0\0=\0\r\n[Training]\r\nDays=5\r\n", 31) << s << k << def
                                         << QStringLiteral("5");
    QTest::newRow("NUL in value kept for the caller") << bytes("[Training]\r\nDays=a\0b\r\n", 22) << s << k << def
                                                      << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    QTest::newRow("U+FEFF starting a value kept")
        << QByteArray("[Training]\r\nDays=\xEF\xBB\xBFx\r\n") << s << k << def << QStringLiteral("\uFEFFx");
    QTest::newRow("U+FEFF starting a name kept")
        << QByteArray("[\xEF\xBB\xBF\xC3\x84]\r\nDays=5\r\n") << QStringLiteral("\u00E4") << k << def << QString();
    QTest::newRow("invalid UTF-8 in value replaced") << QByteArray("[Training]\r\nDays=a\xFF"
                                                                   "b\r\n")
                                                     << s << k << def << QStringLiteral("a\uFFFDb");
}

void TestProfile::readFromData()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, bufferSize);
    QFETCH(QString, expected);

    QCOMPARE(profile::readStringFromData(data, section, key, bufferSize), expected);
}

// The callers' step after the read: cut at the first NUL, then trailing blanks removed.
void TestProfile::readValueAsTheProgramsDo_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QByteArray("[Training]\r\nDays=30\r\n") << QStringLiteral("30");
    QTest::newRow("cut at NUL, blanks before it removed")
        << bytes("[Training]\r\nDays=30 \t\0x\r\n", 25) << QStringLiteral("30");
    QTest::newRow("blanks inside quotes removed")
        << QByteArray("[Training]\r\nDays=\"30  \"\r\n") << QStringLiteral("30");
    QTest::newRow("NUL first gives empty") << bytes("[Training]\r\nDays=\0abc\r\n", 23) << QString();
    QTest::newRow("254 characters at most") << "[Training]\r\nDays=" + QByteArray(300, 'x') + "\r\n"
                                            << QString(254, QLatin1Char('x'));
}

void TestProfile::readValueAsTheProgramsDo()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    QCOMPARE(profile::readValueFromData(data, QStringLiteral("Training"), QStringLiteral("Days")), expected);
}

void TestProfile::readFixture_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("LF only") << QStringLiteral("lf-only.ini") << QStringLiteral("screen") << QStringLiteral("delay")
                             << QStringLiteral("10");
    QTest::newRow("byte-order mark") << QStringLiteral("bom.ini") << QStringLiteral("Training")
                                     << QStringLiteral("Days") << QStringLiteral("3");
    QTest::newRow("duplicate sections: first") << QStringLiteral("duplicate-sections.ini") << QStringLiteral("Training")
                                               << QStringLiteral("Days") << QStringLiteral("1");
    QTest::newRow("duplicate sections: second unseen")
        << QStringLiteral("duplicate-sections.ini") << QStringLiteral("Training") << QStringLiteral("Weeks")
        << QString();
    QTest::newRow("binary: key after binary lines")
        << QStringLiteral("binary.ini") << QStringLiteral("Training") << QStringLiteral("Days") << QStringLiteral("7");
    QTest::newRow("binary: NUL-led line is no header")
        << QStringLiteral("binary.ini") << QStringLiteral("Training") << QStringLiteral("bad") << QString();
    QTest::newRow("binary: invalid UTF-8 value") << QStringLiteral("binary.ini") << QStringLiteral("Junk")
                                                 << QStringLiteral("bad") << QStringLiteral("\uFFFD(\uFFFD\uFFFD");
}

void TestProfile::readFixture()
{
    QFETCH(QString, fixture);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const QString file = test::fixture(QStringLiteral("profile/") + fixture);
    QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QCOMPARE(profile::readString(section, key, file), expected);
}

void TestProfile::readMissingFile()
{
    QCOMPARE(profile::readString(QStringLiteral("Training"), QStringLiteral("Days"), path(QStringLiteral("none.ini"))),
             QString());
    QCOMPARE(profile::readString(QStringLiteral("Training"), QStringLiteral("Days"), m_dir->path()), QString());
    // A FIFO reads as missing at once, whether or not anyone writes it.
    const QString fifo = path(QStringLiteral("fifo.ini"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    test::FifoRescue rescue(fifo);
    QCOMPARE(profile::readString(QStringLiteral("Training"), QStringLiteral("Days"), fifo), QString());
    QVERIFY2(!rescue.finish(), "the reader waited on the FIFO");
}

void TestProfile::readLongLine()
{
    const QString file = path(QStringLiteral("long.ini"));
    const QByteArray line(10 * 1024 * 1024, 'x');
    QVERIFY(writeBytes(file, "[Training]\r\nLong=" + line + "\r\nDays=5\r\n"));
    QCOMPARE(profile::readString(QStringLiteral("Training"), QStringLiteral("Long"), file),
             QString(254, QLatin1Char('x')));
    QCOMPARE(profile::readString(QStringLiteral("Training"), QStringLiteral("Days"), file), QStringLiteral("5"));
}

void TestProfile::applyWrite_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    const QString s = QStringLiteral("Training");
    const QString k = QStringLiteral("Days");
    const QString v = QStringLiteral("7");

    // Replacing in place.
    QTest::newRow("replace keeps every other byte")
        << QByteArray(
               "top line\r\n; note\n[Training]\r\n  x = 1 \r\n\r\nno equals here\rDays=5\r\n; end\n\n[Other]\r\nDays=9")
        << s << k << v
        << QByteArray(
               "top line\r\n; note\n[Training]\r\n  x = 1 \r\n\r\nno equals here\rDays=7\r\n; end\n\n[Other]\r\nDays=9");
    QTest::newRow("replace keeps key spelling and spacing (chosen)")
        << QByteArray("[training]\r\n  dAyS  =  5 old \r\n") << s << k << v
        << QByteArray("[training]\r\n  dAyS  =  7\r\n");
    QTest::newRow("replace keeps the line's own ending")
        << QByteArray("[Training]\nDays=5\nx=1\r\n") << s << k << v << QByteArray("[Training]\nDays=7\nx=1\r\n");
    QTest::newRow("replace without final newline")
        << QByteArray("[Training]\r\nDays=5") << s << k << v << QByteArray("[Training]\r\nDays=7");
    QTest::newRow("replace first duplicate key") << QByteArray("[Training]\r\nDays=1\r\nDays=2\r\n") << s << k << v
                                                 << QByteArray("[Training]\r\nDays=7\r\nDays=2\r\n");
    QTest::newRow("replace in first duplicate section")
        << QByteArray("[Training]\r\nDays=1\r\n[Training]\r\nDays=2\r\n") << s << k << v
        << QByteArray("[Training]\r\nDays=7\r\n[Training]\r\nDays=2\r\n");
    QTest::newRow("empty value keeps key")
        << QByteArray("[Training]\r\nDays = 5\r\n") << s << k << QString() << QByteArray("[Training]\r\nDays =\r\n");
    QTest::newRow("value starting with blank replaces spacing")
        << QByteArray("[Training]\r\nDays= 5\r\n") << s << k << QStringLiteral(" 7")
        << QByteArray("[Training]\r\nDays= 7\r\n");
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF[Training]\r\nDays=5\r\n") << s << k << v
                                          << QByteArray("\xEF\xBB\xBF[Training]\r\nDays=7\r\n");
    QTest::newRow("binary bytes elsewhere kept") << bytes("[A]\r\n\0\xFF=\0\r\n[Training]\r\nDays=5\r\n", 31) << s << k
                                                 << v << bytes("[A]\r\n\0\xFF=\0\r\n[Training]\r\nDays=7\r\n", 31);
    QTest::newRow("value written as UTF-8")
        << QByteArray("[Training]\r\nDays=5\r\n") << s << k << QStringLiteral("\u00E9")
        << QByteArray("[Training]\r\nDays=\xC3\xA9\r\n");

    // A new key.
    QTest::newRow("new key after last key of last section")
        << QByteArray("[Training]\r\nx=1\r\n") << s << k << v << QByteArray("[Training]\r\nx=1\r\nDays=7\r\n");
    QTest::newRow("new key before trailing blank lines") << QByteArray("[Training]\r\nx=1\r\n\r\n  \r\n") << s << k << v
                                                         << QByteArray("[Training]\r\nx=1\r\nDays=7\r\n\r\n  \r\n");
    QTest::newRow("new key in section not last, before blank lines (chosen)")
        << QByteArray("[Training]\r\nx=1\r\n\r\n[Other]\r\ny=2\r\n") << s << k << v
        << QByteArray("[Training]\r\nx=1\r\nDays=7\r\n\r\n[Other]\r\ny=2\r\n");
    QTest::newRow("new key in section not last, no blank line")
        << QByteArray("[Training]\r\nx=1\r\n[Other]\r\n") << s << k << v
        << QByteArray("[Training]\r\nx=1\r\nDays=7\r\n[Other]\r\n");
    QTest::newRow("new key after trailing comment of section")
        << QByteArray("[Training]\r\nx=1\r\n; about Other\r\n[Other]\r\n") << s << k << v
        << QByteArray("[Training]\r\nx=1\r\n; about Other\r\nDays=7\r\n[Other]\r\n");
    QTest::newRow("new key into empty section") << QByteArray("[Training]\r\n\r\n[Other]\r\n") << s << k << v
                                                << QByteArray("[Training]\r\nDays=7\r\n\r\n[Other]\r\n");
    QTest::newRow("new key, file without final newline")
        << QByteArray("[Training]\r\nx=1") << s << k << v << QByteArray("[Training]\r\nx=1\r\nDays=7\r\n");
    QTest::newRow("new key, header without final newline")
        << QByteArray("[Training]") << s << k << v << QByteArray("[Training]\r\nDays=7\r\n");
    QTest::newRow("new key uses CR LF in LF file")
        << QByteArray("[Training]\nx=1\n") << s << k << v << QByteArray("[Training]\nx=1\nDays=7\r\n");
    QTest::newRow("new key goes to first duplicate section")
        << QByteArray("[Training]\r\nx=1\r\n[Training]\r\nDays=2\r\n") << s << k << v
        << QByteArray("[Training]\r\nx=1\r\nDays=7\r\n[Training]\r\nDays=2\r\n");
    QTest::newRow("new key keeps header spelling") << QByteArray("[ TRAINING ]\r\n") << s << QStringLiteral(" Days ")
                                                   << v << QByteArray("[ TRAINING ]\r\nDays=7\r\n");
    QTest::newRow("new key with empty value")
        << QByteArray("[Training]\r\n") << s << k << QString() << QByteArray("[Training]\r\nDays=\r\n");
    QTest::newRow("key in lines before first header is not the section's")
        << QByteArray("Days=1\r\n[Training]\r\n") << s << k << v << QByteArray("Days=1\r\n[Training]\r\nDays=7\r\n");

    // A new section.
    QTest::newRow("new section in empty file") << QByteArray() << s << k << v << QByteArray("[Training]\r\nDays=7\r\n");
    QTest::newRow("new section at end, no blank line")
        << QByteArray("[Other]\r\nx=1\r\n") << s << k << v << QByteArray("[Other]\r\nx=1\r\n[Training]\r\nDays=7\r\n");
    QTest::newRow("new section after trailing blank lines")
        << QByteArray("[Other]\r\nx=1\r\n\r\n") << s << k << v
        << QByteArray("[Other]\r\nx=1\r\n\r\n[Training]\r\nDays=7\r\n");
    QTest::newRow("new section, file without final newline")
        << QByteArray("[Other]\r\nx=1") << s << k << v << QByteArray("[Other]\r\nx=1\r\n[Training]\r\nDays=7\r\n");
    QTest::newRow("new section, file ending in CR only")
        << QByteArray("[Other]\rx=1\r") << s << k << v << QByteArray("[Other]\rx=1\r[Training]\r\nDays=7\r\n");
    QTest::newRow("new section after byte-order mark only")
        << QByteArray("\xEF\xBB\xBF") << s << k << v << QByteArray("\xEF\xBB\xBF[Training]\r\nDays=7\r\n");
    QTest::newRow("new section names trimmed")
        << QByteArray() << QStringLiteral("  Training\t") << QStringLiteral(" Days ") << v
        << QByteArray("[Training]\r\nDays=7\r\n");
    QTest::newRow("value written raw") << QByteArray() << s << k << QStringLiteral(" 'a ; b' ")
                                       << QByteArray("[Training]\r\nDays= 'a ; b' \r\n");

    // Nothing to change.
    QTest::newRow("same value rewritten drops trailing blanks")
        << QByteArray("[Training]\nDays =  7 \n") << s << k << v << QByteArray("[Training]\nDays =  7\n");
}

void TestProfile::applyWrite()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    const QByteArray result = profile::applyWrite(before, section, key, value);
    QCOMPARE(result, after);
}

void TestProfile::writeIsIdempotent_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain value into spaced line") << QByteArray("[Training]\r\nDays =  5\r\n") << QStringLiteral("7");
    QTest::newRow("value with leading blanks into spaced line")
        << QByteArray("[Training]\r\nDays =  5\r\n") << QStringLiteral("  7");
    QTest::newRow("empty value") << QByteArray("[Training]\r\nDays = 5\r\n") << QString();
    QTest::newRow("new key") << QByteArray("[Training]\r\n") << QStringLiteral(" 7 ");
    QTest::newRow("new section") << QByteArray("x") << QStringLiteral("7");
}

void TestProfile::writeIsIdempotent()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, value);

    const QString s = QStringLiteral("Training");
    const QString k = QStringLiteral("Days");
    const QByteArray once = profile::applyWrite(before, s, k, value);
    QVERIFY(once != before);
    QCOMPARE(profile::applyWrite(once, s, k, value), once);
    QCOMPARE(profile::readStringFromData(once, s, k), value.trimmed());
}

void TestProfile::refusedEntry_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("empty section") << QStringLiteral("  ") << QStringLiteral("Days") << QStringLiteral("1");
    QTest::newRow("empty key") << QStringLiteral("Training") << QString() << QStringLiteral("1");
    QTest::newRow("bracket in section") << QStringLiteral("a]b") << QStringLiteral("Days") << QStringLiteral("1");
    QTest::newRow("equals in key") << QStringLiteral("Training") << QStringLiteral("a=b") << QStringLiteral("1");
    QTest::newRow("key read as comment") << QStringLiteral("Training") << QStringLiteral(";Days")
                                         << QStringLiteral("1");
    QTest::newRow("key read as header") << QStringLiteral("Training") << QStringLiteral("[Days]")
                                        << QStringLiteral("1");
    QTest::newRow("line break in value") << QStringLiteral("Training") << QStringLiteral("Days")
                                         << QStringLiteral("1\r\n[Evil]");
    QTest::newRow("CR in key") << QStringLiteral("Training") << QStringLiteral("Da\rys") << QStringLiteral("1");
    QTest::newRow("LF in section") << QStringLiteral("Trai\nning") << QStringLiteral("Days") << QStringLiteral("1");
    QTest::newRow("NUL in value") << QStringLiteral("Training") << QStringLiteral("Days") << QString(QChar(0));
}

void TestProfile::refusedEntry()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QByteArray data("[Training]\r\nDays=5\r\n");
    QVERIFY(!profile::isStorable(section, key, value));
    QCOMPARE(profile::applyWrite(data, section, key, value), data);

    const QString existing = path(QStringLiteral("existing.ini"));
    QVERIFY(writeBytes(existing, data));
    QVERIFY(!profile::writeString(section, key, value, existing));
    QCOMPARE(readBytes(existing), data);

    const QString fresh = path(QStringLiteral("fresh.ini"));
    QVERIFY(!profile::writeString(section, key, value, fresh));
    QVERIFY(!QFileInfo::exists(fresh));
}

void TestProfile::writeFixture_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");

    QTest::newRow("LF only: replace") << QStringLiteral("lf-only.ini") << QStringLiteral("Training")
                                      << QStringLiteral("Days") << QStringLiteral("6") << QByteArray("Days=5\n")
                                      << QByteArray("Days=6\n");
    QTest::newRow("LF only: new key before blank line")
        << QStringLiteral("lf-only.ini") << QStringLiteral("Training") << QStringLiteral("Weeks") << QStringLiteral("2")
        << QByteArray("Days=5\n\n") << QByteArray("Days=5\nWeeks=2\r\n\n");
    QTest::newRow("BOM: replace") << QStringLiteral("bom.ini") << QStringLiteral("training") << QStringLiteral("days")
                                  << QStringLiteral("4") << QByteArray("Days=3") << QByteArray("Days=4");
    QTest::newRow("duplicate sections: new key in first")
        << QStringLiteral("duplicate-sections.ini") << QStringLiteral("Training") << QStringLiteral("Weeks")
        << QStringLiteral("9") << QByteArray("Days=1\r\n\r\n") << QByteArray("Days=1\r\nWeeks=9\r\n\r\n");
    QTest::newRow("binary: replace after binary lines")
        << QStringLiteral("binary.ini") << QStringLiteral("Training") << QStringLiteral("Days") << QStringLiteral("8")
        << QByteArray("Days=7") << QByteArray("Days=8");
}

void TestProfile::writeFixture()
{
    QFETCH(QString, fixture);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);

    const QByteArray original = readBytes(test::fixture(QStringLiteral("profile/") + fixture));
    QVERIFY(!original.isEmpty());
    QCOMPARE(original.count(from), 1);
    const QString file = path(fixture);
    QVERIFY(writeBytes(file, original));

    QVERIFY(profile::writeString(section, key, value, file));
    QByteArray expected = original;
    expected.replace(from, to);
    QCOMPARE(readBytes(file), expected);
    QCOMPARE(profile::readString(section, key, file), value);
}

void TestProfile::writeCreatesFile()
{
    const QString file = path(QStringLiteral("new.ini"));
    QVERIFY(profile::writeString(QStringLiteral("Break started"), QStringLiteral("19/12/98 09:05:33"),
                                 QStringLiteral("5 min break"), file));
    QVERIFY(profile::writeString(QStringLiteral("Break started"), QStringLiteral("19/12/98 09:25:33"),
                                 QStringLiteral("5 min break"), file));
    QVERIFY(profile::writeString(QStringLiteral("Program Stopped"), QStringLiteral("19/12/98 09:30:00"),
                                 QStringLiteral("Stop"), file));
    QCOMPARE(readBytes(file),
             QByteArray("[Break started]\r\n19/12/98 09:05:33=5 min break\r\n19/12/98 09:25:33=5 min break\r\n"
                        "[Program Stopped]\r\n19/12/98 09:30:00=Stop\r\n"));
    // Neither the lock nor a temporary file stays behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("new.ini")});
}

void TestProfile::writeMissingFolderFails()
{
    const QString folder = path(QStringLiteral("missing"));
    QVERIFY(!profile::writeString(QStringLiteral("Training"), QStringLiteral("Days"), QStringLiteral("1"),
                                  folder + QStringLiteral("/x.ini")));
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestProfile::writeReadOnlyFails_data()
{
    QTest::addColumn<bool>("fileReadOnly");
    QTest::addColumn<bool>("folderReadOnly");
    QTest::addColumn<bool>("fileExists");

    QTest::newRow("read-only file") << true << false << true;
    QTest::newRow("read-only folder, existing file") << false << true << true;
    QTest::newRow("read-only folder, new file") << false << true << false;
}

void TestProfile::writeReadOnlyFails()
{
    QFETCH(bool, fileReadOnly);
    QFETCH(bool, folderReadOnly);
    QFETCH(bool, fileExists);

    if (runningAsRoot())
        QSKIP("running as root: permission bits do not stop root from writing");

    const QString folder = path(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QStringLiteral("/x.ini");
    const QByteArray data("[Training]\r\nDays=5\r\n");
    if (fileExists)
        QVERIFY(writeBytes(file, data));
    if (fileReadOnly)
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    if (folderReadOnly)
        QVERIFY(QFile::setPermissions(folder,
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                          | QFileDevice::ExeUser));

    QVERIFY(!profile::writeString(QStringLiteral("Training"), QStringLiteral("Days"), QStringLiteral("6"), file));
    QCOMPARE(QFileInfo::exists(file), fileExists);
    if (fileExists)
        QCOMPARE(readBytes(file), data);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), fileExists ? 1 : 0);

    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestProfile::writeKeepsPermissions()
{
    const QString file = path(QStringLiteral("perm.ini"));
    QVERIFY(writeBytes(file, "[Training]\r\nDays=5\r\n"));
    const auto perms = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
        | QFileDevice::ReadGroup;
    QVERIFY(QFile::setPermissions(file, perms));

    QVERIFY(profile::writeString(QStringLiteral("Training"), QStringLiteral("Days"), QStringLiteral("6"), file));
    QCOMPARE(readBytes(file), QByteArray("[Training]\r\nDays=6\r\n"));
    QCOMPARE(QFileInfo(file).permissions(), perms);
}

void TestProfile::writeLongLine()
{
    const QString file = path(QStringLiteral("long.ini"));
    const QByteArray line = "[Training]\r\nLong=" + QByteArray(10 * 1024 * 1024, 'x') + "\r\n";
    QVERIFY(writeBytes(file, line + "Days=5\r\n"));
    QVERIFY(profile::writeString(QStringLiteral("Training"), QStringLiteral("Days"), QStringLiteral("6"), file));
    QVERIFY(profile::writeString(QStringLiteral("Training"), QStringLiteral("Weeks"), QStringLiteral("2"), file));
    QVERIFY(readBytes(file) == line + "Days=6\r\nWeeks=2\r\n");
}

void TestProfile::writeFailsWhileLockHeld()
{
    const QString file = path(QStringLiteral("held.ini"));
    const QByteArray data("[Training]\r\nDays=5\r\n");
    QVERIFY(writeBytes(file, data));

    QProcess *holder = startWriter({QStringLiteral("hold"), file});
    QVERIFY(holder->waitForReadyRead(10000));
    QCOMPARE(holder->readLine().trimmed(), QByteArray("locked"));

    QVERIFY(!profile::writeString(QStringLiteral("Training"), QStringLiteral("Days"), QStringLiteral("6"), file));
    QCOMPARE(readBytes(file), data);
}

void TestProfile::leftOverLocksDoNotBlock_data()
{
    QTest::addColumn<QString>("left");

    // What a crashed writer of the lock-file era, or anyone, may leave beside the file.
    QTest::newRow("empty lock file") << QStringLiteral("empty");
    QTest::newRow("garbage lock file") << QStringLiteral("garbage");
    QTest::newRow("folder at the lock's name") << QStringLiteral("folder");
    QTest::newRow("dangling symlink at the lock's name") << QStringLiteral("symlink");
}

void TestProfile::leftOverLocksDoNotBlock()
{
    QFETCH(QString, left);
    const QString file = path(QStringLiteral("stale.ini"));
    const QString lock = file + QStringLiteral(".lock");
    QVERIFY(writeBytes(file, "[Training]\r\nDays=5\r\n"));
    if (left == QLatin1String("empty"))
        QVERIFY(writeBytes(lock, QByteArray()));
    else if (left == QLatin1String("garbage"))
        QVERIFY(writeBytes(lock, QByteArray("\x01\xff not a lock\n", 14)));
    else if (left == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(lock));
    else
        QVERIFY(QFile::link(path(QStringLiteral("nowhere")), lock));

    QElapsedTimer timer;
    timer.start();
    QVERIFY(profile::writeString(QStringLiteral("Training"), QStringLiteral("Days"), QStringLiteral("6"), file));
    QVERIFY(profile::writeString(QStringLiteral("Training"), QStringLiteral("Weeks"), QStringLiteral("2"), file));
    // The lock-file writer waited 5 s here and failed; a lock nobody holds costs nothing. (Not a
    // timing test: the bound is a hundred times what the writes take.)
    QVERIFY2(timer.elapsed() < 2500, qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(readBytes(file), QByteArray("[Training]\r\nDays=6\r\nWeeks=2\r\n"));
}

void TestProfile::leftOverCopiesAreRemoved()
{
    // A writer killed between writing its copy and renaming it leaves the copy; the next write of the
    // same file removes it, and nothing else.
    const QString file = path(QStringLiteral("x.log"));
    QVERIFY(writeBytes(file, "[S]\r\n"));
    const QStringList left{QStringLiteral(".x.log.new-1a2b3c4d"), QStringLiteral(".x.log.new-00000000")};
    const QStringList kept{QStringLiteral(".x.log.new-notours"), QStringLiteral(".y.log.new-1a2b3c4d"),
                           QStringLiteral("x.log.bak")};
    for (const QString &name : left + kept)
        QVERIFY(writeBytes(path(name), QByteArray(1000, 'x')));

    QVERIFY(profile::writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v"), file));
    QStringList expected = kept + QStringList{QStringLiteral("x.log")};
    expected.sort();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

void TestProfile::killedWritersTearNothing()
{
    // A log of some size, so that kills land in every part of a write.
    const QString file = path(QStringLiteral("kill.log"));
    const QString section = QStringLiteral("Break started");
    QByteArray data = "[Break started]\r\n";
    for (int i = 0; i < 20000; ++i)
        data += "f-" + QByteArray::number(i) + "=v" + QByteArray::number(i) + "\r\n";
    QVERIFY(writeBytes(file, data));

    const QRegularExpression whole(QStringLiteral("\\A\\[Break started\\]\\r\\n([\\w-]+=v\\d+\\r\\n)*\\z"));
    QStringList confirmed;
    for (int round = 0; round < 200; ++round) {
        QProcess *writer = startWriter(
            {QStringLiteral("write"), file, section, QStringLiteral("k%1").arg(round), QStringLiteral("1000")});
        QVERIFY(writer->waitForReadyRead(10000));
        // Let a varying number of writes land before the kill.
        for (int i = 0; i < round % 4; ++i)
            writer->waitForReadyRead(1000);
        writer->kill();
        QVERIFY(writer->waitForFinished(5000));
        for (const QByteArray &line : writer->readAllStandardOutput().split('\n')) {
            if (line.startsWith("ok "))
                confirmed.append(QStringLiteral("k%1-%2").arg(round).arg(QString::fromLatin1(line.mid(3))));
        }
        m_processes.removeOne(writer);
        delete writer;
        QVERIFY2(whole.match(QString::fromLatin1(readBytes(file))).hasMatch(), "torn after a kill");
    }
    QVERIFY(confirmed.size() >= 200);

    // The next write takes the lock at once and clears the copies the killed writers left.
    QVERIFY(profile::writeString(section, QStringLiteral("f-last"), QStringLiteral("v0"), file));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("kill.log")});
    const QByteArray after = readBytes(file);
    QVERIFY(whole.match(QString::fromLatin1(after)).hasMatch());
    for (const QString &key : std::as_const(confirmed))
        QVERIFY2(after.contains('\n' + key.toLatin1() + '='), qPrintable(key));
}

namespace {

// 2000 records of other users in the section after the one the writers add to.
QByteArray otherUsersRecords()
{
    QByteArray data = "[Sales]\r\n";
    for (int i = 0; i < 2000; ++i)
        data += QByteArray::number(i) + "=User " + QByteArray::number(i * 7919 % 10007) + ",Sales,21/12/26\r\n";
    return data;
}

} // namespace

void TestProfile::killedInPlaceWritersKeepLaterRecords_data()
{
    QTest::addColumn<QString>("setup");
    QTest::newRow("another user's file") << QStringLiteral("other owner");
    QTest::newRow("written by another user") << QStringLiteral("other writer");
    QTest::newRow("a file with two names") << QStringLiteral("hard link");
}

void TestProfile::killedInPlaceWritersKeepLaterRecords()
{
    // A file the writer may not replace is rewritten in place; every record after the edit moves. A
    // kill in the middle of that move tore the section after it: lines doubled, records merged.
    QFETCH(QString, setup);
    const bool hardLink = setup == QLatin1String("hard link");
    if (!hardLink && !runningAsRoot())
        QSKIP("not root: the test cannot give the file or the writer to a second user");

    QVERIFY(setMode(m_dir->path(), 0755));
    const QString folder = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(setMode(folder, hardLink ? 0700 : 01777));
    const QString file = folder + QStringLiteral("/REGISTER.TXT");
    const QByteArray later = otherUsersRecords();
    QVERIFY(writeBytes(file, "[Break started]\r\n" + later));
    QVERIFY(setMode(file, 0666));
    if (setup == QLatin1String("other owner"))
        QVERIFY(setOwner(file, OtherUid, OtherGid));
    if (hardLink)
        QCOMPARE(::link(QFile::encodeName(file).constData(),
                        QFile::encodeName(path(QStringLiteral("second"))).constData()),
                 0);

    const QRegularExpression whole(QStringLiteral("\\A\\[Break started\\]\\r\\n([\\w-]+=v\\d+\\r\\n)*\\z"));
    const QString section = QStringLiteral("Break started");
    QStringList confirmed;
    for (int round = 0; round < 200; ++round) {
        QStringList args{QStringLiteral("write"), file, section, QStringLiteral("k%1").arg(round),
                         QStringLiteral("1000")};
        if (setup == QLatin1String("other writer"))
            args = QStringList{QStringLiteral("as"), QString::number(OtherUid), QString::number(OtherGid)} + args;
        QProcess *writer = startWriter(args);
        QVERIFY(writer->waitForReadyRead(10000));
        // Kills at varying moments of a write, spread over a few writes' time.
        ::usleep(useconds_t((round * 397) % 6000));
        writer->kill();
        QVERIFY(writer->waitForFinished(5000));
        for (const QByteArray &line : writer->readAllStandardOutput().split('\n')) {
            if (line.startsWith("ok "))
                confirmed.append(QStringLiteral("k%1-%2").arg(round).arg(QString::fromLatin1(line.mid(3))));
        }
        m_processes.removeOne(writer);
        delete writer;

        // The next writer puts back what the killed one was overwriting before it writes.
        QVERIFY(profile::writeString(section, QStringLiteral("f-%1").arg(round), QStringLiteral("v0"), file));
        const QByteArray data = readBytes(file);
        QVERIFY2(data.endsWith(later), qPrintable(QStringLiteral("round %1: the later section changed").arg(round)));
        QVERIFY2(whole.match(QString::fromLatin1(data.chopped(later.size()))).hasMatch(),
                 qPrintable(QStringLiteral("round %1: torn").arg(round)));
    }
    QVERIFY(confirmed.size() >= 200);
    const QByteArray after = readBytes(file);
    for (const QString &key : std::as_const(confirmed))
        QVERIFY2(after.contains('\n' + key.toLatin1() + '='), qPrintable(key));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("REGISTER.TXT")});
}

void TestProfile::journalIsPutBackOnlyWhenTrusted_data()
{
    QTest::addColumn<QString>("change"); // what happens between the kill and the next write
    QTest::addColumn<bool>("putBack");

    QTest::newRow("the writer's own journal") << QString() << true;
    QTest::newRow("another user's, who may write the file") << QStringLiteral("journal to other") << true;
    QTest::newRow("planted by a user who may not write the file") << QStringLiteral("file to 0644") << false;
    QTest::newRow("a journal others may change") << QStringLiteral("journal to 0666") << false;
    QTest::newRow("a journal of an earlier file at the name") << QStringLiteral("file replaced") << false;
    QTest::newRow("a journal cut short") << QStringLiteral("journal cut") << false;
}

void TestProfile::journalIsPutBackOnlyWhenTrusted()
{
    // In a folder several users can write, another user can leave a file of the journal's name; put
    // back, it would write their bytes into a file they may not write.
    QFETCH(QString, change);
    QFETCH(bool, putBack);
    const bool needsRoot = change.startsWith(QLatin1String("journal to other"))
        || change == QLatin1String("file to 0644");
    if (needsRoot && !runningAsRoot())
        QSKIP("not root: the test cannot give the journal to a second user");

    const QString folder = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(setMode(folder, 01777));
    const QString file = folder + QStringLiteral("/PSARO.LOG");
    const QByteArray later = otherUsersRecords();
    QVERIFY(writeBytes(file, "[Break started]\r\n" + later));
    QVERIFY(setMode(file, 0666));
    // A second name makes the write go in place, for root's own file too.
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path(QStringLiteral("second"))).constData()),
             0);

    // The writer stops for good right after its journal is synced.
    QProcess *writer = startWriter({QStringLiteral("write"), file, QStringLiteral("Break started"), QStringLiteral("a"),
                                    QStringLiteral("1")},
                                   true);
    QVERIFY(writer->waitForFinished(10000));
    QCOMPARE(writer->exitCode(), 9);
    const QStringList journals = QDir(folder).entryList({QStringLiteral(".PSARO.LOG.journal-*")},
                                                        QDir::Files | QDir::Hidden);
    QCOMPARE(journals.size(), 1);
    const QString journal = folder + QLatin1Char('/') + journals.first();

    // What the file holds now (as a torn rewrite or another user's later write would leave it).
    const QByteArray now = "[Break started]\r\nz-0=v0\r\n[Sales]\r\n0=mine\r\n";
    if (change == QLatin1String("file replaced")) {
        QVERIFY(QFile::remove(file));
        QVERIFY(writeBytes(file, now));
        QVERIFY(setMode(file, 0666));
    } else {
        QVERIFY(writeBytes(file, now));
    }
    if (change == QLatin1String("journal to other") || change == QLatin1String("file to 0644"))
        QVERIFY(setOwner(journal, OtherUid, gid_t(-1)));
    if (change == QLatin1String("file to 0644"))
        QVERIFY(setMode(file, 0644));
    if (change == QLatin1String("journal to 0666")) {
        // Others may write the journal but not the file.
        QVERIFY(setMode(file, 0644));
        QVERIFY(setMode(journal, 0666));
    }
    if (change == QLatin1String("journal cut"))
        QVERIFY(QFile::resize(journal, QFileInfo(journal).size() - 1));

    QVERIFY(profile::writeString(QStringLiteral("Break started"), QStringLiteral("b-0"), QStringLiteral("v0"), file));
    const QByteArray after = readBytes(file);
    if (putBack) {
        QCOMPARE(after, "[Break started]\r\nb-0=v0\r\n" + later);
        QVERIFY(!QFile::exists(journal));
    } else {
        QCOMPARE(after, QByteArray("[Break started]\r\nz-0=v0\r\nb-0=v0\r\n[Sales]\r\n0=mine\r\n"));
    }
}

void TestProfile::readerPutsBackAKilledRewrite()
{
    // A reader of a log that others write in place sees it whole once it has put it back.
    const QString file = path(QStringLiteral("PSARO.LOG"));
    const QByteArray original = "[Break started]\r\n" + otherUsersRecords();
    QVERIFY(writeBytes(file, original));
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(path(QStringLiteral("second"))).constData()),
             0);
    QVERIFY(profile::putBack(file));
    QCOMPARE(readBytes(file), original);

    QProcess *writer = startWriter({QStringLiteral("write"), file, QStringLiteral("Break started"), QStringLiteral("a"),
                                    QStringLiteral("1")},
                                   true);
    QVERIFY(writer->waitForFinished(10000));
    QCOMPARE(writer->exitCode(), 9);
    // As a kill in the middle of moving the later records down leaves it.
    QByteArray torn = original;
    torn.insert(17, original.mid(17, 5000));
    QVERIFY(writeBytes(file, torn));

    QVERIFY(profile::putBack(file));
    QCOMPARE(readBytes(file), original);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("PSARO.LOG"), QStringLiteral("second")}));

    // A missing file stays missing.
    QVERIFY(profile::putBack(path(QStringLiteral("none.log"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("none.log"))));
}

void TestProfile::concurrentWritersAllLand_data()
{
    QTest::addColumn<bool>("throughSymlink");
    QTest::newRow("same path") << false;
    QTest::newRow("one through a symlink, one by the real path") << true;
}

void TestProfile::concurrentWritersAllLand()
{
    QFETCH(bool, throughSymlink);
    const QString file = path(QStringLiteral("shared.log"));
    QString other = file;
    if (throughSymlink) {
        QVERIFY(writeBytes(file, QByteArray()));
        QVERIFY(QDir().mkdir(path(QStringLiteral("links"))));
        other = path(QStringLiteral("links/my.log"));
        QVERIFY(QFile::link(file, other));
    }
    const QString section = QStringLiteral("Break started");
    const int count = 150;

    QProcess *a = startWriter({QStringLiteral("write"), file, section, QStringLiteral("a"), QString::number(count)});
    QProcess *b = startWriter({QStringLiteral("write"), other, section, QStringLiteral("b"), QString::number(count)});
    QVERIFY(a->waitForStarted(10000));
    QVERIFY(b->waitForStarted(10000));

    // While they write, every look at the file finds a whole file, never a torn one.
    const QRegularExpression whole(QStringLiteral("\\A\\[Break started\\]\\r\\n([ab]-\\d+=v\\d+\\r\\n)*\\z"));
    int looks = 0;
    while (a->state() != QProcess::NotRunning || b->state() != QProcess::NotRunning) {
        const QByteArray data = readBytes(file);
        if (!data.isEmpty()) {
            ++looks;
            QVERIFY2(whole.match(QString::fromUtf8(data)).hasMatch(), data.right(200).constData());
        }
        a->waitForFinished(2);
        b->waitForFinished(2);
    }
    QCOMPARE(a->exitStatus(), QProcess::NormalExit);
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitStatus(), QProcess::NormalExit);
    QCOMPARE(b->exitCode(), 0);
    QVERIFY(looks > 0);

    const QByteArray data = readBytes(file);
    QCOMPARE(data.count("\r\n"), 2 * count + 1);
    for (int i = 0; i < count; ++i) {
        const QString value = QStringLiteral("v%1").arg(i);
        QCOMPARE(profile::readString(section, QStringLiteral("a-%1").arg(i), file), value);
        QCOMPARE(profile::readString(section, QStringLiteral("b-%1").arg(i), file), value);
    }
}

void TestProfile::symlinkOfAnotherUser_data()
{
    QTest::addColumn<QString>("linkAt");     // inside the shared folder
    QTest::addColumn<QString>("linkTarget"); // inside the test folder
    QTest::addColumn<QString>("writeTo");    // inside the shared folder
    QTest::addColumn<bool>("otherOwnsLink");
    QTest::addColumn<bool>("otherOwnsFolder");
    QTest::addColumn<bool>("written");

    QTest::newRow("another user's link at the log") << QStringLiteral("PSARO.LOG") << QStringLiteral("victim")
                                                    << QStringLiteral("PSARO.LOG") << true << false << false;
    QTest::newRow("another user's link to a folder on the way")
        << QStringLiteral("logs") << QStringLiteral("private") << QStringLiteral("logs/victim") << true << false
        << false;
    QTest::newRow("own link") << QStringLiteral("PSARO.LOG") << QStringLiteral("victim") << QStringLiteral("PSARO.LOG")
                              << false << false << true;
    QTest::newRow("link of the folder's owner") << QStringLiteral("PSARO.LOG") << QStringLiteral("victim")
                                                << QStringLiteral("PSARO.LOG") << true << true << true;
}

void TestProfile::symlinkOfAnotherUser()
{
    QFETCH(QString, linkAt);
    QFETCH(QString, linkTarget);
    QFETCH(QString, writeTo);
    QFETCH(bool, otherOwnsLink);
    QFETCH(bool, otherOwnsFolder);
    QFETCH(bool, written);
    if (!runningAsRoot())
        QSKIP("not root: the test cannot give a symlink to a second user");

    // A folder every user may write, as an administrator shares one; the victim's own files elsewhere.
    const QString shared = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(setMode(shared, 01777));
    if (otherOwnsFolder)
        QVERIFY(setOwner(shared, OtherUid, OtherGid));
    QVERIFY(QDir().mkdir(path(QStringLiteral("private"))));
    const QByteArray victim("export PATH=/usr/bin\n");
    QVERIFY(writeBytes(path(QStringLiteral("victim")), victim));
    QVERIFY(writeBytes(path(QStringLiteral("private/victim")), victim));

    const QString link = shared + QLatin1Char('/') + linkAt;
    QVERIFY(QFile::link(path(linkTarget), link));
    if (otherOwnsLink)
        QVERIFY(setOwner(link, OtherUid, OtherGid));

    const bool ok = profile::writeString(QStringLiteral("Program Started"), QStringLiteral("20/12/26 10:00:00"),
                                         QStringLiteral("Start"), shared + QLatin1Char('/') + writeTo);
    QCOMPARE(ok, written);
    const QString target = path(linkTarget == QLatin1String("private") ? QStringLiteral("private/victim")
                                                                       : QStringLiteral("victim"));
    if (written)
        QCOMPARE(readBytes(target), victim + "[Program Started]\r\n20/12/26 10:00:00=Start\r\n");
    else
        QCOMPARE(readBytes(target), victim);
    QCOMPARE(QDir(path(QStringLiteral("private"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("victim")});
    QVERIFY(statOf(link).st_mode & S_IFLNK);
}

void TestProfile::sharedLogOfTwoUsers_data()
{
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<uint>("folderGid");
    QTest::addColumn<uint>("fileMode");
    QTest::addColumn<uint>("fileGid");
    QTest::addColumn<uint>("fileUid");

    QTest::newRow("sticky folder") << 01777u << 0u << 0666u << 0u << 0u;
    QTest::newRow("sticky folder, the second user's file") << 01777u << 0u << 0666u << 0u << uint(OtherUid);
    QTest::newRow("group folder without setgid") << 0770u << uint(OtherGid) << 0660u << uint(OtherGid) << 0u;
    QTest::newRow("root's folder, a file all may write") << 0755u << 0u << 0666u << 0u << 0u;
}

void TestProfile::sharedLogOfTwoUsers()
{
    QFETCH(uint, folderMode);
    QFETCH(uint, folderGid);
    QFETCH(uint, fileMode);
    QFETCH(uint, fileGid);
    QFETCH(uint, fileUid);
    if (!runningAsRoot())
        QSKIP("not root: the test cannot run a writer as a second user");

    QVERIFY(setMode(m_dir->path(), 0755));
    const QString folder = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(setOwner(folder, 0, gid_t(folderGid)));
    QVERIFY(setMode(folder, mode_t(folderMode)));
    const QString file = folder + QStringLiteral("/PSARO.LOG");
    QVERIFY(writeBytes(file, "[Break started]\r\n"));
    QVERIFY(setOwner(file, uid_t(fileUid), gid_t(fileGid)));
    QVERIFY(setMode(file, mode_t(fileMode)));

    // Two users write at the same time: the file's owner may replace it, the other writes in place.
    const QString section = QStringLiteral("Break started");
    const int count = 40;
    QProcess *a = startWriter({QStringLiteral("write"), file, section, QStringLiteral("a"), QString::number(count)});
    QProcess *b = startWriter({QStringLiteral("as"), QString::number(OtherUid), QString::number(OtherGid),
                               QStringLiteral("write"), file, section, QStringLiteral("b"), QString::number(count)});
    QVERIFY(a->waitForFinished(30000));
    QVERIFY(b->waitForFinished(30000));
    QCOMPARE(a->exitCode(), 0);
    QCOMPARE(b->exitCode(), 0);

    for (int i = 0; i < count; ++i) {
        QCOMPARE(profile::readString(section, QStringLiteral("a-%1").arg(i), file), QStringLiteral("v%1").arg(i));
        QCOMPARE(profile::readString(section, QStringLiteral("b-%1").arg(i), file), QStringLiteral("v%1").arg(i));
    }
    const struct stat st = statOf(file);
    QCOMPARE(uint(st.st_uid), fileUid);
    QCOMPARE(uint(st.st_gid), fileGid);
    QCOMPARE(uint(st.st_mode & 07777), fileMode);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("PSARO.LOG")});
}

void TestProfile::fileMadeByTheFirstUserIsWritableByTheNext_data()
{
    QTest::addColumn<uint>("folderMode");
    QTest::addColumn<uint>("fileMode"); // what the first user's write under umask 022 creates
    QTest::addColumn<bool>("secondWrites");

    QTest::newRow("setgid folder of a group") << 02770u << 0664u << true;
    QTest::newRow("sticky folder all may write") << 01777u << 0666u << true;
    QTest::newRow("private folder keeps the umask") << 0755u << 0644u << false;
}

void TestProfile::fileMadeByTheFirstUserIsWritableByTheNext()
{
    // Two users of one group register, each as its own process; the file is not there before. The
    // first one's umask used to lock the second one out for good.
    QFETCH(uint, folderMode);
    QFETCH(uint, fileMode);
    QFETCH(bool, secondWrites);
    if (!runningAsRoot() || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("not root or no setpriv: the test cannot run writers as other users");

    QVERIFY(setMode(m_dir->path(), 0755));
    const QString folder = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    // The private folder belongs to the first user alone; the shared ones to root and the group.
    QVERIFY(setOwner(folder, secondWrites ? 0 : FirstUser, secondWrites ? UsersGroup : gid_t(FirstUser)));
    QVERIFY(setMode(folder, mode_t(folderMode)));
    const QString file = folder + QStringLiteral("/REGISTER.TXT");

    const auto registerAs = [&](uid_t uid, const QString &prefix) {
        QProcess *p = startWriterAs(uid, UsersGroup,
                                    {QStringLiteral("write"), file, QStringLiteral("Sales"), prefix,
                                     QStringLiteral("1")});
        return p && p->waitForFinished(10000) && p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
    };
    QVERIFY(registerAs(FirstUser, QStringLiteral("first")));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    QCOMPARE(uint(st.st_mode & 07777), fileMode);
    QCOMPARE(st.st_uid, FirstUser);
    if (!secondWrites) {
        QCOMPARE(st.st_gid, gid_t(FirstUser));
        return;
    }
    if (folderMode & S_ISGID)
        QCOMPARE(st.st_gid, UsersGroup);
    QVERIFY(registerAs(SecondUser, QStringLiteral("second")));
    QCOMPARE(readBytes(file), QByteArray("[Sales]\r\nfirst-0=v0\r\nsecond-0=v0\r\n"));
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
    QCOMPARE(uint(st.st_mode & 07777), fileMode);
    QCOMPARE(st.st_uid, FirstUser);
}

void TestProfile::usersRegisteringAtOnceAllLand_data()
{
    QTest::addColumn<uint>("folderMode");
    QTest::newRow("setgid folder of a group") << 02770u;
    QTest::newRow("sticky folder all may write") << 01777u;
}

void TestProfile::usersRegisteringAtOnceAllLand()
{
    // 3 users x 20 processes start at once on a file none of them has made: whoever creates it, no
    // other may find it with the creator's umask for a moment and fail.
    QFETCH(uint, folderMode);
    if (!runningAsRoot() || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("not root or no setpriv: the test cannot run writers as other users");

    QVERIFY(setMode(m_dir->path(), 0755));
    const QString folder = path(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QVERIFY(setOwner(folder, 0, UsersGroup));
    QVERIFY(setMode(folder, mode_t(folderMode)));
    const QString file = folder + QStringLiteral("/REGISTER.TXT");
    QList<QProcess *> writers;
    for (int i = 0; i < 60; ++i) {
        const uid_t uid = std::array{FirstUser, SecondUser, ThirdUser}[size_t(i % 3)];
        writers.append(startWriterAs(uid, UsersGroup,
                                     {QStringLiteral("write"), file, QStringLiteral("Sales"),
                                      QStringLiteral("u%1-p%2").arg(uid).arg(i), QStringLiteral("1")}));
        QVERIFY(writers.last());
    }
    for (QProcess *p : std::as_const(writers)) {
        QVERIFY(p->waitForFinished(30000));
        QCOMPARE(p->exitCode(), 0);
    }
    const QByteArray data = readBytes(file);
    QCOMPARE(data.count("=v0\r\n"), 60);
    for (int i = 0; i < 60; ++i) {
        const uid_t uid = std::array{FirstUser, SecondUser, ThirdUser}[size_t(i % 3)];
        QVERIFY(data.contains(QStringLiteral("\nu%1-p%2-0=v0\r\n").arg(uid).arg(i).toLatin1()));
    }
}

void TestProfile::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestProfile::notARegularFile()
{
    QFETCH(QString, kind);
    const QString file = path(QStringLiteral("PSARO.LOG"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(file));
    // Refused at once: a FIFO opened for writing would otherwise hold the writer for good.
    QVERIFY(!profile::writeString(QStringLiteral("Program Started"), QStringLiteral("20/12/26 10:00:00"),
                                  QStringLiteral("Start"), file));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("PSARO.LOG")});
}

void TestProfile::longLineMemoryStaysBounded()
{
    // One 64 MiB line: a writer that holds the file, or a copy of it, in memory peaks past 64 MiB.
    const QString file = path(QStringLiteral("huge.log"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Break started]\r\nlong=");
        const QByteArray chunk(1024 * 1024, 'x');
        for (int i = 0; i < 64; ++i)
            QCOMPARE(f.write(chunk), chunk.size());
        f.write("\r\n");
    }
    const qint64 size = QFileInfo(file).size();
    QProcess *writer = startWriter(
        {QStringLiteral("write"), file, QStringLiteral("Break started"), QStringLiteral("a"), QStringLiteral("2")});
    QVERIFY(writer->waitForFinished(30000));
    QCOMPARE(writer->exitCode(), 0);
    const QByteArray out = writer->readAllStandardOutput();
    const qsizetype at = out.indexOf("maxrss ");
    QVERIFY(at >= 0);
    const qint64 peakKiB = out.mid(at + 7).trimmed().toLongLong();
    QVERIFY2(peakKiB < 40 * 1024, qPrintable(QStringLiteral("peak %1 KiB").arg(peakKiB)));
    QCOMPARE(QFileInfo(file).size(), size + 2 * qint64(sizeof("a-0=v0\r\n") - 1));
    QCOMPARE(profile::readString(QStringLiteral("Break started"), QStringLiteral("a-1"), file), QStringLiteral("v1"));
}

void TestProfile::writeNewString_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QByteArray>("expected");

    const QStringList keys{QStringLiteral("k1"), QStringLiteral("k2"), QStringLiteral("k3")};
    QTest::newRow("new file") << QByteArray() << keys << QStringLiteral("k1") << QByteArray("[S]\r\nk1=v\r\n");
    QTest::newRow("first key free") << QByteArray("[S]\r\nk0=a\r\n") << keys << QStringLiteral("k1")
                                    << QByteArray("[S]\r\nk0=a\r\nk1=v\r\n");
    QTest::newRow("first two taken, any case")
        << QByteArray("[S]\r\nK1=a\r\n k2 =b\r\n") << keys << QStringLiteral("k3")
        << QByteArray("[S]\r\nK1=a\r\n k2 =b\r\nk3=v\r\n");
    QTest::newRow("taken in another section only")
        << QByteArray("[T]\r\nk1=a\r\n[S]\r\nk9=b\r\n") << keys << QStringLiteral("k1")
        << QByteArray("[T]\r\nk1=a\r\n[S]\r\nk9=b\r\nk1=v\r\n");
    QTest::newRow("all taken") << QByteArray("[S]\r\nk1=a\r\nk2=a\r\nk3=a\r\n") << keys << QString()
                               << QByteArray("[S]\r\nk1=a\r\nk2=a\r\nk3=a\r\n");
}

void TestProfile::writeNewString()
{
    QFETCH(QByteArray, original);
    QFETCH(QStringList, keys);
    QFETCH(QString, chosen);
    QFETCH(QByteArray, expected);
    const QString file = path(QStringLiteral("new.ini"));
    if (!original.isEmpty())
        QVERIFY(writeBytes(file, original));
    QCOMPARE(profile::writeNewString(QStringLiteral("S"), keys, QStringLiteral("v"), file), chosen);
    QCOMPARE(readBytes(file), expected);
}

QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
