// SPDX-License-Identifier: GPL-3.0-or-later
#include "display.h"

#include "platform/text/translation.h"

#ifdef PAUSARO_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace pausaro::desktop {

namespace {

// The value of Qt's option `name` (-name or --name, as a separate word), the last one given.
QString qtOption(const QStringList &arguments, const QString &name)
{
    // Stopping one short of the end keeps at(i + 1) in range, so an option that ends the command
    // line without a value is ignored.
    QString value;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i)
        if (arguments.at(i) == QLatin1Char('-') + name || arguments.at(i) == QLatin1String("--") + name)
            value = arguments.at(i + 1);
    return value;
}

} // namespace

// Settles the platform first, then the display name, then tries to connect; each failure fills
// m_missing and leaves m_connection null. Built without xcb, only a missing display name is
// reported.
DisplayProbe::DisplayProbe(const QStringList &arguments)
{
    QString platform = qtOption(arguments, QStringLiteral("platform"));
    // The command line wins over the environment. "xcb:x" is cut at the colon to "xcb" and goes on
    // to the display check, while "offscreen" returns with m_missing empty.
    if (platform.isEmpty())
        platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Qt's own choice without either is xcb on this system; a list ("wayland;xcb") is Qt's to try.
    if (!platform.isEmpty() && platform.section(QLatin1Char(':'), 0, 0) != QLatin1String("xcb"))
        return;
    QString display = qtOption(arguments, QStringLiteral("display"));
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    // WAYLAND_DISPLAY only picks the wording here; either way there is no X display to open.
    if (display.isEmpty()) {
        m_missing = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
            ? text::translateEarly("pausaro::desktop::DisplayProbe",
                                   QT_TRANSLATE_NOOP("pausaro::desktop::DisplayProbe",
                                                     "no display: neither DISPLAY nor WAYLAND_DISPLAY is set, so "
                                                     "there is no X server to show the windows on"))
            : text::translateEarly("pausaro::desktop::DisplayProbe",
                                   QT_TRANSLATE_NOOP("pausaro::desktop::DisplayProbe",
                                                     "no X display: DISPLAY is not set, so the Wayland desktop "
                                                     "runs no XWayland to show the windows on"));
        return;
    }
#ifdef PAUSARO_HAVE_XCB
    // xcb_connect returns a connection object even on failure, never null, so the error has to be
    // asked for and the failed object still released.
    xcb_connection_t *connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        m_missing = text::translateEarly("pausaro::desktop::DisplayProbe",
                                         QT_TRANSLATE_NOOP("pausaro::desktop::DisplayProbe",
                                                           "cannot open the X display \"%1\""))
                        .arg(display);
        return;
    }
    m_connection = connection;
#endif
}

DisplayProbe::~DisplayProbe()
{
#ifdef PAUSARO_HAVE_XCB
    // Null unless the constructor connected; a failed connection was already released there, so
    // nothing is disconnected twice.
    if (m_connection)
        xcb_disconnect(static_cast<xcb_connection_t *>(m_connection));
#endif
}

} // namespace pausaro::desktop
