// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the saver does for its command line.
//
//   const saver::Command c = saver::decideCommandLine(arguments, qEnvironmentVariable("XSCREENSAVER_WINDOW"));
//
// The arguments (without the program name) joined by blanks are tested case-sensitively, in this
// order: "/c" anywhere (also "/c:1234") opens the configuration dialog; "/s" runs the saver window;
// "-root" or "-window-id ID" (also with two dashes, as XScreenSaver 6 passes them) draws the same
// display into a window XScreenSaver gives (the id from -window-id, else from $XSCREENSAVER_WINDOW;
// with neither the saver refuses); anything else ends at once.

#include <QString>
#include <QStringList>

#include <optional>

namespace pausaro::saver {

enum class Mode { End, Configure, Saver, Embedded };

struct Command
{
    Mode mode = Mode::End;
    // Embedded only: the window to draw into; empty when none was named.
    std::optional<unsigned long> windowId;
};

Command decideCommandLine(const QStringList &arguments, const QString &xscreensaverWindow);

// What "psaroscr --help" prints.
QString usageText();

// A window id as XScreenSaver writes it: decimal or 0x hexadecimal; nullopt for anything else or 0.
std::optional<unsigned long> parseWindowId(const QString &text);

} // namespace pausaro::saver
