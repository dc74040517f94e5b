// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server tells about the keyboard, when the program runs on X11.
//
//   desktop::KeyboardLayout layout(widgets::x11KeymapNames().value_or(desktop::KeymapNames{}));
//
// Elsewhere (another platform, no X connection) nothing is known.

#include "platform/desktop/keyboardlayout.h"

#include <optional>

namespace pausaro::widgets {

// The keymap names the server was set up with (the root window's _XKB_RULES_NAMES, which
// setxkbmap writes): rules, model, layout, variant, options.
std::optional<desktop::KeymapNames> x11KeymapNames();

} // namespace pausaro::widgets
