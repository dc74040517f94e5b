// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise window on the offscreen platform: its layout with and without the company picture,
// the title, the focus highlight, the help it opens and the question at the end of the time.

#include "exercisesim.h"

#include "psaro/exercises/exercisetable.h"
#include "psaro/exercises/frmstretchtext.h"

#include "platform/widgets/helpviewer.h"
#include "platform/widgets/twips.h"
#include "tests/support/captionfit.h"

#include <QAccessible>
#include <QBuffer>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QtEndian>

using namespace pausaro;
using exercises::frmStretchText;
using widgets::HelpViewer;
using widgets::toTwips;
using widgets::twips;

namespace {

// Runs the real frmStretchText over an ExerciseSim and compares what the user would see, hear or
// find with the designed window. Window owns both: open() first tells the cycle that the exercises
// were chosen from the menu, then shows the form, while the break tests run the cycle to its break
// and call w.open() themselves. Places are compared in twips with about a pixel of slack, and
// minutes are played by firing Timer3's signal instead of waiting. The effect on the main program
// is read from the sim's restarts, cancelled breaks and captions.
struct Window
{
    // The second argument holds the raw bytes of the administrator's settings, such as an
    // ExerciseTitle line; by default there are none.
    explicit Window(const QString &stored = QStringLiteral("Timer=30"), const QByteArray &admin = {})
        : sim(stored, admin)
        , w(sim.reminder, sim.host)
    {
    }
    // Closes the form while the sim still exists, also when a failed check has left the test
    // early.
    ~Window() { w.close(); }
    // Must be called before open(), because the form looks for the picture when it opens.
    void company(const QByteArray &bytes) { test::writeBytes(sim.dir.filePath(QStringLiteral("COMPANY.BMP")), bytes); }
    // Opened by hand from the menu, as the main window does it.
    void open(bool onTop = false)
    {
        // Comes before w.open() so that the cycle knows the menu opened the exercises; Exit then
        // leaves the main countdown alone instead of restarting it.
        sim.cycle.stretchByHand();
        w.open(QString(), onTop);
    }
    // The focus tests need this: hasFocus() is true only in the active window. Returns false if
    // the window does not become active in time.
    bool activate()
    {
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w);
    }

    // Declared before w, which is built from its reminder and host.
    test::ExerciseSim sim;
    frmStretchText w;
};

QByteArray bmp(int width, int height)
{
    // One plain colour is enough, since the tests look at the size of the picture and not at its
    // pixels.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(0x20, 0x60, 0xa0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A bitmap header that claims a picture far too large to decode, with no pixels behind it.
QByteArray lyingBmp()
{
    // 54 bytes are the 14-byte file header and the 40-byte info header, so the pixels are cut off.
    // Width and height are little-endian 32-bit numbers at bytes 18 and 22. At four bytes a pixel,
    // 60000x60000 would need 14.4 GB.
    QByteArray bytes = bmp(4, 4).left(54);
    qToLittleEndian<qint32>(60000, bytes.data() + 18);
    qToLittleEndian<qint32>(60000, bytes.data() + 22);
    return bytes;
}

QString accessibleName(QWidget *w)
{
    // Asks the accessibility interface instead of the widget's accessibleName property, because Qt
    // can also take the name from a label's text or from a caption tied to the widget. With no
    // interface the result is empty, which fails the checks that expect a name.
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

// The labels a screen reader is told label the widget.
QList<QObject *> labelledBy(QWidget *w)
{
    QList<QObject *> labels;
    if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w))
        for (const auto &[label, relation] : a->relations(QAccessible::Label))
            labels.append(label->object());
    // Empty when there is no interface or no label, so a lost tie to the caption shows up as a
    // difference in the comparison.
    return labels;
}

// The widget's place inside its parent, in twips.
QRect twipsOf(const QWidget *w)
{
    // geometry() is relative to the parent, so controls inside a frame are measured from that
    // frame and not from the window.
    const QRect g = w->geometry();
    return QRect(toTwips(g.x()), toTwips(g.y()), toTwips(g.width()), toTwips(g.height()));
}

// Equal within a pixel of rounding.
bool near(const QRect &a, const QRect &b)
{
    // The slack applies to each of the four numbers by itself. Where a pixel is 15 twips it is 16,
    // so a left edge of 1200 may come out anywhere from 1184 to 1216.
    const int slack = toTwips(1) + 1;
    return qAbs(a.x() - b.x()) <= slack && qAbs(a.y() - b.y()) <= slack && qAbs(a.width() - b.width()) <= slack
        && qAbs(a.height() - b.height()) <= slack;
}

// Gives the failure messages a short form, such as "1200,810 1125x1620".
QString show(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A macro and not a function, so that a failing QVERIFY2 returns from the test itself and reports
// the caller's line. Both arguments are evaluated more than once and must have no side effects.
#define COMPARE_TWIPS(widget, expected)                                                                                \
    QVERIFY2(near(twipsOf(widget), expected),                                                                          \
             qPrintable((widget)->objectName() + QStringLiteral(": ") + show(twipsOf(widget))                          \
                        + QStringLiteral(" not ") + show(expected)))

// One minute of Timer3, through its connection.
void tick(frmStretchText &w)
{
    // Emits the signal by name, as QTimer does not let other code emit timeout directly. The
    // direct connection runs the form's slot before this returns, so the result can be checked on
    // the next line without waiting a minute.
    QMetaObject::invokeMethod(w.Timer3, "timeout", Qt::DirectConnection);
}

QColor background(const QWidget *w)
{
    // Reads the colour set in the palette, not the painted pixels.
    return w->palette().color(QPalette::Window);
}

} // namespace

class TestFrmStretchText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::resetHome();
        test::installDesktopLanguage();
    }
    void designedWindow();
    void companyPicture_data();
    void companyPicture();
    void exerciseTitle_data();
    void exerciseTitle();
    void breakLengths_data();
    void breakLengths();
    void focusHighlight();
    void help_data();
    void help();
    void question_data();
    void question();
    void exitFromABreak();
    void closeBoxAfterABreakActsAsExit();
    void maximisedAndResized();
    void reopenedAfterClosing();
};

void TestFrmStretchText::designedWindow()
{
    // 12632256 is 0xC0C0C0, that is 192 for red, green and blue alike, and must come back as the
    // QColor compared further down.
    Window f(QStringLiteral("Timer=30|ScreenColour=12632256"));
    f.open();
    frmStretchText &w = f.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.objectName(), QStringLiteral("frmStretchText"));
    QCOMPARE(w.windowTitle(),
             QStringLiteral("Stretch with Pausaro\u00AE (Please do not look at your screen while stretching)"));

    // The frame as the resize rule puts it, and the question 380/495 twips inside it.
    const int width = toTwips(w.width()) + 120;
    const int height = toTwips(w.height()) + 405;
    COMPARE_TWIPS(w.fmeSimple, QRect((width - 9405) / 2 - 30, (height - 6780) / 2 - 240, 9405, 6780));
    QCOMPARE(w.fmeStop->pos(), w.fmeSimple->pos() + QPoint(twips(380), twips(495)));
    QVERIFY(w.fmeStop->isHidden());
    // The whole frame lies inside the window.
    QVERIFY(w.rect().contains(w.fmeSimple->geometry()));

    // The exercises in their places, each with its name under it and a border around both.
    const int columns[4] = {1200, 3105, 5010, 6915};
    const int rows[2] = {810, 3045};
    // The names start just under the pictures: the top row's end at 810 + 1620 = 2430 and its
    // names start at 2505; the lower row's end at 4665, with names from 4725.
    const int nameRows[2] = {2505, 4725};
    for (size_t i = 0; i < 8; ++i) {
        const exercises::Exercise &e = exercises::Exercises[i];
        const QString name = QLatin1String(e.name);
        QCOMPARE(w.Picture1[i]->objectName(), QStringLiteral("Picture1[%1]").arg(i));
        QCOMPARE(w.Picture1[i]->accessibleName(), name);
        QCOMPARE(w.Label14[i]->text(), name);
        COMPARE_TWIPS(w.Picture1[i], QRect(columns[e.column], rows[e.row], 1125, 1620));
        QCOMPARE(twipsOf(w.Label14[i]).top(), nameRows[e.row]);
        // A name has no fixed left edge in this check; it must be centred under its picture.
        QCOMPARE(w.Label14[i]->geometry().center().x(), w.Picture1[i]->geometry().center().x());
        QVERIFY(w.Shape1[i]->geometry().contains(w.Picture1[i]->geometry().united(w.Label14[i]->geometry())));
        // 1 is the border at rest; focusHighlight() expects 3 around the focused picture.
        QCOMPARE(w.Shape1[i]->borderStyle(), 1);
    }
    QCOMPARE(w.Label14[4]->text(), QStringLiteral("Back exercises")); // top row, first column
    // The index is not the order on the screen: picture 4 stands in the top row, straight above
    // picture 0.
    QCOMPARE(w.Picture1[4]->geometry().topLeft(), w.Picture1[0]->geometry().topLeft() - QPoint(0, twips(3045 - 810)));

    QCOMPARE(w.Label15->text(), QStringLiteral("Do this short set of exercises to protect you from pain and injury:"));
    QCOMPARE(w.lblDouble->text(),
             QStringLiteral("Press 'F1'  or double-click on a picture for more information and details."));
    COMPARE_TWIPS(w.lblDouble, QRect(1380, 5145, 6495, 225));
    QCOMPARE(w.Label13->text(), QStringLiteral("Time remaining for exercises:"));
    QCOMPARE(w.cmdMoreExercises->text(), QStringLiteral("&More exercise details"));
    QCOMPARE(w.cmdExit->text(), QStringLiteral("E&xit"));
    QCOMPARE(w.cmdYesNo[0]->text(), QStringLiteral("&Yes"));
    QCOMPARE(w.cmdYesNo[1]->text(), QStringLiteral("&No"));
    QCOMPARE(w.Label3->text(),
             QStringLiteral("Your exercise time is now over.  You may return to your work.  "
                            "Would you like to stop exercising?"));
    // The two buttons lie in fmeStop, so these places are relative to the question's frame.
    COMPARE_TWIPS(w.cmdYesNo[0], QRect(3570, 3225, 1230, 480));
    COMPARE_TWIPS(w.cmdYesNo[1], QRect(4845, 3225, 1230, 480));
    COMPARE_TWIPS(w.Image1, QRect(2850, 2190, 480, 480));
    // 60000 milliseconds, one minute for each tick of the countdown.
    QCOMPARE(w.Timer3->interval(), 60000);
    QVERIFY(w.Timer3->isActive());
    QVERIFY(w.cmdExit->isDefault());

    // The screen colour on the window, the frame, the title and the hint; white behind the time.
    const QColor colour(0xC0, 0xC0, 0xC0);
    for (QWidget *c : std::initializer_list<QWidget *>{&w, w.fmeSimple, w.Label15, w.lblDouble})
        QCOMPARE(background(c), colour);
    QCOMPARE(background(w.lblTimeLeft), QColor(Qt::white));

    // Every control can be found by a screen reader.
    for (QWidget *c : w.findChildren<QWidget *>()) {
        // Skips separate windows and the helper widgets Qt creates itself, whose names start with
        // "qt_".
        if (c->isWindow() || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QVERIFY2(!accessibleName(c).isEmpty(), qPrintable(c->objectName()));
    }
    // The time left is read as shown, labelled by its caption; the title is read as shown.
    QCOMPARE(accessibleName(w.lblTimeLeft).trimmed(), QStringLiteral("5 minute(s) left"));
    QCOMPARE(labelledBy(w.lblTimeLeft), QList<QObject *>{w.Label13});
    QCOMPARE(accessibleName(w.Label15), w.Label15->text());
    // The '&' marks the shortcut letter in the button's text and must not end up in the spoken
    // name.
    QCOMPARE(w.cmdMoreExercises->accessibleName(), QStringLiteral("More exercise details"));
    QCOMPARE(w.cmdExit->accessibleName(), QStringLiteral("Exit"));
}

void TestFrmStretchText::companyPicture_data()
{
    QTest::addColumn<QByteArray>("file"); // COMPANY.BMP's bytes; empty for no file
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("picture"); // pixels shown

    // Converted to pixels the way the form does it, so the expected sizes hold whatever the size
    // of a pixel in twips.
    const QSize box = widgets::twipsRect(0, 0, 4575, 1260).size();
    QTest::newRow("no file: the time area closes up") << QByteArray() << false << QSize();
    QTest::newRow("small picture at its own size") << bmp(150, 60) << true << QSize(150, 60);
    // Scaled by height: at 2400:900 a height of 1260 twips gives a width of 3360, inside the 4575
    // of the box. Filling the width instead would make the picture too high.
    QTest::newRow("huge picture scaled into its box")
        << bmp(2400, 900) << true << QSize(box.height() * 2400 / 900, box.height());
    QTest::newRow("corrupt file counts as missing")
        << QByteArray("BM\x12\x00garbage that is no bitmap") << false << QSize();
    // The size in the header must be turned down before any memory is taken for it; the layout is
    // then that of a missing file.
    QTest::newRow("header claiming 60000x60000 counts as missing") << lyingBmp() << false << QSize();
}

void TestFrmStretchText::companyPicture()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, shown);
    QFETCH(QSize, picture);

    Window f;
    // An empty column writes no file at all, which is not the same as an empty file.
    if (!file.isEmpty())
        f.company(file);
    f.open();
    frmStretchText &w = f.w;
    QCOMPARE(w.companyShown(), shown);
    QCOMPARE(w.imgCompanyAdvert->isVisible(), shown);

    // Without the picture the time area moves 2300 twips left into the free space, its frame from
    // 5550 to 3250. Exit moves by 1700, from 8535 to 6835, and widens from 705 to 1500.
    const int shift = shown ? 0 : 2300;
    const int exitShift = shown ? 0 : 1700;
    COMPARE_TWIPS(w.Shape1[8], QRect(5550 - shift, 5430, 2805, 690));
    COMPARE_TWIPS(w.Shape2, QRect(5730 - shift, 6180, 2505, 465));
    COMPARE_TWIPS(w.Label13, QRect(5685 - shift, 5505, 2535, 225));
    COMPARE_TWIPS(w.lblTimeLeft, QRect(6045 - shift, 5805, 1815, 255));
    COMPARE_TWIPS(w.cmdMoreExercises, QRect(5790 - shift, 6225, 2385, 375));
    COMPARE_TWIPS(w.cmdExit, QRect(8535 - exitShift, 5685, shown ? 705 : 1500, 705));
    // The box keeps its place in both layouts; without a picture it is merely hidden.
    COMPARE_TWIPS(w.imgCompanyAdvert, QRect(855, 5430, 4575, 1260));
    if (shown) {
        const QPixmap pixmap = w.imgCompanyAdvert->pixmap();
        // Keeping the proportions can round the width by a pixel, while the height is set by the
        // box or by the picture itself and must match exactly.
        QVERIFY(qAbs(pixmap.width() - picture.width()) <= 1);
        QCOMPARE(pixmap.height(), picture.height());
        QVERIFY(w.imgCompanyAdvert->contentsRect().contains(QRect(QPoint(0, 0), pixmap.size())));
    }
    // Nothing overlaps: the time area stays clear of the exit button and of the picture.
    QVERIFY(!w.Shape1[8]->geometry().intersects(w.cmdExit->geometry()));
    if (shown)
        QVERIFY(!w.Shape1[8]->geometry().intersects(w.imgCompanyAdvert->geometry()));
    // And every caption is whole in either layout.
    const QStringList clipped = test::clippedTexts(&w, QString::fromUtf8(QTest::currentDataTag()));
    // The clipped captions are joined into one message, so a single failure lists them together.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestFrmStretchText::exerciseTitle_data()
{
    QTest::addColumn<QByteArray>("title");
    QTest::addColumn<bool>("cut");

    QTest::newRow("the administrator's title replaces the caption") << QByteArray("Stretch now, team!") << false;
    // Eight characters 1250 times over. The blanks allow breaks between words, unlike the next
    // row, where the cut has to fall inside one.
    QTest::newRow("10 000 characters of words") << QByteArray("Stretch ").repeated(1250) << true;
    QTest::newRow("10 000 characters without a blank") << QByteArray(10000, 'W') << true;
    QTest::newRow("markup shown as typed") << QByteArray("<i>Stretch</i> and <s>relax</s>") << false;
    // As rich text the label would treat the tag as a picture to load; as plain text it must show
    // the tag itself.
    QTest::newRow("an image tag is only text") << QByteArray("<img src=\"/nonexistent.png\"> Stretch") << false;
    // 15 characters 700 times over, 10500 in all. The tags count as text, so the cut may fall
    // inside one.
    QTest::newRow("a long title with markup is cut as text") << QByteArray("<b>Stretch</b> ").repeated(700) << true;
}

void TestFrmStretchText::exerciseTitle()
{
    QFETCH(QByteArray, title);
    QFETCH(bool, cut);

    // The title reaches the form as a line of the administrator's settings, ended by CR and LF.
    Window f(QStringLiteral("Timer=30"), "ExerciseTitle=" + title + "\r\n");
    f.open();
    frmStretchText &w = f.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // However long the title is, its label keeps this box and the pictures below stay where they
    // are.
    COMPARE_TWIPS(w.Label15, QRect(100, 180, 9200, 450));
    COMPARE_TWIPS(w.Picture1[4], QRect(1200, 810, 1125, 1620));
    QCOMPARE(w.Label15->textFormat(), Qt::PlainText);
    const QString text = w.Label15->text();
    // The form puts its own line breaks into the text, so splitting at them gives the lines as
    // they are shown.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QVERIFY(lines.size() <= 2);
    // Measured in the label's own font: each line has to fit the width, and the lines together the
    // height.
    const QFontMetrics metrics(w.Label15->font());
    for (const QString &line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= w.Label15->width(), qPrintable(line.left(40)));
    QVERIFY(lines.size() * metrics.lineSpacing() <= w.Label15->height());
    if (cut) {
        QVERIFY(text.endsWith(QChar(0x2026)));
        // The first line must be the start of the title. If it is the only line it ends in the
        // ellipsis, which is chopped off first; with two lines the ellipsis sits on the second and
        // nothing is chopped.
        QVERIFY(QString::fromLatin1(title).startsWith(lines.first().chopped(lines.size() == 1 ? 1 : 0)));
    } else {
        QCOMPARE(text, QString::fromLatin1(title));
    }
}

void TestFrmStretchText::breakLengths_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0 gives five minutes") << QStringLiteral("0") << QStringLiteral(" 5 minute(s) left ");
    QTest::newRow("99") << QStringLiteral("99") << QStringLiteral(" 99 minute(s) left ");
}

void TestFrmStretchText::breakLengths()
{
    QFETCH(QString, length);
    QFETCH(QString, shown);

    // The break-opened path: the break length as the break cycle sets it.
    Window f(QStringLiteral("Timer=1|ShowExercise=Yes|ExerciseTime=") + length);
    f.sim.untilBreak();
    QVERIFY(f.sim.view.calls.contains(QStringLiteral("exercises:")));
    // Calls the form directly, because Window::open() would first run stretchByHand() and make
    // this a menu opening. The second argument asks for a window that stays on top.
    f.w.open(QString(), true);
    QCOMPARE(f.w.lblTimeLeft->text(), shown);
    QVERIFY(f.w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    f.w.countdown().minuteTick();
    // Uses ExerciseMinutes and not the stored setting: a stored 0 has become 5 by now, so one tick
    // leaves 4; 99 leaves 98.
    QCOMPARE(f.w.lblTimeLeft->text(), exercises::ExerciseCountdown::remainingText(f.w.countdown().ExerciseMinutes - 1));
}

void TestFrmStretchText::focusHighlight()
{
    Window f;
    f.open();
    frmStretchText &w = f.w;
    QVERIFY(f.activate());
    // Taken before any picture has the focus, as the colour the hint must return to at the end.
    const QColor colour = background(w.fmeSimple);
    QVERIFY(w.cmdExit->hasFocus());
    QCOMPARE(background(w.lblDouble), colour);

    w.Picture1[3]->setFocus(Qt::TabFocusReason);
    // The highlight has two parts: border style 3 around the focused picture and a red background
    // behind the hint.
    QCOMPARE(w.Shape1[3]->borderStyle(), 3);
    QCOMPARE(background(w.lblDouble), QColor(Qt::red));
    // Tab goes on to the next picture on the screen: Finger stretches, right of Eye relaxation.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(w.Picture1[1]->hasFocus());
    QCOMPARE(w.Shape1[3]->borderStyle(), 1);
    QCOMPARE(w.Shape1[1]->borderStyle(), 3);
    QCOMPARE(background(w.lblDouble), QColor(Qt::red));
    // A click gives a picture the focus too.
    QTest::mouseClick(w.Picture1[7], Qt::LeftButton);
    QCOMPARE(w.Shape1[7]->borderStyle(), 3);
    QCOMPARE(w.Shape1[1]->borderStyle(), 1);

    w.cmdMoreExercises->setFocus(Qt::TabFocusReason);
    // Nine borders for eight pictures: Shape1[8] frames the time area and must stay at rest as
    // well.
    for (size_t i = 0; i < 9; ++i)
        QCOMPARE(w.Shape1[i]->borderStyle(), 1);
    QCOMPARE(background(w.lblDouble), colour);
}

void TestFrmStretchText::help_data()
{
    QTest::addColumn<QString>("action");
    // An index into the pictures and names, or -1 where no exercise is involved.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("topic");

    QTest::newRow("double-click Finger stretches") << QStringLiteral("picture") << 1 << QStringLiteral("hands");
    QTest::newRow("double-click Wrist stretches: the same page")
        << QStringLiteral("picture") << 2 << QStringLiteral("hands");
    QTest::newRow("double-click the name Short walk") << QStringLiteral("name") << 7 << QStringLiteral("walk");
    QTest::newRow("double-click the name Eye relaxation") << QStringLiteral("name") << 3 << QStringLiteral("eyes");
    QTest::newRow("F1 on Good posture") << QStringLiteral("f1") << 0 << QStringLiteral("posture");
    QTest::newRow("F1 on Neck stretches") << QStringLiteral("f1") << 5 << QStringLiteral("neck");
    QTest::newRow("F1 without a picture focused: contents") << QStringLiteral("f1") << -1 << QStringLiteral("contents");
    QTest::newRow("More exercise details: contents") << QStringLiteral("details") << -1 << QStringLiteral("contents");
}

void TestFrmStretchText::help()
{
    QFETCH(QString, action);
    QFETCH(int, index);
    QFETCH(QString, topic);

    Window f;
    f.open();
    frmStretchText &w = f.w;
    QVERIFY(f.activate());
    HelpViewer &viewer = HelpViewer::instance();
    // The viewer is one instance shared by the rows. It starts from "general", which no row
    // expects, so a topic left over from before cannot pass for the right answer.
    viewer.showTopic(QStringLiteral("general"));
    viewer.hide();
    // Showing the viewer can take the activation away, and F1 depends on the focus in the exercise
    // window.
    QVERIFY(f.activate());

    if (action == QLatin1String("picture")) {
        QTest::mouseDClick(w.Picture1[size_t(index)], Qt::LeftButton);
    } else if (action == QLatin1String("name")) {
        QTest::mouseDClick(w.Label14[size_t(index)], Qt::LeftButton);
    } else if (action == QLatin1String("f1")) {
        // With -1 no picture is given the focus, and F1 has to lead to the contents page.
        if (index >= 0)
            w.Picture1[size_t(index)]->setFocus(Qt::TabFocusReason);
        // The key goes to the window and not to the picture, so the topic must come from whichever
        // picture has the focus.
        QTest::keyClick(&w, Qt::Key_F1);
    } else {
        QTest::mouseClick(w.cmdMoreExercises, Qt::LeftButton);
    }
    QCOMPARE(viewer.currentTopic(), topic);
    QVERIFY(viewer.isVisible());
    // The page has to come from the compiled-in resources, not from a file on disk.
    QVERIFY(viewer.browser()->source().toString().startsWith(QLatin1String("qrc:/help/exercise/")));
    // Hidden again because the instance outlives this row.
    viewer.hide();
}

void TestFrmStretchText::question_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("Enter presses the default Yes") << QStringLiteral("enter");
    QTest::newRow("No: a further full time") << QStringLiteral("no");
    QTest::newRow("no answer: closed a minute later") << QStringLiteral("none");
}

void TestFrmStretchText::question()
{
    QFETCH(QString, answer);

    Window f(QStringLiteral("Timer=30|ExerciseTime=2|Sound=Yes"));
    // A break caption is put on the main window by hand, so that the change made by the question
    // can be seen.
    f.sim.view.Label2 = QStringLiteral("Take a 2 minute break");
    f.open();
    frmStretchText &w = f.w;
    QVERIFY(f.activate());
    // A picture gets the focus first, to prove that the question takes it away and clears the
    // highlight.
    w.Picture1[0]->setFocus(Qt::TabFocusReason);
    tick(w);
    QCOMPARE(w.lblTimeLeft->text(), QStringLiteral(" 1 minute(s) left "));
    QCOMPARE(accessibleName(w.lblTimeLeft), w.lblTimeLeft->text());
    QVERIFY(w.fmeStop->isHidden());
    // The second of the two minutes: the time is up and the question appears.
    tick(w);

    QVERIFY(w.fmeStop->isVisible());
    QCOMPARE(w.lblTimeLeft->text(), QString());
    QCOMPARE(accessibleName(w.lblTimeLeft), QStringLiteral("Time remaining for exercises:")); // from its caption
    // Disabling the frame keeps the exercises and Exit from taking clicks or focus while the
    // question waits.
    QVERIFY(!w.fmeSimple->isEnabled());
    QVERIFY(w.cmdYesNo[0]->hasFocus());
    QVERIFY(w.cmdYesNo[0]->isDefault());
    QCOMPARE(w.Shape1[0]->borderStyle(), 1); // the focus left the picture
    QCOMPARE(f.sim.view.Label2, QStringLiteral("Timer set to 30 minutes"));
    QCOMPARE(f.sim.view.beeps, 1);
    // The question lies over the exercises, inside the window.
    QVERIFY(w.rect().contains(w.fmeStop->geometry()));
    // The button's place is relative to fmeStop, so it is moved by the frame's position before
    // both are compared in the window's coordinates.
    QVERIFY(w.fmeStop->geometry().contains(w.cmdYesNo[1]->geometry().translated(w.fmeStop->pos())));

    if (answer == QLatin1String("enter")) {
        QTest::keyClick(w.cmdYesNo[0], Qt::Key_Return);
        QVERIFY(w.isHidden());
        QCOMPARE(f.sim.restarts(), 1);
    } else if (answer == QLatin1String("no")) {
        QTest::mouseClick(w.cmdYesNo[1], Qt::LeftButton);
        QVERIFY(w.isVisible());
        QVERIFY(w.fmeStop->isHidden());
        QVERIFY(w.fmeSimple->isEnabled());
        // The default button goes back from Yes to Exit; otherwise Enter would still aim at the
        // hidden question.
        QVERIFY(w.cmdExit->isDefault());
        QCOMPARE(w.lblTimeLeft->text(), QStringLiteral(" 2 minute(s) left "));
        QVERIFY(w.Timer3->isActive());
        // Enter in the window now presses Exit.
        w.Picture1[2]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w.Picture1[2], Qt::Key_Enter);
        QVERIFY(w.isHidden());
        QCOMPARE(f.sim.restarts(), 0); // opened by hand: Exit leaves the countdown
    } else {
        // The third tick finds the question unanswered and closes the window, without pressing
        // Restart Timer.
        tick(w);
        QVERIFY(w.isHidden());
        QVERIFY(!w.Timer3->isActive());
        QCOMPARE(f.sim.restarts(), 0);
    }
}

void TestFrmStretchText::exitFromABreak()
{
    Window f(QStringLiteral("Timer=1|ShowExercise=Yes|ExerciseTime=5|Record=Yes"));
    f.sim.untilBreak();
    // Opened directly so that it still counts as opened by the break; Window::open() would turn it
    // into a menu opening, for which Exit restarts nothing.
    f.w.open(QString(), false);
    QVERIFY(f.w.isVisible());
    QTest::mouseClick(f.w.cmdExit, Qt::LeftButton);
    QVERIFY(f.w.isHidden());
    QCOMPARE(f.sim.restarts(), 1);
    QCOMPARE(f.sim.cancelled(), 1);
}

void TestFrmStretchText::closeBoxAfterABreakActsAsExit()
{
    Window f(QStringLiteral("Timer=1|ShowExercise=Yes|ExerciseTime=5|Record=Yes"));
    f.sim.untilBreak();
    f.w.open(QString(), false);
    // close() returns true when the form accepts the closing. The counts must then equal those in
    // exitFromABreak(): one restart and one cancelled break.
    QVERIFY(f.w.close());
    QVERIFY(f.w.isHidden());
    QCOMPARE(f.sim.restarts(), 1);
    QCOMPARE(f.sim.cancelled(), 1);
}

void TestFrmStretchText::maximisedAndResized()
{
    Window f(QStringLiteral("Timer=30|Maximise=Yes"));
    f.open();
    frmStretchText &w = f.w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The window system may maximise the window some time after the call, so the check is repeated
    // until it holds or times out.
    QTRY_VERIFY(w.isMaximized());
    // Reads the window's size on each call, so the same rule serves the maximised and the resized
    // window.
    auto frameAt = [&w] {
        const int width = toTwips(w.width()) + 120;
        const int height = toTwips(w.height()) + 405;
        return QRect((width - 9405) / 2 - 30, (height - 6780) / 2 - 240, 9405, 6780);
    };
    COMPARE_TWIPS(w.fmeSimple, frameAt());
    w.showNormal();
    // At 12000x9000 twips the rule gives (12120 - 9405) / 2 - 30 = 1327 from the left and (9405 -
    // 6780) / 2 - 240 = 1072 from the top, with halves cut off.
    w.resize(twips(12000), twips(9000));
    QTRY_COMPARE(w.width(), twips(12000));
    COMPARE_TWIPS(w.fmeSimple, frameAt());
    QCOMPARE(w.fmeStop->pos(), w.fmeSimple->pos() + QPoint(twips(380), twips(495)));
}

void TestFrmStretchText::reopenedAfterClosing()
{
    Window f;
    f.open();
    frmStretchText &w = f.w;
    QVERIFY(!w.companyShown());
    // Takes the time down to 4 minutes, so that the 5 shown after reopening proves a new start.
    tick(w);
    w.close(); // the close box from the menu's exercises: the countdown is left alone
    QVERIFY(!w.countdown().isOpen());
    QVERIFY(!w.Timer3->isActive());
    QCOMPARE(f.sim.restarts(), 0);

    // Loaded again from its design: the picture is looked for anew and the time starts in full.
    f.company(bmp(100, 40));
    f.open(true);
    QVERIFY(w.companyShown());
    // The places are back at their design values: the caption at 5685 and not 5685 - 2300 = 3385,
    // and Exit narrow again.
    COMPARE_TWIPS(w.Label13, QRect(5685, 5505, 2535, 225));
    COMPARE_TWIPS(w.cmdExit, QRect(8535, 5685, 705, 705));
    QCOMPARE(w.lblTimeLeft->text(), QStringLiteral(" 5 minute(s) left "));
    // The first opening did not ask to stay on top; the flag must follow each call of open().
    QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Creates a full QApplication, which the widgets in these tests need.
QTEST_MAIN(TestFrmStretchText)
#include "test_frmstretchtext.moc"
