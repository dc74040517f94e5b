// SPDX-License-Identifier: GPL-3.0-or-later
#include "tourlogic.h"

#include "platform/text/text.h"

#include <QCoreApplication>

namespace pausaro::tour {

namespace {
// Decides which page the tour window shows and which program windows appear around it. TourPages
// moves within one section, while TourSequence shows a section's windows, waits for the tour
// window and then picks the next section. They talk through the shared TourSection: left positive
// it means go on, -10 means cancelled, and another negative value means back. Both tables are
// indexed by section minus one.
constexpr qint16 SectionPageCounts[] = {9, 3, 1, 1, 1, 1, 4};
// Each entry is section * 10 + page count - 1, such as 70 + 4 - 1 = 73 for section 7, so both
// tables must change together.
constexpr qint16 LastPages[] = {18, 22, 30, 40, 50, 60, 73};
} // namespace

const PageContent *pageContent(int page)
{
    for (const PageContent &p : pages())
        if (p.page == page)
            return &p;
    return nullptr;
}

QPoint placementOffset(Placement placement)
{
    switch (placement) {
    case Placement::A:
        return QPoint(3500, -100);
    case Placement::B:
        return QPoint(3300, 300);
    case Placement::C:
        return QPoint(4880, 980);
    case Placement::D:
        return QPoint(3850, 1840);
    }
    return QPoint();
}

std::optional<QPoint> arrowCorner(int position)
{
    switch (position) {
    case 1:
        return QPoint(30, 30);
    case 2:
        return QPoint(30, 3675);
    case 3:
        return QPoint(3060, 3675);
    case 4:
        return QPoint(3060, 30);
    default:
        return std::nullopt;
    }
}

qint16 sectionPages(int section)
{
    return section >= 1 && section <= 7 ? SectionPageCounts[section - 1] : qint16(0);
}

qint16 lastPageOf(int section)
{
    return section >= 1 && section <= 7 ? LastPages[section - 1] : qint16(0);
}

QString versionText(const version::Number &number)
{
    return QCoreApplication::translate("pausaro::tour", "Version: %1").arg(version::text(number));
}

TourPages::TourPages(qint16 &TourSection)
    : m_section(TourSection)
{
}

void TourPages::load()
{
    // "Back" on page 20 leaves -2 here: -(-2) - 1 gives section 1, opened at page 18. Storing the
    // positive number also clears the mark, so a later "Continue" is not taken for "Back".
    if (m_section < 0) {
        m_section = qint16(-m_section - 1);
        TourPage = lastPageOf(m_section);
    } else {
        TourPage = qint16(m_section * 10);
    }
    SectionPages = sectionPages(m_section);
}

bool TourPages::continuePressed()
{
    // On page 18 of section 1, 18 - 10 + 1 = 9 equals the page count, so the section is done.
    // TourSection stays positive, which the sequence reads as "Continue".
    if (TourPage - m_section * 10 + 1 == SectionPages)
        return true;
    TourPage = qint16(TourPage + 1);
    return false;
}

bool TourPages::backPressed()
{
    // A section's first page is a multiple of ten: page 20 stores -2, page 21 just steps down to
    // 20.
    if (TourPage % 10 == 0) {
        m_section = qint16(-(TourPage / 10));
        return true;
    }
    TourPage = qint16(TourPage - 1);
    return false;
}

void TourPages::cancelPressed()
{
    m_section = -10;
}

ArrowBlink::Step ArrowBlink::tick()
{
    const int n = int(text::val(tag)) + 1;
    Step step;
    // Ticks 1 and 3 show the arrow and 2 and 4 hide it; the fifth shows it and stops the timer, so
    // the blinking ends with a visible arrow.
    step.visible = n == 1 || n == 3 || n >= 5;
    if (n >= 5) {
        step.stopTimer = true;
        tag.clear();
    } else {
        tag = QString::number(n);
    }
    return step;
}

TourSequence::TourSequence(TourHost &host)
    : m_host(host)
{
}

void TourSequence::RunQuickTour(bool forced)
{
    // One tour at a time: the menu item of a window shown by the tour does not start a second one.
    if (m_running)
        return;
    m_running = true;
    m_host.tourRunning(true);
    run(!forced);
    m_running = false;
    m_host.tourRunning(false);
}

void TourSequence::cancelled(int section)
{
    // The main window comes back first, since section 4 hides it; then the window opened by the
    // cancelled section goes.
    m_host.centreMain();
    if (section == 2)
        m_host.hideSettings();
    else if (section == 4)
        m_host.unloadExercises();
    else if (section == 6)
        m_host.unloadStatistics();
    TourSection = 0;
}

void TourSequence::run(bool firstRun)
{
    // Going back repeats a section from its showing and leaves TourSection negative, so that the
    // tour window opens that section at its last page.
    int section = 1;
    bool setSection = true;
    for (;;) {
        if (setSection)
            TourSection = qint16(section);
        setSection = true;
        switch (section) {
        case 1:
            m_host.showMainPlaced();
            break;
        case 2:
            m_host.showSettingsPlaced();
            break;
        case 3:
            m_host.showMain();
            m_host.hideSettings();
            break;
        case 4:
            m_host.showExercises();
            m_host.hideMain();
            break;
        case 5:
            m_host.showMain();
            m_host.unloadExercises();
            break;
        case 6:
            m_host.showStatisticsPlaced();
            break;
        case 7:
            m_host.showMain();
            m_host.unloadStatistics();
            m_host.letEventsRun();
            break;
        default:
            return;
        }

        m_host.runTourWindow(TourSection);

        // Tested before the check for "Back", because -10 is negative too and would otherwise move
        // the tour back a section.
        if (TourSection == -10) {
            if (section == 7)
                m_host.centreMain();
            else
                cancelled(section);
            return;
        }
        // Undoes what this section showed; the previous section's showing does the rest. Section 5
        // needs nothing here, as section 4 hides the main window again itself.
        if (TourSection < 0) {
            switch (section) {
            case 1:
                return; // "Back" on the first page: the windows stay as they are
            case 2:
                m_host.hideSettings();
                break;
            case 3:
                m_host.hideMain();
                break;
            case 4:
                m_host.unloadExercises();
                break;
            case 6:
                m_host.unloadStatistics();
                break;
            case 7:
                m_host.centreMain();
                break;
            default:
                break;
            }
            --section;
            setSection = false;
            continue;
        }
        if (section == 7)
            break;
        ++section;
    }

    // Reached only by "Continue" on the last page of section 7; cancelling, or going back from
    // section 1, returns earlier.
    m_host.centreMain();
    if (firstRun)
        m_host.selectRegularIntervals();
    m_host.showSettingsCentred();
}

} // namespace pausaro::tour
