// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colour values as the settings store them: red in the low byte, then green, then blue; and the text
// colours that stay readable on a painted background, whatever the desktop's palette.
//
//   widgets::paintBackground(label, widgets::colourFromRef(state.CurrentColour));
//
// Contrast follows the accessibility guidelines' relative luminance and contrast ratio; normal text
// needs MinimumContrast, the value in a disabled edit box DisabledValueContrast.

#include <QColor>

class QWidget;

namespace pausaro::widgets {

QColor colourFromRef(qint32 colourRef);

constexpr double MinimumContrast = 4.5;
constexpr double DisabledValueContrast = 3.0;

// 0 for black to 1 for white.
double relativeLuminance(const QColor &colour);
// 1 (same luminance) to 21 (black on white), in either order.
double contrastRatio(const QColor &a, const QColor &b);

struct TextColours
{
    QColor enabled;
    QColor disabled;
};

// Black or white, whichever stands out more, for enabled text; for disabled text the tone between that
// and the background nearest the background that still reaches MinimumContrast.
TextColours textColoursOn(const QColor &background);

// Fills the widget's background with the colour and gives it and its children text that can be read
// on it (WindowText, and Text for labels and group-box titles), enabled and disabled. Children that draw
// their text on Base (edit boxes) keep the desktop's Text, the disabled one made readable where it is
// not. Check boxes and option buttons get a box and mark that tell chosen from not chosen on this
// colour. Children made later, or palettes set on children later, are not covered: paint again after
// adding them.
void paintBackground(QWidget *widget, const QColor &colour);

} // namespace pausaro::widgets
