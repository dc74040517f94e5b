// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Window measures in twips (1/1440 inch) converted with the screen's logical resolution.
//
//   widget->setGeometry(twipsRect(135, 400, 3210, 2895));

#include <QRect>

namespace pausaro::widgets {

// Logical dots per inch of the screen new windows open on, the work screen (screens.h); 96 when
// there is none.
double logicalDpi();
int twips(int t);
QRect twipsRect(int left, int top, int width, int height);
// Pixels back to twips, rounded.
int toTwips(int pixels);

} // namespace pausaro::widgets
