// SPDX-License-Identifier: GPL-3.0-or-later
#include "raise.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef PAUSARO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace pausaro::widgets {

namespace {

// Tells the window manager that `box` belongs to `owner`. Qt writes WM_TRANSIENT_FOR only when a
// window is mapped, so a box that is already open keeps naming the owner's old native window after
// the owner was re-created; the window manager then no longer keeps the box above it.
void tieTo(QWindow *box, QWindow *owner)
{
    box->setTransientParent(owner);
#ifdef PAUSARO_HAVE_XCB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const auto ownerId = xcb_window_t(owner->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(box->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                        XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(c);
#endif
}

// A modal box that blocks `window` (the exit question, a message of the window) must stay above it:
// a box hidden behind the window it blocks leaves the window looking dead, "Restart Timer" included.
void keepModalAbove(QWidget *window, bool stayOnTop)
{
    QWidget *box = QApplication::activeModalWidget();
    if (!box || box == window || !box->isVisible())
        return;
    QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (owner != window && box->windowModality() != Qt::ApplicationModal)
        return; // it does not block this window
    QWindow *handle = box->windowHandle();
    if (!handle)
        return;
    if (stayOnTop && !box->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // On the native window only: a widget's flag change hides and re-creates it, and hiding a
        // dialog ends its exec() as if it were answered.
        box->overrideWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
        handle->setFlags(handle->flags() | Qt::WindowStaysOnTopHint);
    }
    if (owner == window && window->windowHandle())
        tieTo(handle, window->windowHandle());
    box->raise();
    box->activateWindow();
    handle->requestActivate();
}

} // namespace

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
    keepModalAbove(window, stayOnTop);
    QCoreApplication::processEvents();
}

void sendToBottom(QWidget *window)
{
    if (window)
        window->lower();
}

} // namespace pausaro::widgets
