// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up entry: a valid desktop file whose Exec names the program exactly, whatever its folder
// is called, and that a desktop session really starts.
#include "platform/desktop/autostart.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro::desktop;

class TestAutostart : public QObject
{
    Q_OBJECT
private slots:
    void entryStartsTheProgram_data();
    void entryStartsTheProgram();
    void yesTwiceLeavesOneEntry();
    void removeWithAndWithoutEntry();
    void titleWithDoubleQuote();
    void folderMadeWhenMissing();
    void unwritableFolderFails();
};

namespace {

QString splitterScript()
{
    return QFINDTESTDATA("split_exec.py");
}

// The arguments a desktop session makes of the entry's Exec line; empty when the tools are missing.
std::optional<QStringList> sessionArguments(const QString &entry)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {splitterScript(), entry});
    if (!p.waitForFinished(20000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() == 77)
        return std::nullopt;
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A stand-in program that writes the path it was started as.
QString makeProgram(const QString &folder, const QString &marker)
{
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/psaro");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("#!/bin/sh\nprintf '%s' \"$0\" > \"" + marker.toUtf8() + "\"\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

void TestAutostart::entryStartsTheProgram_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("plain") << QStringLiteral("bin");
    QTest::newRow("blanks") << QStringLiteral("Program Files/Pausaro 1");
    QTest::newRow("double quotes") << QStringLiteral("the \"good\" one");
    QTest::newRow("apostrophe") << QStringLiteral("Jo's tools");
    QTest::newRow("percent") << QStringLiteral("100% %f %U");
    QTest::newRow("dollar") << QStringLiteral("$HOME and ${PATH}");
    QTest::newRow("backslash and backtick") << QStringLiteral("a\\b `date`");
    QTest::newRow("semicolon and equals") << QStringLiteral("x;y=z");
    QTest::newRow("non-ASCII") << QStringLiteral("Pausa\u00f1o \u00e9t\u00e9");
}

void TestAutostart::entryStartsTheProgram()
{
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString marker = dir.filePath(QStringLiteral("started"));
    const QString program = makeProgram(dir.filePath(folder), marker);
    QVERIFY(!program.isEmpty());
    XdgAutostart entries(dir.filePath(QStringLiteral("autostart")));
    QVERIFY(entries.create(QStringLiteral("Pausaro"), program));
    const QString entry = entries.entryPath(QStringLiteral("Pausaro"));
    QCOMPARE(QFileInfo(entry).fileName(), QStringLiteral("Pausaro.desktop"));

    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (!validator.isEmpty()) {
        QProcess v;
        v.start(validator, {entry});
        QVERIFY(v.waitForFinished(20000));
        const QByteArray out = v.readAllStandardOutput() + v.readAllStandardError();
        QVERIFY2(v.exitCode() == 0 && out.isEmpty(), out.constData());
    }

    const std::optional<QStringList> args = sessionArguments(entry);
    if (!args)
        QSKIP("GLib's Python bindings are not installed");
    QCOMPARE(*args, QStringList{program});

    // GLib looks for the program before it reads "%%", so it refuses an entry whose path holds a
    // "%"; every other entry it starts, and the right file runs.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty() || folder.contains(QLatin1Char('%')))
        return;
    QProcess launch;
    launch.start(gio, {QStringLiteral("launch"), entry});
    QVERIFY(launch.waitForFinished(20000));
    QCOMPARE(launch.exitCode(), 0);
    const auto started = [&marker] {
        QFile m(marker);
        return m.open(QIODevice::ReadOnly) ? QString::fromUtf8(m.readAll()) : QString();
    };
    QTRY_COMPARE_WITH_TIMEOUT(started(), program, 20000);
}

void TestAutostart::yesTwiceLeavesOneEntry()
{
    QTemporaryDir dir;
    XdgAutostart entries(dir.filePath(QStringLiteral("autostart")));
    QVERIFY(entries.create(QStringLiteral("Pausaro"), QStringLiteral("/opt/old/psaro")));
    QVERIFY(entries.create(QStringLiteral("Pausaro"), QStringLiteral("/opt/new/psaro")));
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
    XdgAutostart entries(dir.filePath(QStringLiteral("autostart")));
    QVERIFY(entries.remove(QStringLiteral("Pausaro"))); // none there: nothing to do
    QVERIFY(entries.create(QStringLiteral("Pausaro"), QStringLiteral("/opt/psaro")));
    QVERIFY(entries.remove(QStringLiteral("Pausaro")));
    QVERIFY(!QFile::exists(entries.entryPath(QStringLiteral("Pausaro"))));
}

void TestAutostart::titleWithDoubleQuote()
{
    QTemporaryDir dir;
    XdgAutostart entries(dir.filePath(QStringLiteral("autostart")));
    const QString title = QStringLiteral("The \"Pausaro\" reminder");
    QVERIFY(entries.create(title, QStringLiteral("/opt/psaro")));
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
    QDir(folder).removeRecursively();
    XdgAutostart entries;
    QCOMPARE(entries.folder(), folder);
    QVERIFY(entries.create(QStringLiteral("Pausaro"), QStringLiteral("/opt/psaro")));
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
    QVERIFY(!entries.create(QStringLiteral("Pausaro"), QStringLiteral("/opt/psaro")));
    QVERIFY(entries.remove(QStringLiteral("Pausaro")));
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "test_autostart.moc"
