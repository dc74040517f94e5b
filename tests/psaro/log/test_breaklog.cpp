// SPDX-License-Identifier: GPL-3.0-or-later
// The break log: the writer's exact layout and the reader's classification.

#include "psaro/log/breaklog.h"
#include "psaro/log/logreader.h"

#include "platform/profile/profile.h"
#include "platform/text/lines.h"
#include "platform/text/text.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace pausaro;

// Checks the break log from both ends: entries written through WriteLogEntry or a LogWriter are
// compared with the exact bytes on disk, and logs prepared by the tests are read back as a summary
// or as a stream of lines. Files go into a temporary folder owned by the test, except where the
// default log itself is under test; the two tests that write there first delete its folder, so
// neither depends on the other. A slot with a _data partner runs once for each row of that
// partner, with the columns fetched by name.
class TestBreakLog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, ahead of the tests, so it has taken effect before two of them
    // delete and rebuild the default log's folder.
    void initTestCase() { test::resetHome(); }
    void oneRunLayout();
    void sameSecondReplaces();
    void keyLayout_data();
    void keyLayout();
    void clockSetBack_data();
    void clockSetBack();
    void failedEntriesAreKept_data();
    void failedEntriesAreKept();
    void keptEntriesAreBounded();
    void unknownKindWritesNothing();
    void defaultFileFolderIsCreated();
    void chosenFileInMissingFolderFailsSilently();
    void existingLinesAreKept();
    void logFileFromSetting_data();
    void logFileFromSetting();
    void windowsPathIsWrittenInTheDataFolder();
    void classify_data();
    void classify();
    void missingFileIsEmpty();
    void fifoAtTheLogPathIsEmpty();
    void logOfAKilledInPlaceWriteReadsWhole();
    void sectionOrderDoesNotMatter();
    void fullWorkingListReportsError();
    void streamedInAnyPieces_data();
    void streamedInAnyPieces();
    void fileReadInAnyChunks();
    void runEntryParts();
};

// Writes one entry of each kind and compares the whole file. A section is made when its first
// entry arrives, so the sections stand in the order of the first writes.
void TestBreakLog::oneRunLayout()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    const QDateTime t(QDate(1998, 12, 19), QTime(9, 5, 33));
    // The minutes are passed with every kind, but they show up only in the break line.
    log::WriteLogEntry(log::ProgramStarted, file, 5, t);
    // 1800 seconds after 09:05:33 is 09:35:33, and the cancel follows one second later under its
    // own key.
    log::WriteLogEntry(log::BreakStarted, file, 5, t.addSecs(1800));
    log::WriteLogEntry(log::BreakCancelled, file, 5, t.addSecs(1801));
    log::WriteLogEntry(log::ProgramStopped, file, 5, t.addSecs(3600));
    QCOMPARE(test::readBytes(file),
             QByteArray("[Program Started]\r\n19/12/98 09:05:33=Start\r\n"
                        "[Break started]\r\n19/12/98 09:35:33=5 min break\r\n"
                        "[Break cancelled]\r\n19/12/98 09:35:34=Cancel\r\n"
                        "[Program Stopped]\r\n19/12/98 10:05:33=Stop\r\n"));

    // A later run adds to the same sections.
    log::WriteLogEntry(log::BreakStarted, file, 12, QDateTime(QDate(2001, 1, 2), QTime(23, 59, 59)));
    // The new line goes to the end of its own section, ahead of the next header, and not to the
    // end of the file. 2 January 2001 becomes 02/01/01: day first, two digits for each part.
    QVERIFY(test::readBytes(file).contains(
        "19/12/98 09:35:33=5 min break\r\n02/01/01 23:59:59=12 min break\r\n[Break cancelled]"));
}

// The key is the time down to the second, so two entries of one kind in the same second share a
// key and the later value wins: 5 is replaced by 7 and one line remains.
void TestBreakLog::sameSecondReplaces()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    const QDateTime t(QDate(2026, 3, 4), QTime(14, 0, 0));
    log::WriteLogEntry(log::BreakStarted, file, 5, t);
    log::WriteLogEntry(log::BreakStarted, file, 7, t);
    QCOMPARE(test::readBytes(file), QByteArray("[Break started]\r\n04/03/26 14:00:00=7 min break\r\n"));
}

void TestBreakLog::keyLayout_data()
{
    // The year keeps its last two digits: 2000 gives 00 and 2099 gives 99, with the leading zeros
    // written out.
    QTest::addColumn<QDateTime>("at");
    QTest::addColumn<QString>("key");
    QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << QStringLiteral("01/01/00 00:00:00");
    QTest::newRow("afternoon is 24-hour")
        << QDateTime(QDate(2099, 11, 30), QTime(13, 7, 9)) << QStringLiteral("30/11/99 13:07:09");
}

// Writes one Start entry under a foreign default locale and expects the same plain digits, slashes
// and colons as ever.
void TestBreakLog::keyLayout()
{
    QFETCH(QDateTime, at);
    QFETCH(QString, key);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.log"));
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt)); // not the locale's digits or separators
    log::WriteLogEntry(log::ProgramStarted, file, 0, at);
    // The default locale belongs to the whole process, and a failing QCOMPARE leaves the function
    // at once. Restoring it ahead of the comparison keeps a failure here from reaching the later
    // tests.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(test::readBytes(file), QByteArray("[Program Started]\r\n") + key.toLatin1() + QByteArray("=Start\r\n"));
}

// The two lists run in parallel, one item of each for every write. The last column holds the times
// expected in the file, in file order and parted by a bar.
void TestBreakLog::clockSetBack_data()
{
    // Break entries: wall-clock seconds after 09:00:00 and the steady clock's milliseconds.
    QTest::addColumn<QList<int>>("wallSeconds");
    QTest::addColumn<QList<int>>("steadyMs");
    QTest::addColumn<QByteArray>("lines");

    // The fourth write comes 180 seconds into the run, yet the wall clock shows 09:00:00 again.
    // That key is taken by the first entry, so the new one moves on to 09:00:01, and the next two
    // likewise move by one second.
    QTest::newRow("clock set back 120 s")
        << QList<int>{0, 60, 120, 0, 60, 120} << QList<int>{0, 60000, 120000, 180000, 240000, 300000}
        << QByteArray("09:00:00|09:01:00|09:02:00|09:00:01|09:01:01|09:02:01");
    // Between the second and third write the steady clock gains 30 minutes while the wall clock
    // falls from 09:40 to 09:10. Both repeated times are taken, so each moves on by one second.
    QTest::newRow("daylight saving repeats an hour")
        << QList<int>{600, 2400, 600, 2400} << QList<int>{0, 1800000, 3600000, 5400000}
        << QByteArray("09:10:00|09:40:00|09:10:01|09:40:01");
    // The wall clock reads the same second twice, but 3000 ms have passed, so this is a new
    // moment: the entry gets 09:00:06 instead of replacing the first.
    QTest::newRow("back to the same second a while later")
        << QList<int>{5, 5} << QList<int>{0, 3000} << QByteArray("09:00:05|09:00:06");
    // The third write finds 09:00:00 free and takes it. The fourth wants it as well and must step
    // over 0, 1 and 2 to reach 09:00:03, so a single step is not enough.
    QTest::newRow("moved on past taken seconds") << QList<int>{1, 2, 0, 0} << QList<int>{0, 1000, 5000, 10000}
                                                 << QByteArray("09:00:01|09:00:02|09:00:00|09:00:03");
    // Three writes within 600 ms count as one second of the same run, so they share a key and one
    // line is left.
    QTest::newRow("same second of one run replaces")
        << QList<int>{7, 7, 7} << QList<int>{0, 300, 600} << QByteArray("09:00:07");
}

// Feeds a writer both clocks by hand: the wall clock as the time argument of each write, the
// steady clock through the callback given to its constructor.
void TestBreakLog::clockSetBack()
{
    QFETCH(QList<int>, wallSeconds);
    QFETCH(QList<int>, steadyMs);
    QFETCH(QByteArray, lines);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    qint64 steady = 0;
    // The callback holds a reference to steady, which therefore has to be declared before the
    // writer and outlive it. Changing the variable is what moves the clock.
    log::LogWriter writer([&steady] { return steady; });
    const QDateTime base(QDate(2026, 10, 25), QTime(9, 0, 0));
    for (qsizetype i = 0; i < wallSeconds.size(); ++i) {
        steady = steadyMs.at(i);
        // Each write gets its own number of minutes, from 1 up, so a line in the file tells which
        // write it came from.
        QVERIFY(writer.write(log::BreakStarted, file, qint16(i + 1), base.addSecs(wallSeconds.at(i))));
    }
    QByteArray expected("[Break started]\r\n");
    const QList<QByteArray> times = lines.split('|');
    for (qsizetype i = 0; i < times.size(); ++i) {
        // If every write kept a line, line i holds i + 1 minutes. Otherwise the writes fell
        // together into one line that holds the last value: three writes in the same second leave
        // "3 min break".
        const qsizetype minutes = times.size() == wallSeconds.size() ? i + 1 : wallSeconds.size();
        expected += "25/10/26 " + times.at(i) + '=' + QByteArray::number(minutes) + " min break\r\n";
    }
    QCOMPARE(test::readBytes(file), expected);
}

void TestBreakLog::failedEntriesAreKept_data()
{
    // Two ways to make a write fail: the log's folder does not exist, or a folder stands where the
    // file should be.
    QTest::addColumn<QString>("blocker");
    QTest::newRow("folder missing") << QStringLiteral("missing folder");
    QTest::newRow("a folder at the log's path") << QStringLiteral("folder at path");
}

// Entries that cannot be written wait inside the writer, and the next write that succeeds puts
// them in the file together with its own.
void TestBreakLog::failedEntriesAreKept()
{
    QFETCH(QString, blocker);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("logs"));
    const QString file = folder + QStringLiteral("/PSARO.LOG");
    if (blocker == QLatin1String("folder at path"))
        QVERIFY(QDir().mkpath(file));

    log::LogWriter writer;
    const QDateTime t(QDate(2026, 5, 6), QTime(8, 0, 0));
    // Said once on standard error, however many entries fail.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("break log .*PSARO.LOG cannot be written")));
    // ignoreMessage above uses up one matching warning. A second one would meet failOnWarning and
    // fail the test, which is how "said once" is enforced for three failures.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("cannot be written")));
    QVERIFY(!writer.write(log::ProgramStarted, file, 5, t));
    QVERIFY(!writer.write(log::BreakStarted, file, 5, t.addSecs(1200)));
    QVERIFY(!writer.write(log::BreakCancelled, file, 5, t.addSecs(1210)));
    QCOMPARE(writer.pendingCount(), 3);

    // Takes the obstacle away, each row in its own manner, so that the next write can succeed.
    if (blocker == QLatin1String("folder at path"))
        QVERIFY(QDir(file).removeRecursively());
    else
        QVERIFY(QDir().mkpath(folder));
    // This one call writes four entries. The three that waited keep the times they were made at,
    // not the time of this write.
    QVERIFY(writer.write(log::BreakStarted, file, 5, t.addSecs(2400)));
    QCOMPARE(writer.pendingCount(), 0);
    // "Program Started" comes first, so the waiting entries were written oldest first and ahead of
    // the new one. The 08:40:00 break still stands before the 08:20:10 cancel, because it joins
    // the section that already exists.
    QCOMPARE(test::readBytes(file),
             QByteArray("[Program Started]\r\n06/05/26 08:00:00=Start\r\n"
                        "[Break started]\r\n06/05/26 08:20:00=5 min break\r\n"
                        "06/05/26 08:40:00=5 min break\r\n"
                        "[Break cancelled]\r\n06/05/26 08:20:10=Cancel\r\n"));
}

// Lets 50 more entries fail than the writer may hold. The oldest have to make room, so entries 0
// to 49 are lost and those from 50 on survive.
void TestBreakLog::keptEntriesAreBounded()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("later"));
    const QString file = folder + QStringLiteral("/PSARO.LOG");
    log::LogWriter writer;
    // An expected message that does not arrive is a failure too, so this also checks that the
    // warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be written")));
    const QDateTime t(QDate(2026, 5, 6), QTime(8, 0, 0));
    const int failed = int(log::LogWriter::MaxPending) + 50;
    // Entries a minute apart have different keys, so none can replace another and the count of
    // lines equals the count of entries.
    for (int i = 0; i < failed; ++i)
        writer.write(log::BreakStarted, file, 5, t.addSecs(60 * i));
    QCOMPARE(writer.pendingCount(), log::LogWriter::MaxPending);

    // The newest are kept.
    QVERIFY(QDir().mkpath(folder));
    // The entry being written does not push out a waiting one: the file must hold MaxPending
    // breaks and this Stop besides.
    QVERIFY(writer.write(log::ProgramStopped, file, 5, t.addSecs(60 * failed)));
    const QByteArray data = test::readBytes(file);
    QCOMPARE(data.count("min break"), log::LogWriter::MaxPending);
    // Entry 49 lies 49 minutes after 08:00:00 and is the last one dropped; entry 50, at 08:50:00,
    // is the first one kept.
    QVERIFY(!data.contains(text::logTimestamp(t.addSecs(60 * 49)).toLatin1()));
    QVERIFY(data.contains(text::logTimestamp(t.addSecs(60 * 50)).toLatin1() + "=5 min break"));
    QVERIFY(data.endsWith("=Stop\r\n"));
}

// A kind the writer does not know, above or below the valid ones, must not leave even an empty
// file behind.
void TestBreakLog::unknownKindWritesNothing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("x.log"));
    log::WriteLogEntry(4, file, 5, QDateTime::currentDateTime());
    log::WriteLogEntry(-1, file, 5, QDateTime::currentDateTime());
    QVERIFY(!QFile::exists(file));
}

void TestBreakLog::defaultFileFolderIsCreated()
{
    const QString file = log::defaultLogFile();
    QVERIFY(file.endsWith(QLatin1String("/Pausaro/PSARO.LOG")));
    // Removes the folder so that the write has to create it. Only the default file and names
    // placed beneath its folder get this; a missing folder in a chosen absolute path is left
    // missing.
    QDir(QFileInfo(file).absolutePath()).removeRecursively();
    // An empty file name stands for the default log.
    log::WriteLogEntry(log::ProgramStarted, QString(), 5, QDateTime(QDate(2026, 1, 1), QTime(8, 0, 0)));
    QCOMPARE(test::readBytes(file), QByteArray("[Program Started]\r\n01/01/26 08:00:00=Start\r\n"));
}

// The entry is lost without a failure being reported to the caller, and nothing is created on
// disk, neither the file nor its folder.
void TestBreakLog::chosenFileInMissingFolderFailsSilently()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("missing/PSARO.LOG"));
    log::WriteLogEntry(log::ProgramStarted, file, 5, QDateTime::currentDateTime());
    QVERIFY(!QFile::exists(file));
    QVERIFY(!QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

void TestBreakLog::existingLinesAreKept()
{
    // A log edited by hand: comments, blank lines, LF endings and no final newline all survive.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    // The section ends in a blank line and a line without an equals sign, so the writer has to
    // find a place for its entry among lines it cannot read as entries.
    const QByteArray before("; kept by hand\n[Break started]\n01/01/26 08:00:00=5 min break\n\nnote without equals");
    QVERIFY(test::writeBytes(file, before));
    log::WriteLogEntry(log::BreakStarted, file, 5, QDateTime(QDate(2026, 1, 1), QTime(9, 0, 0)));
    const QByteArray after = test::readBytes(file);
    // The old lines must keep their LF endings byte for byte, while the added line ends in CR LF.
    // The file may therefore mix both.
    QVERIFY2(after.startsWith("; kept by hand\n[Break started]\n01/01/26 08:00:00=5 min break\n"), after.constData());
    QVERIFY(after.contains("01/01/26 09:00:00=5 min break\r\n"));
    // The place of this line after the write is left open; what matters is that it is still there.
    QVERIFY(after.contains("note without equals"));
}

void TestBreakLog::logFileFromSetting_data()
{
    // {data} is the default file's folder, {default} the default file.
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("file");

    QTest::newRow("absolute path kept") << QStringLiteral("/srv/logs/a.log") << QStringLiteral("/srv/logs/a.log");
    QTest::newRow("absolute path trimmed") << QStringLiteral("  /srv/a.log \t") << QStringLiteral("/srv/a.log");
    QTest::newRow("empty is the default") << QStringLiteral("   ") << QStringLiteral("{default}");
    // The path is recognised whatever its letter case and kind of slash, as the next row shows,
    // and stands for the default file.
    QTest::newRow("old default") << QStringLiteral("C:\\PSARO.LOG") << QStringLiteral("{default}");
    QTest::newRow("old default, other case and slash") << QStringLiteral("c:/psaro.log") << QStringLiteral("{default}");
    // The drive letter goes, backslashes turn into slashes, and what remains is placed under the
    // default folder.
    QTest::newRow("other drive keeps its folders")
        << QStringLiteral("D:\\logs\\my.log") << QStringLiteral("{data}/logs/my.log");
    QTest::newRow("drive letter without a slash") << QStringLiteral("e:my.log") << QStringLiteral("{data}/my.log");
    // Nothing is left once the drive is taken off, so this is treated like an empty setting.
    QTest::newRow("bare drive is the default") << QStringLiteral("D:\\") << QStringLiteral("{default}");
    QTest::newRow("relative name") << QStringLiteral("my.log") << QStringLiteral("{data}/my.log");
    QTest::newRow("relative sub-folder") << QStringLiteral("sub/my.log") << QStringLiteral("{data}/sub/my.log");
    QTest::newRow("backslash separates") << QStringLiteral("sub\\my.log") << QStringLiteral("{data}/sub/my.log");
    QTest::newRow("tilde is not the home folder") << QStringLiteral("~/my.log") << QStringLiteral("{data}/~/my.log");
}

void TestBreakLog::logFileFromSetting()
{
    QFETCH(QString, value);
    QFETCH(QString, file);
    const QString data = QFileInfo(log::defaultLogFile()).absolutePath();
    QVERIFY(data.endsWith(QLatin1String("/Pausaro")));
    // The default folder is known only at run time, so the rows carry placeholders that are filled
    // in here. QFETCH made a local copy, so changing it leaves the row alone.
    file.replace(QLatin1String("{default}"), log::defaultLogFile()).replace(QLatin1String("{data}"), data);
    QCOMPARE(log::logFileFromSetting(value), file);
}

void TestBreakLog::windowsPathIsWrittenInTheDataFolder()
{
    // A path carried over from an old administrator file lands in one place whatever folder the
    // program was started from, its missing folder made; the reader finds it by the same name.
    const QString data = QFileInfo(log::defaultLogFile()).absolutePath();
    QDir(data).removeRecursively();
    QTemporaryDir cwd;
    QVERIFY(cwd.isValid());
    const QString previous = QDir::currentPath();
    // Works from an empty folder, where a file written relative to the current folder would show
    // up.
    QVERIFY(QDir::setCurrent(cwd.path()));
    const QDateTime t(QDate(2026, 1, 1), QTime(8, 0, 0));
    log::WriteLogEntry(log::ProgramStarted, QStringLiteral("D:\\logs\\my.log"), 5, t);
    log::WriteLogEntry(log::BreakStarted, QStringLiteral("C:\\PSARO.LOG"), 5, t);
    // Another letter case for the drive and other slashes than in the write above, yet it must
    // lead to the same file.
    const log::LogSummary s = log::ReadLog(QStringLiteral("d:/logs/my.log"));
    // The current folder belongs to the process, so it is put back before the first check that
    // could leave the function early, and before cwd is deleted.
    QDir::setCurrent(previous);

    QVERIFY(QDir(cwd.path()).isEmpty());
    QCOMPARE(test::readBytes(data + QStringLiteral("/logs/my.log")),
             QByteArray("[Program Started]\r\n01/01/26 08:00:00=Start\r\n"));
    QCOMPARE(test::readBytes(log::defaultLogFile()),
             QByteArray("[Break started]\r\n01/01/26 08:00:00=5 min break\r\n"));
    QCOMPARE(s.runEntries, QStringList{QStringLiteral("01/01/26 08:00:00=Start")});
}

void TestBreakLog::classify_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<int>("breaks");
    QTest::addColumn<int>("cancels");
    QTest::addColumn<QStringList>("runs");

    // Two starts, two breaks, one cancel and one stop, grouped by section. Run entries come out in
    // file order, not by time: the Stop of 19 December follows the Start of 20 December.
    const QByteArray sample("[Program Started]\r\n19/12/98 09:05:33=Start\r\n20/12/98 08:00:00=Start\r\n"
                            "[Break started]\r\n19/12/98 09:35:33=12 min break\r\n20/12/98 08:30:00=5 min break\r\n"
                            "[Break cancelled]\r\n19/12/98 09:36:00=Cancel\r\n"
                            "[Program Stopped]\r\n19/12/98 17:00:00=Stop\r\n");
    QTest::newRow("whole log") << sample << QString() << 2 << 1
                               << QStringList{QStringLiteral("19/12/98 09:05:33=Start"),
                                              QStringLiteral("20/12/98 08:00:00=Start"),
                                              QStringLiteral("19/12/98 17:00:00=Stop")};
    QTest::newRow("criterion at the start")
        << sample << QStringLiteral("19/12/98") << 1 << 1
        << QStringList{QStringLiteral("19/12/98 09:05:33=Start"), QStringLiteral("19/12/98 17:00:00=Stop")};
    // The text begins at the third character of each line, so it is found only if the search goes
    // beyond the start.
    QTest::newRow("criterion with / matches anywhere")
        << sample << QStringLiteral("/12/98") << 2 << 1
        << QStringList{QStringLiteral("19/12/98 09:05:33=Start"), QStringLiteral("20/12/98 08:00:00=Start"),
                       QStringLiteral("19/12/98 17:00:00=Stop")};
    QTest::newRow("criterion is case-sensitive and exact")
        << sample << QStringLiteral("19/12/99") << 0 << 0 << QStringList{};
    // The first line ends in "break" and counts as a break although it contains "Cancel". "Break"
    // with a capital and "Cancel" followed by a space are neither, so both become run entries.
    QTest::newRow("break tested before Cancel, exact endings")
        << QByteArray("a=Cancel break\nb=5 min Break\nc=x Cancel\nd=Cancel \n") << QString() << 1 << 1
        << QStringList{QStringLiteral("b=5 min Break"), QStringLiteral("d=Cancel ")};
    // A lone CR ends a line as well, so the break and the Start count as two lines.
    QTest::newRow("LF-only and CR-only endings, no final newline")
        << QByteArray("[Break started]\n01/01/26 08:00:00=5 min break\r01/01/26 09:00:00=Start") << QString() << 1 << 0
        << QStringList{QStringLiteral("01/01/26 09:00:00=Start")};
    // The length is given because the text holds a NUL, at which the constructor would otherwise
    // stop. No line matches "01/", so nothing is counted.
    QTest::newRow("binary lines stay harmless run entries")
        << QByteArray("\x01\x02\xff\n[\x00]\n", 8) << QStringLiteral("01/") << 0 << 0 << QStringList{};
}

void TestBreakLog::classify()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, criterion);
    QFETCH(int, breaks);
    QFETCH(int, cancels);
    QFETCH(QStringList, runs);

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    QVERIFY(test::writeBytes(file, log));
    const log::LogSummary s = log::ReadLog(file, criterion);
    QCOMPARE(s.breaks, breaks);
    QCOMPARE(s.cancels, cancels);
    QCOMPARE(s.runEntries, runs);
    // The caption is set by run entries, so a log without a matching one leaves it empty.
    QCOMPARE(s.frameCaption, runs.isEmpty() ? QString() : QStringLiteral("Statistical results"));
}

void TestBreakLog::fifoAtTheLogPathIsEmpty()
{
    // Read as missing at once: opening a FIFO for reading would wait for a writer for good.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PSARO.LOG"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const log::LogSummary summary = log::ReadLog(path, QString(), 100);
    // The opened flag tells a log that could not be read from one that was read and held nothing.
    QVERIFY(!summary.opened);
    QCOMPARE(summary.breaks, 0);
}

void TestBreakLog::logOfAKilledInPlaceWriteReadsWhole()
{
    // A log with a second name is rewritten in place. A writer that stops for good right after it
    // has journalled the rewrite, with the log then torn as a kill in the middle leaves it: the
    // statistics count what the log held before, not the doubled lines.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PSARO.LOG"));
    QByteArray original = "[Break started]\r\n";
    // The minutes run from 10 to 59 and then repeat, so each key occurs four times. The reader
    // counts lines, not different keys, and must reach 200.
    for (int i = 0; i < 200; ++i)
        original += "01/12/26 10:" + QByteArray::number(10 + i % 50) + ":00=5 min break\r\n";
    original += "[Program Started]\r\n01/12/26 09:00:00=Start\r\n";
    QVERIFY(test::writeBytes(path, original));
    QCOMPARE(::link(QFile::encodeName(path).constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("b"))).constData()),
             0);
    // The writer has to die in the middle of its work, so it runs in a child process and the test
    // survives it.
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("PAUSARO_TEST_PROFILE_DIE_AFTER_JOURNAL", "1", 1);
        // With the variable set in the child alone, the write should not return. The _exit(0)
        // behind it is reached only if the variable had no effect, and status 0 then leads to the
        // skip below.
        profile::writeString(QStringLiteral("Break started"), QStringLiteral("02/12/26 10:00:00"),
                             QStringLiteral("5 min break"), path);
        ::_exit(0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 9)
        QSKIP("built without the test seams: the writer cannot be stopped after its journal");
    // The rewrite changes the log from the end of its section on.
    const qsizetype from = original.indexOf("[Program Started]");
    QByteArray torn = original;
    // Copies the 1000 bytes ahead of the last section in front of it once more. A break line takes
    // 31 bytes, so 32 whole lines and the tail of another appear twice, and a plain count would
    // exceed 200.
    torn.insert(from, original.mid(from - 1000, 1000));
    QVERIFY(test::writeBytes(path, torn));

    const log::LogSummary s = log::ReadLog(path, QString(), 100);
    QCOMPARE(s.breaks, 200);
    // Reading also repairs the file on disk: it holds the old content again, without the doubled
    // lines and without the entry the child was adding.
    QCOMPARE(test::readBytes(path), original);
}

void TestBreakLog::missingFileIsEmpty()
{
    const log::LogSummary s = log::ReadLog(QStringLiteral("/nonexistent/PSARO.LOG"));
    QVERIFY(!s.opened);
    QCOMPARE(s.breaks, 0);
    QCOMPARE(s.cancels, 0);
    QVERIFY(s.runEntries.isEmpty());
}

void TestBreakLog::sectionOrderDoesNotMatter()
{
    // The reader goes by how each line ends, as the classify rows show, so the section a line
    // stands in and the order of sections do not affect the counts.
    const log::LogSummary s = log::ReadLog(test::fixture(QStringLiteral("log/breaks-first.log")));
    QCOMPARE(s.breaks, 2);
    QCOMPARE(s.cancels, 1);
    QCOMPARE(s.runEntries.size(), 2);
}

void TestBreakLog::fullWorkingListReportsError()
{
    const QByteArray log("01/01/26 08:00:00=Start\n01/01/26 09:00:00=Stop\n01/01/26 10:00:00=Start\n");
    // The last argument limits the list of run entries. The third entry finds no room: the list
    // stays at two and the caption turns into the error text.
    log::LogSummary s = log::ReadLogFromData(log, QString(), 2);
    QCOMPARE(s.runEntries.size(), 2);
    QCOMPARE(s.frameCaption, QStringLiteral("Error, please delete log file"));
    // The caption follows the last run entry handled.
    s = log::ReadLogFromData(log + "01/01/26 11:00:00=5 min break\n", QString(), 3);
    // Three entries fit a limit of three, and the break after them is only counted, so the caption
    // stays as the last run entry left it.
    QCOMPARE(s.frameCaption, QStringLiteral("Statistical results"));
}

namespace {

// What a line stream hands over, one text line per line.
class LineRecorder final : public log::LogLineSink
{
public:
    void line(const log::LogLine &l) override
    {
        // The endings are asked of the line object and not of its text, because the text of a long
        // line is cut short and may lack its end.
        lines.append(describe(int(l.kind), l.matches, l.text, l.endsWith("Start"), l.endsWith("Cancel")));
    }

    // Both the expected and the received lines pass through here, so equal strings mean equal
    // lines. Hex keeps NUL and control bytes comparable and readable in a failure.
    static QByteArray describe(int kind, bool matches, const QByteArray &text, bool start, bool cancel)
    {
        return QByteArray::number(kind) + (matches ? " match " : " - ") + (start ? "Start " : "")
            + (cancel ? "Cancel " : "") + text.toHex();
    }

    QByteArrayList lines;
};

// The lines of data in memory, each judged whole, with only its first `hold` bytes shown.
QByteArrayList wholeLines(const QByteArray &data, const QString &criterion, qsizetype hold)
{
    QByteArrayList out;
    const QByteArray crit = criterion.toUtf8();
    text::forEachLine(data, [&](const QByteArray &line) {
        const log::LineKind kind = log::classifyLine(line);
        // A skipped line is reported as not matching, whatever the criterion.
        const bool matches = kind != log::LineKind::Skipped && log::matchesCriterion(line, crit);
        // The text is cut to hold bytes, but both endings come from the full line, which is what
        // the stream has to achieve without keeping it.
        out.append(LineRecorder::describe(int(kind), matches, line.left(hold), line.endsWith("Start"),
                                          line.endsWith("Cancel")));
    });
    return out;
}

// Its four lines are 63, 32, 37 and 36 bytes long. With 20 bytes held, every ending lies outside
// the held part, and the last line has no line ending at all.
const QByteArray LongLines = "05/03/98 09:00:00=" + QByteArray(40, 'x') + "Start\r\n[" + QByteArray(30, 'h') + "]\r\n"
    + QByteArray(25, 'y') + "=5 min break\n" + QByteArray(30, 'z') + "Cancel";

} // namespace

// However the bytes arrive, the stream gives the lines that the whole text holds: a CR LF split
// between pieces is one ending, and a line longer than the stream holds is judged by all its bytes.
void TestBreakLog::streamedInAnyPieces_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("criterion");

    // "d" is followed by a lone CR and then a CR LF, which makes one empty line after it and not
    // two.
    QTest::newRow("every ending, empty lines, no final ending")
        << QByteArray("a\r\n\r\nb\n\nc\rd\r\r\ne=Start\n\r") << QString();
    QTest::newRow("ends in CR LF") << QByteArray("05/03/98 09:00:00=Start\r\n") << QStringLiteral("05/03/98");
    // The length of 20 is needed because the text goes on after its first NUL.
    QTest::newRow("NUL bytes") << QByteArray("05/03/98\0=Start\r\n\0\r\n", 20) << QStringLiteral("/03/");
    QTest::newRow("long lines, no criterion") << LongLines << QString();
    QTest::newRow("long lines, criterion at the start") << LongLines << QStringLiteral("05/03/98 09");
    // A criterion longer than the bytes held is still matched at the start.
    QTest::newRow("criterion longer than the held bytes")
        << LongLines << QString::fromLatin1("05/03/98 09:00:00=" + QByteArray(10, 'x'));
    // In the first line the criterion covers bytes 17 to 23, across the limit of 20. The second
    // line ends after only its first five characters, which is no match, and the third has it at
    // byte 50.
    QTest::newRow("criterion across the held bytes' end")
        << QByteArray(QByteArray(17, 'x') + "/03/98 " + QByteArray(30, 'x') + "=Stop\n" + QByteArray(19, 'x')
                      + "/03/9\n" + QByteArray(50, 'x') + "/03/98 break")
        << QStringLiteral("/03/98 ");
    // The second line differs from the criterion in one digit, so a near match beyond the held
    // bytes must still be refused.
    QTest::newRow("criterion only far beyond the held bytes")
        << QByteArray(QByteArray(100, 'x') + "/03/98 =Start\r\n" + QByteArray(100, 'x') + "/03/97 =Start\r\n")
        << QStringLiteral("/03/98 ");
}

void TestBreakLog::streamedInAnyPieces()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, criterion);
    constexpr qsizetype Hold = 20;
    // The stream keeps as many bytes as the criterion needs if that is more than Hold: the
    // criterion of 28 characters makes it show 28 bytes instead of 20.
    const QByteArrayList expected = wholeLines(data, criterion, qMax<qsizetype>(Hold, criterion.size()));
    // Trying every size from one byte to the whole text puts a cut at each position at least once,
    // so a CR LF, a criterion and an ending are each split at every point.
    for (qsizetype piece = 1; piece <= data.size(); ++piece) {
        LineRecorder recorder;
        log::LogLineStream stream(criterion, recorder, Hold);
        for (qsizetype at = 0; at < data.size(); at += piece)
            stream.feed(data.constData() + at, qMin(piece, data.size() - at));
        // The last line may lack an ending, and finish() is what hands it over. Without the call,
        // the closing "Cancel" line of LongLines would be missing.
        stream.finish();
        QVERIFY2(recorder.lines == expected, qPrintable(QStringLiteral("pieces of %1 bytes").arg(piece)));
    }
}

// A log file read in chunks of any size gives the lines of its whole text, around every chunk edge.
void TestBreakLog::fileReadInAnyChunks()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    const QByteArray data = "[Program Started]\r\n05/03/98 09:00:00=Start\r\n05/03/98 09:30:00=5 min break\r"
        + LongLines + "\r\n05/03/98 10:00:00=Stop";
    QVERIFY(test::writeBytes(file, data));
    const QString criterion = QStringLiteral("/03/98");
    const QByteArrayList expected = wholeLines(data, criterion, 20);
    // The sizes lie close around the 20 bytes held, and 4096 takes the whole file at once.
    for (const qsizetype chunk : {1, 2, 3, 5, 19, 20, 21, 64, 4096}) {
        LineRecorder recorder;
        log::LogLineStream stream(criterion, recorder, 20);
        // The test does not call finish() here, yet the last line has no ending, so streamLogFile
        // has to finish the stream itself.
        QVERIFY(log::streamLogFile(file, stream, chunk));
        QVERIFY2(recorder.lines == expected, qPrintable(QStringLiteral("chunks of %1 bytes").arg(chunk)));
    }
}

void TestBreakLog::runEntryParts()
{
    const log::RunEntry e = log::parseRunEntry(QStringLiteral("19/12/98 09:05:33=Start"));
    QCOMPARE(e.date, QStringLiteral("19/12/98"));
    QCOMPARE(e.time, QStringLiteral("09:05:33"));
    QVERIFY(e.isStart && !e.isStop);
    // An entry without a time is still recognised as a Stop by what follows the equals sign.
    const log::RunEntry stop = log::parseRunEntry(QStringLiteral("20/12/26=Stop"));
    QVERIFY(stop.isStop && !stop.isStart);
}

QTEST_GUILESS_MAIN(TestBreakLog)
#include "test_breaklog.moc"
