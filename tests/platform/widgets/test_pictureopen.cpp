// SPDX-License-Identifier: GPL-3.0-or-later
// How the administrator's pictures are opened: only a regular file is read, so nothing put at a
// picture's path can hold up the start.

#include "platform/widgets/pictures.h"
#include "tests/support/fiforescue.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace pausaro;

// Builds one kind of file system entry at a fixed name in a fresh folder, reads that name with
// readBoundedPicture and checks whether a picture comes back. Regular files load, directly or
// through a link; a FIFO, a device and a folder must give a null image. A FifoRescue is set up
// before the read and asked afterwards whether the read had to be released.
class TestPictureOpen : public QObject
{
    Q_OBJECT

private slots:
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
};

void TestPictureOpen::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("loaded");

    QTest::newRow("picture") << QStringLiteral("picture") << true;
    QTest::newRow("link to a picture") << QStringLiteral("pictureLink") << true;
    QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
    QTest::newRow("link to a FIFO") << QStringLiteral("fifoLink") << false;
    QTest::newRow("link to a device") << QStringLiteral("device") << false;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
}

void TestPictureOpen::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, loaded);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("LOGO.ICO"));
    const QString other = dir.filePath(QStringLiteral("other"));
    // The FIFO takes the picture's own name only in the "fifo" row; in "fifoLink" it lies under
    // the other name and LOGO.ICO is a link to it.
    const QString fifo = kind == QLatin1String("fifo") ? path : other;
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    if (kind == QLatin1String("picture")) {
        QVERIFY(picture.save(path, "ICO"));
    } else if (kind == QLatin1String("pictureLink")) {
        QVERIFY(picture.save(other, "ICO"));
        QVERIFY(QFile::link(other, path));
    } else if (kind.startsWith(QLatin1String("fifo"))) {
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        if (kind == QLatin1String("fifoLink"))
            QVERIFY(QFile::link(fifo, path));
    } else if (kind == QLatin1String("device")) {
        // The device opens at once and yields zeros without end, so reading it to the end would
        // never finish.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else {
        QVERIFY(QDir().mkdir(path));
    }

    // Must exist before the read: a plain open of a FIFO for reading blocks until a writer
    // appears, and this thread could then do nothing about it.
    test::FifoRescue rescue(fifo);
    const QImage image = widgets::readBoundedPicture(path);
    QVERIFY2(!rescue.finish(), "the reader waited on the FIFO");
    // A null image is how the reader reports a refusal.
    QCOMPARE(!image.isNull(), loaded);
    if (loaded)
        QCOMPARE(image.size(), QSize(16, 16));
}

QTEST_GUILESS_MAIN(TestPictureOpen)
#include "test_pictureopen.moc"
