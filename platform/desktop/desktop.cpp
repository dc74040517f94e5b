// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace pausaro::desktop {

namespace {

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions ModeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// True when `path` is an absolute folder owned by this user; its mode is narrowed to 0700 if wider.
bool makePrivateFolder(const QString &path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QFileInfo info(path);
    if (!info.isDir() || info.ownerId() != uint(::geteuid()))
        return false;
    if ((QFile::permissions(path) & ModeBits) != OwnerOnly && !QFile::setPermissions(path, OwnerOnly))
        return false;
    return true;
}

} // namespace

QString programDir()
{
    return QCoreApplication::applicationDirPath();
}

bool hasExactFile(const QString &dir, const QString &name)
{
    if (name.isEmpty() || dir.isEmpty())
        return false;
    // Listed without a name filter: QDir's filters ignore case by default and treat '*' and '?'
    // as wildcards.
    const QStringList entries = QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return entries.contains(name, Qt::CaseSensitive);
}

bool startCommandLine(const QString &commandLine)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return startProgram(program, arguments);
}

bool startProgram(const QString &program, const QStringList &arguments)
{
    if (program.isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

QString runtimeDir()
{
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (makePrivateFolder(xdg))
        return QDir::cleanPath(xdg);
    // Qt's location when the variable is unset or unfit (Qt falls back to a per-user folder under the
    // temp folder, but passes a relative variable through).
    const QString qtDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (makePrivateFolder(qtDir))
        return QDir::cleanPath(qtDir);
    // Last resort: our own per-user folder, made 0700 at once; one made by someone else is refused.
    const QString own = QDir::tempPath() + QStringLiteral("/pausaro-runtime-") + QString::number(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (makePrivateFolder(own))
        return own;
    return {};
}

} // namespace pausaro::desktop
