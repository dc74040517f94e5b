// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start-up entry that makes a program start with the user's desktop session: an XDG autostart
// file "<title>.desktop" in $XDG_CONFIG_HOME/autostart (created when missing).
//
//   desktop::XdgAutostart entries;
//   entries.create(QStringLiteral("Pausaro"), desktop::programFile());
//   entries.remove(QStringLiteral("Pausaro"));
//
// The program is named by the bytes of its file name, so a folder whose name is not UTF-8 still
// works. A path of plain characters is written as one quoted argument; any other path (blanks
// aside) goes through /bin/sh, with the command line in base64, because the launchers read
// quotes, "\", "$" and "%" differently (GLib refuses "%%" in the program's name, dex keeps "\"
// and "%%" inside quotes, systemd's generator unescapes twice) and a desktop file holds UTF-8 only.
// A title holding a double quotation mark is written with an apostrophe in its place. The file is
// replaced atomically, so a second "create" leaves one entry, never a torn one.
//
// Removing an entry while the system has one of the same name (an administrator's, in
// $XDG_CONFIG_DIRS/autostart, /etc/xdg/autostart by default) writes the user's entry with
// Hidden=true, which switches the system's entry off for this user.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pausaro::desktop {

// The mechanism behind the auto start dialogue; tests put a recorder in its place.
class StartupEntries
{
public:
    virtual ~StartupEntries() = default;
    // Adds the entry, or replaces one of the same title. programFile is the file name's bytes.
    // False when it could not be written.
    virtual bool create(const QString &title, const QByteArray &programFile) = 0;
    // Removes the entry of that title, or hides the system's; true also when there was none.
    virtual bool remove(const QString &title) = 0;
};

class XdgAutostart : public StartupEntries
{
public:
    // folder "" is the user's autostart folder, looked up at each call; systemFolders empty are
    // the autostart folders of $XDG_CONFIG_DIRS, looked up at each call.
    explicit XdgAutostart(const QString &folder = QString(), const QStringList &systemFolders = {});

    bool create(const QString &title, const QByteArray &programFile) override;
    bool remove(const QString &title) override;

    // The file an entry of that title lives in.
    QString entryPath(const QString &title) const;
    QString folder() const;
    QStringList systemFolders() const;

private:
    QString m_folder;
    QStringList m_systemFolders;
};

// This program's file as the system names it: the bytes of /proc/self/exe, which a QString of a
// name that is not UTF-8 would not keep.
QByteArray programFile();

// Every double quotation mark of the text becomes an apostrophe.
QString ReplaceDoubleQuotes(QString text);

// The Exec value of a program without arguments, as it stands in the file.
QString desktopExecValue(const QByteArray &programFile);

// The whole file of an entry.
QByteArray desktopEntry(const QString &title, const QByteArray &programFile);

} // namespace pausaro::desktop
