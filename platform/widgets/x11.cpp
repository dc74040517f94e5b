// SPDX-License-Identifier: GPL-3.0-or-later
#include "x11.h"

#include <QGuiApplication>
#include <QList>

#ifdef PAUSARO_HAVE_XCB
#include "xcb.h"

#include <cstdlib>
#include <cstring>
#endif

namespace pausaro::widgets {

#ifdef PAUSARO_HAVE_XCB
namespace {

using xcb::connection;
using xcb::root;

} // namespace
#endif

std::optional<desktop::KeymapNames> x11KeymapNames()
{
#ifdef PAUSARO_HAVE_XCB
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    const char name[] = "_XKB_RULES_NAMES";
    // The 1 asks for the atom only if it exists: where no client has ever named it, the answer is
    // XCB_ATOM_NONE and no atom is created on the server.
    xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = a ? a->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(a);
    if (atom == XCB_ATOM_NONE)
        return std::nullopt;
    // The length counts 4-byte units, so up to 4096 bytes are read; the 0 before the root window
    // leaves the property in place.
    xcb_get_property_reply_t *r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root(c), atom, XCB_ATOM_STRING, 0, 1024), nullptr);
    QByteArray value;
    if (r && r->type != XCB_ATOM_NONE)
        value = QByteArray(static_cast<const char *>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
    free(r);
    // Five NUL-terminated strings.
    const QList<QByteArray> parts = value.split('\0');
    // A missing property leaves value empty, which splits into one part and is refused here, as is
    // an empty layout.
    if (parts.size() < 3 || parts.at(2).isEmpty())
        return std::nullopt;
    // value() gives an empty array past the end, so a list cut short after the layout yields an
    // empty variant and options.
    const auto part = [&](int i) { return QString::fromUtf8(parts.value(i)); };
    return desktop::KeymapNames{part(0), part(1), part(2), part(3), part(4)};
#else
    return std::nullopt;
#endif
}

} // namespace pausaro::widgets
