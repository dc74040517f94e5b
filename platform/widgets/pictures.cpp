// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QImageReader>

namespace pausaro::widgets {

QImage readBoundedPicture(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0
        || qint64(size.width()) * size.height() * 4 > MaxPictureBytes)
        return {};
    return reader.read();
}

} // namespace pausaro::widgets
