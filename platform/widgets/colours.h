#pragma once
// Colour values as the settings store them: red in the low byte, then green, then blue.
//
//   widgets::paintBackground(label, widgets::colourFromRef(state.CurrentColour));

#include <QColor>

class QWidget;

namespace pausaro::widgets {

QColor colourFromRef(qint32 colourRef);
// Fills the widget's background with the colour.
void paintBackground(QWidget *widget, const QColor &colour);

} // namespace pausaro::widgets
