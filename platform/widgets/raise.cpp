// SPDX-License-Identifier: GPL-3.0-or-later
#include "raise.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace pausaro::widgets {

void raiseWindow(QWidget *window, QWidget *mainWindow, bool stayOnTop)
{
    if (!window)
        return;
    if (window->isMinimized()) {
        window->showNormal();
        QCoreApplication::processEvents();
    }
    if (mainWindow && !mainWindow->isVisible())
        mainWindow->show();
    // Changing the flag re-creates the native window: only when it really changes.
    const bool onTop = window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop != stayOnTop) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    }
    if (!window->isVisible())
        window->show();
    window->raise();
    QCoreApplication::processEvents();
    window->activateWindow();
    if (QWindow *handle = window->windowHandle())
        handle->requestActivate();
    QCoreApplication::processEvents();
}

void sendToBottom(QWidget *window)
{
    if (window)
        window->lower();
}

} // namespace pausaro::widgets
