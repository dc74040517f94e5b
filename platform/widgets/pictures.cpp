// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "platform/desktop/desktop.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSize>
#include <QSvgRenderer>
#include <QXmlStreamReader>

namespace pausaro::widgets {

namespace {

bool withinBound(QSize size)
{
    // A top-down BMP gives its height as a negative number; a size that is not known, (-1, -1), is
    // refused.
    const qint64 width = size.width();
    const qint64 height = qAbs(qint64(size.height()));
    return width > 0 && height > 0 && width * height * 4 <= MaxPictureBytes;
}

// Every decoder that allocates through Qt's image handlers (PNG inside an icon included) refuses
// more than the bound while this lives; the previous, process-wide limit comes back afterwards.
class AllocationLimit
{
public:
    AllocationLimit()
        : m_previous(QImageReader::allocationLimit())
    {
        const int limit = int(MaxPictureBytes / (1024 * 1024));
        if (m_previous == 0 || m_previous > limit)
            QImageReader::setAllocationLimit(limit);
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(m_previous); }
    AllocationLimit(const AllocationLimit &) = delete;
    AllocationLimit &operator=(const AllocationLimit &) = delete;

private:
    int m_previous;
};

QImage decodeBounded(QImageReader &reader)
{
    if (!withinBound(reader.size()))
        return {};
    QImage image;
    {
        AllocationLimit limit;
        image = reader.read();
    }
    // A decoder may give a smaller depth than 4 bytes a pixel (a 1-bit PNG in an icon that claims
    // 16x16); scaling it for the screen would then take the memory the bound is there to keep.
    if (image.isNull() || !withinBound(image.size()))
        return {};
    return image;
}

// What the SVG renderer holds for a document, measured with Qt 6.4 and rounded up: about 500 bytes
// for each element, 2000 for each span or line break of text, 250 for each attribute (most become
// a style of their own), 40 for each character of text and a few for each byte of path data.
constexpr qint64 SvgBytesPerElement = 500;
constexpr qint64 SvgBytesPerTextElement = 2000;
constexpr qint64 SvgBytesPerAttribute = 250;
constexpr qint64 SvgBytesPerTextCharacter = 40;
constexpr qint64 SvgBytesPerSourceByte = 4;

// True when the document parses, draws no other picture and stays within the bound once parsed.
// Element names are compared without their prefix and case, as "svg:image" is drawn too.
bool isSafeSvg(const QByteArray &source)
{
    qint64 cost = source.size() * SvgBytesPerSourceByte;
    QXmlStreamReader xml(source);
    while (!xml.atEnd() && cost <= MaxPictureBytes) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QStringView qualified = xml.qualifiedName();
            const QStringView name = qualified.mid(qualified.lastIndexOf(u':') + 1);
            if (name.compare(u"image", Qt::CaseInsensitive) == 0)
                return false;
            const bool text = name.compare(u"tspan", Qt::CaseInsensitive) == 0
                || name.compare(u"tbreak", Qt::CaseInsensitive) == 0;
            cost += (text ? SvgBytesPerTextElement : SvgBytesPerElement)
                + xml.attributes().size() * SvgBytesPerAttribute;
            break;
        }
        case QXmlStreamReader::Characters:
            if (!xml.isWhitespace())
                cost += xml.text().size() * SvgBytesPerTextCharacter;
            break;
        default:
            break;
        }
    }
    return !xml.hasError() && cost <= MaxPictureBytes;
}

QImage decodeSvg(QIODevice &device)
{
    const QByteArray source = device.read(MaxPictureBytes / SvgBytesPerSourceByte + 1);
    if (!isSafeSvg(source))
        return {};
    QBuffer buffer;
    buffer.setData(source);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer, "svg");
    return decodeBounded(reader);
}

} // namespace

QImage readBoundedPicture(QIODevice &device)
{
    const qint64 start = device.pos();
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (format == "svgz")
        return {};
    if (format == "svg") {
        // Finding the format may have moved a random-access device on; a sequential one only peeked.
        if (!device.isSequential() && !device.seek(start))
            return {};
        return decodeSvg(device);
    }
    return decodeBounded(reader);
}

QImage readBoundedPicture(const QString &path)
{
    // Read through the regular-file reader, so that a FIFO or a device at the path cannot block; a
    // file longer than a picture within the bound (plus room for its headers) is refused unread.
    constexpr qint64 MaxPictureFileBytes = MaxPictureBytes + 1024 * 1024;
    bool tooLong = false;
    const std::optional<QByteArray> bytes = desktop::readRegularFile(path, MaxPictureFileBytes, &tooLong);
    if (!bytes || tooLong)
        return {};
    QBuffer file;
    file.setData(*bytes);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return readBoundedPicture(file);
}

QPixmap svgPixmap(const QString &path, const QSize &size, qreal ratio, const QColor &background)
{
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(background);
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty())
        return pixmap;
    const QSizeF fitted = QSizeF(renderer.defaultSize()).scaled(QSizeF(size), Qt::KeepAspectRatio);
    QPainter painter(&pixmap);
    renderer.render(&painter,
                    QRectF(QPointF((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2),
                           fitted));
    return pixmap;
}

} // namespace pausaro::widgets
