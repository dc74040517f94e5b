// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A guard for tests of readers that must never block on a FIFO.
//
//   test::FifoRescue rescue(fifoPath);
//   readTheFile();                          // blocked here, it is freed after 20 s
//   QVERIFY2(!rescue.finish(), "the reader waited on the FIFO");

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace pausaro::test {

// Frees a reader blocked on opening the FIFO at `path`, should one still be blocked when the guard
// time is up, by opening the writing end: the reader then sees an empty file, and the test fails
// instead of hanging the run.
class FifoRescue
{
public:
    explicit FifoRescue(const QString &path)
        : m_thread([this, native = QFile::encodeName(path)] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (m_cv.wait_for(lock, std::chrono::seconds(20), [this] { return m_done; }))
                return;
            m_rescued = true;
            // Again and again: a reader may open it more than once.
            do {
                const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            } while (!m_cv.wait_for(lock, std::chrono::milliseconds(20), [this] { return m_done; }));
        })
    {
    }
    ~FifoRescue() { finish(); }

    // False when the reader finished on its own.
    bool finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_rescued;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    bool m_rescued = false;
    std::thread m_thread;
};

} // namespace pausaro::test
