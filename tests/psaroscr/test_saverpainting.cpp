// SPDX-License-Identifier: GPL-3.0-or-later
// What the saver window shows after its ticks: the window repaints only what moved, rectangle by
// rectangle, so after any number of ticks the screen must hold exactly what a painting of the
// whole window at that moment gives: no trail of a picture, no piece of the panel or the prompt
// left behind, the overlaps in the same order; and that painting has black where nothing is, the
// pictures where the motion puts them, the panel above them and the prompt above all.

#include "platform/desktop/keyboardlayout.h"
#include "psaroscr/app.h"
#include "psaroscr/core/password.h"
#include "psaroscr/core/saverinput.h"
#include "psaroscr/core/saverlink.h"
#include "psaroscr/windows/mosaiko.h"
#include "tests/support/fakeclock.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <numeric>

using namespace pausaro;
using namespace pausaro::saver;

namespace {

class SilentLink : public LinkSender
{
public:
    void SendLinkMessage(const QString &) override {}
};

// The window as the screen shows it: what its incremental repaints left in its backing store.
QImage onScreen(QWidget *w)
{
    return w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The same moment painted whole, in one rectangle.
QImage paintedWhole(QWidget *w)
{
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The first pixel where two frames differ, for the failure message.
QString firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes %1x%2 and %3x%4").arg(a.width()).arg(a.height()).arg(b.width()).arg(b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 on screen, %4 painted whole")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

} // namespace

class TestSaverPainting : public QObject
{
    Q_OBJECT

private slots:
    void screenMatchesAWholePainting_data();
    void screenMatchesAWholePainting();

private:
    desktop::KeyboardLayout m_layout;
    test::MessageRecorder m_messages;
    SilentLink m_link;
    test::FakeClock m_clock;
    QTemporaryDir m_dir;
};

void TestSaverPainting::screenMatchesAWholePainting_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("prompt");
    // A screen of 600 pixels is 9000 twips: the panel leaves it after 450 steps of 20 twips.
    QTest::newRow("pictures and panel moving") << 300 << false;
    QTest::newRow("panel back at the top with the next message") << 520 << false;
    QTest::newRow("password prompt moving and typed into") << 120 << true;
}

void TestSaverPainting::screenMatchesAWholePainting()
{
    QFETCH(int, ticks);
    QFETCH(bool, prompt);
    const QString ini = m_dir.filePath(QStringLiteral("CONTROL.INI"));
    QFile::remove(ini);
    if (prompt)
        QVERIFY(writeStoredPassword(StoredPassword::fromText(QStringLiteral("AB1")), ini));
    QVERIFY(
        test::writeBytes(m_dir.filePath(QStringLiteral("MESSAGES.INI")),
                         "[Message]\r\nNumber=2\r\n1=Rest your eyes\r\n"
                         "2=Stand up, stretch your arms above your head and look out of the window for a while\r\n"));

    app::SaverApp::Seams seams;
    seams.messages = &m_messages;
    seams.link = &m_link;
    seams.layout = &m_layout;
    seams.clock = &m_clock;
    seams.beep = [] {};
    seams.programDir = m_dir.path();
    seams.controlIni = ini;
    seams.desktopServices = false;
    app::SaverApp app(seams);
    QCOMPARE(app.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Running);
    Mosaiko *w = app.saverWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->tickTimer().stop(); // the test drives the ticks
    if (prompt) {
        QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &shift);
        QVERIFY(app.input()->promptVisible());
    }
    QCoreApplication::processEvents();

    for (int i = 1; i <= ticks; ++i) {
        w->tick();
        if (prompt && i % 25 == 0) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QCoreApplication::sendEvent(w, &key);
        }
        // Each tick's repaint reaches the screen before the next tick, as with the timer.
        QCoreApplication::processEvents();
        if (i % 20 == 0 || i == ticks) {
            const QImage screen = onScreen(w);
            const QImage whole = paintedWhole(w);
            QVERIFY2(screen == whole,
                     qPrintable(QStringLiteral("after %1 ticks: %2").arg(i).arg(firstDifference(screen, whole))));
        }
    }
    if (prompt)
        QVERIFY(app.input()->promptVisible());

    // The whole painting itself: black where nothing is, each picture where the motion puts it,
    // the panel above the pictures and the prompt above all.
    const QImage frame = onScreen(w);
    QList<QRect> above;
    if (prompt)
        above.append(w->promptRect());
    const QRect panel = w->panelRect();
    const QPoint panelCorner = panel.topLeft() + QPoint(2, 2);
    if (frame.rect().contains(panelCorner) && !w->promptRect().contains(panelCorner))
        QCOMPARE(QColor(frame.pixel(panelCorner)), QColor(0, 70, 90));
    above.append(panel);
    for (int i = PictureCount - 1; i >= 0; --i) {
        const QRect r = w->pictureRect(i);
        const QPoint corner = r.topLeft() + QPoint(1, 1);
        const bool covered = std::any_of(above.begin(), above.end(),
                                         [&](const QRect &a) { return a.contains(corner); });
        if (!covered && frame.rect().contains(corner))
            QVERIFY2(qGray(frame.pixel(corner)) > 128, qPrintable(QStringLiteral("picture %1").arg(i)));
        above.append(r);
    }
    const QRegion drawn = std::accumulate(above.begin(), above.end(), QRegion());
    for (int y = 0; y < frame.height(); y += 7) {
        for (int x = 0; x < frame.width(); x += 7) {
            if (!drawn.contains(QPoint(x, y)))
                QCOMPARE(frame.pixel(x, y), qRgb(0, 0, 0));
        }
    }
}

QTEST_MAIN(TestSaverPainting)
#include "test_saverpainting.moc"
