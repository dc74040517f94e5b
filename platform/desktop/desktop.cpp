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

#include <algorithm>
#include <atomic>
#include <cctype>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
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

// The user's home folder when nobody else can write it: the one $HOME names, or the account's
// when $HOME is not set. Empty when that folder is not this user's or others can write it.
QString privateHome()
{
    QString home = qEnvironmentVariable("HOME");
    if (!qEnvironmentVariableIsSet("HOME")) {
        const struct passwd *pw = ::getpwuid(::geteuid());
        home = pw && pw->pw_dir ? QFile::decodeName(pw->pw_dir) : QString();
    }
    struct stat st = {};
    if (home.isEmpty() || !QDir::isAbsolutePath(home) || ::stat(QFile::encodeName(home).constData(), &st) != 0
        || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 022) != 0)
        return {};
    return QDir::cleanPath(home);
}

// When "<base>/pausaro-<uid>" is taken (another user made a folder or a file at that name first),
// the private folder is "<base>/pausaro-<uid>-<random>", made by mkdtemp. Its name is kept in a
// file of the user's home that only the user can write ("~/.cache/pausaro/fallback-<host>"), so
// every program of the user finds the same folder, and a folder someone else made under a name
// they guessed is never used. Empty, with `problem` set, when the home cannot keep the name.
QString takenFallbackFolder(const QString &base, QString *problem)
{
    const QString home = privateHome();
    if (home.isEmpty()) {
        *problem = QStringLiteral("the home folder is missing or others can write it");
        return {};
    }
    const QString cache = home + QStringLiteral("/.cache");
    const QByteArray nativeCache = QFile::encodeName(cache);
    struct stat st = {};
    if (::mkdir(nativeCache.constData(), 0700) != 0 && errno != EEXIST) {
        *problem = QStringLiteral("%1 cannot be made").arg(cache);
        return {};
    }
    if (::lstat(nativeCache.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()
        || (st.st_mode & 022) != 0) {
        *problem = QStringLiteral("%1 is not a folder that only this user can write").arg(cache);
        return {};
    }
    const QString keep = cache + QLatin1Char('/') + QLatin1String(SubFolderName);
    if (!ensurePrivateFolder(keep)) {
        *problem = QStringLiteral("%1 is not a private folder of this user").arg(keep);
        return {};
    }
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || !host[0])
        qstrcpy(host, "localhost");
    const QString pointer = keep + QStringLiteral("/fallback-")
        + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLocal8Bit(host)));
    const int fd = ::open(QFile::encodeName(pointer).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *problem = QStringLiteral("%1 cannot be opened").arg(pointer);
        return {};
    }
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        *problem = QStringLiteral("%1 is not a file of this user").arg(pointer);
        return {};
    }
    // Two programs starting together agree on one folder: the second reads what the first wrote.
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    char kept[128] = {};
    const ssize_t n = ::pread(fd, kept, sizeof kept - 1, 0);
    const QByteArray prefix = "pausaro-" + QByteArray::number(::geteuid()) + '-';
    const QByteArray name = n > 0 ? QByteArray(kept, qsizetype(n)).trimmed() : QByteArray();
    const bool wellFormed = name.startsWith(prefix) && name.size() == prefix.size() + 6
        && std::all_of(name.begin() + prefix.size(), name.end(), [](char c) { return std::isalnum(uchar(c)); });
    if (wellFormed && ensurePrivateFolder(base + QLatin1Char('/') + QString::fromLatin1(name)))
        return base + QLatin1Char('/') + QString::fromLatin1(name);
    // Gone (the shared folder was emptied at boot) or never made: a new one, at a name nobody can
    // have taken beforehand.
    QByteArray made = QFile::encodeName(base) + '/' + prefix + "XXXXXX";
    if (!::mkdtemp(made.data())) {
        *problem = QStringLiteral("no folder can be made in %1").arg(base);
        return {};
    }
    const QByteArray line = made.mid(made.lastIndexOf('/') + 1) + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, line.constData(), size_t(line.size()), 0) != line.size()
        || ::fsync(fd) != 0) {
        ::rmdir(made.constData());
        *problem = QStringLiteral("%1 cannot be written").arg(pointer);
        return {};
    }
    return QFile::decodeName(made);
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

std::optional<QString> packagedRoot(const QString &programDir)
{
    static const QString PackagedProgramDir = QStringLiteral("/usr/lib/pausaro");
    if (programDir.isEmpty())
        return std::nullopt;
    QString root = QDir::cleanPath(programDir);
    if (!root.endsWith(PackagedProgramDir))
        return std::nullopt;
    root.chop(PackagedProgramDir.size());
    return root;
}

QString systemConfigDir(const QString &programDir)
{
    const std::optional<QString> root = packagedRoot(programDir);
    return root ? *root + QStringLiteral("/etc/pausaro") : QString();
}

QString sharedStateDir(const QString &programDir)
{
    const std::optional<QString> root = packagedRoot(programDir);
    return root ? *root + QStringLiteral("/var/lib/pausaro") : QString();
}

QString administratorFile(const QString &programDir, const QString &name)
{
    for (const QString &dir : {programDir, systemConfigDir(programDir)}) {
        if (!hasExactFile(dir, name))
            continue;
        const QString path = QDir(dir).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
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
    if (!QDir::isAbsolutePath(base))
        return {{}, QStringLiteral("%1, and %2 is not an absolute folder").arg(why, base)};
    if (ensurePrivateFolder(dir))
        return {path, {}};
    // Someone else made that name first: never used, and said once per process.
    QString problem;
    const QString other = takenFallbackFolder(QDir::cleanPath(base), &problem);
    static std::atomic<bool> told{false};
    if (!told.exchange(true)) {
        qWarning("Pausaro: %s is not a private folder of this user; it is not used%s.", qUtf8Printable(dir),
                 other.isEmpty() ? "" : qUtf8Printable(QStringLiteral(" (using %1 instead)").arg(other)));
    }
    if (other.isEmpty())
        return {{}, QStringLiteral("%1, %2 is not a private folder of this user, and %3").arg(why, dir, problem)};
    const QString otherPath = other + path.mid(dir.size());
    if (!fits(otherPath, maxPathBytes))
        return {{}, QStringLiteral("%1, and %2 is too long").arg(why, otherPath)};
    return {otherPath, {}};
}

void setFallbackBaseForTests(const QString &base)
{
    QMutexLocker lock(&fallbackBaseMutex);
    fallbackBaseOverride = base;
}

} // namespace pausaro::desktop
