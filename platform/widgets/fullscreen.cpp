// SPDX-License-Identifier: GPL-3.0-or-later
#include "fullscreen.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifdef PAUSARO_HAVE_XCB
#include "xcb.h"

#include <cstdlib>
#include <cstring>
#endif

namespace pausaro::widgets {

#ifdef PAUSARO_HAVE_XCB
namespace {

using xcb::atom;
using xcb::connection;
using xcb::root;

// Replies come with their errors, so a window that went away is no warning from Qt.
xcb_window_t activeWindow(xcb_connection_t *c)
{
    xcb_generic_error_t *error = nullptr;
    xcb_window_t w = XCB_WINDOW_NONE;
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), &error);
    free(error);
    if (r && r->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(r) >= 4)
        memcpy(&w, xcb_get_property_value(r), 4);
    free(r);
    return w;
}

bool fullScreen(xcb_connection_t *c, xcb_window_t w)
{
    if (w == XCB_WINDOW_NONE)
        return false;
    const xcb_atom_t wanted = atom(c, "_NET_WM_STATE_FULLSCREEN");
    bool found = false;
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), &error);
    free(error);
    if (r && r->type == XCB_ATOM_ATOM && r->format == 32) {
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        for (int i = 0; i < n && !found; ++i)
            found = wanted != XCB_ATOM_NONE && states[i] == wanted;
    }
    free(r);
    return found;
}

// Adds the wanted events to this client's events of a window; returns the ones it added. A window
// that went away meanwhile is no error.
uint32_t selectEvents(xcb_connection_t *c, xcb_window_t w, uint32_t wanted)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), &error);
    free(error);
    if (!a)
        return 0;
    const uint32_t mask = a->your_event_mask;
    free(a);
    const uint32_t added = wanted & ~mask;
    if (added == 0)
        return 0;
    const uint32_t value = mask | added;
    free(xcb_request_check(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK, &value)));
    return added;
}

void unselectEvents(xcb_connection_t *c, xcb_window_t w, uint32_t added)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), &error);
    free(error);
    if (!a)
        return;
    const uint32_t value = a->your_event_mask & ~added;
    free(a);
    free(xcb_request_check(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK, &value)));
}

} // namespace
#endif

bool activeWindowFullScreen()
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = connection();
    return c && fullScreen(c, activeWindow(c));
#else
    return false;
#endif
}

FullScreenWatch::FullScreenWatch(QObject *parent)
    : QObject(parent)
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c)
        return;
    m_activeAtom = atom(c, "_NET_ACTIVE_WINDOW");
    m_stateAtom = atom(c, "_NET_WM_STATE");
    m_root = root(c);
    // The root's property changes are selected by Qt already; this adds them where they are not.
    m_addedRootMask = selectEvents(c, xcb_window_t(m_root), XCB_EVENT_MASK_PROPERTY_CHANGE);
    QCoreApplication::instance()->installNativeEventFilter(this);
    watchWindow(activeWindow(c));
    // Told from the event loop, once the caller has connected to ended().
    QMetaObject::invokeMethod(this, &FullScreenWatch::look, Qt::QueuedConnection);
#endif
}

FullScreenWatch::~FullScreenWatch()
{
#ifdef PAUSARO_HAVE_XCB
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    watchWindow(XCB_WINDOW_NONE);
    if (xcb_connection_t *c = connection(); c && m_addedRootMask)
        unselectEvents(c, xcb_window_t(m_root), m_addedRootMask);
#endif
}

void FullScreenWatch::watchWindow(unsigned long window)
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c || window == m_window)
        return;
    if (m_addedMask && m_window != XCB_WINDOW_NONE)
        unselectEvents(c, xcb_window_t(m_window), m_addedMask);
    m_window = window;
    // Its state, and its end: a window manager may go on naming a closed window as the active one.
    m_addedMask = window == XCB_WINDOW_NONE
        ? 0
        : selectEvents(c, xcb_window_t(window), XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY);
#else
    Q_UNUSED(window)
#endif
}

void FullScreenWatch::look()
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c)
        return;
    const xcb_window_t w = activeWindow(c);
    // Selected before the state is read, so a change between the two is not missed.
    watchWindow(w);
    if (fullScreen(c, w)) {
        m_told = false; // a full-screen window is in front (again): its end is told in turn
        return;
    }
    if (m_told)
        return;
    m_told = true;
    emit ended();
#endif
}

bool FullScreenWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    Q_UNUSED(result)
#ifdef PAUSARO_HAVE_XCB
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    switch (event->response_type & 0x7f) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if ((p->atom == m_activeAtom && p->window == m_root) || (p->atom == m_stateAtom && p->window == m_window))
            look();
        break;
    }
    case XCB_UNMAP_NOTIFY:
        if (reinterpret_cast<const xcb_unmap_notify_event_t *>(event)->window == m_window)
            look();
        break;
    case XCB_DESTROY_NOTIFY:
        if (reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == m_window) {
            m_addedMask = 0; // nothing left to unselect
            look();
        }
        break;
    default:
        break;
    }
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false; // Qt sees every event as well
}

} // namespace pausaro::widgets
