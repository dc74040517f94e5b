#include "colours.h"

#include <QWidget>

namespace pausaro::widgets {

QColor colourFromRef(qint32 colourRef)
{
    const quint32 v = quint32(colourRef);
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void paintBackground(QWidget *widget, const QColor &colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

} // namespace pausaro::widgets
