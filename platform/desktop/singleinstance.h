// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single-instance rule: a lock file in Pausaro's private folder (desktop::privateFile), held for
// the life of the first copy. A lock left by a crashed copy is stale and is taken over by the next start.
//
//   desktop::SingleInstance instance("psaro");
//   if (!instance.tryAcquire()) { /* another copy runs: tell it over the link, then end */ }

#include <QString>
#include <memory>

class QLockFile;

namespace pausaro::desktop {

class SingleInstance
{
public:
    explicit SingleInstance(const QString &name);
    ~SingleInstance();

    // True when this process is now the only copy; false when a live copy holds the lock.
    bool tryAcquire();
    void release();
    QString lockPath() const;

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace pausaro::desktop
