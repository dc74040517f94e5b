// SPDX-License-Identifier: GPL-3.0-or-later
#include "foreground.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QGuiApplication>

#ifdef PAUSARO_HAVE_XCB
#include "xcb.h"
#endif

namespace pausaro::widgets {

#ifdef PAUSARO_HAVE_XCB
namespace {

using xcb::atom;
using xcb::connection;

QByteArray property(xcb_connection_t *c, xcb_window_t w, xcb_atom_t prop, xcb_atom_t type)
{
    QByteArray out;
    // An error (a window that is gone) is taken here, not left to Qt's warnings.
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *r = xcb_get_property_reply(c, xcb_get_property(c, 0, w, prop, type, 0, 1024), &error);
    free(error);
    if (r && r->type != XCB_ATOM_NONE) {
        const int len = xcb_get_property_value_length(r);
        out = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), len);
    }
    free(r);
    return out;
}

} // namespace
#endif

ForegroundWindow foregroundWindow()
{
    ForegroundWindow fg;
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = xcb::connection();
    if (!c)
        return fg;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!screen)
        return fg;
    const QByteArray active = property(c, screen->root, atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    if (active.size() < 4)
        return fg;
    xcb_window_t w;
    memcpy(&w, active.constData(), 4);
    if (w == XCB_WINDOW_NONE)
        return fg;
    // WM_CLASS holds "instance\0class\0"; the class is the second part.
    const QList<QByteArray> cls = property(c, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    fg.className = QString::fromLocal8Bit(cls.size() > 1 ? cls.at(1) : cls.value(0));
    QByteArray title = property(c, w, atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"));
    if (title.isEmpty())
        title = property(c, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
    fg.title = QString::fromUtf8(title).left(255);
    // The window manager may still name a window that is gone (the saver's, on a desktop with no
    // other window): its empty title is no sign of a screen saver, so nothing is known.
    xcb_generic_error_t *error = nullptr;
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w),
                                                                                    &error);
    const bool exists = attributes && !error;
    free(attributes);
    free(error);
    // Asked after the properties, so a window that still exists now had them when they were read.
    if (!exists)
        return ForegroundWindow{};
    fg.known = true;
    fg.id = w;
#endif
    return fg;
}

bool screenSaverActive()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
    if (!bus.interface()->isServiceRegistered(service))
        return false;
    for (const QString &path : {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("/ScreenSaver")}) {
        QDBusInterface saver(service, path, service, bus);
        saver.setTimeout(500);
        const QDBusReply<bool> reply = saver.call(QStringLiteral("GetActive"));
        if (reply.isValid())
            return reply.value();
    }
    return false;
}

} // namespace pausaro::widgets
