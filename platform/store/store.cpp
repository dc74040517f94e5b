// SPDX-License-Identifier: GPL-3.0-or-later
#include "store.h"

#include "names.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pausaro::store {

namespace {

// How long a write waits for another of the user's programs writing the same store; past it the write
// goes ahead without clearing anything, under QSettings' own lock alone.
constexpr int GuardWaitMs = 2000;

// Removes whatever is at `path` (a file, a link, a FIFO, a folder), not following a link.
void removeEntry(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st = {};
    if (::lstat(native.constData(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode))
        QDir(path).removeRecursively();
    else
        ::unlink(native.constData());
}

// An flock() on "<settings file>.flock", held around every write of the store by the user's programs.
// QSettings guards its writes with a lock file of its own ("<settings file>.lock") that a crash
// leaves behind, and a left-over one holds every later write for half a minute (an empty one) or for
// good (a folder). Whoever holds this flock is the only one of the programs inside a QSettings write,
// so the QSettings lock file it finds then is a left-over, and is cleared. The kernel drops the flock
// when its process ends, so it is never left-over itself; its file stays, empty.
class WriteGuard
{
public:
    explicit WriteGuard(const QString &settingsFile)
    {
        const QString folder = QFileInfo(settingsFile).absolutePath();
        // QSettings would make the folder when it writes; made here first to hold the lock file.
        if (!QDir().mkpath(folder))
            return;
        m_fd = ::open(QFile::encodeName(settingsFile + QStringLiteral(".flock")).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return;
        struct stat st = {};
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            release();
            return;
        }
        // Polled rather than waited on, so that a writer stopped while holding it cannot hold this
        // one for good.
        const QDeadlineTimer deadline(GuardWaitMs);
        while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired()) {
                release();
                return;
            }
            QThread::msleep(5);
        }
        removeEntry(settingsFile + QStringLiteral(".lock"));
        removeEntry(settingsFile + QStringLiteral(".lock.rmlock"));
    }
    ~WriteGuard() { release(); }
    WriteGuard(const WriteGuard &) = delete;
    WriteGuard &operator=(const WriteGuard &) = delete;

private:
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    int m_fd = -1;
};

} // namespace

QString QSettingsStore::read(const QString &application, const QString &section, const QString &key) const
{
    if (key.isEmpty())
        return QString();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, names::Organisation, application);
    if (settings.status() != QSettings::NoError)
        return QString();
    settings.beginGroup(section);
    const QVariant value = settings.value(key);
    // A value typed by hand with commas ("1, 2") comes back from the INI format as a list.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void QSettingsStore::write(const QString &application, const QString &section, const QString &key, const QString &value)
{
    if (key.isEmpty())
        return;
    // Outlives the settings object, whose destruction may write what is still pending.
    std::optional<WriteGuard> guard;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, names::Organisation, application);
    guard.emplace(settings.fileName());
    settings.beginGroup(section);
    settings.setValue(key, value);
    // Written through at once so the other programs, which read the same store, see it.
    settings.sync();
}

} // namespace pausaro::store
