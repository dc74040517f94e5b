// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composition root of the break reminder: builds the platform objects, the logic and every
// window (those made at their first use too), and does all the wiring between them. A new window is
// a member here and a few connections in app.cpp.
//
//   app::PsaroApp app;      // after the single-instance check
//   app.start();            // settings, main window, link server
//   return qApp->exec();

#include <QObject>
#include <QString>

#include <memory>

namespace pausaro {
class Clock;
namespace core {
class BreakCycle;
class Reminder;
} // namespace core
namespace desktop {
class Messages;
}
namespace exercises {
class frmStretchText;
}
namespace log {
class frmLog;
}
namespace mainwindow {
class frmPausaro;
}
namespace settings {
class frmSettings;
}
namespace store {
class SettingsStore;
}
} // namespace pausaro

class QWidget;

namespace pausaro::app {

class TourWiring;

class PsaroApp : public QObject
{
    Q_OBJECT
public:
    // What tests may put in place of the real platform objects; anything left empty is the real one.
    struct Seams
    {
        desktop::Messages *messages = nullptr;
        store::SettingsStore *store = nullptr;
        const Clock *clock = nullptr;
        QString programDir; // "" for the folder of the executable
        bool listen = true; // the link server, which tests of the windows do without
    };

    PsaroApp();
    explicit PsaroApp(const Seams &seams);
    ~PsaroApp() override;

    // The start-up after the single-instance check: the main window loads the settings and shows
    // itself, the settings dialog shows them, and the link server starts.
    void start();

    core::Reminder &reminder();
    core::BreakCycle &cycle();
    mainwindow::frmPausaro &mainWindow();
    settings::frmSettings &settingsDialog();
    // Time away from the computer counts as a break while on (the "NaturalBreaks" option).
    void setCountAway(bool on);
    bool countsAway() const;

    // The exercise window, made at its first opening; null before.
    exercises::frmStretchText *exerciseWindow();
    // The statistics window, made at its first opening; null before.
    log::frmLog *statisticsWindow();
    // The Quick Tour, the About box and "Auto Start".
    TourWiring &tour();

private:
    struct Parts;
    void wire();
    // The commands on the session bus, when there is one.
    void startBusService();
    void openExercises(const QString &timeLabel, bool onTop);
    void openStatistics();
    void showHelp(const QString &topic, QWidget *over);

    std::unique_ptr<Parts> m;
};

} // namespace pausaro::app
