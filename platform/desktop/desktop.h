// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small desktop services: the program folder, exact directory look-ups and starting programs.
//
//   QString dir = desktop::programDir();
//   if (desktop::hasExactFile(dir, "PSARO.INI")) ...
//   desktop::startCommandLine("\"/opt/tools/policy viewer\" --page 3");   // no shell involved

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace pausaro::desktop {

// The folder of the running executable (also before the application object exists).
QString programDir();

// Wayland lets no program bring itself to the front or stay above the others, which the break prompt,
// the training and the saver must: run through XWayland unless the user chose a platform. Call
// before the application object is made.
void preferX11OnWayland();

// True when the folder holds a file whose name is exactly `name` (case-sensitive, as the directory
// look-up returned the on-disk spelling that the callers compare).
bool hasExactFile(const QString &dir, const QString &name);

// <root> for a packaged program folder <root>/usr/lib/pausaro ("" for /usr/lib/pausaro itself);
// nullopt for any other program folder.
std::optional<QString> packagedRoot(const QString &programDir);

// The folder of the system-wide administrator files for a program folder: <root>/etc/pausaro for a
// packaged program folder <root>/usr/lib/pausaro; empty for any other program folder, which has none.
QString systemConfigDir(const QString &programDir);

// The folder the package makes for files all users share (the training's completion file):
// <root>/var/lib/pausaro for a packaged program folder, empty for any other.
QString sharedStateDir(const QString &programDir);

// The administrator file `name` (PSARO.INI, its pictures, SCRNSVR.INI, MESSAGES.INI) that the
// programs read: the one beside the programs when a regular file of exactly that name is there, else
// the one in systemConfigDir(); empty when neither holds one. Each file is looked up on its own, so a
// PSARO.INI beside the programs and a LOGO.ICO in /etc/pausaro are both used. A FIFO, a device or a
// folder of that name counts as no file.
//
//   const QString ini = desktop::administratorFile(programDir, "PSARO.INI");
//   if (!ini.isEmpty()) ... // read it
QString administratorFile(const QString &programDir, const QString &name);

// Splits a command line into program and arguments (quotes group words) and starts it detached,
// without a shell. False when the line is empty or the program cannot be started.
bool startCommandLine(const QString &commandLine);
bool startProgram(const QString &program, const QStringList &arguments = {});

// The first maxBytes bytes of the regular file at `path` (a symbolic link to one is followed);
// nullopt when it is missing, unreadable or not a regular file (a FIFO, a device, a folder, a
// socket), so that nothing put at an outside file's path can block the reader. The file is opened
// non-blocking and checked on the open descriptor. `truncated`, when given, tells whether the file
// held more than maxBytes.
//
//   const std::optional<QByteArray> ini = desktop::readRegularFile(path, 4 * 1024 * 1024);
//   if (!ini) ... // treat as missing
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, bool *truncated = nullptr);

// The user's runtime folder as XDG_RUNTIME_DIR names it, when that is an absolute folder owned by
// this user; empty otherwise. It is never created nor changed: a shared 1777 or 2775 folder stays
// as whoever made it set it.
QString runtimeDir();

// A file that only this user's programs may reach: the link's sockets, the single-instance lock.
//
//   const desktop::PrivateFile lock = desktop::privateFile("psaro", ".lock");
//   if (lock.path.isEmpty()) qWarning("%s", qUtf8Printable(lock.problem));
struct PrivateFile
{
    QString path;    // empty when no private folder can hold the file
    QString problem; // why not, for a warning
};

// "<runtime>/pausaro/<name><suffix>" in Pausaro's own sub-folder of the runtime folder, made 0700
// when missing. When there is no runtime folder, when that sub-folder is not a real folder of this
// user closed to everyone else (looked at without following a symbolic link; a refused one is left
// as it is), or when the path is longer than maxPathBytes (encoded; negative means no limit), the
// file is "<base>/pausaro-<uid>/<name>-<tag><suffix>" in a folder checked the same way (base /tmp),
// the tag drawn from the runtime folder's path so that each runtime folder keeps its own files.
// The name is percent-encoded, so it cannot leave the folder. Every program of the user works out
// the same place from the same environment, which is how a second copy finds the first one's lock
// and socket.
PrivateFile privateFile(const QString &name, const QString &suffix, qsizetype maxPathBytes = -1);

// Redirects the base of the fallback folder (empty: back to /tmp). For tests, which must not touch
// the user's real fallback folder.
void setFallbackBaseForTests(const QString &base);

} // namespace pausaro::desktop
