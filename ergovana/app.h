// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composition root of the training: the platform objects, the session and the window.
//
//   app::ErgovanaApp app(arguments);   // before the QApplication: the not-due path needs none
//   if (!app.checkDue()) return 0;     // registration mode, not due: nothing shown
//   QApplication application(argc, argv);
//   if (!app.start()) return 0;        // no training: its message was shown
//   return application.exec();

#include "ergovana/training/settings.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace pausaro {
class Clock;
namespace desktop {
class Messages;
}
namespace store {
class SettingsStore;
}
namespace training {
class TrainingSession;
}
namespace viewer {
class frmTraining;
}
} // namespace pausaro

namespace pausaro::app {

class ErgovanaApp : public QObject
{
    Q_OBJECT
public:
    // What tests may put in place of the real platform objects; anything left empty is the real one.
    struct Seams
    {
        desktop::Messages *messages = nullptr;
        store::SettingsStore *store = nullptr;
        const Clock *clock = nullptr;
        QString programDir;              // "" for the folder of the executable
        const QLocale *locale = nullptr; // null for the system locale
    };

    explicit ErgovanaApp(const QStringList &arguments);
    ErgovanaApp(const QStringList &arguments, const Seams &seams);
    ~ErgovanaApp() override;

    // The mode and settings are read on construction; this is the due check of registration mode
    // (always true in browse mode). Needs no application object.
    bool checkDue();
    // The rest of the start-up, with a QApplication: the pages and the window, shown top-most.
    // False when the program ends without a window. Runs checkDue() when it has not run.
    bool start();

    training::TrainingSession &session();
    // Null before start() made it.
    viewer::frmTraining *window();

signals:
    void finished();

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};

} // namespace pausaro::app
