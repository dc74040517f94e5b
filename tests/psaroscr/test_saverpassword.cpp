// SPDX-License-Identifier: GPL-3.0-or-later
// The saver password in CONTROL.INI: only a hash of our own making is a password anyone knows;
// whatever else is there lets nobody in, and our own writes leave a private file with a hash.

#include "psaroscr/core/password.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace pausaro;
using namespace pausaro::saver;

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

class TestSaverPassword : public QObject
{
    Q_OBJECT

private slots:
    void storedValues_data();
    void storedValues();
    void writtenHashReadsBack();
    void writeKeepsOtherLinesAndTheFilePrivate();
    void unknownValueIsNeverWrittenBack();
    void change_data();
    void change();
};

void TestSaverPassword::storedValues_data()
{
    QTest::addColumn<QByteArray>("line"); // the Password line; "" for no file
    QTest::addColumn<int>("kind");
    const int none = int(StoredPassword::Kind::None), unknown = int(StoredPassword::Kind::Unknown);
    QTest::newRow("no file") << QByteArray() << none;
    QTest::newRow("empty value") << QByteArray("Password=") << none;
    QTest::newRow("garbage") << QByteArray("Password=hello world") << unknown;
    QTest::newRow("scrambled letters of an old form") << QByteArray("Password=kdjeimcnalqo") << unknown;
    QTest::newRow("a hash with other limits")
        << QByteArray("Password=$argon2id$v=19$m=4194304,t=100,p=1$c29tZXNhbHQ$RdescudvJCsgt3ub+b+dWRWJTmaaJObG")
        << unknown;
    QTest::newRow("an argon2i hash") << QByteArray(
        "Password=$argon2i$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$wWKIMhR9lyDFvRz9YTZweHKfbftvj+qf")
                                     << unknown;
    QTest::newRow("10 000 characters") << (QByteArray("Password=") + QByteArray(10000, 'x')) << unknown;
    QTest::newRow("binary") << QByteArray("Password=\x01\x02\xff\xfe", 13) << unknown;
}

void TestSaverPassword::storedValues()
{
    QFETCH(QByteArray, line);
    QFETCH(int, kind);
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("CONTROL.INI"));
    if (!line.isEmpty())
        QVERIFY(test::writeBytes(ini, "[Pausaro screen saver]\r\n" + line + "\r\n"));
    const StoredPassword p = readStoredPassword(ini);
    QCOMPARE(int(p.kind()), kind);
    // Enter on an empty entry, or anything typed, never opens an unknown password.
    QCOMPARE(p.matches(QString()), kind == int(StoredPassword::Kind::None));
    QVERIFY(!p.matches(u("HELLO WORLD")));
    if (kind == int(StoredPassword::Kind::Unknown))
        QVERIFY(!p.matches(QString::fromLatin1(line.mid(9))));
}

void TestSaverPassword::writtenHashReadsBack()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("sub/CONTROL.INI")); // the folder is made
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("ABC1")), ini));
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

    QVERIFY(writeStoredPassword(StoredPassword(), ini));
    QCOMPARE(readStoredPassword(ini).kind(), StoredPassword::Kind::None);
    QVERIFY(test::readBytes(ini).contains("Password=\r\n"));
}

void TestSaverPassword::writeKeepsOtherLinesAndTheFilePrivate()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath(u("CONTROL.INI"));
    QVERIFY(test::writeBytes(ini, "; kept\r\n[Other]\r\nKey=1\r\n"));
    QVERIFY(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("X")), ini));
    QVERIFY(test::readBytes(ini).startsWith("; kept\r\n[Other]\r\nKey=1\r\n[Pausaro screen saver]\r\nPassword=$"));
    struct stat st = {};
    QCOMPARE(::stat(QFile::encodeName(ini).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 0777), 0600);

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
    QVERIFY(writeStoredPassword(readStoredPassword(ini), ini));
    QCOMPARE(test::readBytes(ini), before);
}

void TestSaverPassword::change_data()
{
    QTest::addColumn<QString>("current"); // "" none
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("message");
    const QString a25(25, QLatin1Char('A'));
    QTest::newRow("no password: new and retyped agree") << QString() << QString() << u("NEW") << u("NEW") << QString();
    QTest::newRow("the right old password") << u("OLD") << u("OLD") << u("NEW") << u("NEW") << QString();
    QTest::newRow("removing the password") << u("OLD") << u("OLD") << QString() << QString() << QString();
    QTest::newRow("wrong old password") << u("OLD") << u("OLX") << u("NEW") << u("NEW") << u("Old password incorrect");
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
    const ChangeOutcome outcome = checkPasswordChange(StoredPassword::fromText(current), oldText, newText, retyped);
    QCOMPARE(outcome == ChangeOutcome::Accepted, message.isEmpty());
    QCOMPARE(changeMessage(outcome), message);
}

QTEST_GUILESS_MAIN(TestSaverPassword)
#include "test_saverpassword.moc"
