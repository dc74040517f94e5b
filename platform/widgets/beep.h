// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warning sound: the desktop's "bell" event sound, or the display's bell when no sound
// service answers.

namespace pausaro::widgets {

void beep();

} // namespace pausaro::widgets
