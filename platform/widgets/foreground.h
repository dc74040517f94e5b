// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the desktop says about the window in front and its screen saver, for the check made when a
// break falls due.
//
//   widgets::ForegroundWindow fg = widgets::foregroundWindow();
//   if (fg.known) ... fg.className, fg.title
//   bool saver = widgets::screenSaverActive();
//
// On X11 the window in front is _NET_ACTIVE_WINDOW with its WM_CLASS and title; elsewhere, or when
// the window manager does not say, nothing is known. The screen saver is asked over the session bus
// (org.freedesktop.ScreenSaver GetActive) when there is one.

#include <QString>

namespace pausaro::widgets {

struct ForegroundWindow
{
    bool known = false;
    QString className;
    QString title;
    unsigned long id = 0;
};

ForegroundWindow foregroundWindow();
bool screenSaverActive();

} // namespace pausaro::widgets
