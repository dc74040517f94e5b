// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QUrl>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace pausaro::desktop {

namespace {

constexpr auto SubFolderName = "pausaro";

QMutex fallbackBaseMutex;
QString fallbackBaseOverride;

QString fallbackBase()
{
    QMutexLocker lock(&fallbackBaseMutex);
    // Fixed rather than the temp folder of the environment, so that every program of the user finds
    // the same folder whatever TMPDIR each was started with.
    return fallbackBaseOverride.isEmpty() ? QStringLiteral("/tmp") : fallbackBaseOverride;
}

// True when `dir` is, or has just been made, a real folder (not a symbolic link) owned by this user
// and closed to everyone else. One that fails is not touched: it may be someone else's.
bool ensurePrivateFolder(const QString &dir)
{
    const QByteArray native = QFile::encodeName(dir);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st = {};
    return ::lstat(native.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) == 0;
}

bool fits(const QString &path, qsizetype maxPathBytes)
{
    return maxPathBytes < 0 || QFile::encodeName(path).size() <= maxPathBytes;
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
    if (xdg.isEmpty() || !QDir::isAbsolutePath(xdg))
        return {};
    struct stat st = {};
    if (::stat(QFile::encodeName(xdg).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return {};
    return QDir::cleanPath(xdg);
}

PrivateFile privateFile(const QString &name, const QString &suffix, qsizetype maxPathBytes)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(name));
    const QString runtime = runtimeDir();
    QString why;
    if (runtime.isEmpty()) {
        why = QStringLiteral("XDG_RUNTIME_DIR names no folder of this user");
    } else {
        const QString sub = runtime + QLatin1Char('/') + QLatin1String(SubFolderName);
        const QString path = sub + QLatin1Char('/') + encoded + suffix;
        if (!fits(path, maxPathBytes))
            why = QStringLiteral("the path %1 is too long").arg(path);
        else if (!ensurePrivateFolder(sub))
            why = QStringLiteral("%1 is not a private folder of this user").arg(sub);
        else
            return {path, {}};
    }

    // A short private folder of this user under the shared base, the file named after the runtime
    // folder, which keeps two runtime folders (two sessions) apart there as well.
    const QString base = fallbackBase();
    const QString dir = QDir::cleanPath(base) + QStringLiteral("/pausaro-") + QString::number(::geteuid());
    const QByteArray tag = QCryptographicHash::hash(runtime.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    const QString path = dir + QLatin1Char('/') + encoded + QLatin1Char('-') + QString::fromLatin1(tag) + suffix;
    if (!fits(path, maxPathBytes))
        return {{}, QStringLiteral("%1, and %2 is too long as well").arg(why, path)};
    if (!QDir::isAbsolutePath(base) || !ensurePrivateFolder(dir))
        return {{}, QStringLiteral("%1, and %2 is not a private folder of this user").arg(why, dir)};
    return {path, {}};
}

void setFallbackBaseForTests(const QString &base)
{
    QMutexLocker lock(&fallbackBaseMutex);
    fallbackBaseOverride = base;
}

} // namespace pausaro::desktop
