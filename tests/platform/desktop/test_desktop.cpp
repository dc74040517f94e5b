// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop services: exact file look-ups, the runtime folder, starting programs without a shell and
// the single-instance lock across processes.

#include "platform/desktop/desktop.h"
#include "platform/desktop/singleinstance.h"
#include "tests/support/testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace pausaro;

namespace {

// Checks the desktop helpers against real files, processes and locks. The executable plays two
// parts: main hands over to childMain when it gets a lock mode and a name, and otherwise runs the
// tests, which start this same executable again to have a second copy compete for the lock. Parent
// and children meet at the same lock file because they share LockName and the XDG_RUNTIME_DIR that
// a child inherits. Some tests point that variable elsewhere; cleanup puts back the value saved by
// initTestCase before the next row runs.
const QString LockName = QStringLiteral("psaro-test");

// Makes a FIFO at `path`: opening it for reading without O_NONBLOCK waits for a writer for good.
bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// Child modes of this executable, run by the tests through QProcess:
//   --try-lock NAME    exits 0 when it got the lock, 1 when another copy holds it
//   --hold-lock NAME   takes the lock, prints "held" and keeps it until killed or stdin closes
int childMain(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // argv[2] is there because main comes here with exactly three arguments. The object lives
    // until the return, so a normal exit gives the lock back through its destructor, while a kill
    // runs no destructor.
    desktop::SingleInstance instance(QString::fromLocal8Bit(argv[2]));
    const bool acquired = instance.tryAcquire();
    if (qstrcmp(argv[1], "--try-lock") == 0)
        return acquired ? 0 : 1;
    if (!acquired)
        return 1;
    std::fputs("held\n", stdout);
    // Stdout is a pipe here and so fully buffered: without the flush the parent would not see
    // "held" while the child waits.
    std::fflush(stdout);
    // Blocks without using the processor. When the parent ends, its end of the pipe closes and the
    // child gets EOF, so it does not outlive the test run.
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

mode_t modeOf(const QString &path)
{
    struct stat st = {};
    // The mask keeps the setuid, setgid and sticky bits, which modes such as 01777 and 02775 need
    // for the comparison. A failing stat gives 0.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

bool touch(const QString &path)
{
    return test::writeBytes(path, QByteArray());
}

int runChild(const QString &mode)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {mode, LockName});
    // -1 stands for a child that did not start, did not finish in time or crashed, so it cannot be
    // taken for the answers 0 and 1.
    if (!child.waitForFinished(30000))
        return -1;
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hasExactFile_data();
    void hasExactFile();
    void programDirHoldsTheExecutable();
    void systemConfigDir_data();
    void systemConfigDir();
    void administratorFile_data();
    void administratorFile();

    void runtimeDirIsNeverChanged_data();
    void runtimeDirIsNeverChanged();

    void startCommandLine_data();
    void startCommandLine();
    void startProgram();

    void singleInstanceInOneProcess();
    void singleInstanceAcrossProcesses_data();
    void singleInstanceAcrossProcesses();
    void lockOfLiveCopyHoldsLockOfKilledCopyIsTakenOver();
    void leftOverAtTheLockPathNeverBlocksAStart_data();
    void leftOverAtTheLockPathNeverBlocksAStart();
    void killsAtAnyMomentLeaveNoLock();

    void readRegularFile_data();
    void readRegularFile();

private:
    // A member, so that the folder lasts for the whole run: QTemporaryDir deletes it when the test
    // object goes.
    QTemporaryDir m_runtime;
    QByteArray m_runtimeDir;
};

void TestDesktop::initTestCase()
{
    // ctest gives every test its own runtime folder; run by hand, the test makes one.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    }
    m_runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    // The given folder is used as it is, not a fallback shared with other tests.
    QCOMPARE(desktop::runtimeDir(), QDir::cleanPath(QFile::decodeName(m_runtimeDir)));
}

void TestDesktop::init()
{
    test::resetHome();
}

void TestDesktop::cleanup()
{
    // Qt Test calls this after a failed row too. Without it, later tests would inherit the path of
    // a temporary folder that is already deleted.
    qputenv("XDG_RUNTIME_DIR", m_runtimeDir);
}

void TestDesktop::hasExactFile_data()
{
    QTest::addColumn<QStringList>("onDisk");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");

    const QStringList lower = {QStringLiteral("psaro.ini")};
    QTest::newRow("same spelling") << lower << QStringLiteral("psaro.ini") << true;
    QTest::newRow("other case") << lower << QStringLiteral("PSARO.INI") << false;
    QTest::newRow("upper on disk, lower asked")
        << QStringList{QStringLiteral("PSARO.INI")} << QStringLiteral("psaro.ini") << false;
    QTest::newRow("both spellings on disk")
        << QStringList{QStringLiteral("PSARO.INI"), QStringLiteral("psaro.ini")} << QStringLiteral("PSARO.INI") << true;
    QTest::newRow("prefix only") << lower << QStringLiteral("psaro.in") << false;
    // QDir treats "*" in a name filter as a wildcard, so a look-up built on such a filter would
    // find psaro.ini here.
    QTest::newRow("wildcard is not a pattern") << lower << QStringLiteral("psaro.*") << false;
    QTest::newRow("hidden file") << QStringList{QStringLiteral(".psaro")} << QStringLiteral(".psaro") << true;
    QTest::newRow("folder is not a file")
        << QStringList{QStringLiteral("PSARO.INI/")} << QStringLiteral("PSARO.INI") << false;
    // Joined to the folder, an empty name gives the folder itself, which exists but is no file.
    QTest::newRow("empty name") << lower << QString() << false;
}

void TestDesktop::hasExactFile()
{
    QFETCH(QStringList, onDisk);
    QFETCH(QString, name);
    QFETCH(bool, found);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &entry : onDisk) {
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir(dir.path()).mkdir(entry.chopped(1)));
        else
            QVERIFY(touch(dir.filePath(entry)));
    }
    QCOMPARE(desktop::hasExactFile(dir.path(), name), found);
}

void TestDesktop::systemConfigDir_data()
{
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("expected");

    // The expected value swaps a trailing usr/lib/pausaro for etc/pausaro and keeps what stands
    // before it: /tmp/x/usr/lib/pausaro gives /tmp/x/etc/pausaro. A path that is relative or lacks
    // that ending gives an empty string.
    QTest::newRow("packaged") << QStringLiteral("/usr/lib/pausaro") << QStringLiteral("/etc/pausaro");
    QTest::newRow("trailing slash") << QStringLiteral("/usr/lib/pausaro/") << QStringLiteral("/etc/pausaro");
    QTest::newRow("unpacked elsewhere") << QStringLiteral("/tmp/x/usr/lib/pausaro")
                                        << QStringLiteral("/tmp/x/etc/pausaro");
    QTest::newRow("dot segments") << QStringLiteral("/tmp/x/usr/lib/../lib/pausaro")
                                  << QStringLiteral("/tmp/x/etc/pausaro");
    QTest::newRow("local prefix") << QStringLiteral("/usr/local/lib/pausaro") << QString();
    // Here and in the next row the text nearly matches: whole path components must be equal, not a
    // prefix or suffix of one.
    QTest::newRow("longer name") << QStringLiteral("/usr/lib/pausaro2") << QString();
    QTest::newRow("name glued on") << QStringLiteral("/xusr/lib/pausaro") << QString();
    QTest::newRow("relative") << QStringLiteral("usr/lib/pausaro") << QString();
    QTest::newRow("other folder") << QStringLiteral("/opt/pausaro") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestDesktop::systemConfigDir()
{
    QFETCH(QString, programDir);
    QFETCH(QString, expected);
    QCOMPARE(desktop::systemConfigDir(programDir), expected);
}

void TestDesktop::administratorFile_data()
{
    // What lies at the name beside the programs and in the system folder: "" nothing, "file", "lower"
    // (a file of the name in lower case), "fifo", "dir". `found` is "beside", "etc" or "".
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("beside");
    QTest::addColumn<QString>("etc");
    QTest::addColumn<QString>("found");

    // Relative to the test's temporary root. From usr/lib/pausaro the system folder works out as
    // etc/pausaro under the same root, while opt/pausaro has none.
    const QString packaged = QStringLiteral("usr/lib/pausaro");
    const QString other = QStringLiteral("opt/pausaro");
    QTest::newRow("beside only") << packaged << "file"
                                 << ""
                                 << "beside";
    QTest::newRow("system folder only") << packaged << ""
                                        << "file"
                                        << "etc";
    QTest::newRow("both: beside wins") << packaged << "file"
                                       << "file"
                                       << "beside";
    QTest::newRow("neither") << packaged << ""
                             << ""
                             << "";
    // A name in another case beside the programs counts as absent, so the search goes on to the
    // system folder.
    QTest::newRow("other case beside") << packaged << "lower"
                                       << "file"
                                       << "etc";
    QTest::newRow("other case in system folder") << packaged << ""
                                                 << "lower"
                                                 << "";
    // Something that is not a regular file must neither win nor stop the search: a reader opening
    // the FIFO would wait for a writer.
    QTest::newRow("FIFO beside") << packaged << "fifo"
                                 << "file"
                                 << "etc";
    QTest::newRow("FIFO in system folder") << packaged << ""
                                           << "fifo"
                                           << "";
    QTest::newRow("folder beside") << packaged << "dir"
                                   << "file"
                                   << "etc";
    QTest::newRow("other program folder: none") << other << ""
                                                << "file"
                                                << "";
    QTest::newRow("other program folder: beside") << other << "file"
                                                  << "file"
                                                  << "beside";
}

void TestDesktop::administratorFile()
{
    QFETCH(QString, programDir);
    QFETCH(QString, beside);
    QFETCH(QString, etc);
    QFETCH(QString, found);

    const QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString programs = root.filePath(programDir);
    // Made for the opt rows too, so that an empty answer there comes from the rule and not from a
    // missing folder.
    const QString system = root.filePath(QStringLiteral("etc/pausaro"));
    QVERIFY(QDir().mkpath(programs));
    QVERIFY(QDir().mkpath(system));
    const QString name = QStringLiteral("PSARO.INI");
    const auto make = [&name](const QString &dir, const QString &kind) {
        if (kind == QLatin1String("file"))
            return touch(QDir(dir).filePath(name));
        if (kind == QLatin1String("lower"))
            return touch(QDir(dir).filePath(name.toLower()));
        if (kind == QLatin1String("fifo"))
            return makeFifo(QDir(dir).filePath(name));
        if (kind == QLatin1String("dir"))
            return QDir(dir).mkdir(name);
        return true;
    };
    QVERIFY(make(programs, beside));
    QVERIFY(make(system, etc));

    const QString expected = found == QLatin1String("beside") ? QDir(programs).filePath(name)
        : found == QLatin1String("etc")                       ? QDir(system).filePath(name)
                                                              : QString();
    QCOMPARE(desktop::administratorFile(programs, name), expected);
}

void TestDesktop::programDirHoldsTheExecutable()
{
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    QCOMPARE(QFileInfo(desktop::programDir()).canonicalFilePath(), exe.canonicalPath());
    QVERIFY(desktop::hasExactFile(desktop::programDir(), exe.fileName()));
}

void TestDesktop::runtimeDirIsNeverChanged_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode"); // of the folder, when it is one
    QTest::addColumn<bool>("used");

    // The folder is accepted with whatever mode these rows give it, and the mode must be the same
    // afterwards: a chmod to 0700 would break a shared folder such as the 01777 one for its other
    // users.
    QTest::newRow("private folder") << QStringLiteral("folder") << 0700 << true;
    QTest::newRow("shared sticky folder") << QStringLiteral("folder") << 01777 << true;
    QTest::newRow("group folder with setgid") << QStringLiteral("folder") << 02775 << true;
    QTest::newRow("missing folder is not made") << QStringLiteral("missing") << 0 << false;
    QTest::newRow("a file, not a folder") << QStringLiteral("file") << 0 << false;
    QTest::newRow("relative path") << QStringLiteral("relative") << 0 << false;
    QTest::newRow("folder of another user") << QStringLiteral("foreign") << 0700 << false;
}

void TestDesktop::runtimeDirIsNeverChanged()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(bool, used);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    QString xdg = base.filePath(QStringLiteral("run"));
    if (kind == QLatin1String("file")) {
        QVERIFY(touch(xdg));
    } else if (kind == QLatin1String("relative")) {
        QVERIFY(QDir(base.path()).mkdir(QStringLiteral("run")));
        // The folder exists under the working directory set below, so the empty answer is due to
        // the relative path alone.
        xdg = QStringLiteral("run");
    } else if (kind != QLatin1String("missing")) {
        QVERIFY(QDir().mkdir(xdg));
        // Set apart from mkdir, whose mode is reduced by the umask: with 022, 02775 would lose its
        // group write bit.
        QVERIFY(::chmod(QFile::encodeName(xdg).constData(), mode_t(mode)) == 0);
        if (kind == QLatin1String("foreign")) {
            if (::geteuid() != 0)
                QSKIP("needs root to make a folder of another user");
            QVERIFY(::chown(QFile::encodeName(xdg).constData(), 65534, 65534) == 0);
        }
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(xdg));

    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(base.path()));
    const QString dir = desktop::runtimeDir();
    // Put back before the checks, because a failing QCOMPARE returns from the function at once.
    QDir::setCurrent(previous);
    QCOMPARE(dir, used ? xdg : QString());
    if (mode != 0)
        QCOMPARE(modeOf(base.filePath(QStringLiteral("run"))), mode_t(mode));
    if (kind == QLatin1String("missing"))
        QVERIFY(!QFileInfo::exists(xdg));
}

void TestDesktop::startCommandLine_data()
{
    // {tools} is a folder with the tools, {out} the (empty) folder the programs write into.
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("started");
    QTest::addColumn<QStringList>("written"); // the exact contents of {out} afterwards, in the order written

    // Shell syntax inside and outside the quotes stays literal: no shell reads the line.
    QTest::newRow("quoted arguments, no shell")
        << QStringLiteral(
               "/usr/bin/touch \"{out}/a b;c\" \"{out}/$(touch pwned)\" \"{out}/`touch pwned2`\" \"{out}/x|y&z\"")
        << true
        << QStringList{QStringLiteral("a b;c"), QStringLiteral("$(touch pwned)"), QStringLiteral("`touch pwned2`"),
                       QStringLiteral("x|y&z")};
    // The blank belongs to the program's path; split at it, the line would name a program
    // "{tools}/tool" that does not exist.
    QTest::newRow("quoted program with a space")
        << QStringLiteral("\"{tools}/tool box/toucher\" {out}/made") << true << QStringList{QStringLiteral("made")};
    QTest::newRow("program found on PATH")
        << QStringLiteral("touch {out}/viaPath") << true << QStringList{QStringLiteral("viaPath")};
    QTest::newRow("empty line") << QString() << false << QStringList();
    QTest::newRow("blank line") << QStringLiteral("   ") << false << QStringList();
    // From here on the line names something that cannot be executed: the call must answer false
    // and {out} must stay empty.
    QTest::newRow("missing program") << QStringLiteral("{tools}/nosuch {out}/made") << false << QStringList();
    QTest::newRow("not executable") << QStringLiteral("{tools}/notes.txt {out}/made") << false << QStringList();
    QTest::newRow("a folder") << QStringLiteral("\"{tools}/tool box\" {out}/made") << false << QStringList();
}

void TestDesktop::startCommandLine()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, started);
    QFETCH(QStringList, written);

    QTemporaryDir tools;
    QTemporaryDir out;
    QVERIFY(tools.isValid() && out.isValid());
    QVERIFY(QDir(tools.path()).mkdir(QStringLiteral("tool box")));
    QVERIFY(QFile::link(QStringLiteral("/usr/bin/touch"), tools.filePath(QStringLiteral("tool box/toucher"))));
    // A valid script without the execute bit. Were it run through sh all the same, it would make
    // the file named by its first argument and so show up in {out}.
    QVERIFY(test::writeBytes(tools.filePath(QStringLiteral("notes.txt")), "#!/bin/sh\ntouch \"$1\"\n"));
    // A shell, were one used, would run its substitutions here.
    const QString previous = QDir::currentPath();
    // A file such as pwned, made by a substitution under a relative name, would then show up in
    // the listing below.
    QVERIFY(QDir::setCurrent(out.path()));

    commandLine.replace(QLatin1String("{tools}"), tools.path()).replace(QLatin1String("{out}"), out.path());
    const bool result = desktop::startCommandLine(commandLine);
    // The program runs on its own after the call returns, so its file is waited for.
    // written.last() must be read before written is sorted, as the order of the arguments decides
    // which file comes last.
    if (!written.isEmpty())
        QTRY_VERIFY(QFileInfo::exists(out.filePath(written.last())));
    QDir::setCurrent(previous);
    QCOMPARE(result, started);
    // touch writes its arguments in order: once the last exists, nothing more is coming.
    QStringList entries = QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    written.sort();
    QCOMPARE(entries, written);
}

void TestDesktop::startProgram()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // Passed as one list element, so the blanks, the semicolon and the quotes are part of the name
    // and are not parsed.
    const QString target = out.filePath(QStringLiteral("with space; and \"quotes\""));
    QVERIFY(desktop::startProgram(QStringLiteral("/usr/bin/touch"), {target}));
    QTRY_VERIFY(QFileInfo::exists(target));
    QVERIFY(!desktop::startProgram(QString(), {target}));
    QVERIFY(!desktop::startProgram(out.filePath(QStringLiteral("nosuch"))));
}

void TestDesktop::singleInstanceInOneProcess()
{
    desktop::SingleInstance first(LockName);
    desktop::SingleInstance second(LockName);
    QCOMPARE(QFileInfo(first.lockPath()).absolutePath(), desktop::runtimeDir() + QStringLiteral("/pausaro"));
    // Two objects in one process must exclude each other as two processes do. A POSIX record lock
    // taken with fcntl belongs to the process and would let the second one in.
    QVERIFY(first.tryAcquire());
    QVERIFY(first.tryAcquire()); // asking again keeps it
    QVERIFY(!second.tryAcquire());
    first.release();
    QVERIFY(second.tryAcquire());
    QVERIFY(!first.tryAcquire());
}

void TestDesktop::singleInstanceAcrossProcesses_data()
{
    // The lock file has no length limit of its own, unlike the link's socket beside it.
    QTest::addColumn<int>("runtimeLength"); // 0: the folder ctest gave
    QTest::newRow("runtime folder of the test") << 0;
    QTest::newRow("150-character runtime folder") << 150;
}

void TestDesktop::singleInstanceAcrossProcesses()
{
    QFETCH(int, runtimeLength);

    QTemporaryDir top;
    QVERIFY(top.isValid());
    if (runtimeLength > 0) {
        // The path is the temporary folder, a slash and the filler: with a 20-character folder,
        // 150 - 20 - 1 = 129 letters. That passes the 108 bytes Linux allows for a socket's path
        // and stays within the 255 allowed for one name.
        const QString runtime = top.filePath(QString(runtimeLength - int(top.path().size()) - 1, QLatin1Char('r')));
        QCOMPARE(runtime.size(), runtimeLength);
        QVERIFY(QDir().mkdir(runtime));
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime)); // the children inherit it
        QCOMPARE(desktop::runtimeDir(), runtime);
    }
    {
        // The block ends the object's life before the second child is run; while it lives, the
        // child must exit with 1.
        desktop::SingleInstance instance(LockName);
        QCOMPARE(QFileInfo(instance.lockPath()).absolutePath(), desktop::runtimeDir() + QStringLiteral("/pausaro"));
        QVERIFY(instance.tryAcquire());
        QCOMPARE(runChild(QStringLiteral("--try-lock")), 1);
    }
    // Released by the destructor.
    QCOMPARE(runChild(QStringLiteral("--try-lock")), 0);
}

void TestDesktop::lockOfLiveCopyHoldsLockOfKilledCopyIsTakenOver()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), LockName});
    QVERIFY(child.waitForStarted(30000));
    // The line is printed after the lock is taken, so from here on the child is known to hold it.
    // waitForStarted alone would not tell.
    QTRY_VERIFY_WITH_TIMEOUT(child.canReadLine(), 30000);
    QCOMPARE(child.readLine(), QByteArray("held\n"));

    desktop::SingleInstance instance(LockName);
    QVERIFY(!instance.tryAcquire());
    // A copy that has run for days without touching its lock still holds it.
    QFile lock(instance.lockPath());
    QVERIFY(lock.open(QIODevice::ReadWrite));
    // Three days back, checked below against two, which leaves a day's margin. The lock has to be
    // judged by its holder and not by its age, or a long-running copy would lose it.
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
    lock.close();
    QVERIFY(QFileInfo(instance.lockPath()).lastModified() < QDateTime::currentDateTime().addDays(-2));
    QVERIFY(!instance.tryAcquire());

    child.kill(); // SIGKILL: the lock file stays behind
    // The kernel drops the lock when the process is gone, which may be after kill returns, so the
    // exit is awaited first.
    QVERIFY(child.waitForFinished(30000));
    QVERIFY(QFileInfo::exists(instance.lockPath()));
    QVERIFY(instance.tryAcquire());
}

void TestDesktop::leftOverAtTheLockPathNeverBlocksAStart_data()
{
    QTest::addColumn<QString>("leftOver");

    QTest::newRow("empty file") << QStringLiteral("empty");
    QTest::newRow("other bytes") << QStringLiteral("garbage");
    QTest::newRow("process id of a live process") << QStringLiteral("livePid");
    QTest::newRow("lock of a gone process and a removal lock") << QStringLiteral("rmlock");
    QTest::newRow("folder with files in it") << QStringLiteral("folder");
    QTest::newRow("dangling symbolic link") << QStringLiteral("dangling");
    QTest::newRow("symbolic link to a file") << QStringLiteral("symlink");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
}

void TestDesktop::leftOverAtTheLockPathNeverBlocksAStart()
{
    QFETCH(QString, leftOver);

    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.filePath(QStringLiteral("profile"));
    // Its contents are compared at the end: opening the lock path for writing through a link could
    // truncate or overwrite this file.
    QVERIFY(test::writeBytes(target, "export A=1\n"));

    const QString path = desktop::SingleInstance(LockName).lockPath();
    QVERIFY(!path.isEmpty());
    // remove takes away a file, link or FIFO, removeRecursively the folder another row may have
    // left. QFile::link and mkfifo fail on a name that exists, so the path must be free.
    QFile::remove(path);
    QDir(path).removeRecursively();
    if (leftOver == QLatin1String("empty")) {
        QVERIFY(touch(path));
    } else if (leftOver == QLatin1String("garbage")) {
        static const char garbage[] = "\xff\x00 not a lock\n";
        // The length is given because the bytes contain a zero, at which a plain C string would
        // end; the - 1 leaves out the terminator.
        QVERIFY(test::writeBytes(path, QByteArray(garbage, sizeof garbage - 1)));
    } else if (leftOver == QLatin1String("livePid")) {
        // What a lock file of the earlier kind held, naming a process that is alive.
        QVERIFY(test::writeBytes(path, "1\npsaro\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
    } else if (leftOver == QLatin1String("rmlock")) {
        // A stale lock of the earlier kind, and the removal lock a killed copy left while removing it.
        QVERIFY(test::writeBytes(path, "999999999\npsaro\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
        // Removed again at the end, since it lies beside the lock, outside the temporary folder.
        QVERIFY(touch(path + QStringLiteral(".rmlock")));
    } else if (leftOver == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));
        QVERIFY(touch(path + QStringLiteral("/inner/file")));
    } else if (leftOver == QLatin1String("dangling")) {
        // Opening with O_CREAT follows a dangling link and creates its target, which the check for
        // nosuch below would notice.
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("nosuch")), path));
    } else if (leftOver == QLatin1String("symlink")) {
        QVERIFY(QFile::link(target, path));
    } else {
        // Opening a FIFO can wait for its other end, so a start that did so would hang until
        // runChild's 30 seconds are over and it answers -1.
        QVERIFY(makeFifo(path));
    }

    // A fresh start takes the lock and holds it against the next one.
    QCOMPARE(runChild(QStringLiteral("--try-lock")), 0);
    {
        desktop::SingleInstance instance(LockName);
        QVERIFY(instance.tryAcquire());
        // Taking the lock is not enough: a start that simply put a new file at the path would
        // succeed here as well, beside the running copy.
        QCOMPARE(runChild(QStringLiteral("--try-lock")), 1);
    }
    QCOMPARE(runChild(QStringLiteral("--try-lock")), 0);
    // Nothing was written through a link, nor anywhere outside the private folder.
    QCOMPARE(test::readBytes(target), QByteArray("export A=1\n"));
    QVERIFY(!QFileInfo::exists(elsewhere.filePath(QStringLiteral("nosuch"))));
    QFile::remove(path + QStringLiteral(".rmlock"));
}

void TestDesktop::killsAtAnyMomentLeaveNoLock()
{
    // Killed while starting, while taking the lock or while holding it: the next start always wins.
    const QString path = desktop::SingleInstance(LockName).lockPath();
    // The rounds build on each other from here: the lock file a killed child leaves is what the
    // next start finds.
    QFile::remove(path);
    for (int round = 0; round < 200; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-lock"), LockName});
        QVERIFY(child.waitForStarted(30000));
        // Even rounds, 100 of the 200, kill as soon as the child has started, at a point that
        // varies with timing; odd rounds first wait for output, which comes once the lock is held.
        if (round % 2 == 1)
            QVERIFY(child.waitForReadyRead(30000) || child.state() == QProcess::NotRunning);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(30000));

        // Lives for one round, so the lock is free again when the next child starts.
        desktop::SingleInstance instance(LockName);
        QVERIFY2(instance.tryAcquire(), qPrintable(QStringLiteral("round %1").arg(round)));
    }
}

void TestDesktop::readRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<qint64>("maxBytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<bool>("truncated");

    const QByteArray text("[Psaro]\nTimer=30\n");
    QTest::newRow("regular file") << QStringLiteral("file") << text << qint64(1024) << true << text << false;
    // A file of exactly maxBytes, here 17, is complete: reaching the limit does not by itself mean
    // truncated.
    QTest::newRow("exactly the limit") << QStringLiteral("file") << text << qint64(text.size()) << true << text
                                       << false;
    // The first 7 bytes are "[Psaro]"; the remaining 10 are dropped and reported through the flag.
    QTest::newRow("past the limit") << QStringLiteral("file") << text << qint64(7) << true << text.left(7) << true;
    QTest::newRow("empty file") << QStringLiteral("file") << QByteArray() << qint64(1024) << true << QByteArray()
                                << false;
    // No byte may be returned, yet the file is found and has more to give, so the flag is true.
    QTest::newRow("zero limit") << QStringLiteral("file") << text << qint64(0) << true << QByteArray() << true;
    QTest::newRow("link to a file") << QStringLiteral("link") << text << qint64(1024) << true << text << false;
    QTest::newRow("missing") << QStringLiteral("missing") << QByteArray() << qint64(1024) << false << QByteArray()
                             << false;
    QTest::newRow("FIFO") << QStringLiteral("fifo") << QByteArray() << qint64(1024) << false << QByteArray() << false;
    QTest::newRow("link to a FIFO") << QStringLiteral("fifoLink") << QByteArray() << qint64(1024) << false
                                    << QByteArray() << false;
    QTest::newRow("folder") << QStringLiteral("folder") << QByteArray() << qint64(1024) << false << QByteArray()
                            << false;
    // Reading /dev/zero reaches no end, and the limit alone would turn it into 1024 bytes of a
    // file that is none.
    QTest::newRow("character device") << QStringLiteral("/dev/zero") << QByteArray() << qint64(1024) << false
                                      << QByteArray() << false;
    // /dev/tty cannot be opened without a controlling terminal and is a device with one, so the
    // answer is the same in both cases.
    QTest::newRow("terminal") << QStringLiteral("/dev/tty") << QByteArray() << qint64(1024) << false << QByteArray()
                              << false;
}

void TestDesktop::readRegularFile()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, contents);
    QFETCH(qint64, maxBytes);
    QFETCH(bool, found);
    QFETCH(QByteArray, expected);
    QFETCH(bool, truncated);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("PSARO.INI"));
    const QString real = dir.filePath(QStringLiteral("real"));
    if (kind == QLatin1String("file")) {
        QVERIFY(test::writeBytes(path, contents));
    } else if (kind == QLatin1String("link")) {
        QVERIFY(test::writeBytes(real, contents));
        QVERIFY(QFile::link(real, path));
    } else if (kind == QLatin1String("fifo")) {
        QVERIFY(makeFifo(path));
    } else if (kind == QLatin1String("fifoLink")) {
        QVERIFY(makeFifo(real));
        QVERIFY(QFile::link(real, path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (kind.startsWith(QLatin1Char('/'))) {
        // A kind that begins with a slash is itself the path. "missing" matches no branch and
        // leaves path without a file.
        path = kind;
    }

    // Starts as the opposite of the expected value, so a call that does not set the flag fails the
    // comparison.
    bool cut = !truncated;
    const std::optional<QByteArray> bytes = desktop::readRegularFile(path, maxBytes, &cut);
    QCOMPARE(bytes.has_value(), found);
    if (found) {
        QCOMPARE(*bytes, expected);
        QCOMPARE(cut, truncated);
    }
}

int main(int argc, char **argv)
{
    // Tested before a QCoreApplication exists, as childMain makes its own and a process may have
    // one at a time. Other arguments go to Qt Test, which is why main is written out: the one from
    // the QTEST macros knows no such modes.
    if (argc == 3 && (qstrcmp(argv[1], "--try-lock") == 0 || qstrcmp(argv[1], "--hold-lock") == 0))
        return childMain(argc, argv);
    QCoreApplication app(argc, argv);
    TestDesktop test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktop.moc"
