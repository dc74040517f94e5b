// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-instance rule: a lock file in Pausaro's private folder (desktop::privateFile), kept open
// with an flock() for the life of the first copy. The kernel drops that lock when the process ends,
// however it ends, so a crash never leaves a lock behind: the file itself carries nothing, and
// whatever a crash or a person left at its path (an empty file, other bytes, a folder, a symbolic
// link) never stops the next start.
//
//   desktop::SingleInstance instance("psaro");
//   if (!instance.tryAcquire()) { /* another copy runs: tell it over the link, then end */ }

#include <QString>

namespace pausaro::desktop {

class SingleInstance
{
public:
    explicit SingleInstance(const QString &name);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when this process is now the only copy; false when a live copy holds the lock (or no
    // private folder can hold it).
    bool tryAcquire();
    void release();
    QString lockPath() const;

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace pausaro::desktop
