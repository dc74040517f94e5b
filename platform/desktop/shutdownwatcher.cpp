// SPDX-License-Identifier: GPL-3.0-or-later
#include "shutdownwatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace pausaro::desktop {

namespace {
// Written by the signal handler, read on the event loop (the self-pipe pattern: a handler may only
// call async-signal-safe functions).
int g_fds[2] = {-1, -1};

void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_fds[0], &c, 1);
}
} // namespace

ShutdownWatcher::ShutdownWatcher(QObject *parent)
    : QObject(parent)
{
    if (g_fds[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0)
        return;
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char c;
        [[maybe_unused]] const ssize_t n = ::read(g_fds[1], &c, 1);
        emit shutdownRequested();
    });
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGHUP, &sa, nullptr);
    // Ctrl+C in the terminal ends the program the same orderly way, unless whoever started it has it
    // ignore SIGINT (a shell's background job), as programs do.
    struct sigaction previous = {};
    if (sigaction(SIGINT, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN) {
        sigaction(SIGINT, &sa, nullptr);
        m_ownsInterrupt = true;
    }
}

ShutdownWatcher::~ShutdownWatcher()
{
    signal(SIGTERM, SIG_DFL);
    signal(SIGHUP, SIG_DFL);
    if (m_ownsInterrupt)
        signal(SIGINT, SIG_DFL);
}

} // namespace pausaro::desktop
