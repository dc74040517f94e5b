// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composition root's part for the Quick Tour, the About box and "Auto Start": it shows the
// program's windows for the tour, makes them illustrations while it runs, holds breaks that fall
// due meanwhile, and opens the About box and the auto start dialogue.

#include "psaro/tour/tourlogic.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QWidget;

namespace pausaro {
namespace core {
class BreakCycle;
class Reminder;
} // namespace core
namespace desktop {
class Messages;
class StartupEntries;
} // namespace desktop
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
namespace tour {
class frmAbout;
class IllustrationGuard;
} // namespace tour
} // namespace pausaro

namespace pausaro::app {

class TourWiring : public QObject, public tour::TourHost
{
    Q_OBJECT
public:
    struct Windows
    {
        mainwindow::frmPausaro &main;
        settings::frmSettings &settings;
        // Open (made at the first use) and the window, or null while it was never made.
        std::function<void()> openExercises;
        std::function<exercises::frmStretchText *()> exercises;
        std::function<void()> openStatistics;
        std::function<log::frmLog *()> statistics;
        // F1 of a window: the help contents above it.
        std::function<void(QWidget *)> helpContents;
    };

    TourWiring(core::Reminder &reminder, core::BreakCycle &cycle, desktop::Messages &dialogMessages, Windows windows);
    ~TourWiring() override;

    tour::TourSequence &sequence() { return m_sequence; }
    // The start-up entries "Auto Start" makes; tests put a folder of their own in place.
    void setStartupEntries(desktop::StartupEntries *entries) { m_entries = entries; }

    void runQuickTour(bool forced);
    void openAbout();
    void runAutoStart();
    tour::frmAbout *aboutBox() const;

    // TourHost.
    void showMain() override;
    void showMainPlaced() override;
    void hideMain() override;
    void centreMain() override;
    void showSettingsPlaced() override;
    void hideSettings() override;
    void showSettingsCentred() override;
    void selectRegularIntervals() override;
    void showExercises() override;
    void unloadExercises() override;
    void showStatisticsPlaced() override;
    void unloadStatistics() override;
    void letEventsRun() override;
    void runTourWindow(qint16 &TourSection) override;
    void tourRunning(bool running) override;

private:
    QPoint placeFor(tour::Placement placement) const;
    bool isIllustration(QWidget *window) const;

    core::Reminder &m_reminder;
    core::BreakCycle &m_cycle;
    desktop::Messages &m_dialogMessages;
    Windows m_windows;
    tour::TourSequence m_sequence{*this};
    std::unique_ptr<tour::IllustrationGuard> m_guard;
    std::unique_ptr<desktop::StartupEntries> m_ownEntries;
    desktop::StartupEntries *m_entries = nullptr;
    QPointer<tour::frmAbout> m_about;
};

} // namespace pausaro::app
