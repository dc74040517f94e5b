// SPDX-License-Identifier: GPL-3.0-or-later
#include "singleinstance.h"

#include "desktop.h"

#include <QLockFile>

namespace pausaro::desktop {

SingleInstance::SingleInstance(const QString &name)
{
    // The same private folder as the link's socket, so whichever copy finds the lock held also
    // finds the socket of the copy that holds it.
    if (!name.isEmpty())
        m_path = privateFile(name, QStringLiteral(".lock")).path;
}

SingleInstance::~SingleInstance()
{
    release();
}

bool SingleInstance::tryAcquire()
{
    if (m_lock && m_lock->isLocked())
        return true;
    if (m_path.isEmpty())
        return false;
    m_lock = std::make_unique<QLockFile>(m_path);
    // Only a lock whose process is gone counts as stale; however long a live copy has run, its
    // lock holds (the default would give it up after 30 seconds without a touch).
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    return false;
}

void SingleInstance::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
}

QString SingleInstance::lockPath() const
{
    return m_path;
}

} // namespace pausaro::desktop
