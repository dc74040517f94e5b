// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11blanking.h"

#include <QGuiApplication>

#ifdef PAUSARO_HAVE_XCB
#include "xcb.h"
#ifdef PAUSARO_HAVE_XCB_DPMS
#include <xcb/dpms.h>
#endif

#include <cstdlib>
#endif

namespace pausaro::widgets {

#ifdef PAUSARO_HAVE_XCB
namespace {

using xcb::connection;

// A round trip, so the settings have reached the server even when the program ends right after.
void sync(xcb_connection_t *c)
{
    // The server handles one connection's requests in order, so this reply, itself unused, shows
    // that the earlier ones were handled.
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

#ifdef PAUSARO_HAVE_XCB_DPMS
bool hasDpms(xcb_connection_t *c)
{
    // The extension data belongs to xcb's cache and must not be freed.
    const xcb_query_extension_reply_t *ext = xcb_get_extension_data(c, &xcb_dpms_id);
    return ext && ext->present;
}
#endif

} // namespace
#endif

X11BlankingHold::~X11BlankingHold()
{
    release();
}

// Saves the settings before changing them, and treats screen saver and DPMS apart: when one cannot
// be queried, the other is still held.
bool X11BlankingHold::hold()
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = connection();
    // A second hold() must stop here: it would read back the timeout of 0 set by the first and
    // save it as the one to restore.
    if (!c || isHeld())
        return isHeld();
    xcb_generic_error_t *error = nullptr;
    if (xcb_get_screen_saver_reply_t *r = xcb_get_screen_saver_reply(c, xcb_get_screen_saver(c), &error)) {
        m_timeout = r->timeout;
        m_interval = r->interval;
        m_preferBlanking = r->prefer_blanking;
        m_allowExposures = r->allow_exposures;
        free(r);
        // A timeout of 0 switches the screen saver off; the rest is kept as it was.
        xcb_set_screen_saver(c, 0, int16_t(m_interval), uint8_t(m_preferBlanking), uint8_t(m_allowExposures));
        m_saverHeld = true;
    }
    free(error);
#ifdef PAUSARO_HAVE_XCB_DPMS
    if (hasDpms(c)) {
        error = nullptr;
        if (xcb_dpms_info_reply_t *r = xcb_dpms_info_reply(c, xcb_dpms_info(c), &error)) {
            // DPMS that is already off is left unmarked, so release() does not switch on what was
            // disabled before hold().
            if (r->state) {
                xcb_dpms_disable(c);
                m_dpmsHeld = true;
            }
            free(r);
        }
        free(error);
    }
#endif
    sync(c);
#endif
    return isHeld();
}

void X11BlankingHold::release()
{
#ifdef PAUSARO_HAVE_XCB
    // Makes a repeated call harmless, such as the destructor's after an explicit release().
    if (!isHeld())
        return;
    xcb_connection_t *c = connection();
    if (c) {
        if (m_saverHeld)
            xcb_set_screen_saver(c, int16_t(m_timeout), int16_t(m_interval), uint8_t(m_preferBlanking),
                                 uint8_t(m_allowExposures));
#ifdef PAUSARO_HAVE_XCB_DPMS
        if (m_dpmsHeld)
            xcb_dpms_enable(c);
#endif
        sync(c);
    }
    // Cleared even when the connection is gone, so a later hold() saves the settings afresh.
    m_saverHeld = false;
    m_dpmsHeld = false;
#endif
}

} // namespace pausaro::widgets
