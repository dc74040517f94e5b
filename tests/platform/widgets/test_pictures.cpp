// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from outside files stay within their bound whatever they say of themselves, and every
// ordinary picture still reads.

#include "platform/widgets/pictures.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <zlib.h>

using namespace pausaro::widgets;

namespace {

// Builds PNG, icon, BMP, SVG and gzip data in memory, byte by byte where a header has to lie, and
// hands it to readBoundedPicture. One table holds files that must come back as a null image, read
// by path from a temporary folder; the other holds files that must decode, read from a buffer and
// checked by size and one pixel. The append helpers write the fixed byte orders: big-endian for
// PNG, little-endian for icons.
void appendBig32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendLittle16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLittle32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// The length counts the data alone, while the checksum covers the type and the data. For the empty
// IEND the length is 0 and the checksum runs over 4 bytes. The type must have four characters, as
// exactly four are read.
void appendChunk(QByteArray &out, const char *type, const QByteArray &data)
{
    appendBig32(out, quint32(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    out.append(body);
    appendBig32(out, quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size()))));
}

// A valid PNG of one colour, compressed row by row, so a picture of 5000x5000 costs the test a
// few hundred kilobytes and never its decoded size. One bit a pixel (grey) or 8-bit RGBA.
QByteArray png(int width, int height, bool oneBit = false)
{
    QByteArray header;
    appendBig32(header, quint32(width));
    appendBig32(header, quint32(height));
    header.append(char(oneBit ? 1 : 8)).append(char(oneBit ? 0 : 6)).append(3, '\0');

    QByteArray row(1, '\0'); // filter type: none
    if (oneBit) {
        // Eight pixels share a byte, rounded up: 5000 pixels take 625 bytes, against 20000 as
        // RGBA.
        row.append((width + 7) / 8, char(0xff));
    } else {
        for (int x = 0; x < width; ++x)
            row.append("\xff\x00\x00\xff", 4); // opaque red
    }
    z_stream z{};
    deflateInit(&z, Z_BEST_SPEED);
    QByteArray compressed;
    QByteArray chunk(64 * 1024, '\0');
    // One turn more than there are rows: the last one has no input and only finishes the stream.
    // The input pointer is set anew each turn because deflate moves it along the row.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = last ? nullptr : reinterpret_cast<Bytef *>(row.data());
        z.avail_in = last ? 0 : uInt(row.size());
        // A full output buffer may mean that more is waiting, so deflate is called again until it
        // leaves room.
        do {
            z.next_out = reinterpret_cast<Bytef *>(chunk.data());
            z.avail_out = uInt(chunk.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(chunk.constData(), chunk.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);

    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header);
    appendChunk(out, "IDAT", compressed);
    appendChunk(out, "IEND", {});
    return out;
}

// An icon with one entry whose directory claims the given size, holding the picture as it is.
QByteArray icon(const QByteArray &picture, int claimedWidth, int claimedHeight)
{
    QByteArray out;
    appendLittle16(out, 0);
    appendLittle16(out, 1); // icon
    appendLittle16(out, 1); // one entry
    // The directory has one byte for each side, so the claim is independent of the size in the
    // PNG's own header.
    out.append(char(claimedWidth)).append(char(claimedHeight)).append(2, '\0');
    appendLittle16(out, 1);  // planes
    appendLittle16(out, 32); // bits a pixel
    appendLittle32(out, quint32(picture.size()));
    appendLittle32(out, 6 + 16); // the picture follows the directory
    return out + picture;
}

// 8x4, red on the top row and blue below, as a BMP stored bottom-up or top-down.
QByteArray bmp(bool topDown)
{
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 0, qRgb(255, 0, 0));
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    if (topDown) {
        // Rows of 8 pixels of 3 or 4 bytes are already 4-byte aligned: reverse them whole.
        const qsizetype pixels = qFromLittleEndian<quint32>(out.constData() + 10);
        // Taken from the file instead of assuming a depth: at 4 bytes a pixel, 128 bytes over 4
        // rows give 32.
        const qsizetype rowBytes = (out.size() - pixels) / image.height();
        QByteArray rows;
        for (int y = image.height() - 1; y >= 0; --y)
            rows.append(out.mid(pixels + y * rowBytes, rowBytes));
        out.replace(pixels, rows.size(), rows);
        // The height field at byte 22 becomes -4; the minus sign marks the rows as stored top
        // first. With the rows reversed as well, the picture shown stays the same.
        qToLittleEndian<qint32>(-image.height(), out.data() + 22);
    }
    return out;
}

QByteArray svg(const QByteArray &body, const char *size = "100")
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='"
        + QByteArray(size) + "' height='" + QByteArray(size) + "'>" + body + "</svg>";
}

// The blue rectangle gives the file something to draw without the image, so a reader that merely
// skipped the image would still return a picture and fail the row.
QByteArray svgImage(const QByteArray &href, const char *element = "image")
{
    return svg("<rect width='100' height='100' fill='blue'/><" + QByteArray(element)
               + " x='0' y='0' width='100' height='100' xlink:href='" + href + "'/>");
}

QByteArray gzip(const QByteArray &data)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY); // 16: gzip header
    // deflateBound gives the worst case for this stream, so the single finishing call below has
    // room for all its output.
    QByteArray out(int(deflateBound(&z, uLong(data.size()))) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    z.avail_in = uInt(data.size());
    z.next_out = reinterpret_cast<Bytef *>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    return out;
}

QByteArray dataUri(const QByteArray &picture)
{
    return "data:image/png;base64," + picture.toBase64();
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    void refusesPicturesPastTheBound_data();
    void refusesPicturesPastTheBound();
    void readsOrdinaryPictures_data();
    void readsOrdinaryPictures();

private:
    // Shared by the rows of the refusal test: its path goes into one SVG while the table is built,
    // before beside.png is written there.
    QTemporaryDir m_dir;
};

void TestPictures::refusesPicturesPastTheBound_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray big = png(5000, 5000);
    // 64 MiB and one row more, with a header that tells the truth and one that does not.
    QTest::newRow("PNG one row past the bound") << png(4096, 4097);
    // 4096 x 4097 pixels of 4 bytes are 67,125,248 bytes, 16,384 more than 64 MiB. Going by the
    // directory's 16x16 would give only 1,024.
    QTest::newRow("icon claiming 16x16, holding a PNG one row past the bound") << icon(png(4096, 4097), 16, 16);
    QTest::newRow("icon claiming 16x16, holding a 5000x5000 PNG") << icon(big, 16, 16);
    // Small once decoded, past the bound once scaled for the screen.
    QTest::newRow("icon claiming 16x16, holding a 5000x5000 one-bit PNG") << icon(png(5000, 5000, true), 16, 16);
    QTest::newRow("SVG drawing a 5000x5000 PNG from a data URI") << svgImage(dataUri(big));
    // Tiny once decoded, yet refused: here the embedded image itself is the reason, not its size.
    QTest::newRow("SVG drawing a 16x16 PNG from a data URI") << svgImage(dataUri(png(16, 16)));
    QTest::newRow("SVG drawing a PNG beside it") << svgImage("beside.png");
    QTest::newRow("SVG drawing a PNG by absolute path")
        << svgImage(QFile::encodeName(m_dir.filePath(QStringLiteral("beside.png"))));
    // The prefix is bound to the SVG namespace, so this is the same image element, though the text
    // "<image" does not occur in it.
    QTest::newRow("SVG drawing a PNG through a prefixed element")
        << QByteArray("<svg:svg xmlns:svg='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'"
                      " width='100' height='100'><svg:image width='100' height='100' xlink:href='beside.png'/>"
                      "</svg:svg>");
    QTest::newRow("SVG claiming 5000x5000") << svg("<rect width='10' height='10'/>", "5000");
    // Each element costs the renderer hundreds of bytes whatever the file's size says.
    QTest::newRow("SVG of 200000 empty groups") << svg(QByteArray("<g/>").repeated(200000));
    QTest::newRow("SVG of 60000 spans of text") << svg("<text>" + QByteArray("<tspan/>").repeated(60000) + "</text>");
    // A single text element, so a count of elements alone would not catch it.
    QTest::newRow("SVG of 2 MB of text") << svg("<text>" + QByteArray(2 * 1024 * 1024, 'x') + "</text>");
    // Each " L1 1" is 5 bytes, repeated 3,565,158 times within one path element.
    QTest::newRow("SVG of 17 MB of path data")
        << svg("<path d='M0 0" + QByteArray(" L1 1").repeated(17 * 1024 * 1024 / 5) + "'/>");
    // Its size is not known until it is inflated.
    QTest::newRow("compressed SVG") << gzip(svg("<rect width='100' height='100' fill='blue'/>"));
    QTest::newRow("SVG that is not well formed") << QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><g></svg>");
}

void TestPictures::refusesPicturesPastTheBound()
{
    QFETCH(QByteArray, file);
    QVERIFY(m_dir.isValid());
    QFile beside(m_dir.filePath(QStringLiteral("beside.png")));
    // Written by the first row and kept for the later ones. The linked picture has to exist, or a
    // null image could come from a missing file.
    QVERIFY(beside.exists() || (beside.open(QIODevice::WriteOnly) && beside.write(png(16, 16)) > 0));
    beside.close();
    const QString path = m_dir.filePath(QStringLiteral("LOGO.ICO"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(out.write(file), file.size());
    // Closing flushes what QFile still buffers, so the reader, which opens the path by itself,
    // sees the whole file.
    out.close();

    // The limit is a static setting shared by all image readers of the process, so a refused read
    // must leave it as it was.
    const int limitBefore = QImageReader::allocationLimit();
    const QImage image = readBoundedPicture(path);
    QVERIFY2(image.isNull(), qPrintable(QStringLiteral("read as %1x%2").arg(image.width()).arg(image.height())));
    QCOMPARE(QImageReader::allocationLimit(), limitBefore);
}

void TestPictures::readsOrdinaryPictures_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("where");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("bottom-up BMP") << bmp(false) << QSize(8, 4) << QPoint(0, 0) << QColor(Qt::red);
    QTest::newRow("top-down BMP") << bmp(true) << QSize(8, 4) << QPoint(0, 0) << QColor(Qt::red);
    QTest::newRow("top-down BMP, lower rows") << bmp(true) << QSize(8, 4) << QPoint(7, 3) << QColor(Qt::blue);
    QTest::newRow("icon holding a 16x16 PNG")
        << icon(png(16, 16), 16, 16) << QSize(16, 16) << QPoint(8, 8) << QColor(Qt::red);
    // 4096 x 4096 x 4 is 67,108,864 bytes, exactly the bound, which is therefore still allowed.
    // The last pixel is checked to show that the decoding reached the end.
    QTest::newRow("PNG of exactly 64 MiB")
        << png(4096, 4096) << QSize(4096, 4096) << QPoint(4095, 4095) << QColor(Qt::red);
    const QByteArray shape("<rect width='100' height='100' fill='blue'/>");
    QTest::newRow("SVG of shapes") << svg(shape) << QSize(100, 100) << QPoint(50, 50) << QColor(Qt::blue);
    // About 440 KB and 10000 elements must still read, which keeps the limits on SVG content from
    // being drawn too tight.
    QTest::newRow("SVG of 10000 shapes") << svg(shape.repeated(10000)) << QSize(100, 100) << QPoint(50, 50)
                                         << QColor(Qt::blue);
}

void TestPictures::readsOrdinaryPictures()
{
    QFETCH(QByteArray, file);
    QFETCH(QSize, size);
    QFETCH(QPoint, where);
    QFETCH(QColor, colour);
    QBuffer buffer(&file);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const QImage image = readBoundedPicture(buffer);
    // Comes before the pixel: a failed comparison leaves the function, so a null image is never
    // asked for a colour.
    QCOMPARE(image.size(), size);
    QCOMPARE(image.pixelColor(where), colour);
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
