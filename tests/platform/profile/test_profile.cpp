// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing private INI files: the read rules over bytes, the edit a write makes, the file
// layer (creation, failures, permissions, the lock) and writers in two processes at once.

#include "platform/profile/profile.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace pausaro;
using pausaro::test::readBytes;
using pausaro::test::writeBytes;

namespace {

bool runningAsRoot()
{
    return ::geteuid() == 0;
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
    void writeTakesOverLockOfDeadProcess();
    void concurrentWritersAllLand();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QProcess *startWriter(const QStringList &args);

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

QProcess *TestProfile::startWriter(const QStringList &args)
{
    auto *p = new QProcess;
    m_processes.append(p);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(QStringLiteral(PROFILE_WRITER), args);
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

void TestProfile::writeTakesOverLockOfDeadProcess()
{
    const QString file = path(QStringLiteral("stale.ini"));
    QVERIFY(writeBytes(file, "[Training]\r\nDays=5\r\n"));

    QProcess *holder = startWriter({QStringLiteral("hold"), file});
    QVERIFY(holder->waitForReadyRead(10000));
    QCOMPARE(holder->readLine().trimmed(), QByteArray("locked"));
    holder->kill();
    QVERIFY(holder->waitForFinished(5000));
    QVERIFY(QFileInfo::exists(profile::lockFileName(file)));

    QVERIFY(profile::writeString(QStringLiteral("Training"), QStringLiteral("Days"), QStringLiteral("6"), file));
    QCOMPARE(readBytes(file), QByteArray("[Training]\r\nDays=6\r\n"));
}

void TestProfile::concurrentWritersAllLand()
{
    const QString file = path(QStringLiteral("shared.log"));
    const QString section = QStringLiteral("Break started");
    const int count = 150;

    QProcess *a = startWriter({QStringLiteral("write"), file, section, QStringLiteral("a"), QString::number(count)});
    QProcess *b = startWriter({QStringLiteral("write"), file, section, QStringLiteral("b"), QString::number(count)});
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

QTEST_GUILESS_MAIN(TestProfile)
#include "test_profile.moc"
