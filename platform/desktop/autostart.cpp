// SPDX-License-Identifier: GPL-3.0-or-later
#include "autostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace pausaro::desktop {

namespace {

// The escapes of a desktop file's string value (backslash, newline, tab, return); applied to
// the Exec value after its own quoting, so a backslash inside the quotes ends up as four.
QString escapeStringValue(const QString &value)
{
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

QString desktopExecValue(const QString &programPath)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : programPath) {
        switch (c.unicode()) {
        case '"':
        case '`':
        case '$':
        case '\\':
            quoted += QLatin1Char('\\');
            quoted += c;
            break;
        case '%':
            quoted += QStringLiteral("%%");
            break;
        default:
            quoted += c;
        }
    }
    quoted += QLatin1Char('"');
    return escapeStringValue(quoted);
}

QByteArray desktopEntry(const QString &title, const QString &programPath)
{
    const QString text = QStringLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=%1\n"
                                        "Exec=%2\n"
                                        "Terminal=false\n")
                             .arg(escapeStringValue(ReplaceDoubleQuotes(title)), desktopExecValue(programPath));
    return text.toUtf8();
}

XdgAutostart::XdgAutostart(const QString &folder)
    : m_folder(folder)
{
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

bool XdgAutostart::create(const QString &title, const QString &programPath)
{
    if (!QDir().mkpath(folder()))
        return false;
    QSaveFile file(entryPath(title));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(desktopEntry(title, programPath));
    return file.commit();
}

bool XdgAutostart::remove(const QString &title)
{
    QFile file(entryPath(title));
    return !file.exists() || file.remove();
}

} // namespace pausaro::desktop
