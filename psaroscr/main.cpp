// SPDX-License-Identifier: GPL-3.0-or-later
// The screen saver: the platform choice and the application object, then the composition root.

#include "psaroscr/app.h"
#include "psaroscr/core/commandline.h"

#include "platform/store/names.h"

#include <QApplication>

namespace {

// Wayland lets no program put itself in front of everything, nor hide the pointer over other
// windows: run through XWayland unless the user chose a platform.
void preferX11OnWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace pausaro;
    preferX11OnWayland();
    QApplication application(argc, argv);
    QCoreApplication::setOrganizationName(store::names::Organisation);
    QCoreApplication::setApplicationName(QStringLiteral("psaroscr"));

    const saver::Command command = saver::decideCommandLine(application.arguments().mid(1),
                                                            qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    app::SaverApp app;
    if (app.start(command) != app::SaverApp::Running)
        return 0;
    return application.exec();
}
