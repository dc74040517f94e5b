// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11window.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifdef PAUSARO_HAVE_XCB
#include "xcb.h"

#include <cstdlib>
#endif

namespace pausaro::widgets {

// Reads a window's size from the X server and then follows it through Qt's native events. The
// constructor takes the first size, adds structure events to the window's mask and installs the
// object as an event filter; after that nativeEventFilter compares each ConfigureNotify with
// m_size and emits resized on a difference. Without PAUSARO_HAVE_XCB the size is empty and no
// filter is installed.
QSize x11WindowSize(unsigned long windowId)
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = xcb::connection();
    if (!c || windowId == 0)
        return QSize();
    xcb_generic_error_t *error = nullptr;
    xcb_get_geometry_reply_t *r = xcb_get_geometry_reply(c, xcb_get_geometry(c, xcb_window_t(windowId)), &error);
    // A failed request, such as one for a window that is gone, gives a null reply and an error;
    // xcb leaves both for the caller to free.
    const QSize size = r && !error ? QSize(r->width, r->height) : QSize();
    free(r);
    free(error);
    return size;
#else
    return QSize();
#endif
}

X11SizeWatch::X11SizeWatch(unsigned long windowId, QObject *parent)
    : QObject(parent)
    , m_window(windowId)
    , m_size(x11WindowSize(windowId))
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = xcb::connection();
    if (!c || windowId == 0)
        return;
    xcb_generic_error_t *error = nullptr;
    xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(
        c, xcb_get_window_attributes(c, xcb_window_t(windowId)), &error);
    if (a && !error) {
        // The new mask replaces this client's whole selection on the window, so its present bits
        // are read first and kept.
        const uint32_t mask = a->your_event_mask | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, xcb_window_t(windowId), XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    free(a);
    free(error);
#endif
}

X11SizeWatch::~X11SizeWatch()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(this);
}

bool X11SizeWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef PAUSARO_HAVE_XCB
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CONFIGURE_NOTIFY)
        return false;
    const auto *configure = reinterpret_cast<const xcb_configure_notify_event_t *>(event);
    // The window's own changes only, not those of its children, which it also reports.
    if (configure->window != xcb_window_t(m_window) || configure->event != xcb_window_t(m_window))
        return false;
    const QSize size(configure->width, configure->height);
    // Moving a window also brings ConfigureNotify, so an unchanged size is not announced.
    if (size != m_size) {
        m_size = size;
        emit resized(size);
    }
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false;
}

} // namespace pausaro::widgets
