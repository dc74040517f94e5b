// SPDX-License-Identifier: GPL-3.0-or-later
#include "twips.h"

#include "screens.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace pausaro::widgets {

// Compares every screen's vertical resolution with the first one's.
double logicalDpi()
{
    // Monitors of one X server share one resolution: the pointer is asked only where they differ.
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QScreen *screen = screens.isEmpty() ? nullptr : screens.first();
    for (const QScreen *s : screens) {
        if (s->logicalDotsPerInchY() != screen->logicalDotsPerInchY()) {
            screen = workScreen();
            break;
        }
    }
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    // A resolution of zero or less also becomes 96, as toTwips() divides by this value.
    return dpi > 0 ? dpi : 96.0;
}

int twips(int t)
{
    // At 96 dpi a pixel is 15 twips: 135 gives 9, and 400 gives 26.67, rounded to 27.
    return int(std::lround(t * logicalDpi() / 1440.0));
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

int toTwips(int pixels)
{
    return int(std::lround(pixels * 1440.0 / logicalDpi()));
}

int captionWidth(const QAbstractButton *button)
{
    const QFontMetrics fm = button->fontMetrics();
    // The ampersand marks the shortcut letter and is not drawn, so it is not measured; the air is
    // one average character at each end.
    return fm.horizontalAdvance(QString(button->text()).remove(QLatin1Char('&'))) + fm.averageCharWidth() * 2;
}

} // namespace pausaro::widgets
