// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns SIGTERM (and SIGHUP, sent when the terminal or session goes away, and SIGINT, Ctrl+C in the
// terminal, when it is not ignored) into a Qt signal delivered on the event loop, the Linux form of
// Windows telling a program that it is shutting down.
//
//   desktop::ShutdownWatcher watcher;
//   QObject::connect(&watcher, &desktop::ShutdownWatcher::shutdownRequested, &window, &Window::endSession);

#include <QObject>

class QSocketNotifier;

namespace pausaro::desktop {

class ShutdownWatcher : public QObject
{
    Q_OBJECT
public:
    explicit ShutdownWatcher(QObject *parent = nullptr);
    ~ShutdownWatcher() override;

signals:
    void shutdownRequested();

private:
    QSocketNotifier *m_notifier = nullptr;
    bool m_ownsInterrupt = false;
};

} // namespace pausaro::desktop
