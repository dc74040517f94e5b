// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>
#include <QScopeGuard>
#include <QUrl>

#include <cerrno>
#include <fcntl.h>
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
    // Before the application object exists (a program that may end before it needs one), the
    // kernel's link to the executable gives the same folder.
    if (!QCoreApplication::instance())
        return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QCoreApplication::applicationDirPath();
}

void preferX11OnWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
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

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, bool *truncated)
{
    if (truncated)
        *truncated = false;
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray native = QFile::encodeName(path);
    // Looked at first so that a device is not even opened; the descriptor is checked again below,
    // as the entry may change in between.
    struct stat st = {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    // Non-blocking: opening a FIFO without a writer, or a device, would otherwise wait for good.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;

    const qint64 limit = qMax<qint64>(0, maxBytes);
    QByteArray bytes;
    bytes.reserve(qsizetype(qBound<qint64>(0, qint64(st.st_size), limit)));
    char chunk[64 * 1024];
    for (;;) {
        const qint64 room = limit - bytes.size();
        // With no room left, one byte more tells whether the file goes on.
        const size_t want = room > 0 ? size_t(qMin<qint64>(room, qint64(sizeof chunk))) : 1;
        const ssize_t n = ::read(fd, chunk, want);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        if (room <= 0) {
            if (truncated)
                *truncated = true;
            break;
        }
        bytes.append(chunk, qsizetype(n));
    }
    return bytes;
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
