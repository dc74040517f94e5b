// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "platform/desktop/desktop.h"

#include <QBuffer>
#include <QImageReader>

namespace pausaro::widgets {

namespace {

// Room for a picture's headers and tables beyond its pixels; a longer file is refused.
constexpr qint64 MaxPictureFileBytes = MaxPictureBytes + 1024 * 1024;

} // namespace

QImage readBoundedPicture(const QString &path)
{
    // Read through the regular-file reader, so that a FIFO or a device at the path cannot block.
    bool tooLong = false;
    const std::optional<QByteArray> bytes = desktop::readRegularFile(path, MaxPictureFileBytes, &tooLong);
    if (!bytes || tooLong)
        return {};
    QBuffer file;
    file.setData(*bytes);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() <= 0 || size.height() <= 0
        || qint64(size.width()) * size.height() * 4 > MaxPictureBytes)
        return {};
    return reader.read();
}

} // namespace pausaro::widgets
