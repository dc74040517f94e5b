// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window measures in twips (1/1440 inch) converted with the screen's logical resolution.
//
//   widget->setGeometry(twipsRect(135, 400, 3210, 2895));

#include <QRect>

class QAbstractButton;

namespace pausaro::widgets {

// Logical dots per inch of the screen new windows open on, the work screen (screens.h); 96 when
// there is none.
double logicalDpi();
int twips(int t);
QRect twipsRect(int left, int top, int width, int height);
// Pixels back to twips, rounded.
int toTwips(int pixels);

// The width a push button needs for its caption in its font: the caption's advance with a little
// air at both ends. A button laid out in twips for a shorter caption (a longer translation, a
// larger font) is widened to it.
int captionWidth(const QAbstractButton *button);

} // namespace pausaro::widgets
