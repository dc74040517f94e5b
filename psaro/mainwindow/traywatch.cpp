// SPDX-License-Identifier: GPL-3.0-or-later
#include "traywatch.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#ifdef PAUSARO_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace pausaro::mainwindow {

TrayWatch::TrayWatch(QObject *parent)
    : QObject(parent)
{
#ifdef PAUSARO_HAVE_XCB
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const char name[] = "MANAGER";
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name),
                                                           nullptr);
    m_managerAtom = reply ? reply->atom : 0;
    free(reply);
    if (m_managerAtom)
        QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

bool TrayWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
#ifdef PAUSARO_HAVE_XCB
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto *client = static_cast<const xcb_client_message_event_t *>(message);
    // MANAGER messages are rare (a tray, a clipboard or settings manager starting), so every one is
    // worth a look; the check waits until Qt has handled the event, so its tray tracker is up to date.
    if (client->type == m_managerAtom)
        QTimer::singleShot(0, this, &TrayWatch::trayMayHaveAppeared);
#else
    Q_UNUSED(eventType)
    Q_UNUSED(message)
#endif
    return false;
}

} // namespace pausaro::mainwindow
