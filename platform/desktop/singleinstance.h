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

    // False only when a live copy holds the lock. True when this process is now the only copy, and
    // also when no private folder can keep a lock (then no other copy can hold one either): one
    // line on standard error says the copy runs without the guard.
    bool tryAcquire();
    void release();
    QString lockPath() const;

private:
    QString m_name;
    QString m_path;
    QString m_problem;
    int m_fd = -1;
};

} // namespace pausaro::desktop
