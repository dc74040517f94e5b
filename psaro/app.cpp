// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include "psaro/control/busservice.h"
#include "psaro/control/commands.h"
#include "psaro/core/breakcycle.h"
#include "psaro/core/reminder.h"
#include "psaro/exercises/exercisecountdown.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/log/frmlog.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/settings/frmsettings.h"
#include "psaro/tourwiring.h"

#include "platform/clock/clock.h"
#include "platform/desktop/away.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/notifications.h"
#include "platform/desktop/shutdownwatcher.h"
#include "platform/link/link.h"
#include "platform/link/names.h"
#include "platform/store/store.h"
#include "platform/widgets/foreground.h"
#include "platform/widgets/fullscreen.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/raise.h"

#include <QGuiApplication>
#include <QLabel>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>

namespace pausaro::app {

namespace names = link::names;

namespace {

// The desktop's view of the window in front and of its screen saver, asked when a break falls due.
class DesktopProbe : public core::ForegroundProbe
{
public:
    core::ForegroundInfo probe() const override
    {
        const widgets::ForegroundWindow fg = widgets::foregroundWindow();
        return core::ForegroundInfo{fg.known, fg.className, fg.title, widgets::screenSaverActive(),
                                    widgets::activeWindowFullScreen()};
    }
};

// The desktop's idle input, lock and sleep as the break cycle asks for them, once a minute.
class DesktopAwaySource : public core::AwaySource
{
public:
    explicit DesktopAwaySource(const Clock &clock)
        : m_desktop(clock)
    {
        m_desktop.setIdleThreshold(desktop::minuteTickMs());
    }
    std::optional<core::Absence> absence(const QDateTime &now) override
    {
        const auto absence = m_desktop.absence(now);
        if (!absence)
            return std::nullopt;
        return core::Absence{absence->since, absence->back};
    }

private:
    desktop::DesktopAway m_desktop;
};

// The main window as the settings dialog sees it.
class MainWindowHost : public settings::SettingsHost
{
public:
    MainWindowHost(mainwindow::frmPausaro &window, core::BreakCycle &cycle)
        : m_window(window)
        , m_cycle(cycle)
    {
    }
    void setDialog(settings::frmSettings *dialog) { m_dialog = dialog; }
    bool headingPaused() const override { return m_cycle.heading() == core::BreakCycle::Heading::Paused; }
    void setTimerHeading(const QString &text) override { m_cycle.showIntervalHeading(text); }
    void setIntervalCaption(const QString &text) override { m_window.lblSetTime->setText(text); }
    void showMain() override { m_window.show(); }
    void applyScreenColour() override
    {
        m_window.applyScreenColour();
        if (m_dialog)
            m_dialog->applyColour(m_window.reminder().state.CurrentColour);
    }
    void fullScreenHoldSwitchedOff() override { m_cycle.fullScreenEnded(); }

private:
    mainwindow::frmPausaro &m_window;
    core::BreakCycle &m_cycle;
    settings::frmSettings *m_dialog = nullptr;
};

} // namespace

// Members in the order they are built; the windows last, so they go first.
struct PsaroApp::Parts
{
    explicit Parts(const Seams &seams)
        : ownClock(seams.clock ? nullptr : std::make_unique<SystemClock>())
        , ownStore(seams.store ? nullptr : std::make_unique<store::QSettingsStore>())
        , ownMessages(seams.messages ? nullptr : std::make_unique<widgets::QtMessages>())
        , ownDialogMessages(seams.messages ? nullptr : std::make_unique<widgets::QtMessages>())
        , clock(seams.clock ? *seams.clock : *ownClock)
        , store(seams.store ? *seams.store : static_cast<store::SettingsStore &>(*ownStore))
        , messages(seams.messages ? *seams.messages : static_cast<desktop::Messages &>(*ownMessages))
        , dialogMessages(seams.messages ? *seams.messages : static_cast<desktop::Messages &>(*ownDialogMessages))
        , reminder(store, clock, seams.programDir.isEmpty() ? desktop::programDir() : seams.programDir)
        , cycle(reminder, &probe)
        , window(reminder, cycle, messages)
        , exerciseHost(reminder, cycle, window)
        , settingsHost(window, cycle)
        // The settings dialog is loaded hidden before the settings are read, and lives for the run. It
        // is a window of its own, not the main window's child: the window manager would otherwise hide
        // it with the main window whenever that goes to the tray.
        , settingsDialog(reminder, settingsHost, dialogMessages)
        , listen(seams.listen)
    {
        // Each window's boxes open above that window.
        if (ownMessages) {
            ownMessages->setParent(&window);
            ownDialogMessages->setParent(&settingsDialog);
        }
        settingsHost.setDialog(&settingsDialog);
    }

    std::unique_ptr<SystemClock> ownClock;
    std::unique_ptr<store::QSettingsStore> ownStore;
    // The message boxes of the main window and of the settings dialog.
    std::unique_ptr<widgets::QtMessages> ownMessages;
    std::unique_ptr<widgets::QtMessages> ownDialogMessages;
    const Clock &clock;
    store::SettingsStore &store;
    desktop::Messages &messages;
    desktop::Messages &dialogMessages;

    core::Reminder reminder;
    DesktopProbe probe;
    // Made only while time away counts as a break, so with the option off nothing of it runs.
    std::unique_ptr<DesktopAwaySource> away;
    core::BreakCycle cycle;

    mainwindow::frmPausaro window;
    exercises::BreakCycleHost exerciseHost;
    MainWindowHost settingsHost;
    settings::frmSettings settingsDialog;
    // Made at its first opening and kept, so a reminder that never shows it does not carry it.
    std::unique_ptr<exercises::frmStretchText> stretch;
    // The statistics window and its message boxes, made at its first opening.
    std::unique_ptr<widgets::QtMessages> ownLogMessages;
    std::unique_ptr<log::frmLog> statistics;

    std::unique_ptr<TourWiring> tour;
    // Made while a break waits for a full-screen window, so nothing of it runs otherwise.
    std::unique_ptr<widgets::FullScreenWatch> fullScreen;
    // Made at the first announcement.
    std::unique_ptr<desktop::Notifications> notifications;

    link::LinkServer server{names::ReminderService};
    // The commands on the session bus, registered with the link server.
    std::unique_ptr<control::BusService> bus;
    desktop::ShutdownWatcher watcher;
    bool listen;
};

PsaroApp::PsaroApp()
    : PsaroApp(Seams{})
{
}

PsaroApp::PsaroApp(const Seams &seams)
    : m(std::make_unique<Parts>(seams))
{
    wire();
}

PsaroApp::~PsaroApp() = default;

core::Reminder &PsaroApp::reminder()
{
    return m->reminder;
}
core::BreakCycle &PsaroApp::cycle()
{
    return m->cycle;
}
mainwindow::frmPausaro &PsaroApp::mainWindow()
{
    return m->window;
}
settings::frmSettings &PsaroApp::settingsDialog()
{
    return m->settingsDialog;
}
bool PsaroApp::countsAway() const
{
    return bool(m->away);
}
exercises::frmStretchText *PsaroApp::exerciseWindow()
{
    return m->stretch.get();
}
log::frmLog *PsaroApp::statisticsWindow()
{
    return m->statistics.get();
}
TourWiring &PsaroApp::tour()
{
    return *m->tour;
}

void PsaroApp::wire()
{
    mainwindow::frmPausaro &window = m->window;
    settings::frmSettings &dialog = m->settingsDialog;

    // "Form1" carries the screen saver's item Text1; "System" lets a second copy bring us forward.
    m->server.setTopicHandler(
        [](const QString &topic) { return topic == names::FormTopic || topic == names::SystemTopic; });
    m->server.setPokeHandler([&window](const QString &topic, const QString &item, const QString &text) {
        return topic == names::FormTopic && window.poke(item, text);
    });
    m->server.setConversationEndHandler([&window](const QString &topic, const QString &item, const QString &text) {
        if (topic == names::FormTopic)
            window.conversationEnded(item, text);
    });
    // "System" also takes the commands of the command line (psaro --status, --suspend ...).
    m->server.setExecuteHandler([this](const QString &topic, const QString &command) {
        if (topic != names::SystemTopic)
            return false;
        if (command == names::ActivateCommand) {
            m->window.comeForward();
            return true;
        }
        if (command == control::RestartTimerCommand)
            return m->cycle.restartTimer();
        std::optional<int> minutes;
        if (control::parseSuspendCommand(command, minutes))
            return control::suspend(m->cycle, m->reminder.settings, minutes) == control::SuspendResult::Suspended;
        return false;
    });
    m->server.setRequestHandler([this](const QString &topic, const QString &item) -> std::optional<QString> {
        if (topic != names::SystemTopic || item != control::StatusItem)
            return std::nullopt;
        return control::statusJson(control::report(m->cycle, m->reminder.settings));
    });

    connect(&m->watcher, &desktop::ShutdownWatcher::shutdownRequested, &window, &mainwindow::frmPausaro::endSession);
    // The desktop session is ending: stop without a question.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, &window,
                [&window](QSessionManager &) { window.endSession(); });

    // F1 of each window opens the reminder's help above that window; the exercise window asks for
    // its own help set itself.
    connect(&window, &mainwindow::frmPausaro::helpRequested, this,
            [this](const QString &topic) { showHelp(topic, &m->window); });
    connect(&dialog, &settings::frmSettings::helpRequested, this,
            [this](const QString &topic) { showHelp(topic, &m->settingsDialog); });

    connect(&window, &mainwindow::frmPausaro::exercisesRequested, this, &PsaroApp::openExercises);
    connect(&window, &mainwindow::frmPausaro::statisticsRequested, this, &PsaroApp::openStatistics);
    connect(&window, &mainwindow::frmPausaro::naturalBreaksToggled, this, &PsaroApp::setCountAway);
    connect(&window, &mainwindow::frmPausaro::settingsRequested, &dialog,
            [this] { m->settingsDialog.open(m->reminder.state.StayOnTop); });

    // The Quick Tour, the About box and "Auto Start".
    m->tour = std::make_unique<TourWiring>(
        m->reminder, m->cycle, m->dialogMessages,
        TourWiring::Windows{window, dialog, [this] { openExercises(QString(), m->reminder.state.StayOnTop); },
                            [this] { return m->stretch.get(); }, [this] { openStatistics(); },
                            [this] { return m->statistics.get(); },
                            [this](QWidget *over) { showHelp(QString(), over); }});
    connect(&window, &mainwindow::frmPausaro::quickTourRequested, m->tour.get(), &TourWiring::runQuickTour);
    connect(&window, &mainwindow::frmPausaro::aboutRequested, m->tour.get(), &TourWiring::openAbout);
    connect(&dialog, &settings::frmSettings::autoStartRequested, m->tour.get(), &TourWiring::runAutoStart);

    // "Hold breaks during full-screen programs": the window in front is watched while a break waits.
    m->cycle.onFullScreenHold = [this](bool held) {
        if (!held) {
            // Possibly told from the watch's own signal: it goes once that has returned.
            if (m->fullScreen)
                m->fullScreen.release()->deleteLater();
            return;
        }
        m->fullScreen = std::make_unique<widgets::FullScreenWatch>();
        // Queued: the watch tells from inside the handling of an X event.
        connect(
            m->fullScreen.get(), &widgets::FullScreenWatch::ended, this, [this] { m->cycle.fullScreenEnded(); },
            Qt::QueuedConnection);
    };
    m->cycle.onAnnounce = [this](core::BreakCycle::Announcement kind, int minutes) {
        if (!m->notifications)
            m->notifications = std::make_unique<desktop::Notifications>(QStringLiteral("Pausaro"),
                                                                        QStringLiteral("org.pausaro.Psaro"));
        m->notifications->notify(tr("Pausaro"), core::BreakCycle::announcementText(kind, minutes));
    };
}

void PsaroApp::setCountAway(bool on)
{
    if (on == bool(m->away))
        return;
    m->cycle.setAwaySource(nullptr);
    m->away = on ? std::make_unique<DesktopAwaySource>(m->clock) : nullptr;
    m->cycle.setAwaySource(m->away.get());
}

void PsaroApp::start()
{
    // An end-to-end test's shorter minute (only in a build with the test hooks).
    if (const int ms = desktop::minuteTickMs(); ms != 60000)
        if (auto *timer = m->window.findChild<QTimer *>(QStringLiteral("Timer1")))
            timer->setInterval(ms);
    m->window.load();
    setCountAway(m->reminder.settings.chkNaturalBreaks.checked);
    m->settingsDialog.refresh();
    if (m->listen) {
        m->server.listen();
        startBusService();
    }
}

void PsaroApp::startBusService()
{
    control::BusService::Hooks hooks;
    hooks.report = [this] { return control::report(m->cycle, m->reminder.settings); };
    hooks.restartTimer = [this] { return m->cycle.restartTimer(); };
    hooks.suspend = [this](std::optional<int> minutes) {
        return control::suspend(m->cycle, m->reminder.settings, minutes);
    };
    hooks.show = [this] { m->window.comeForward(); };
    m->bus = std::make_unique<control::BusService>(std::move(hooks));
    if (!m->bus->registerOnSessionBus()) {
        m->bus.reset();
        return;
    }
    m->cycle.onBreakChanged = [this](bool on, int minutes) { m->bus->breakChanged(on, minutes); };
}

void PsaroApp::openExercises(const QString &timeLabel, bool onTop)
{
    if (!m->stretch)
        m->stretch = std::make_unique<exercises::frmStretchText>(m->reminder, m->exerciseHost, &m->window);
    m->stretch->open(timeLabel, onTop);
}

void PsaroApp::openStatistics()
{
    if (!m->statistics) {
        // Its boxes open above it; tests answer every window's boxes through their one seam.
        if (m->ownMessages)
            m->ownLogMessages = std::make_unique<widgets::QtMessages>();
        desktop::Messages *messages = m->ownLogMessages ? m->ownLogMessages.get() : &m->messages;
        m->statistics = std::make_unique<log::frmLog>(m->reminder, *messages);
        if (m->ownLogMessages)
            m->ownLogMessages->setParent(m->statistics.get());
        connect(m->statistics.get(), &log::frmLog::helpRequested, this,
                [this](const QString &topic) { showHelp(topic, m->statistics.get()); });
    } else if (m->statistics->isVisible()) {
        // Open already: the same window to the front, as the user left it.
        widgets::raiseWindow(m->statistics.get(), nullptr, m->reminder.state.StayOnTop);
        return;
    }
    m->statistics->open(m->reminder.state.StayOnTop);
}

void PsaroApp::showHelp(const QString &topic, QWidget *over)
{
    widgets::HelpViewer::instance().showTopic(QStringLiteral(":/help/psaro"), topic, over);
}

} // namespace pausaro::app
