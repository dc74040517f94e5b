// SPDX-License-Identifier: GPL-3.0-or-later
#include "singleinstance.h"

#include "desktop.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pausaro::desktop {

namespace {

// Removes what is at `path` when it is anything but a regular file. Only a regular file is ever
// locked, so nothing else there can belong to a live copy; the folder is this user's private one,
// so what is in it was left by this user's programs.
void removeIfNotRegular(const QByteArray &path)
{
    struct stat st = {};
    if (::lstat(path.constData(), &st) != 0 || S_ISREG(st.st_mode))
        return;
    if (S_ISDIR(st.st_mode))
        QDir(QFile::decodeName(path)).removeRecursively();
    else
        ::unlink(path.constData());
}

} // namespace

SingleInstance::SingleInstance(const QString &name)
    : m_name(name)
{
    // The same private folder as the link's socket, so whichever copy finds the lock held also
    // finds the socket of the copy that holds it.
    if (!name.isEmpty()) {
        const PrivateFile file = privateFile(name, QStringLiteral(".lock"));
        m_path = file.path;
        m_problem = file.problem;
    }
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::tryAcquire()
{
    if (m_fd >= 0)
        return true;
    // With nowhere to keep the lock no copy can hold one either: this copy runs unguarded rather
    // than take "no lock" for "another copy runs".
    const auto unguarded = [this](const QString &why) {
        qWarning("Pausaro: no single-copy lock for %s (%s); going on without it.", qUtf8Printable(m_name),
                 qUtf8Printable(why));
        return true;
    };
    if (m_path.isEmpty())
        return unguarded(m_problem);
    const QByteArray native = QFile::encodeName(m_path);
    // A few rounds: two copies starting together may both clear a left-over entry.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Not following a symbolic link, and not waiting on a FIFO, at the lock's path.
        const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno != ELOOP && errno != EISDIR && errno != ENXIO && errno != EEXIST && errno != ENOENT)
                return unguarded(QStringLiteral("%1: %2").arg(m_path, QString::fromLocal8Bit(::strerror(errno))));
            removeIfNotRegular(native);
            continue;
        }
        struct stat st = {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            removeIfNotRegular(native);
            continue;
        }
        int rc;
        do {
            rc = ::flock(fd, LOCK_EX | LOCK_NB);
        } while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                return false;
            return unguarded(QStringLiteral("%1: %2").arg(m_path, QString::fromLocal8Bit(::strerror(error))));
        }
        m_fd = fd;
        return true;
    }
    return unguarded(QStringLiteral("%1 keeps changing").arg(m_path));
}

void SingleInstance::release()
{
    // The file stays: removing it would let a copy starting now lock a new file while another
    // still holds the old one.
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

QString SingleInstance::lockPath() const
{
    return m_path;
}

} // namespace pausaro::desktop
