// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as the programs store and compare them: one number, red in the low byte, then green, then
// blue (red + 256 * green + 65536 * blue). The windows turn it into a QColor (widgets/colours.h).
//
//   if (state.CurrentColour == desktop::rgb(192, 192, 255)) …

#include <QtGlobal>

namespace pausaro::desktop {

constexpr qint32 rgb(int r, int g, int b)
{
    return qint32(r | (g << 8) | (b << 16));
}

} // namespace pausaro::desktop
