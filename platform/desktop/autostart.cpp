// SPDX-License-Identifier: GPL-3.0-or-later
#include "autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

#include <unistd.h>

namespace pausaro::desktop {

namespace {

// The escapes of a desktop file's string value (backslash, newline, tab, return).
QString escapeStringValue(const QString &value)
{
    // A single pass over the input, so a backslash added for one escape is not itself escaped
    // again: a line break becomes the two characters \n, and a typed \n becomes \\n.
    QString out;
    out.reserve(value.size() + 8);
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A file name of the title that stays inside the folder.
QString fileNameOf(const QString &title)
{
    // create() and remove() both reach the file through this name, so a change here would orphan
    // entries already written. "a/b" gives "a_b.desktop", the same file as the title "a_b".
    QString name = ReplaceDoubleQuotes(title);
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        name = QStringLiteral("_");
    return name + QStringLiteral(".desktop");
}

} // namespace

QString ReplaceDoubleQuotes(QString text)
{
    text.replace(QLatin1Char('"'), QLatin1Char('\''));
    return text;
}

QString desktopExecValue(const QByteArray &programFile)
{
    // Characters every launcher reads alike inside double quotes.
    const auto plain = [](char c) {
        // Quotes, "\", "$", "%", backquotes and bytes above 127 are left out, so a path that
        // passes is pure ASCII and fromLatin1 below keeps it exactly.
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || QByteArrayView("/._-+,:@= ").contains(c);
    };
    if (std::all_of(programFile.begin(), programFile.end(), plain))
        return QLatin1Char('"') + QString::fromLatin1(programFile) + QLatin1Char('"');

    // Any other name: a shell command that starts it, quoted in apostrophes, handed to /bin/sh in
    // base64, whose letters need no quoting in any launcher.
    QByteArray quoted = programFile;
    // Closes the quoted part, adds an escaped apostrophe and opens it again: it's becomes it'\''s.
    // Working on bytes keeps names that are not UTF-8.
    quoted.replace('\'', QByteArrayLiteral("'\\''"));
    // The inner shell reads this script from the pipe, so the program is given /dev/null as its
    // input instead; exec puts it in the shell's place.
    const QByteArray command = "exec '" + quoted + "' </dev/null\n";
    return QStringLiteral("/bin/sh -c \"echo %1 | base64 -d | /bin/sh\"").arg(QString::fromLatin1(command.toBase64()));
}

QByteArray desktopEntry(const QString &title, const QByteArray &programFile)
{
    // Both values go in with one arg() call, so a title containing "%2" stays as typed. The Exec
    // value needs no escapeStringValue(), as neither of its forms holds a backslash or control
    // character.
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n")
                             .arg(escapeStringValue(ReplaceDoubleQuotes(title)), desktopExecValue(programFile));
    return text.toUtf8();
}

QByteArray programFile()
{
    const QByteArray exe = QFile::encodeName(QStringLiteral("/proc/self/exe"));
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t n = ::readlink(exe.constData(), target.data(), size_t(target.size()));
    // readlink adds no end mark and cuts a long path silently, so a completely filled buffer
    // counts as failure and Qt's path is used.
    if (n > 0 && n < target.size()) {
        target.truncate(n);
        return target;
    }
    return QFile::encodeName(QCoreApplication::applicationFilePath());
}

XdgAutostart::XdgAutostart(const QString &folder, const QStringList &systemFolders)
    : m_folder(folder)
    , m_systemFolders(systemFolders)
{
}

QStringList XdgAutostart::systemFolders() const
{
    if (!m_systemFolders.isEmpty())
        return m_systemFolders;
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    QStringList folders;
    // Without skipping empty parts, "/etc/xdg::/opt/x" would also yield "/autostart" at the root.
    for (const QString &dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << dir + QStringLiteral("/autostart");
    return folders;
}

QString XdgAutostart::folder() const
{
    if (!m_folder.isEmpty())
        return m_folder;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

QString XdgAutostart::entryPath(const QString &title) const
{
    return QDir(folder()).filePath(fileNameOf(title));
}

bool XdgAutostart::create(const QString &title, const QByteArray &programFile)
{
    if (!QDir().mkpath(folder()))
        return false;
    QSaveFile file(entryPath(title));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The result of write() needs no check: after a failed write commit() returns false and the
    // old file stays.
    file.write(desktopEntry(title, programFile));
    return file.commit();
}

bool XdgAutostart::remove(const QString &title)
{
    const QString name = fileNameOf(title);
    const QString own = QDir::cleanPath(folder());
    for (const QString &system : systemFolders()) {
        // The user's folder may also be listed among the system ones; its entry must then be
        // deleted below, not hidden. Cleaned paths make a trailing slash irrelevant.
        if (QDir::cleanPath(system) == own || !QFileInfo::exists(QDir(system).filePath(name)))
            continue;
        // Deleting ours would leave the system's entry starting the program.
        if (!QDir().mkpath(folder()))
            return false;
        // Same file name as the system's entry, which is how the user's file overrides it; an
        // entry from create() is replaced too.
        QSaveFile hidden(entryPath(title));
        if (!hidden.open(QIODevice::WriteOnly))
            return false;
        hidden.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nHidden=true\n")
                         .arg(escapeStringValue(ReplaceDoubleQuotes(title)))
                         .toUtf8());
        return hidden.commit();
    }
    QFile file(entryPath(title));
    return !file.exists() || file.remove();
}

} // namespace pausaro::desktop
