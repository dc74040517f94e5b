// SPDX-License-Identifier: GPL-3.0-or-later
// The training: the platform choice and the application object, then the composition root. In
// registration mode a training that is not due ends here without a window.

#include "ergovana/app.h"
#include "ergovana/training/report.h"

#include "platform/desktop/commandline.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/display.h"
#include "platform/store/names.h"
#include "platform/text/translation.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

int main(int argc, char *argv[])
{
    using namespace pausaro;

    QCoreApplication::setOrganizationName(store::names::Organisation);
    QCoreApplication::setApplicationName(QStringLiteral("ergovana"));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    {
        QTextStream out(stdout);
        // The usage text and the report in the user's language: a translation needs an application
        // object.
        std::optional<QCoreApplication> core;
        if (arguments.contains(QLatin1String("--help")) || arguments.contains(QLatin1String("-h"))
            || arguments.mid(1).contains(QLatin1String("--report"))) {
            core.emplace(argc, argv);
            text::installTranslations(*core);
        }
        if (const auto status = desktop::helpOrVersion(arguments, QStringLiteral("ergovana"), training::usageText(),
                                                       out))
            return *status;
        // The administrator's report reads the completion file and ends, with no display.
        QTextStream err(stderr);
        if (const auto status = training::report::run(arguments, desktop::programDir(), out, err))
            return *status;
        core.reset();
    }

    // A log-on start that is not due ends before any connection to the display is made.
    auto app = std::make_unique<app::ErgovanaApp>(arguments);
    if (!app->checkDue())
        return 0;

    desktop::preferX11OnWayland();
    const desktop::DisplayProbe display(arguments);
    if (!display.missing().isEmpty()) {
        std::fprintf(stderr, "ergovana: %s\n", qUtf8Printable(display.missing()));
        return desktop::ExitNoDisplay;
    }
    QApplication application(argc, argv);
    text::installTranslations(application);
    QApplication::setQuitOnLastWindowClosed(false);
    // Docks and task managers tie the windows to the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pausaro.Ergovana"));
    // The window goes before the application object it needs.
    const auto windowFirst = qScopeGuard([&app] { app.reset(); });
    QObject::connect(app.get(), &app::ErgovanaApp::finished, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!app->start())
        return 0;
    return application.exec();
}
