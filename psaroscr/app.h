// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The composition root of the screen saver: the single-instance rule, the files beside the program,
// the stored password, then the configuration dialog or the saver window with its link to the
// reminder, the desktop's screen saver held off, and the end procedure.
//
//   app::SaverApp app;
//   if (app.start(saver::decideCommandLine(args, env)) == app::SaverApp::Running)
//       return qApp->exec();

#include "psaroscr/core/commandline.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>

namespace pausaro {
class Clock;
namespace desktop {
class KeyboardLayout;
class Messages;
} // namespace desktop
namespace saver {
class LinkSender;
class Mosaiko;
class SaverInput;
} // namespace saver
} // namespace pausaro

namespace pausaro::app {

class SaverApp : public QObject
{
    Q_OBJECT
public:
    // What tests may put in place of the real platform objects; anything left empty is the real one.
    struct Seams
    {
        desktop::Messages *messages = nullptr;
        saver::LinkSender *link = nullptr;
        const Clock *clock = nullptr;
        const desktop::KeyboardLayout *layout = nullptr;
        std::function<void()> beep;  // the warning sound
        QString programDir;          // "" for the folder of the executable
        QString controlIni;          // "" for CONTROL.INI in Pausaro's config folder
        bool desktopServices = true; // the single-instance lock, D-Bus inhibit and signal watch
    };

    // Refused: nothing shown, a one-line reason on standard error.
    enum Outcome { Finished, Running, Refused };

    SaverApp();
    explicit SaverApp(const Seams &seams);
    ~SaverApp() override;

    // Program start; Running while the saver window is up (the event loop then runs until the end
    // procedure quits it), Finished when there is nothing more to do, Refused for -root without
    // XScreenSaver's window.
    Outcome start(const saver::Command &command);
    // The end procedure; the event loop ends with it.
    void endSaver();

    bool eventFilter(QObject *watched, QEvent *event) override;

    saver::Mosaiko *saverWindow();
    saver::SaverInput *input();
    bool inhibiting() const;

private:
    struct Parts;
    Outcome configure();
    Outcome runSaver(const saver::Command &command);
    void sendOffAndEnd();
    void followPointer(const QPoint &global);

    std::unique_ptr<Parts> m;
};

} // namespace pausaro::app
