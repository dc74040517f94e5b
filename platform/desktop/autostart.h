// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up entry that makes a program start with the user's desktop session: an XDG autostart
// file "<title>.desktop" in $XDG_CONFIG_HOME/autostart (created when missing).
//
//   desktop::XdgAutostart entries;
//   entries.create(QStringLiteral("Pausaro"), QCoreApplication::applicationFilePath());
//   entries.remove(QStringLiteral("Pausaro"));
//
// The program's path is written as one quoted argument with the escapes desktop files use for
// Exec, so a folder with blanks, quotes, "%", "$" or "\" in its name still starts that
// file. A title holding a double quotation mark is written with an apostrophe in its place. The
// file is replaced atomically, so a second "create" leaves one entry, never a torn one.

#include <QString>

namespace pausaro::desktop {

// The mechanism behind the auto start dialogue; tests put a recorder in its place.
class StartupEntries
{
public:
    virtual ~StartupEntries() = default;
    // Adds the entry, or replaces one of the same title. False when it could not be written.
    virtual bool create(const QString &title, const QString &programPath) = 0;
    // Removes the entry of that title; true also when there was none.
    virtual bool remove(const QString &title) = 0;
};

class XdgAutostart : public StartupEntries
{
public:
    // folder "" is the user's autostart folder, looked up at each call.
    explicit XdgAutostart(const QString &folder = QString());

    bool create(const QString &title, const QString &programPath) override;
    bool remove(const QString &title) override;

    // The file an entry of that title lives in.
    QString entryPath(const QString &title) const;
    QString folder() const;

private:
    QString m_folder;
};

// Every double quotation mark of the text becomes an apostrophe.
QString ReplaceDoubleQuotes(QString text);

// The Exec value of a program without arguments, as it stands in the file: the path quoted, with
// '"', '`', '$' and '\' escaped inside the quotes, '%' doubled, then the escapes of a string value.
QString desktopExecValue(const QString &programPath);

// The whole file of an entry.
QByteArray desktopEntry(const QString &title, const QString &programPath);

} // namespace pausaro::desktop
