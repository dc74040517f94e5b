// SPDX-License-Identifier: GPL-3.0-or-later
// The monitor the user works on and the places of windows on it, on the offscreen platform with
// two monitors of different resolutions (fixtures/twomonitors.json).
#include "platform/widgets/screens.h"
#include "platform/widgets/twips.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace pausaro;

class TestScreens : public QObject
{
    Q_OBJECT
private slots:
    void fitInside_data();
    void fitInside();
    void workScreenFollowsThePointer();
    void windowsPlacedOnTheWorkScreen();
};

void TestScreens::fitInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QPoint>("placed");
    // The room is 100, 50, 800 x 600: right edge 899, bottom edge 649.
    QTest::addRow("inside stays") << QRect(200, 100, 300, 200) << QPoint(200, 100);
    QTest::addRow("past the right edge") << QRect(700, 100, 300, 200) << QPoint(600, 100);
    QTest::addRow("past the bottom edge") << QRect(200, 500, 300, 200) << QPoint(200, 450);
    QTest::addRow("above and left") << QRect(-40, -300, 300, 200) << QPoint(100, 50);
    QTest::addRow("taller: top edge") << QRect(200, -30, 300, 700) << QPoint(200, 50);
    QTest::addRow("wider: left edge") << QRect(50, 100, 900, 200) << QPoint(100, 100);
    QTest::addRow("larger both ways") << QRect(300, 300, 1000, 1000) << QPoint(100, 50);
}

void TestScreens::fitInside()
{
    QFETCH(QRect, frame);
    QFETCH(QPoint, placed);
    const QRect r = widgets::fitInside(frame, QRect(100, 50, 800, 600));
    QCOMPARE(r.topLeft(), placed);
    QCOMPARE(r.size(), frame.size());
}

void TestScreens::workScreenFollowsThePointer()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() != 2)
        QSKIP("needs the offscreen platform with fixtures/twomonitors.json");
    for (QScreen *s : screens) {
        QCursor::setPos(s->geometry().center());
        QCOMPARE(widgets::workScreen(), s);
        // The twips follow the resolution of that monitor.
        QCOMPARE(widgets::logicalDpi(), s->logicalDotsPerInchY());
        QCOMPARE(widgets::twips(1440), qRound(s->logicalDotsPerInchY()));
    }
    // Below the shorter monitor, the pointer is on none: the primary screen, with no active window.
    QCursor::setPos(QPoint(100, 1050));
    QVERIFY(!QGuiApplication::screenAt(QCursor::pos()));
    QCOMPARE(widgets::workScreen(), QGuiApplication::primaryScreen());
}

void TestScreens::windowsPlacedOnTheWorkScreen()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (screens.size() != 2)
        QSKIP("needs the offscreen platform with fixtures/twomonitors.json");
    const QRect right = screens.at(1)->geometry();
    QCursor::setPos(right.center());
    QWidget w;
    w.resize(400, 300);
    widgets::centreOn(&w, widgets::workScreen());
    QCOMPARE(w.frameGeometry().topLeft(),
             right.topLeft() + QPoint((right.width() - 400) / 2, (right.height() - 300) / 2));

    // Taller than the monitor: its top edge, so the title bar is on it.
    QWidget tall;
    tall.resize(300, 1500);
    widgets::centreOn(&tall, widgets::workScreen(), widgets::Area::Available);
    QCOMPARE(tall.frameGeometry().topLeft(), right.topLeft() + QPoint((right.width() - 300) / 2, 0));

    // Placed past the monitor's right edge, kept on it; placed on no monitor, on the work screen.
    widgets::placeAt(&w, right.topRight() - QPoint(100, -20));
    QCOMPARE(w.frameGeometry().topRight(), right.topRight() + QPoint(0, 20));
    widgets::placeAt(&w, QPoint(-2000, 100));
    QCOMPARE(w.frameGeometry().topLeft(), QPoint(right.left(), 100));
}

QTEST_MAIN(TestScreens)
#include "test_screens.moc"
