// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures an administrator puts beside the programs, read with a bound: a corrupt file, or one
// whose header claims more than 64 MB of pixels, gives a null image instead of exhausting memory.
//
//   QImage logo = widgets::readBoundedPicture(path);
//   if (logo.isNull()) ... // treat as missing

#include <QImage>

class QString;

namespace pausaro::widgets {

constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

QImage readBoundedPicture(const QString &path);

} // namespace pausaro::widgets
