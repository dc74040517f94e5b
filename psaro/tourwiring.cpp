// SPDX-License-Identifier: GPL-3.0-or-later
#include "tourwiring.h"

#include "psaro/core/breakcycle.h"
#include "psaro/core/reminder.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/log/frmlog.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/settings/autostartsetup.h"
#include "psaro/settings/frmsettings.h"
#include "psaro/tour/frmabout.h"
#include "psaro/tour/frmtour.h"
#include "psaro/tour/illustrations.h"

#include "platform/desktop/autostart.h"
#include "platform/widgets/screens.h"
#include "platform/widgets/twips.h"

#include <QApplication>
#include <QGuiApplication>

namespace pausaro::app {

using widgets::twips;

namespace {

// The tour shows its windows on the monitor the user works on.
void centre(QWidget *w)
{
    widgets::centreOn(w, widgets::workScreen());
}

// Left 500 twips, vertically centred.
void placeLeft(QWidget *w)
{
    const QRect s = widgets::screenArea(widgets::workScreen());
    // The height includes the window frame, so the whole window is centred: a 600 pixel frame in
    // an area 1000 pixels high starts 200 pixels below the area's top.
    widgets::placeAt(w, QPoint(s.left() + twips(500), s.top() + (s.height() - w->frameGeometry().height()) / 2));
}

class CursorHost : public settings::SetupHost
{
public:
    void setBusyCursor(bool busy) override
    {
        // Qt stacks override cursors, so every call with true needs its own call with false; after
        // two with true, a single false still leaves the wait cursor.
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    }
    void letEventsRun() override { QCoreApplication::processEvents(); }
};

} // namespace

// The entries pointer starts at the object's own XdgAutostart. The class declares m_ownEntries
// before m_entries, so it already exists when get() is read here. The reminder, cycle and messages
// are held by reference and must outlive this object.
TourWiring::TourWiring(core::Reminder &reminder, core::BreakCycle &cycle, desktop::Messages &dialogMessages,
                       Windows windows)
    : m_reminder(reminder)
    , m_cycle(cycle)
    , m_dialogMessages(dialogMessages)
    , m_windows(std::move(windows))
    , m_ownEntries(std::make_unique<desktop::XdgAutostart>())
    , m_entries(m_ownEntries.get())
{
}

TourWiring::~TourWiring()
{
    // If the box was destroyed earlier, the QPointer is null and the delete does nothing.
    delete m_about;
}

void TourWiring::runQuickTour(bool forced)
{
    // The sequence was built with this object as its TourHost, so its steps come back through the
    // overrides below.
    m_sequence.RunQuickTour(forced);
}

tour::frmAbout *TourWiring::aboutBox() const
{
    return m_about;
}

void TourWiring::openAbout()
{
    // The box is kept between calls, and the help handler is connected only when it is made, so
    // reopening doesn't add a second handler.
    if (!m_about) {
        m_about = new tour::frmAbout(m_reminder.state, &m_windows.main);
        connect(m_about, &tour::frmAbout::helpRequested, this, [this] { m_windows.helpContents(m_about); });
    }
    const QPoint corner = m_windows.main.frameGeometry().topLeft();
    widgets::placeAt(m_about, corner + QPoint(twips(500), twips(500)));
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void TourWiring::runAutoStart()
{
    CursorHost host;
    // m_entries is read at each run, so a call to setStartupEntries counts from the next run on.
    settings::AutoStartSetup setup(m_dialogMessages, *m_entries, host, desktop::programFile());
    setup.run();
}

void TourWiring::showMain()
{
    mainwindow::frmPausaro &w = m_windows.main;
    // A visible maximized window skips showNormal, which would take it out of that state.
    if (w.isMinimized() || !w.isVisible())
        w.showNormal();
    w.show();
}

void TourWiring::showMainPlaced()
{
    showMain();
    placeLeft(&m_windows.main);
    m_windows.main.keepPlace();
}

void TourWiring::hideMain()
{
    m_windows.main.hide();
}

void TourWiring::centreMain()
{
    showMain();
    centre(&m_windows.main);
}

void TourWiring::showSettingsPlaced()
{
    settings::frmSettings &d = m_windows.settings;
    d.refresh();
    d.show();
    placeLeft(&d);
}

void TourWiring::hideSettings()
{
    m_windows.settings.hide();
}

void TourWiring::showSettingsCentred()
{
    m_windows.settings.open(m_reminder.state.StayOnTop);
}

void TourWiring::selectRegularIntervals()
{
    m_windows.settings.logic().timingModeSelected(0);
    m_windows.settings.refresh();
}

void TourWiring::showExercises()
{
    m_windows.openExercises();
    // An illustration: its countdown would end the exercise time and close the window meanwhile.
    if (exercises::frmStretchText *w = m_windows.exercises())
        w->stopTimer();
}

void TourWiring::unloadExercises()
{
    // Closed as the program closes it, not as "Exit" does: the tour restarts no countdown.
    if (exercises::frmStretchText *w = m_windows.exercises())
        w->closeWindow();
}

void TourWiring::showStatisticsPlaced()
{
    m_windows.openStatistics();
    // Null while the window was never made; there is then nothing to place.
    if (log::frmLog *w = m_windows.statistics())
        placeLeft(w);
}

void TourWiring::unloadStatistics()
{
    if (log::frmLog *w = m_windows.statistics())
        w->close();
}

void TourWiring::letEventsRun()
{
    QCoreApplication::processEvents();
}

// Null for C or D while that window was never made, so callers must test the result; A and B
// always give a window.
static QWidget *explainedWindow(tour::Placement placement, const TourWiring::Windows &w)
{
    switch (placement) {
    case tour::Placement::A:
        return &w.main;
    case tour::Placement::B:
        return &w.settings;
    case tour::Placement::C:
        return w.exercises();
    case tour::Placement::D:
        return w.statistics();
    }
    return nullptr;
}

QPoint TourWiring::placeFor(tour::Placement placement) const
{
    QWidget *window = explainedWindow(placement, m_windows);
    if (!window)
        return QPoint();
    // Pixel positions are turned into twips so that one conversion at the end covers the sum. With
    // 15 twips to a pixel, an offset of 600 and a frame at x = 20 give 600 + 300 = 900 twips, or
    // 60 pixels.
    QPoint offset = tour::placementOffset(placement);
    if (placement == tour::Placement::A)
        offset += QPoint(widgets::toTwips(m_windows.main.fmeMain->x()), widgets::toTwips(m_windows.main.fmeMain->y()));
    else if (placement == tour::Placement::C) {
        // No null test is needed again: for C, the check above was on this same window.
        const QWidget *frame = m_windows.exercises()->fmeSimple;
        offset += QPoint(widgets::toTwips(frame->x()), widgets::toTwips(frame->y()));
    }
    return window->frameGeometry().topLeft() + QPoint(twips(offset.x()), twips(offset.y()));
}

// A negative section is entered at its last page: -3 stands for section 2, while 2 itself starts
// at page 20.
void TourWiring::runTourWindow(qint16 &TourSection)
{
    // The window explained by the section's first page owns the tour window.
    const int firstPage = TourSection < 0 ? tour::lastPageOf(-TourSection - 1) : TourSection * 10;
    const tour::PageContent *page = tour::pageContent(firstPage);
    QWidget *owner = page ? explainedWindow(page->placement, m_windows) : nullptr;
    tour::frmTour window(
        TourSection, m_reminder.state.StayOnTop, [this](tour::Placement p) { return placeFor(p); }, owner);
    // The connection ends when the window, its sender, is destroyed on return, so the captured
    // reference can't outlive it.
    connect(&window, &tour::frmTour::helpRequested, this, [this, &window] { m_windows.helpContents(&window); });
    window.run();
}

bool TourWiring::isIllustration(QWidget *window) const
{
    if (window == &m_windows.main || window == &m_windows.settings)
        return true;
    // The window is asked for on each call, as it may be made during the tour. Without the null
    // test, a null argument would match a window never made.
    if (exercises::frmStretchText *w = m_windows.exercises(); w && window == w)
        return true;
    if (log::frmLog *w = m_windows.statistics(); w && window == w)
        return true;
    return false;
}

void TourWiring::tourRunning(bool running)
{
    // The guard exists only while the tour runs; a repeated true replaces it, and false removes it
    // and lets breaks go again.
    if (running)
        m_guard = std::make_unique<tour::IllustrationGuard>([this](QWidget *w) { return isIllustration(w); });
    else
        m_guard.reset();
    m_cycle.holdBreaks(running);
}

} // namespace pausaro::app
