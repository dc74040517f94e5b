// SPDX-License-Identifier: GPL-3.0-or-later
// A message box belongs to the window it speaks for and is top-most when it would otherwise open
// under a top-most window of the program.

#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace pausaro;

class TestMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void boxBelongsToItsWindow_data();
    void boxBelongsToItsWindow();
};

void TestMessageBox::boxBelongsToItsWindow_data()
{
    QTest::addColumn<bool>("parentOnTop");
    QTest::addColumn<QString>("other"); // another window of the program that is top-most
    QTest::addColumn<bool>("onTop");
    QTest::newRow("ordinary window") << false << QString() << false;
    QTest::newRow("top-most window") << true << QString() << true;
    QTest::newRow("top-most window of the program open") << false << QStringLiteral("shown") << true;
    QTest::newRow("top-most window of the program hidden") << false << QStringLiteral("hidden") << false;
    QTest::newRow("top-most window of the program minimised") << false << QStringLiteral("minimised") << false;
}

void TestMessageBox::boxBelongsToItsWindow()
{
    QFETCH(bool, parentOnTop);
    QFETCH(QString, other);
    QFETCH(bool, onTop);

    QWidget parent;
    parent.setWindowFlag(Qt::WindowStaysOnTopHint, parentOnTop);
    parent.show();
    QWidget topMost;
    topMost.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (other == QLatin1String("shown"))
        topMost.show();
    else if (other == QLatin1String("minimised"))
        topMost.showMinimized();

    QPointer<QWidget> seenParent;
    bool seenOnTop = false;
    bool seen = false;
    QTimer::singleShot(0, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = true;
            seenParent = box->parentWidget();
            seenOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            box->reject();
        }
    });
    widgets::QtMessages messages(&parent);
    messages.show(QStringLiteral("Text"), QStringLiteral("Title"), desktop::MessageIcon::Warning);

    QVERIFY(seen);
    // Above the top-most window of the program when its own window is an ordinary one.
    QCOMPARE(seenParent.data(), other == QLatin1String("shown") ? &topMost : &parent);
    QCOMPARE(seenOnTop, onTop);
}

QTEST_MAIN(TestMessageBox)
#include "test_messagebox.moc"
