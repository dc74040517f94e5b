// SPDX-License-Identifier: GPL-3.0-or-later
#include "fullscreen.h"

#include <QCoreApplication>
#include <QGuiApplication>

#ifdef PAUSARO_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace pausaro::widgets {

#ifdef PAUSARO_HAVE_XCB
namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t root(xcb_connection_t *c)
{
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    return screen ? screen->root : xcb_window_t(XCB_WINDOW_NONE);
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

xcb_window_t activeWindow(xcb_connection_t *c)
{
    xcb_window_t w = XCB_WINDOW_NONE;
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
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
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
    if (r && r->type == XCB_ATOM_ATOM && r->format == 32) {
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
        const int n = xcb_get_property_value_length(r) / 4;
        for (int i = 0; i < n && !found; ++i)
            found = wanted != XCB_ATOM_NONE && states[i] == wanted;
    }
    free(r);
    return found;
}

// Adds the property-change mask to this client's events of a window; true when it added it. A window
// that went away meanwhile is no error.
bool selectPropertyChanges(xcb_connection_t *c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    if (!a)
        return false;
    const uint32_t mask = a->your_event_mask;
    free(a);
    if (mask & XCB_EVENT_MASK_PROPERTY_CHANGE)
        return false;
    const uint32_t value = mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
    free(xcb_request_check(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK, &value)));
    return true;
}

void unselectPropertyChanges(xcb_connection_t *c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t *a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    if (!a)
        return;
    const uint32_t value = a->your_event_mask & ~uint32_t(XCB_EVENT_MASK_PROPERTY_CHANGE);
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
    m_addedRootMask = selectPropertyChanges(c, xcb_window_t(m_root));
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
        unselectPropertyChanges(c, xcb_window_t(m_root));
#endif
}

void FullScreenWatch::watchWindow(unsigned long window)
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c || window == m_window)
        return;
    if (m_addedMask && m_window != XCB_WINDOW_NONE)
        unselectPropertyChanges(c, xcb_window_t(m_window));
    m_window = window;
    m_addedMask = window != XCB_WINDOW_NONE && selectPropertyChanges(c, xcb_window_t(window));
#else
    Q_UNUSED(window)
#endif
}

void FullScreenWatch::look()
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c || m_told)
        return;
    const xcb_window_t w = activeWindow(c);
    // Selected before the state is read, so a change between the two is not missed.
    watchWindow(w);
    if (fullScreen(c, w))
        return;
    m_told = true;
    emit ended();
#endif
}

bool FullScreenWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    Q_UNUSED(result)
#ifdef PAUSARO_HAVE_XCB
    if (eventType != "xcb_generic_event_t" || m_told)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *p = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    if ((p->atom == m_activeAtom && p->window == m_root) || (p->atom == m_stateAtom && p->window == m_window))
        look();
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false; // Qt sees every event as well
}

} // namespace pausaro::widgets
