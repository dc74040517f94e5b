// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The monitor the user works on, and placing windows on it.
//
//   widgets::centreOn(dialog, widgets::workScreen());                  // frame centred on the monitor
//   widgets::centreOn(window, widgets::workScreen(), Area::Available);  // centred between the panels
//   widgets::keepOnScreen(about);                                       // title bar kept on its monitor
//
// The work screen is the monitor that holds the pointer; where the pointer is on none (a gap
// between monitors of different sizes), the one that holds the middle of the active window; else
// the primary screen. A frame larger than the room between the monitor's panels is placed with its
// top-left corner in that room, so that the title bar and its buttons stay on the screen.

#include <QRect>

class QScreen;
class QWidget;

namespace pausaro::widgets {

QScreen *workScreen();

enum class Area {
    Whole,     // the monitor's whole geometry
    Available, // without the desktop's panels
};

// The area of a screen; 1024 x 768 at the origin when there is no screen.
QRect screenArea(const QScreen *screen, Area area = Area::Whole);

// The place of a frame moved to lie inside room: along each axis it is pushed in from the far edge
// first and then from the near one, so one larger than room starts at room's left or top edge.
QRect fitInside(QRect frame, const QRect &room);

// Moves a top-level window so that its frame is centred on the screen's area, then kept inside the
// room between the screen's panels.
void centreOn(QWidget *window, const QScreen *screen, Area area = Area::Whole);
// Moves a top-level window's frame to topLeft, kept inside the room of the screen that holds
// topLeft (the work screen when none does).
void placeAt(QWidget *window, QPoint topLeft);
// Keeps a top-level window's frame inside the room of the screen that holds its top-left corner.
void keepOnScreen(QWidget *window);

} // namespace pausaro::widgets
