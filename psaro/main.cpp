// SPDX-License-Identifier: GPL-3.0-or-later
// The break reminder: what must come before the composition root (the platform choice, the
// application object, the single-instance check), then the root itself.

#include "psaro/app.h"
#include "psaro/control/cli.h"

#include "platform/desktop/desktop.h"
#include "platform/desktop/display.h"
#include "platform/desktop/singleinstance.h"
#include "platform/link/link.h"
#include "platform/link/names.h"
#include "platform/store/names.h"
#include "platform/text/translation.h"
#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace pausaro;
    namespace names = link::names;

    // --help, --version and the commands for a running copy need no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (control::wantsCommandLine(arguments)) {
        QCoreApplication core(argc, argv);
        text::installTranslations(core);
        QTextStream out(stdout);
        QTextStream err(stderr);
        return control::runCommandLine(arguments, out, err).value_or(0);
    }

    desktop::preferX11OnWayland();
    const desktop::DisplayProbe display(arguments);
    if (!display.missing().isEmpty()) {
        std::fprintf(stderr, "psaro: %s\n", qUtf8Printable(display.missing()));
        return desktop::ExitNoDisplay;
    }
    QApplication application(argc, argv);
    text::installTranslations(application);
    QCoreApplication::setOrganizationName(store::names::Organisation);
    QCoreApplication::setApplicationName(QStringLiteral("psaro"));
    // Docks and task managers tie the windows to the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pausaro.Psaro"));
    QApplication::setQuitOnLastWindowClosed(false);

    desktop::SingleInstance instance(QStringLiteral("psaro"));
    if (!instance.tryAcquire()) {
        widgets::QtMessages messages;
        messages.show(QCoreApplication::translate("pausaro", "Pausaro is already running"),
                      QCoreApplication::translate("pausaro", "Pausaro"), desktop::MessageIcon::Information);
        link::LinkClient client;
        if (client.initiate(names::ReminderService, names::SystemTopic))
            client.execute(names::ActivateCommand);
        return 0;
    }

    app::PsaroApp app;
    app.start();
    return application.exec();
}
