// SPDX-License-Identifier: GPL-3.0-or-later
#include "app.h"

#include "psaroscr/core/password.h"
#include "psaroscr/core/random.h"
#include "psaroscr/core/saverfiles.h"
#include "psaroscr/core/saverinput.h"
#include "psaroscr/core/saverlink.h"
#include "psaroscr/windows/blankscreen.h"
#include "psaroscr/windows/mosaiko.h"
#include "psaroscr/windows/setupform.h"

#include "platform/clock/clock.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/inhibit.h"
#include "platform/desktop/keyboardlayout.h"
#include "platform/desktop/shutdownwatcher.h"
#include "platform/desktop/singleinstance.h"
#include "platform/link/names.h"
#include "platform/widgets/beep.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/pictures.h"
#include "platform/widgets/x11.h"
#include "platform/widgets/x11blanking.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace pausaro::app {

namespace names = link::names;

struct SaverApp::Parts
{
    explicit Parts(const Seams &s)
        : seams(s)
        , ownClock(s.clock ? nullptr : std::make_unique<SystemClock>())
        , ownLink(s.link ? nullptr : std::make_unique<saver::ReminderLink>())
        , ownMessages(s.messages ? nullptr : std::make_unique<widgets::QtMessages>())
        , clock(s.clock ? *s.clock : *ownClock)
        , link(s.link ? *s.link : static_cast<saver::LinkSender &>(*ownLink))
        , messages(s.messages ? *s.messages : static_cast<desktop::Messages &>(*ownMessages))
        , programDir(s.programDir.isEmpty() ? desktop::programDir() : s.programDir)
        , controlIni(s.controlIni.isEmpty() ? saver::controlIniPath() : s.controlIni)
        , instance(QStringLiteral("psaroscr"))
    {
        if (!s.layout) {
            const std::optional<desktop::KeymapNames> names = widgets::x11KeymapNames();
            ownLayout = names ? std::make_unique<desktop::KeyboardLayout>(*names)
                              : std::make_unique<desktop::KeyboardLayout>();
        }
    }
    const desktop::KeyboardLayout &layout() const { return seams.layout ? *seams.layout : *ownLayout; }

    Seams seams;
    std::unique_ptr<SystemClock> ownClock;
    std::unique_ptr<saver::ReminderLink> ownLink;
    std::unique_ptr<widgets::QtMessages> ownMessages;
    std::unique_ptr<desktop::KeyboardLayout> ownLayout;
    const Clock &clock;
    saver::LinkSender &link;
    desktop::Messages &messages;
    QString programDir;
    QString controlIni;

    desktop::SingleInstance instance;
    desktop::ScreenSaverInhibitor inhibitor;
    widgets::X11BlankingHold blanking;
    std::unique_ptr<desktop::ShutdownWatcher> watcher;
    saver::SaverFiles files;
    saver::StoredPassword password; // SaverPassword
    std::unique_ptr<saver::ClockSeededRandom> random;
    std::unique_ptr<saver::MessageSource> messageSource;
    std::unique_ptr<saver::SaverInput> input;
    std::unique_ptr<saver::Mosaiko> window;
    // The monitors other than the saver window's, each under a black window.
    std::vector<std::pair<QScreen *, std::unique_ptr<saver::BlankScreen>>> covers;
    QRect area; // the monitor of the saver window
    bool ended = false;
};

SaverApp::SaverApp()
    : SaverApp(Seams{})
{
}

SaverApp::SaverApp(const Seams &seams)
    : m(std::make_unique<Parts>(seams))
{
}

SaverApp::~SaverApp() = default;

saver::Mosaiko *SaverApp::saverWindow()
{
    return m->window.get();
}

saver::SaverInput *SaverApp::input()
{
    return m->input.get();
}

bool SaverApp::inhibiting() const
{
    return m->inhibitor.isHeld();
}

SaverApp::Outcome SaverApp::start(const saver::Command &command)
{
    // Inside XScreenSaver one copy runs per screen, so the one-copy rule is only for the saver's
    // own modes.
    if (m->seams.desktopServices && command.mode != saver::Mode::Embedded && !m->instance.tryAcquire()) {
        // Another copy shows the saver: the end procedure's pointer, link and activation steps. This
        // copy never hid the pointer nor held anything off, so only "Off" is left to do.
        m->link.SendLinkMessage(names::SaverOff);
        return Finished;
    }
    m->files = saver::readSaverFiles(m->programDir);
    m->password = saver::readStoredPassword(m->controlIni);
    switch (command.mode) {
    case saver::Mode::Configure:
        return configure();
    case saver::Mode::Saver:
    case saver::Mode::Embedded:
        return runSaver(command);
    case saver::Mode::End:
        break;
    }
    return Finished;
}

SaverApp::Outcome SaverApp::configure()
{
    saver::SetupForm form(m->password, m->layout(), m->messages);
    widgets::QtMessages *own = m->ownMessages.get();
    if (own)
        own->setParent(&form);
    // OK saves; the close box ends without writing, and a changed password is lost.
    if (form.exec() == QDialog::Accepted)
        saver::writeStoredPassword(form.password(), m->controlIni);
    if (own)
        own->setParent(nullptr);
    return Finished;
}

SaverApp::Outcome SaverApp::runSaver(const saver::Command &command)
{
    const bool embedded = command.mode == saver::Mode::Embedded;
    if (embedded && !command.windowId) {
        // Started by hand: XScreenSaver would have named its window. A window of our own on the
        // root would be one that nothing ends.
        const QString refusal = QCoreApplication::translate(
            "Saver",
            "-root draws only into the window XScreenSaver names in $XSCREENSAVER_WINDOW, and none is "
            "named; use /s to run the saver");
        std::fprintf(stderr, "psaroscr: %s\n", qUtf8Printable(refusal));
        return Refused;
    }
    m->random = std::make_unique<saver::ClockSeededRandom>(m->clock.now());
    m->messageSource = std::make_unique<saver::MessageSource>(m->files.messageFile, m->files.messageCount, *m->random);
    // Inside XScreenSaver it owns input, ending and locking: no password of ours.
    const std::function<void()> beep = m->seams.beep ? m->seams.beep : std::function<void()>(&widgets::beep);
    m->input = std::make_unique<saver::SaverInput>(embedded ? saver::StoredPassword() : m->password, beep,
                                                   &saver::checkOffThread);
    const QImage replacement = m->files.replacementPicture.isEmpty()
        ? QImage()
        : widgets::readBoundedPicture(m->files.replacementPicture);
    m->window = std::make_unique<saver::Mosaiko>(
        saver::Mosaiko::Parts{*m->messageSource, *m->random, *m->input, m->layout(), replacement, !embedded});
    connect(m->window.get(), &saver::Mosaiko::ended, this, &SaverApp::endSaver);

    if (m->seams.desktopServices) {
        // XScreenSaver ends its display modes with SIGTERM; so may the session.
        m->watcher = std::make_unique<desktop::ShutdownWatcher>();
        connect(m->watcher.get(), &desktop::ShutdownWatcher::shutdownRequested, this, &SaverApp::endSaver);
    }

    if (embedded) {
        m->window->embedInto(*command.windowId);
    } else {
        // The pictures on the monitor under the pointer, every other monitor black.
        QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        m->area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
        const auto cover = [this](QScreen *other) {
            // A monitor that shows a part of the saver window's (a mirror) needs no cover.
            if (!other->geometry().intersects(m->area))
                m->covers.emplace_back(other, std::make_unique<saver::BlankScreen>(m->window.get(), other->geometry()));
        };
        for (QScreen *other : QGuiApplication::screens())
            cover(other);
        connect(qGuiApp, &QGuiApplication::screenAdded, this, cover);
        connect(qGuiApp, &QGuiApplication::screenRemoved, this,
                [this](QScreen *gone) { std::erase_if(m->covers, [gone](const auto &c) { return c.first == gone; }); });
        // Shown last, so it is in front and has the keyboard.
        m->window->start(m->area);
        // With a password the prompt goes where the pointer goes.
        if (m->input->hasPassword())
            m->window->installEventFilter(this);
        if (m->seams.desktopServices) {
            m->inhibitor.hold(QStringLiteral("psaroscr"),
                              QCoreApplication::translate("Saver", "The Pausaro screen saver is showing"));
            // The X server's own screen saver and DPMS would blank the screen over the pictures.
            m->blanking.hold();
        }
    }
    m->link.SendLinkMessage(names::SaverOn);
    m->window->centrePanel();
    return Running;
}

bool SaverApp::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && watched == m->window.get() && !m->ended)
        followPointer(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return QObject::eventFilter(watched, event);
}

// The pointer went to a monitor under a cover: the saver window, and with it the prompt, moves
// there and the cover takes the monitor it left.
void SaverApp::followPointer(const QPoint &global)
{
    QScreen *target = QGuiApplication::screenAt(global);
    const auto cover = std::find_if(m->covers.begin(), m->covers.end(),
                                    [target](const auto &c) { return c.first == target; });
    if (!target || cover == m->covers.end())
        return;
    cover->first = QGuiApplication::screenAt(m->area.center());
    cover->second->setGeometry(m->area);
    m->area = target->geometry();
    m->window->move(m->area.topLeft());
    m->window->setArea(m->area.size());
}

void SaverApp::endSaver()
{
    if (m->ended)
        return;
    m->ended = true;
    // The palette step has no counterpart; the pictures go, then the pointer comes back.
    if (m->window)
        m->window->releaseForEnd();
    m->link.SendLinkMessage(names::SaverOff);
    m->inhibitor.release();
    m->blanking.release();
    if (m->window)
        m->window->hide();
    for (auto &c : m->covers)
        c.second->hide();
    QCoreApplication::exit(0);
}

} // namespace pausaro::app
