// SPDX-License-Identifier: GPL-3.0-or-later
// The screen saver: the platform choice and the application object, then the composition root.

#include "psaroscr/app.h"
#include "psaroscr/core/commandline.h"

#include "platform/desktop/commandline.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/display.h"
#include "platform/store/names.h"
#include "platform/text/translation.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>
#include <optional>

int main(int argc, char *argv[])
{
    using namespace pausaro;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    {
        QTextStream out(stdout);
        // The usage text in the user's language: a translation needs an application object.
        std::optional<QCoreApplication> core;
        if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))) {
            core.emplace(argc, argv);
            text::installTranslations(*core);
        }
        if (const auto status = desktop::helpOrVersion(arguments, QStringLiteral("psaroscr"), saver::usageText(), out))
            return *status;
    }
    desktop::preferX11OnWayland();
    const desktop::DisplayProbe display(arguments);
    if (!display.missing().isEmpty()) {
        std::fprintf(stderr, "psaroscr: %s\n", qUtf8Printable(display.missing()));
        return desktop::ExitNoDisplay;
    }
    QApplication application(argc, argv);
    text::installTranslations(application);
    QCoreApplication::setOrganizationName(store::names::Organisation);
    QCoreApplication::setApplicationName(QStringLiteral("psaroscr"));
    // Docks and task managers tie the windows to the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pausaro.PsaroScr"));

    const saver::Command command = saver::decideCommandLine(application.arguments().mid(1),
                                                            qEnvironmentVariable("XSCREENSAVER_WINDOW"));
    app::SaverApp app;
    switch (app.start(command)) {
    case app::SaverApp::Running:
        return application.exec();
    case app::SaverApp::Refused:
        return 1;
    case app::SaverApp::Finished:
        break;
    }
    return 0;
}
