// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bringing windows to the front.
//
//   widgets::raiseWindow(exerciseWindow, mainWindow, stayOnTop);
//
// Restores a minimised window, makes the main window visible, keeps the window above all others
// (stayOnTop) or simply at the top of the order, and asks for the keyboard focus. A modal box open
// over the window (a question or message of it) is put back above it, top-most with it and still
// tied to it, so the raise never hides what blocks the window. The window manager has the last
// word; on X11 managers such as openbox honour it.

class QWidget;

namespace pausaro::widgets {

void raiseWindow(QWidget *window, QWidget *mainWindow, bool stayOnTop);
// Bottom of the window order (before the window hides itself).
void sendToBottom(QWidget *window);

} // namespace pausaro::widgets
