// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures an administrator puts beside the programs, read with a bound: a corrupt file, or one
// that would take more than 64 MB once decoded, gives a null image instead of exhausting memory.
// The bound holds whatever the file says of itself: the decoder may allocate no more than it (an
// icon that claims 16x16 and holds a large picture is refused), and an SVG is measured before it
// is parsed. An SVG that would draw other pictures (embedded or beside it) is refused, as is a
// compressed one, whose size cannot be told without inflating it.
//
//   QImage logo = widgets::readBoundedPicture(path);
//   if (logo.isNull()) ... // treat as missing

#include <QColor>
#include <QImage>
#include <QPixmap>

class QIODevice;
class QSize;
class QString;

namespace pausaro::widgets {

// Counted as 4 bytes a pixel, the depth every picture has once it is scaled for the screen.
constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

QImage readBoundedPicture(const QString &path);
// The same rules for a picture already open for reading, from its current position.
QImage readBoundedPicture(QIODevice &device);

// One of the programs' own SVG pictures (a resource) drawn to fit the size, keeping its proportions,
// centred on the background, at the screen's pixel ratio. Only the background when the picture
// cannot be read.
//
//   label->setPixmap(widgets::svgPixmap(":/tour/logo.svg", label->size(), devicePixelRatioF()));
QPixmap svgPixmap(const QString &path, const QSize &size, qreal ratio = 1.0,
                  const QColor &background = Qt::transparent);

} // namespace pausaro::widgets
