// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include "ergovana/training/schedule.h"
#include "ergovana/training/session.h"
#include "ergovana/viewer/frmtraining.h"

#include "platform/clock/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/shutdownwatcher.h"
#include "platform/store/store.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/messagebox.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace pausaro::app {

// Ties the training together in stages. Construction falls back to the real platform objects where
// a seam is empty and builds the schedule and session on them; checkDue() asks the session whether
// to go on; start() fills the pages, makes the window, wires its signals and the session-end
// notices, and loads it. The member order matters: the schedule and session are initialised from
// the owned objects declared above them, and destruction runs in reverse, window first.
struct ErgovanaApp::Parts
{
    // An owned object is made exactly when its seam is null, so each conditional dereferences the
    // pointer that is set: with seams.store given, ownStore stays null and is not touched.
    Parts(const QStringList &arguments, const Seams &seams)
        : ownClock(seams.clock ? nullptr : std::make_unique<SystemClock>())
        , ownStore(seams.store ? nullptr : std::make_unique<store::QSettingsStore>())
        , ownMessages(seams.messages ? nullptr : std::make_unique<widgets::QtMessages>())
        , locale(seams.locale ? *seams.locale : QLocale::system())
        , schedule(seams.store ? *seams.store : *ownStore, seams.clock ? *seams.clock : *ownClock, locale)
        , session(training::modeFromArguments(arguments),
                  training::readSettingsForDueCheck(seams.programDir.isEmpty() ? desktop::programDir()
                                                                               : seams.programDir),
                  schedule, seams.messages ? *seams.messages : static_cast<desktop::Messages &>(*ownMessages), locale)
    {
    }

    std::unique_ptr<SystemClock> ownClock;
    std::unique_ptr<store::QSettingsStore> ownStore;
    std::unique_ptr<widgets::QtMessages> ownMessages;
    QLocale locale;
    training::Schedule schedule;
    training::TrainingSession session;
    std::unique_ptr<desktop::ShutdownWatcher> watcher;
    // Set by checkDue() whatever the answer, so start() does not ask again.
    bool checked = false;
    // Made only when the training is shown, so the not-due path builds no widget.
    std::unique_ptr<viewer::frmTraining> window;
};

ErgovanaApp::ErgovanaApp(const QStringList &arguments)
    : ErgovanaApp(arguments, Seams{})
{
}

ErgovanaApp::ErgovanaApp(const QStringList &arguments, const Seams &seams)
    : m(std::make_unique<Parts>(arguments, seams))
{
}

// Defined here because unique_ptr needs the complete Parts to delete it.
ErgovanaApp::~ErgovanaApp() = default;

training::TrainingSession &ErgovanaApp::session()
{
    return m->session;
}

viewer::frmTraining *ErgovanaApp::window()
{
    return m->window.get();
}

bool ErgovanaApp::checkDue()
{
    m->checked = true;
    return m->session.checkDue();
}

bool ErgovanaApp::start()
{
    // The result of an earlier check is not looked at here, so a caller that got false from
    // checkDue() must stop by itself.
    if (!m->checked && !checkDue())
        return false;
    if (!m->session.fillPages())
        return false;
    m->window = std::make_unique<viewer::frmTraining>(m->session);
    viewer::frmTraining *window = m->window.get();
    if (m->ownMessages)
        m->ownMessages->setParent(window);
    // Connected before load(), so a signal sent while loading would already be passed on.
    connect(window, &viewer::frmTraining::programEnded, this, &ErgovanaApp::finished);
    connect(window, &viewer::frmTraining::helpRequested, this, [window] {
        widgets::HelpViewer::instance().showTopic(QStringLiteral(":/help/ergovana"), QStringLiteral("training"),
                                                  window);
    });
    // The session's end never waits for the training: even the fifth day lets a log-out through.
    m->watcher = std::make_unique<desktop::ShutdownWatcher>();
    connect(m->watcher.get(), &desktop::ShutdownWatcher::shutdownRequested, window, &viewer::frmTraining::endSession);
    // Null under a plain QCoreApplication, which has no such signal to connect.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(gui, &QGuiApplication::commitDataRequest, window,
                [window](QSessionManager &) { window->endSession(); });
    window->load();
    return true;
}

} // namespace pausaro::app
