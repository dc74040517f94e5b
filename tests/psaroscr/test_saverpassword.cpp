// SPDX-License-Identifier: GPL-3.0-or-later
// The saver password in CONTROL.INI: only a hash of our own making is a password anyone knows;
// whatever else is there lets nobody in, and our own writes leave a private file with a hash.
// A CONTROL.INI that another program could have put or changed (not a regular file of the user's
// own that only the user may write) lets nobody in either, and is replaced, never written through.

#include "psaroscr/core/password.h"
#include "tests/support/fiforescue.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace pausaro;
using namespace pausaro::saver;

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// What a CONTROL.INI other than a regular file of the user's own is made of.
enum class Setup { Mode0000, Folder, Fifo, ForeignOwner, GroupWritable, OtherWritable, Symlink, OverOneMiB, Own };

// Decides which rows can run: root is not held back by mode bits, and handing a file to another
// user needs root.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// Puts `setup` at `ini`, a file holding a hash of "ABC1" where the setup has one; a symbolic link
// points at such a file beside it.
bool make(Setup setup, const QString &ini)
{
    // The POSIX calls below take the name in the local 8-bit encoding, so it is converted once
    // here.
    const QByteArray native = QFile::encodeName(ini);
    // The same good contents go into every setup that holds a file, so a reader that accepts one
    // of them shows up as Kind::Hash instead of Unknown.
    const QByteArray valid = "[Pausaro screen saver]\r\nPassword="
        + StoredPassword::fromText(u("ABC1")).stored().toLatin1() + "\r\n";
    // The setups that need something other than a plain valid file at `ini` return from this
    // switch. The rest leave through `default`, get the valid file, and are told apart only by
    // owner or mode in the second switch.
    switch (setup) {
    case Setup::Folder:
        return QDir().mkdir(ini);
    case Setup::Fifo:
        // Mode 0600 is as private as that of a good file, so the file type is all that is wrong
        // with it.
        return ::mkfifo(native.constData(), 0600) == 0;
    case Setup::Symlink:
        // The target is a working file with a real hash, so a reader that followed the link would
        // find a password instead of Unknown.
        return test::writeBytes(ini + u(".target"), valid) && QFile::link(ini + u(".target"), ini);
    case Setup::OverOneMiB:
        // The run of semicolons alone is 1 MiB, so the lines before it push the file over that
        // size. The password comes first, so a reader that merely stopped at a limit would still
        // find the hash.
        return test::writeBytes(ini, valid + "[Other]\r\n" + QByteArray(1024 * 1024, ';') + "\r\n");
    default:
        break;
    }
    // The contents go in before the mode changes, because an ordinary user could not open a file
    // of mode 0000 to fill it.
    if (!test::writeBytes(ini, valid))
        return false;
    switch (setup) {
    case Setup::Mode0000:
        return ::chmod(native.constData(), 0) == 0;
    case Setup::ForeignOwner:
        // 0644 gives no write bit to group or others, so the foreign owner is the only difference
        // from an acceptable file.
        return ::chmod(native.constData(), 0644) == 0 && ::chown(native.constData(), 65534, 65534) == 0;
    case Setup::GroupWritable:
        // 0620 is read and write for the owner plus write for the group; 0602 below gives that
        // same write bit to others instead.
        return ::chmod(native.constData(), 0620) == 0;
    case Setup::OtherWritable:
        return ::chmod(native.constData(), 0602) == 0;
    default:
        // The mode is set explicitly, so the good case does not depend on what the umask of the
        // test run leaves.
        return ::chmod(native.constData(), 0600) == 0;
    }
}

} // namespace

// Tests of reading, writing and changing the stored password. Each test that touches a file makes
// its own temporary folder, so neither tests nor data rows share state and they can run in any
// order.
class TestSaverPassword : public QObject
{
    Q_OBJECT

private slots:
    void storedValues_data();
    void storedValues();
    void writtenHashReadsBack();
    void writeKeepsOtherLinesAndTheFilePrivate();
    void unknownValueIsNeverWrittenBack();
    void untrustedFile_data();
    void untrustedFile();
    void writeReplacesWhatIsNotOwnFile_data();
    void writeReplacesWhatIsNotOwnFile();
    void writeRefusesAFolder();
    void change_data();
    void change();
};

void TestSaverPassword::storedValues_data()
{
    QTest::addColumn<QByteArray>("line"); // the Password line; "" for no file
    QTest::addColumn<int>("kind");
    // The kinds travel through the data table as int, which needs no registration as a meta type.
    const int none = int(StoredPassword::Kind::None), unknown = int(StoredPassword::Kind::Unknown);
    QTest::newRow("no file") << QByteArray() << none;
    QTest::newRow("empty value") << QByteArray("Password=") << none;
    QTest::newRow("garbage") << QByteArray("Password=hello world") << unknown;
    QTest::newRow("scrambled letters of an old form") << QByteArray("Password=kdjeimcnalqo") << unknown;
    // The string has the right algorithm, but its parameters ask for 4194304 KiB (4 GiB) of memory
    // and 100 passes. It has to count as unknown, so that the file cannot set the cost of a check.
    QTest::newRow("a hash with other limits")
        << QByteArray("Password=$argon2id$v=19$m=4194304,t=100,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub+b+dWRWJTmaaJObG")
        << unknown;
    QTest::newRow("an argon2i hash") << QByteArray(
        "Password=$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$wWKIMhR9lyDFvRz9YTZweHKfbftvj+qf")
                                     << unknown;
    QTest::newRow("10 000 characters") << (QByteArray("Password=") + QByteArray(10000, 'x')) << unknown;
    // The explicit length is the 9 characters of `Password=` plus the 4 raw bytes.
    QTest::newRow("binary") << QByteArray("Password=\x01\x02\xff\xfe", 13) << unknown;
}

void TestSaverPassword::storedValues()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("CONTROL.INI"));
    // An empty `line` means that no file is made at all; the "empty value" row does write one,
    // with nothing after the equals sign. Both must read as no password.
    if (!line.isEmpty())
        QVERIFY(test::writeBytes(ini, "[Pausaro screen saver]\r\n" + line + "\r\n"));
    const StoredPassword p = readStoredPassword(ini);
    QCOMPARE(int(p.kind()), kind);
    // Enter on an empty entry, or anything typed, never opens an unknown password.
    QCOMPARE(p.matches(QString()), kind == int(StoredPassword::Kind::None));
    // This is the garbage row's value in capitals: plain text in the file must not work as the
    // password.
    QVERIFY(!p.matches(u("HELLO WORLD")));
    // Dropping the 9 characters of `Password=` leaves the raw value, so typing exactly what the
    // file holds must not open it either.
    if (kind == int(StoredPassword::Kind::Unknown))
        QVERIFY(!p.matches(QString::fromLatin1(line.mid(9))));
}

void TestSaverPassword::writtenHashReadsBack()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("sub/CONTROL.INI")); // the folder is made
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("ABC1")), ini));
    // The raw bytes are checked too, since reading the password back could not show that its plain
    // text had also been stored.
    const QByteArray bytes = test::readBytes(ini);
    QVERIFY2(!bytes.contains("ABC1"), bytes.constData());
    QVERIFY(bytes.contains("Password=$argon2id$"));
    const StoredPassword p = readStoredPassword(ini);
    QCOMPARE(p.kind(), StoredPassword::Kind::Hash);
    QVERIFY(p.matches(u("ABC1")));
    QVERIFY(!p.matches(u("ABC")));
    QVERIFY(!p.matches(QString()));
    // A fresh salt each time.
    QVERIFY(StoredPassword::fromText(u("ABC1")).stored() != p.stored());

    // A default StoredPassword means no password. Writing it keeps the key with an empty value,
    // which reads back as None and not as Unknown.
    QVERIFY(writeStoredPassword(StoredPassword(), ini));
    QCOMPARE(readStoredPassword(ini).kind(), StoredPassword::Kind::None);
    QVERIFY(test::readBytes(ini).contains("Password=\r\n"));
}

void TestSaverPassword::writeKeepsOtherLinesAndTheFilePrivate()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("CONTROL.INI"));
    QVERIFY(test::writeBytes(ini, "; kept\r\n[Other]\r\nKey=1\r\n"));
    // The file starts as 0604, readable by others, so the 0600 expected below shows that the write
    // tightens an existing file's mode.
    QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("X")), ini));
    // The lines already there stay byte for byte, CRLF included, and the missing section is added
    // after them; the `$` is the start of the hash.
    QVERIFY(test::readBytes(ini).startsWith("; kept\r\n[Other]\r\nKey=1\r\n[Pausaro screen saver]\r\nPassword=$"));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(ini).constData(), &st), 0);
    // The mask drops the file type bits, which st_mode holds together with the permissions.
    QCOMPARE(int(st.st_mode & 0777), 0600);

    // Second case: neither folder nor file exists, so the mode is the one the writer itself gives
    // a new file.
    const QString fresh = dir.filePath(u("new/CONTROL.INI"));
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("X")), fresh));
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);
}

void TestSaverPassword::unknownValueIsNeverWrittenBack()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("CONTROL.INI"));
    const QByteArray before = "[Pausaro screen saver]\r\nPassword=" + QByteArray(10000, 'x') + "\r\n";
    QVERIFY(test::writeBytes(ini, before));
    // The write reports success yet leaves the file alone. Saving settings with an unreadable
    // password therefore neither fails nor turns that password into none.
    QVERIFY(writeStoredPassword(readStoredPassword(ini), ini));
    QCOMPARE(test::readBytes(ini), before);
}

void TestSaverPassword::untrustedFile_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("kind");
    const int unknown = int(StoredPassword::Kind::Unknown);
    QTest::newRow("mode 0000") << int(Setup::Mode0000) << unknown;
    QTest::newRow("a folder") << int(Setup::Folder) << unknown;
    QTest::newRow("a FIFO") << int(Setup::Fifo) << unknown;
    QTest::newRow("another user's") << int(Setup::ForeignOwner) << unknown;
    QTest::newRow("group-writable") << int(Setup::GroupWritable) << unknown;
    QTest::newRow("writable by others") << int(Setup::OtherWritable) << unknown;
    QTest::newRow("a symbolic link to a good file") << int(Setup::Symlink) << unknown;
    QTest::newRow("over 1 MiB") << int(Setup::OverOneMiB) << unknown;
    // The control row: the contents are the same as in the others, so their Unknown comes from the
    // state of the file and not from its text.
    QTest::newRow("own and private") << int(Setup::Own) << int(StoredPassword::Kind::Hash);
}

void TestSaverPassword::untrustedFile()
{
    QFETCH(int, setup);
    QFETCH(int, kind);
    if (Setup(setup) == Setup::Mode0000 && runningAsRoot())
        QSKIP("root reads a file of mode 0000");
    if (Setup(setup) == Setup::ForeignOwner && !runningAsRoot())
        QSKIP("only root can give a file to another user");
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("CONTROL.INI"));
    QVERIFY(make(Setup(setup), ini));
    // Must exist before the read: opening a FIFO for reading can block until a writer comes, and
    // the test would then hang instead of failing.
    test::FifoRescue rescue(ini);
    const StoredPassword p = readStoredPassword(ini);
    QVERIFY2(!rescue.finish(), "the reader waited on the FIFO");
    QCOMPARE(int(p.kind()), kind);
    QCOMPARE(p.matches(u("ABC1")), kind == int(StoredPassword::Kind::Hash));
    // An untrusted file must not pass for one without a password, which an empty entry would open.
    QVERIFY(!p.matches(QString()));
}

void TestSaverPassword::writeReplacesWhatIsNotOwnFile_data()
{
    // The folder is not among these rows, as it is refused rather than replaced;
    // writeRefusesAFolder covers it.
    QTest::addColumn<int>("setup");
    QTest::newRow("a symbolic link") << int(Setup::Symlink);
    QTest::newRow("a FIFO") << int(Setup::Fifo);
    QTest::newRow("another user's") << int(Setup::ForeignOwner);
    QTest::newRow("own, mode 0000") << int(Setup::Mode0000);
    QTest::newRow("own, group-writable") << int(Setup::GroupWritable);
}

void TestSaverPassword::writeReplacesWhatIsNotOwnFile()
{
    QFETCH(int, setup);
    if (Setup(setup) == Setup::ForeignOwner && !runningAsRoot())
        QSKIP("only root can give a file to another user");
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("CONTROL.INI"));
    QVERIFY(make(Setup(setup), ini));
    // Only the symbolic link setup makes this file; for the others the comparison below sees the
    // same missing file twice.
    const QString target = ini + u(".target");
    const QByteArray targetBefore = test::readBytes(target);
    // 0644 differs from the 0600 the writer gives its own file, so a change of mode made through
    // the link would be noticed.
    if (Setup(setup) == Setup::Symlink)
        QVERIFY(
            QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));

    // Opening a FIFO for writing can block as well, here until a reader comes.
    test::FifoRescue rescue(ini);
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("NEW")), ini));
    QVERIFY2(!rescue.finish(), "the writer waited on the FIFO");
    struct stat st = {};
    // lstat looks at the entry itself. With stat, a link left in place would pass as the regular
    // file it points to.
    QCOMPARE(::lstat(QFile::encodeName(ini).constData(), &st), 0);
    QVERIFY(S_ISREG(st.st_mode));
    // Replacing another user's file must leave one owned by the user who runs the test, not the
    // old file with new contents.
    QCOMPARE(st.st_uid, ::geteuid());
    QCOMPARE(int(st.st_mode & 0777), 0600);
    const StoredPassword p = readStoredPassword(ini);
    QCOMPARE(p.kind(), StoredPassword::Kind::Hash);
    QVERIFY(p.matches(u("NEW")));
    // The link's target is left as it was, with its mode.
    QCOMPARE(test::readBytes(target), targetBefore);
    if (Setup(setup) == Setup::Symlink) {
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0644);
    }
    // No temporary copy is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).filter(u(".new-")), QStringList());
}

void TestSaverPassword::writeRefusesAFolder()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("CONTROL.INI"));
    QVERIFY(make(Setup::Folder, ini));
    // The write has to report failure and leave the folder standing, not clear it away to make
    // room.
    QVERIFY(!writeStoredPassword(StoredPassword::fromText(u("NEW")), ini));
    QVERIFY(QFileInfo(ini).isDir());
}

void TestSaverPassword::change_data()
{
    QTest::addColumn<QString>("current"); // "" none
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("message");
    // The longest password allowed; one more letter gives the 26 characters that are refused.
    const QString a25(25, QLatin1Char('A'));
    QTest::newRow("no password: new and retyped agree") << QString() << QString() << u("NEW") << u("NEW") << QString();
    QTest::newRow("the right old password") << u("OLD") << u("OLD") << u("NEW") << u("NEW") << QString();
    QTest::newRow("removing the password") << u("OLD") << u("OLD") << QString() << QString() << QString();
    QTest::newRow("wrong old password") << u("OLD") << u("OLX") << u("NEW") << u("NEW") << u("Old password incorrect");
    // Both the old password and the retyping are wrong here, so the message shows which check
    // comes first.
    QTest::newRow("old password checked first")
        << u("OLD") << QString() << u("NEW") << u("NEX") << u("Old password incorrect");
    QTest::newRow("retype differs") << QString() << QString() << u("NEW") << u("NEX")
                                    << u("New password failed retype verify");
    QTest::newRow("25 characters") << QString() << QString() << a25 << a25 << QString();
    QTest::newRow("26 characters") << QString() << QString() << (a25 + u("A")) << (a25 + u("A"))
                                   << u("New password too long\nMaximum length  25 chars");
}

void TestSaverPassword::change()
{
    QFETCH(QString, current);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, retyped);
    QFETCH(QString, message);
    // Only the decision is tested: checkPasswordChange gets the stored password and the three
    // entries, and no file is involved.
    const ChangeOutcome outcome = checkPasswordChange(StoredPassword::fromText(current), oldText, newText, retyped);
    QCOMPARE(outcome == ChangeOutcome::Accepted, message.isEmpty());
    QCOMPARE(changeMessage(outcome), message);
}

// Nothing here needs a window, so the tests run on a QCoreApplication, without a display.
QTEST_GUILESS_MAIN(TestSaverPassword)
#include "test_saverpassword.moc"
