// SPDX-License-Identifier: GPL-3.0-or-later
#include "colours.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <cmath>

namespace pausaro::widgets {

namespace {

double linearChannel(int value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The colour `step` 255ths of the way from `from` to `to`.
QColor mix(const QColor &from, const QColor &to, int step)
{
    auto channel = [step](int a, int b) { return a + int(std::lround((b - a) * step / 255.0)); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue()));
}

void setTextRole(QPalette &palette, QPalette::ColorRole role, const TextColours &text)
{
    palette.setColor(QPalette::Active, role, text.enabled);
    palette.setColor(QPalette::Inactive, role, text.enabled);
    palette.setColor(QPalette::Disabled, role, text.disabled);
}

// Widgets whose Text role is drawn on Base (the white of an edit box) rather than on the window.
bool drawsTextOnBase(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w)
        || qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w);
}

// The Text just given to the painted widget reaches its children; where they draw it on Base,
// give them back the desktop's, which is chosen for Base. A Text of their own stays.
void keepDesktopTextOnBase(QWidget *widget, const QColor &painted)
{
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    for (QWidget *w : widgets) {
        if (!drawsTextOnBase(w) || w->palette().color(QPalette::Active, QPalette::Text) != painted)
            continue;
        const QPalette desktop = QApplication::palette(w);
        QPalette p = w->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Text, desktop.color(group, QPalette::Text));
        w->setPalette(p);
    }
}

} // namespace

QColor colourFromRef(qint32 colourRef)
{
    const quint32 v = quint32(colourRef);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

double relativeLuminance(const QColor &colour)
{
    const QColor c = colour.toRgb();
    return 0.2126 * linearChannel(c.red()) + 0.7152 * linearChannel(c.green()) + 0.0722 * linearChannel(c.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

TextColours textColoursOn(const QColor &background)
{
    const QColor bg = background.toRgb();
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // Every background reaches at least 4.58 with one of the two.
    const QColor full = contrastRatio(black, bg) >= contrastRatio(white, bg) ? black : white;

    // Moving from black or white towards the background only lowers the contrast: the last step
    // that still reaches the minimum is the mid tone for disabled text.
    int low = 0;
    int high = 255;
    while (low < high) {
        const int step = (low + high + 1) / 2;
        if (contrastRatio(mix(full, bg, step), bg) >= MinimumContrast)
            low = step;
        else
            high = step - 1;
    }
    const QColor disabled = mix(full, bg, low);
    return {full, contrastRatio(disabled, bg) >= MinimumContrast ? disabled : full};
}

void paintBackground(QWidget *widget, const QColor &colour)
{
    const TextColours text = textColoursOn(colour);
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    setTextRole(p, QPalette::WindowText, text);
    // Group-box titles and disabled rich-text labels are drawn with Text, on the window.
    setTextRole(p, QPalette::Text, text);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
    keepDesktopTextOnBase(widget, text.enabled);
}

} // namespace pausaro::widgets
