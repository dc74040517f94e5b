// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Quick Tour without its windows: the pages and where each is shown, the tour window's page
// rules and arrow blink, and the sequence that shows the program's windows one section after the
// other. The sequence waits on the tour window of each section through TourHost, so tests drive it
// with a host that presses the buttons.
//
//   TourSequence tour(host);
//   tour.RunQuickTour(/*forced=*/true);

#include "platform/version/version.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace pausaro::tour {

// Where the tour window stands, relative to the window it explains.
enum class Placement {
    A, // main window: left + fmeMain left + 3500, top + fmeMain top - 100
    B, // settings dialog: left + 3300, top + 300
    C, // exercise screen: left + fmeSimple left + 4880, top + fmeSimple top + 980
    D, // statistics window: left + 3850, top + 1840
};

struct PageContent
{
    qint16 page = 0;
    QString title;
    QString words; // lines separated by CR LF
    Placement placement = Placement::A;
    int arrowPosition = 0; // 0 hidden, 1 to 4 the corners
    int arrowPicture = 0;
};

// Every page in order (10 to 18, 20 to 22, 30, 40, 50, 60, 70 to 73).
const std::vector<PageContent> &pages();
// The page of that number; null for a number that is no page.
const PageContent *pageContent(int page);

// The offset of a placement in twips from the explained window's top-left corner (for A and C
// the frame's own left and top are added to it).
QPoint placementOffset(Placement placement);
// The arrow's top-left corner in twips inside the tour window for positions 1 to 4.
std::optional<QPoint> arrowCorner(int position);

// Sections 1 to 7: their number of pages and their last page.
qint16 sectionPages(int section);
qint16 lastPageOf(int section);

// The About box's version line: "Version: " with major, minor and revision as plain numbers.
QString versionText(const version::Number &number);

// The members of the tour window and its buttons. Writes the shared TourSection as the buttons do.
class TourPages
{
public:
    explicit TourPages(qint16 &TourSection);

    // Load: coming back from the next section opens this one's last page, otherwise its first.
    void load();
    // True when the window is to be unloaded; otherwise the page changed and is to be shown.
    bool continuePressed();
    bool backPressed();
    // Always unloads.
    void cancelPressed();

    const PageContent *page() const { return pageContent(TourPage); }

    qint16 TourPage = 0;
    qint16 SectionPages = 0;

private:
    qint16 &m_section;
};

// tmrArrow's blink: the tag counts the steps as text.
class ArrowBlink
{
public:
    struct Step
    {
        bool visible = true;
        bool stopTimer = false;
    };
    // One tick of the 300 ms timer.
    Step tick();
    // The arrow was placed (or hidden): the count starts again.
    void reset() { tag.clear(); }

    QString tag;
};

// The windows the sequence shows, and the modal tour window.
class TourHost
{
public:
    virtual ~TourHost() = default;
    virtual void showMain() = 0;
    // Shown, left 500 twips, vertically centred on the screen.
    virtual void showMainPlaced() = 0;
    virtual void hideMain() = 0;
    // Shown and centred on the screen.
    virtual void centreMain() = 0;
    virtual void showSettingsPlaced() = 0;
    virtual void hideSettings() = 0;
    // The end: the settings dialog shown centred on the screen.
    virtual void showSettingsCentred() = 0;
    // "Breaks at regular intervals" selected, with the dialog's timing-mode rule.
    virtual void selectRegularIntervals() = 0;
    virtual void showExercises() = 0;
    virtual void unloadExercises() = 0;
    virtual void showStatisticsPlaced() = 0;
    virtual void unloadStatistics() = 0;
    virtual void letEventsRun() = 0;
    // The tour window for TourSection, modal: returns once it is unloaded, TourSection written.
    virtual void runTourWindow(qint16 &TourSection) = 0;
    // The tour begins and ends (the other windows are illustrations only in between).
    virtual void tourRunning(bool running) = 0;
};

class TourSequence
{
public:
    explicit TourSequence(TourHost &host);

    // The sequence, once the start condition holds; forced is false for the first-run tour, which
    // ends by selecting regular breaks.
    void RunQuickTour(bool forced);
    bool running() const { return m_running; }

    qint16 TourSection = 0;

private:
    void run(bool firstRun);
    void cancelled(int section);

    TourHost &m_host;
    bool m_running = false;
};

} // namespace pausaro::tour
