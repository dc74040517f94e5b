// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the reader of outside pictures (LOGO.ICO, ADVERT.BMP, COMPANY.BMP): the input is the file.
// Checks that a picture it gives stays within the bound, and that the decoders' process-wide
// allocation limit is as it was afterwards.

#include "platform/widgets/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

// Qt's font engines (SVG text is laid out) keep faces, glyphs and shaping plans for the rest of the
// process, which LeakSanitizer reports as leaks of each input that meets a new font or size. Those
// are suppressed by name, which needs whole stacks instead of the fast unwinder's first frames.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QFontDatabasePrivate::load\n"
           "leak:QFontCache::\n"
           "leak:QFontEngineFT::\n"
           "leak:QFreetypeFace::\n"
           "leak:QTextEngine::shapeText\n";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // SVG text is laid out with fonts, which need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&file);
    if (!buffer.open(QIODevice::ReadOnly))
        abort();
    const int limit = QImageReader::allocationLimit();
    const QImage image = pausaro::widgets::readBoundedPicture(buffer);
    if (QImageReader::allocationLimit() != limit)
        abort();
    if (!image.isNull()
        && (image.width() <= 0 || image.height() <= 0
            || qint64(image.width()) * image.height() * 4 > pausaro::widgets::MaxPictureBytes))
        abort();
    return 0;
}
