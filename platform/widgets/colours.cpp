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
        || qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractScrollArea *>(w);
}

bool hasIndicator(const QWidget *w)
{
    return qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w);
}

// The tone between `from` and `towards` nearest `towards` that still reaches `minimum` on `background`;
// `from` itself when not even that reaches it. Moving towards the background only lowers the contrast.
QColor nearestReaching(const QColor &from, const QColor &towards, const QColor &background, double minimum)
{
    int low = 0;
    int high = 255;
    while (low < high) {
        const int step = (low + high + 1) / 2;
        if (contrastRatio(mix(from, towards, step), background) >= minimum)
            low = step;
        else
            high = step - 1;
    }
    return mix(from, towards, low);
}

// The Text just given to the painted widget reaches its children; where they draw it on Base,
// give them back the desktop's, which is chosen for Base. A Text of their own stays. The desktop's
// disabled value is kept where it can be read on the disabled box, else darkened or lightened
// towards the enabled value until it can.
void keepDesktopTextOnBase(QWidget *w, const QColor &painted)
{
    if (w->palette().color(QPalette::Active, QPalette::Text) != painted)
        return;
    const QPalette desktop = QApplication::palette(w);
    QPalette p = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Text, desktop.color(group, QPalette::Text));
    const QColor base = desktop.color(QPalette::Disabled, QPalette::Base);
    const QColor value = desktop.color(QPalette::Disabled, QPalette::Text);
    if (contrastRatio(value, base) < DisabledValueContrast)
        p.setColor(QPalette::Disabled, QPalette::Text,
                   nearestReaching(desktop.color(QPalette::Active, QPalette::Text), value, base,
                                   DisabledValueContrast));
    w->setPalette(p);
}

// A check box's or option button's box (Base), mark (Text) and edge (drawn from Window) on the
// window's colour. The desktop's box and mark stay where the mark stands out from the window at least
// twice as much as the empty box does. Otherwise, say a dark desktop's dark box on a light screen
// colour, an empty box would read as a marked one: the mark and the edge take the text colour that
// stands out from the window, and the box the window's colour, only lightened or darkened away from
// the mark until it shows.
void fitIndicator(QWidget *w)
{
    const QColor window = w->parentWidget() ? w->parentWidget()->palette().color(QPalette::Active, QPalette::Window)
                                            : w->palette().color(QPalette::Active, QPalette::Window);
    const QPalette desktop = QApplication::palette(w);
    const TextColours text = textColoursOn(window);
    const QColor away = text.enabled == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
    // Lightly away from the window, as far as the desktop's white box on the default screen colour.
    const QColor emptyBox = nearestReaching(away, window, window, 1.4);
    QPalette p = w->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor base = desktop.color(group, QPalette::Base);
        const QColor mark = desktop.color(group, QPalette::Text);
        if (contrastRatio(mark, base) >= MinimumContrast
            && contrastRatio(mark, window) >= 2 * contrastRatio(base, window)) {
            p.setColor(group, QPalette::Base, base);
            p.setColor(group, QPalette::Text, mark);
            p.setColor(group, QPalette::Window, window);
            continue;
        }
        // The style draws a mark a little lighter or darker than Text, and blends its edge: a disabled
        // mark starts from a stronger tone than disabled text, to be dimmer than the enabled one and still seen.
        const QColor ownMark = group == QPalette::Disabled ? nearestReaching(text.enabled, window, window, 7.0)
                                                           : text.enabled;
        p.setColor(group, QPalette::Base, emptyBox);
        p.setColor(group, QPalette::Text, ownMark);
        p.setColor(group, QPalette::Window, ownMark);
    }
    w->setPalette(p);
}

void fitChildren(QWidget *widget, const QColor &painted)
{
    QList<QWidget *> widgets = widget->findChildren<QWidget *>();
    widgets.prepend(widget);
    for (QWidget *w : widgets) {
        if (drawsTextOnBase(w))
            keepDesktopTextOnBase(w, painted);
        else if (hasIndicator(w))
            fitIndicator(w);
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

    const QColor disabled = nearestReaching(full, bg, bg, MinimumContrast);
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
    fitChildren(widget, text.enabled);
}

} // namespace pausaro::widgets
