// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up entry: a valid desktop file that GLib, dex and systemd's autostart generator all
// start as the right program, whatever its folder is called; and "No" with a system-wide entry.
#include "platform/desktop/autostart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

using namespace pausaro::desktop;

// Runs XdgAutostart against real launchers and checks what they start or would start. A test
// builds a scratch tree in a QTemporaryDir, lets create or remove change the entry, and reads the
// result back through gio, dex, systemd's generator or the plain file. makeProgram supplies a
// script that writes its own path into a marker, so a launch is proved by the marker's bytes and
// not by an exit code. sessionEnvironment points dex and the generator at the scratch config
// folders, which keeps the machine's own entries out of the result.
class TestAutostart : public QObject
{
    Q_OBJECT
private slots:
    void launcherStartsTheProgram_data();
    void launcherStartsTheProgram();
    void entryIsValid();
    void noHidesTheSystemEntry();
    void yesTwiceLeavesOneEntry();
    void removeWithAndWithoutEntry();
    void titleWithDoubleQuote();
    void folderMadeWhenMissing();
    void unwritableFolderFails();
};

namespace {

const QString Dex = QStringLiteral("/usr/bin/dex");
const QString Generator = QStringLiteral("/usr/lib/systemd/user-generators/systemd-xdg-autostart-generator");

// A folder path given as bytes, which need not be UTF-8; made with its parents.
bool makeFolders(const QByteArray &path)
{
    // Makes one prefix per slash and then the full path: "/tmp/a/b" gives "/tmp", "/tmp/a" and
    // "/tmp/a/b". Starting at 1 keeps the leading slash from asking for an empty name, and EEXIST
    // is accepted because the upper folders may be there already.
    for (qsizetype i = 1; i <= path.size(); ++i)
        if (i == path.size() || path.at(i) == '/')
            if (::mkdir(path.left(i).constData(), 0700) != 0 && errno != EEXIST)
                return false;
    return true;
}

// A stand-in program in that folder that writes the path it was started as into the marker.
QByteArray makeProgram(const QByteArray &folder, const QString &marker)
{
    if (!makeFolders(folder))
        return QByteArray();
    // Kept as bytes and opened with stdio: QFile takes a QString, and a lone byte such as \xe9 is
    // not valid UTF-8 and would not survive the conversion.
    const QByteArray path = folder + "/psaro";
    // printf '%s' adds no newline, so the marker holds exactly the path in $0 and can be compared
    // byte for byte. The marker's path stands in single quotes and so must not contain one itself.
    const QByteArray script = "#!/bin/sh\nprintf '%s' \"$0\" > '" + QFile::encodeName(marker) + "'\n";
    FILE *f = std::fopen(path.constData(), "wb");
    if (!f)
        return QByteArray();
    const bool written = std::fwrite(script.constData(), 1, size_t(script.size()), f) == size_t(script.size());
    // Closing flushes the stdio buffer; until then the script may not be in the file.
    std::fclose(f);
    return written && ::chmod(path.constData(), 0700) == 0 ? path : QByteArray();
}

QByteArray readAll(const QString &path)
{
    // A file that cannot be opened reads as empty. Callers depend on it: the marker is polled
    // before it exists, and a unit that was not generated shows as an empty one.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The environment of a session whose own and system config folders are these.
QProcessEnvironment sessionEnvironment(const QString &config, const QString &system)
{
    // The rest of the environment, PATH among it, is inherited. Both folders are replaced: with
    // XDG_CONFIG_DIRS left alone, "dex -a" would also start the entries in the machine's own
    // system folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), system);
    return env;
}

// The command line of a systemd unit's ExecStart split as systemd splits it: quotes, C escapes,
// "%%" read as "%"; the prefixes that change how it runs are dropped.
QStringList execStartArguments(const QByteArray &unit)
{
    QByteArray line;
    for (const QByteArray &l : unit.split('\n'))
        if (l.startsWith("ExecStart="))
            line = l.mid(10);
    // A loop, because systemd lets prefixes be combined. Variables are left unexpanded below,
    // which suits the ":" prefix, under which systemd substitutes none.
    while (!line.isEmpty() && QByteArrayView(":-@+!").contains(line.at(0)))
        line.remove(0, 1);
    QStringList args;
    QByteArray word;
    // Kept apart from word, which can be empty while a word is open: "" in the line yields an
    // empty argument, whereas a run of blanks yields none.
    bool inWord = false;
    // Zero outside quotes, otherwise the character that closes them, so an apostrophe inside
    // double quotes is an ordinary character.
    char quote = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const char c = line.at(i);
        if (!quote && (c == ' ' || c == '\t')) {
            // Percent signs are joined on the whole word, after the escapes are decoded: "100%%"
            // becomes "100%" and "%%%%" becomes "%%".
            if (inWord)
                args << QString::fromUtf8(word.replace("%%", "%"));
            word.clear();
            inWord = false;
            continue;
        }
        inWord = true;
        // A closing quote ends the quoting and not the word: a"b c"d is the single argument "ab
        // cd".
        if (quote && c == quote) {
            quote = 0;
        } else if (!quote && (c == '"' || c == '\'')) {
            quote = c;
        } else if (c == '\\' && i + 1 < line.size()) {
            const char e = line.at(++i);
            // Three octal digits starting at e: \040 is 4 * 8 = 32, a blank. i then moves on by
            // two, and the loop's own step passes the last digit.
            if (e >= '0' && e <= '7' && i + 2 < line.size()) {
                word += char(line.mid(i, 3).toInt(nullptr, 8));
                i += 2;
            } else if (e == 'x' && i + 2 < line.size()) {
                word += char(line.mid(i + 1, 2).toInt(nullptr, 16));
                i += 2;
            } else {
                word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            }
        } else {
            word += c;
        }
    }
    if (inWord)
        args << QString::fromUtf8(word.replace("%%", "%"));
    return args;
}

// The unit systemd's generator makes of the user's autostart entries; empty when none.
QByteArray generatedUnit(const QString &config, const QString &system, const QString &out)
{
    QDir().mkpath(out);
    QProcess g;
    g.setProcessEnvironment(sessionEnvironment(config, system));
    // A generator is given three output folders, for normal, early and late units; the same one
    // three times puts the unit in one known place.
    g.start(Generator, {out, out, out});
    if (!g.waitForFinished(20000))
        return QByteArray();
    return readAll(out + QStringLiteral("/app-Pausaro@autostart.service"));
}

// What "dex -a" would start in that session, one command a line.
QByteArray dexWouldRun(const QString &config, const QString &system)
{
    QProcess d;
    d.setProcessEnvironment(sessionEnvironment(config, system));
    // -a picks the autostart entries and -d is the dry run: the commands are printed and not
    // started.
    d.start(Dex, {QStringLiteral("-a"), QStringLiteral("-d")});
    return d.waitForFinished(20000) ? d.readAllStandardOutput() : QByteArray();
}

} // namespace

void TestAutostart::launcherStartsTheProgram_data()
{
    QTest::addColumn<QString>("launcher");
    QTest::addColumn<QByteArray>("folder");
    // %f and %U are field codes that a launcher would replace in an Exec line, and \xff cannot
    // occur in UTF-8. "blanks" has two folders, which makeFolders makes in turn. The 11 folders
    // times 3 launchers give 33 rows.
    const QList<std::pair<const char *, QByteArray>> folders = {
        {"plain", "bin"},
        {"blanks", "Program Files/Pausaro 1"},
        {"double quotes", "the \"good\" one"},
        {"apostrophe", "Jo's tools"},
        {"percent", "100% %f %U %%"},
        {"dollar", "$HOME and ${PATH}"},
        {"backslash and backtick", "a\\b `date` \\\\x"},
        {"semicolon and equals", "x;y=z"},
        {"non-ASCII", "Pausa\xc3\xb1o \xc3\xa9t\xc3\xa9"},
        {"not UTF-8", "caf\xe9 \xff\xfe"},
        {"everything", "%% \"$x\" '`\\' \xe9 ; & | < > ~ # * ? ( ) [ ] { } = \t"},
    };
    for (const QString &launcher : {QStringLiteral("gio"), QStringLiteral("dex"), QStringLiteral("systemd")})
        for (const auto &[name, folder] : folders)
            QTest::addRow("%s, %s", qPrintable(launcher), name) << launcher << folder;
}

void TestAutostart::launcherStartsTheProgram()
{
    QFETCH(QString, launcher);
    QFETCH(QByteArray, folder);
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (launcher == QLatin1String("gio") && gio.isEmpty())
        QSKIP("GLib's gio (libglib2.0-bin) is not installed");
    if (launcher == QLatin1String("dex") && !QFileInfo(Dex).isExecutable())
        QSKIP("dex is not installed");
    if (launcher == QLatin1String("systemd") && !QFileInfo(Generator).isExecutable())
        QSKIP("systemd's autostart generator is not installed");

    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("started"));
    const QByteArray program = makeProgram(QFile::encodeName(dir.path()) + '/' + folder, marker);
    QVERIFY(!program.isEmpty());
    const QString config = dir.filePath(QStringLiteral("config"));
    const QString system = dir.filePath(QStringLiteral("system"));
    XdgAutostart entries(config + QStringLiteral("/autostart"));
    QVERIFY(entries.create(QStringLiteral("Pausaro"), program));
    const QString entry = entries.entryPath(QStringLiteral("Pausaro"));

    if (launcher == QLatin1String("gio")) {
        QProcess launch;
        // gio is handed the entry's path and searches no autostart folder, so it needs no session
        // environment.
        launch.start(gio, {QStringLiteral("launch"), entry});
        QVERIFY(launch.waitForFinished(20000));
        QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
    } else if (launcher == QLatin1String("dex")) {
        QProcess launch;
        launch.setProcessEnvironment(sessionEnvironment(config, system));
        launch.start(Dex, {QStringLiteral("-a")});
        QVERIFY(launch.waitForFinished(20000));
        QVERIFY2(launch.exitCode() == 0, launch.readAllStandardError().constData());
    } else {
        const QByteArray unit = generatedUnit(config, system, dir.filePath(QStringLiteral("units")));
        QVERIFY2(!unit.isEmpty(), "no unit was generated");
        const QStringList args = execStartArguments(unit);
        QVERIFY(!args.isEmpty());
        // systemd itself is not asked to run the unit: the split command line is started directly,
        // without a shell that could hide a quoting mistake.
        QVERIFY(QProcess::startDetached(args.first(), args.mid(1)));
    }
    // Polled, since the program may still be running when its launcher has ended; the shell also
    // creates the marker empty before printf fills it.
    QTRY_COMPARE_WITH_TIMEOUT(readAll(marker), program, 20000);
    // A plain name, so that QTemporaryDir can remove the folder.
    const QByteArray top = QFile::encodeName(dir.path()) + '/'
        + (folder.contains('/') ? folder.left(folder.indexOf('/')) : folder);
    // The first component is renamed, as bytes: for "Program Files/Pausaro 1" that is "Program
    // Files", and what lies below moves along with it.
    QCOMPARE(::rename(top.constData(), QFile::encodeName(dir.filePath(QStringLiteral("made"))).constData()), 0);
}

void TestAutostart::entryIsValid()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
    QTemporaryDir dir;
    XdgAutostart entries(dir.filePath(QStringLiteral("autostart")), {dir.filePath(QStringLiteral("system"))});
    for (const QByteArray &program :
         {QByteArray("/usr/bin/psaro"), QByteArray("/opt/100% \"$x\" `y` \\ \xe9\xff/psaro")}) {
        QVERIFY(entries.create(QStringLiteral("Pausaro"), program));
        QProcess v;
        v.start(validator, {entries.entryPath(QStringLiteral("Pausaro"))});
        QVERIFY(v.waitForFinished(20000));
        const QByteArray out = v.readAllStandardOutput() + v.readAllStandardError();
        // The validator can print warnings and still exit with 0, so silence is required as well.
        QVERIFY2(v.exitCode() == 0 && out.isEmpty(), out.constData());
    }
}

void TestAutostart::noHidesTheSystemEntry()
{
    // An administrator's entry of the same name: "No" must keep it from starting the program for
    // this user, and "Yes" afterwards starts it again.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("config"));
    // Two folders joined by a colon; the first does not exist, so the entry must be found in the
    // second.
    const QString system = dir.filePath(QStringLiteral("other")) + QLatin1Char(':')
        + dir.filePath(QStringLiteral("xdg"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("xdg/autostart"))));
    QFile admin(dir.filePath(QStringLiteral("xdg/autostart/Pausaro.desktop")));
    QVERIFY(admin.open(QIODevice::WriteOnly));
    admin.write("[Desktop Entry]\nType=Application\nName=Pausaro\nExec=/usr/bin/psaro\n");
    admin.close();

    XdgAutostart entries(config + QStringLiteral("/autostart"));
    const QByteArray dirsBefore = qgetenv("XDG_CONFIG_DIRS");
    // Set after the object was made: systemFolders has to read the variable when it is called. The
    // remove below stays within the same span, to work with the same folders.
    qputenv("XDG_CONFIG_DIRS", system.toUtf8());
    QCOMPARE(entries.systemFolders(),
             QStringList(
                 {dir.filePath(QStringLiteral("other/autostart")), dir.filePath(QStringLiteral("xdg/autostart"))}));
    QVERIFY(entries.remove(QStringLiteral("Pausaro")));
    qputenv("XDG_CONFIG_DIRS", dirsBefore);
    const QByteArray hidden = readAll(entries.entryPath(QStringLiteral("Pausaro")));
    QVERIFY2(hidden.contains("\nHidden=true\n"), hidden.constData());
    QVERIFY(admin.exists()); // the system's entry is not ours to touch

    // The search is case-sensitive: "psaro" is in the administrator's command, while the name
    // Pausaro in the output would not match.
    if (QFileInfo(Dex).isExecutable())
        QVERIFY(!dexWouldRun(config, system).contains("psaro"));
    if (QFileInfo(Generator).isExecutable())
        QVERIFY(generatedUnit(config, system, dir.filePath(QStringLiteral("units1"))).isEmpty());

    // Without a system entry, "No" deletes the file.
    XdgAutostart alone(config + QStringLiteral("/autostart"), {dir.filePath(QStringLiteral("none"))});
    QVERIFY(alone.remove(QStringLiteral("Pausaro")));
    QVERIFY(!QFile::exists(alone.entryPath(QStringLiteral("Pausaro"))));

    // Hides the entry again, as alone has just deleted the file, so that create has a Hidden line
    // to replace.
    XdgAutostart withSystem(config + QStringLiteral("/autostart"), {dir.filePath(QStringLiteral("xdg/autostart"))});
    QVERIFY(withSystem.remove(QStringLiteral("Pausaro")));
    const QByteArray mine = makeProgram(QFile::encodeName(dir.filePath(QStringLiteral("mine"))), QString());
    QVERIFY(withSystem.create(QStringLiteral("Pausaro"), mine));
    QVERIFY(!readAll(withSystem.entryPath(QStringLiteral("Pausaro"))).contains("Hidden"));
    if (QFileInfo(Dex).isExecutable())
        QVERIFY(dexWouldRun(config, system).contains(mine));
    if (QFileInfo(Generator).isExecutable())
        QVERIFY(generatedUnit(config, system, dir.filePath(QStringLiteral("units2"))).contains(mine));
}

void TestAutostart::yesTwiceLeavesOneEntry()
{
    QTemporaryDir dir;
    XdgAutostart entries(dir.filePath(QStringLiteral("autostart")), {dir.filePath(QStringLiteral("system"))});
    QVERIFY(entries.create(QStringLiteral("Pausaro"), "/opt/old/psaro"));
    QVERIFY(entries.create(QStringLiteral("Pausaro"), "/opt/new/psaro"));
    const QStringList files = QDir(entries.folder()).entryList(QDir::Files | QDir::Hidden);
    QCOMPARE(files, QStringList{QStringLiteral("Pausaro.desktop")});
    QFile f(entries.entryPath(QStringLiteral("Pausaro")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    QVERIFY(text.contains("Exec=\"/opt/new/psaro\"\n"));
    QVERIFY(!text.contains("/opt/old"));
}

void TestAutostart::removeWithAndWithoutEntry()
{
    QTemporaryDir dir;
    XdgAutostart entries(dir.filePath(QStringLiteral("autostart")), {dir.filePath(QStringLiteral("system"))});
    QVERIFY(entries.remove(QStringLiteral("Pausaro"))); // none there: nothing to do
    QVERIFY(entries.create(QStringLiteral("Pausaro"), "/opt/psaro"));
    QVERIFY(entries.remove(QStringLiteral("Pausaro")));
    QVERIFY(!QFile::exists(entries.entryPath(QStringLiteral("Pausaro"))));
}

void TestAutostart::titleWithDoubleQuote()
{
    QTemporaryDir dir;
    XdgAutostart entries(dir.filePath(QStringLiteral("autostart")), {dir.filePath(QStringLiteral("system"))});
    const QString title = QStringLiteral("The \"Pausaro\" reminder");
    QVERIFY(entries.create(title, "/opt/psaro"));
    // A double quote becomes an apostrophe in the file name, and in the Name line below; create,
    // entryPath and remove must agree on that to mean the same file.
    QCOMPARE(QFileInfo(entries.entryPath(title)).fileName(), QStringLiteral("The 'Pausaro' reminder.desktop"));
    QFile f(entries.entryPath(title));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\nName=The 'Pausaro' reminder\n"));
    // The same title removes it.
    QVERIFY(entries.remove(title));
    QVERIFY(QDir(entries.folder()).isEmpty());
}

void TestAutostart::folderMadeWhenMissing()
{
    // The user's own autostart folder under XDG_CONFIG_HOME, which this test's environment sets.
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart");
    // XDG_CONFIG_HOME must name a scratch folder, because the autostart folder under it is deleted
    // with its contents.
    QDir(folder).removeRecursively();
    XdgAutostart entries(QString(), {folder + QStringLiteral("-system")});
    QCOMPARE(entries.folder(), folder);
    QVERIFY(entries.create(QStringLiteral("Pausaro"), "/opt/psaro"));
    QVERIFY(QFile::exists(folder + QStringLiteral("/Pausaro.desktop")));
    QVERIFY(entries.remove(QStringLiteral("Pausaro")));
}

void TestAutostart::unwritableFolderFails()
{
    // A file where the folder should be: no folder can be made there, not even by root.
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("config"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    XdgAutostart entries(blocker + QStringLiteral("/autostart"));
    QVERIFY(!entries.create(QStringLiteral("Pausaro"), "/opt/psaro"));
    // create left nothing behind, so remove finds no entry and reports success.
    QVERIFY(entries.remove(QStringLiteral("Pausaro")));
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
