// SPDX-License-Identifier: GPL-3.0-or-later
// The tour window, the About box and the guard that makes the shown windows illustrations.
#include "psaro/core/runtimestate.h"
#include "psaro/tour/frmabout.h"
#include "psaro/tour/frmtour.h"
#include "psaro/tour/illustrations.h"

#include "platform/text/translation.h"
#include "platform/version/version.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/twips.h"
#include "tests/support/captionfit.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace pausaro;
using namespace pausaro::tour;
using widgets::twips;

// Builds real tour and About windows, with a stub in place of the screen placement, and checks
// layout, navigation and input through their public widgets. The section variable handed to
// frmTour carries data both ways: it selects the opening page, and after the window unloads it
// tells the caller which way the user left. The window keeps a reference to that variable, so it
// is declared before the window and not shared with another one. Translator and font belong to the
// whole application, so the tests that change them put them back through scope objects before the
// next test runs.
class TestFrmTour : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test function, so it runs ahead of every window
    // built here.
    void initTestCase() { test::installDesktopLanguage(); }
    void window();
    void buttonsKeepApartInEveryLanguage_data();
    void buttonsKeepApartInEveryLanguage();
    void buttonsWalkTheSection();
    void closeBoxAndEscapeCancel();
    void arrowOnPage22();
    void pageWithoutArrowStopsTheBlink();
    void placedForEachPage();
    void topMostWithAppearOnTop();
    void wordsFitTheirLabel_data();
    void wordsFitTheirLabel();
    void aboutLinesFit_data();
    void aboutLinesFit();
    void f1AsksForHelp();
    void aboutBox();
    void illustrationsIgnoreInput();
};

namespace {
// Gives each placement its own spot, ten pixels apart by enumerator value: a value of 2 lands at
// (120, 50). No test window then depends on the real screen.
QPoint fakePlace(Placement p)
{
    return QPoint(100 + 10 * int(p), 50);
}
} // namespace

void TestFrmTour::window()
{
    qint16 section = 1;
    // The constructor already fills in the page, so captions and geometry can be read without
    // showing the window.
    frmTour w(section, false, fakePlace);
    QCOMPARE(w.objectName(), QStringLiteral("frmTour"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Quick Tour of Pausaro"));
    QCOMPARE(w.size(), QSize(twips(4245), twips(3690)));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.cmdBack->text(), QStringLiteral("<< &Back"));
    QCOMPARE(w.cmdCancel->text(), QStringLiteral("C&ancel"));
    QCOMPARE(w.cmdOK->text(), QStringLiteral("&Continue >>"));
    // The layout's place; a caption wider than the design's button widens it (wordsFitTheirLabel).
    const QRect ok = widgets::twipsRect(2580, 3000, 1170, 600);
    QCOMPARE(w.cmdOK->geometry().topLeft(), ok.topLeft());
    QCOMPARE(w.cmdOK->height(), ok.height());
    // QRect::right() is left + width - 1, the last column inside the button, so being less than
    // the window's width means the button is not cut off.
    QVERIFY(w.cmdOK->width() >= ok.width() && w.cmdOK->geometry().right() < w.width());
    QCOMPARE(w.tmrArrow->interval(), 300);
    QCOMPARE(w.lblTitle->text(), QStringLiteral("Welcome to Pausaro"));
    QVERIFY(w.lblWords->text().contains(QStringLiteral("'Continue'")));
    // The interval is set in advance, but the timer rests until a page with an arrow is opened.
    QVERIFY(!w.tmrArrow->isActive());
}

void TestFrmTour::buttonsKeepApartInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("French") << QStringLiteral("fr");
}

// A caption that widens its button pushes the buttons after it along, keeping the design's gaps, and
// the row stays inside the window: "Beenden" is wider than the design's Cancel button.
void TestFrmTour::buttonsKeepApartInEveryLanguage()
{
    QFETCH(QString, language);
    QTranslator translator;
    // Only a named language loads a translator, and it has to be installed before the window is
    // built, because the captions and the button row are laid out in the constructor.
    if (!language.isEmpty()) {
        QVERIFY(translator.load(text::translationResource(language)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    // QVERIFY and QCOMPARE return from the function on failure, so the removal hangs on scope
    // exit. Declared after the translator, the guard runs while that object still exists; with
    // nothing installed the removal has no effect.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    qint16 section = 1;
    frmTour w(section, false, fakePlace);
    const QRect back = w.cmdBack->geometry();
    const QRect cancel = w.cmdCancel->geometry();
    const QRect ok = w.cmdOK->geometry();
    // Strict comparison means no shared pixel column: a button covering columns 0 to 9 may be
    // followed by one starting at 10.
    QVERIFY2(back.right() < cancel.left() && cancel.right() < ok.left(),
             qPrintable(QStringLiteral("%1 | %2 | %3").arg(w.cmdBack->text(), w.cmdCancel->text(), w.cmdOK->text())));
    QVERIFY(back.left() >= 0 && ok.right() < w.width());
    for (QPushButton *b : {w.cmdBack, w.cmdCancel, w.cmdOK}) {
        const QFontMetrics fm = b->fontMetrics();
        // The ampersand marks the shortcut letter and is not drawn, so "<< &Back" is measured as
        // "<< Back". The text is copied first because remove() changes the string in place.
        QVERIFY(fm.horizontalAdvance(QString(b->text()).remove(QLatin1Char('&'))) < b->width());
    }
}

void TestFrmTour::buttonsWalkTheSection()
{
    qint16 section = 1;
    frmTour w(section, false, fakePlace);
    w.show();
    // Section 1 opens on page 10, so four presses lead to page 14.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QCOMPARE(int(w.pages().TourPage), 14);
    QCOMPARE(w.lblTitle->text(), QStringLiteral("What is Pausaro?"));
    QTest::mouseClick(w.cmdBack, Qt::LeftButton);
    QCOMPARE(w.lblTitle->text(), QStringLiteral("Pro-active prompts"));
    // A screen reader reads the page shown: the title and the words are named by their text.
    for (QLabel *label : {w.lblTitle, w.lblWords}) {
        // Qt's accessibility cache owns the interface, so the test does not delete it.
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(label);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), label->text());
    }
    // Back led to page 13; five presses reach page 18, the last of the section, with the window
    // still open.
    for (int i = 0; i < 5; ++i)
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QCOMPARE(w.lblTitle->text(), QStringLiteral("Tour of Pausaro"));
    QVERIFY(!w.unloaded());
    QTest::mouseClick(w.cmdOK, Qt::LeftButton); // the last page: on to the next section
    QVERIFY(w.unloaded());
    QVERIFY(!w.isVisible());
    // Leaving forwards keeps the section number as it was. Leaving backwards turns it negative,
    // and cancelling sets it to -10, which is how the caller tells the three apart.
    QCOMPARE(int(section), 1);

    // Coming back from section 2 opens the last page; Back on a first page hands the section back.
    qint16 back = -2;
    frmTour again(back, false, fakePlace);
    QCOMPARE(int(again.pages().TourPage), 18);
    // The constructor itself turns -2 into 1: the minus sign says "came back from section 2", and
    // the section now shown is the one before it.
    QCOMPARE(int(back), 1);
    qint16 second = 2;
    frmTour settings(second, false, fakePlace);
    QTest::mouseClick(settings.cmdBack, Qt::LeftButton);
    QCOMPARE(int(second), -2);
    QVERIFY(settings.unloaded());
}

void TestFrmTour::closeBoxAndEscapeCancel()
{
    qint16 a = 3;
    frmTour byClose(a, false, fakePlace);
    byClose.show();
    // close() returns true only if the window accepts the close event, so the close box cancels
    // the tour without being refused.
    QVERIFY(byClose.close());
    QCOMPARE(int(a), -10);
    QVERIFY(byClose.unloaded());

    qint16 b = 4;
    frmTour byEscape(b, false, fakePlace);
    byEscape.show();
    QTest::keyClick(&byEscape, Qt::Key_Escape);
    // The sections differ from case to case (3, 4 and 5) to show that cancelling gives -10
    // whichever section was open.
    QCOMPARE(int(b), -10);

    // The program quitting while the window waits: cancelled, and run() returns.
    qint16 c = 5;
    frmTour quitting(c, false, fakePlace);
    // Queued before run(), because run() does not return until the window is finished; the zero
    // timer fires once events are processed inside it.
    QTimer::singleShot(0, &quitting, [] { QCoreApplication::exit(0); });
    quitting.run();
    QCOMPARE(int(c), -10);
}

void TestFrmTour::arrowOnPage22()
{
    qint16 section = 2;
    frmTour w(section, false, fakePlace);
    w.show();
    // Two presses: page 20 to 21, then to 22.
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    QCOMPARE(int(w.pages().TourPage), 22);
    // The top right corner, which is position 4 of arrowCorner(); the position and the picture
    // both belong to this page.
    QCOMPARE(w.imgArrow->pos(), QPoint(twips(3060), twips(30)));
    QCOMPARE(w.arrowPicture(), 2);
    QVERIFY(w.imgArrow->isVisible());
    QVERIFY(w.tmrArrow->isActive());
    // Flashes twice, then stays.
    QList<bool> seen;
    for (int i = 0; i < 5; ++i) {
        // Ticks are made by hand, so the result does not depend on waiting for the 300 ms timer.
        // Five of them make up a whole blink, about 1.5 seconds in real use.
        w.arrowTick();
        seen << w.imgArrow->isVisible();
    }
    // The arrow is visible as soon as it is placed, so the first tick changes nothing; the second
    // and fourth hide it, and the fifth leaves it on and stops the timer.
    QCOMPARE(seen, (QList<bool>{true, false, true, false, true}));
    QVERIFY(!w.tmrArrow->isActive());
}

void TestFrmTour::pageWithoutArrowStopsTheBlink()
{
    qint16 section = 1;
    frmTour w(section, false, fakePlace);
    w.show();
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(w.cmdOK, Qt::LeftButton);
    // Page 14 uses the top left corner and another picture than page 22.
    QCOMPARE(w.imgArrow->pos(), QPoint(twips(30), twips(30)));
    QCOMPARE(w.arrowPicture(), 1);
    w.arrowTick();
    w.arrowTick();                              // hidden half-way through the blink
    QTest::mouseClick(w.cmdOK, Qt::LeftButton); // page 15 has no arrow
    QVERIFY(!w.tmrArrow->isActive());
    // The arrow must be hidden as well as the timer stopped, or a page without an arrow could keep
    // the last one on screen.
    QVERIFY(!w.imgArrow->isVisible());
    QTest::mouseClick(w.cmdBack, Qt::LeftButton); // page 14 again: a full blink from the start
    QVERIFY(w.imgArrow->isVisible());
    w.arrowTick();
    QVERIFY(w.imgArrow->isVisible());
}

void TestFrmTour::placedForEachPage()
{
    QList<Placement> asked;
    // Records each request and answers with a fixed point. The list is captured by reference, so
    // it is declared before the windows that hold this callback.
    const auto place = [&asked](Placement p) {
        asked << p;
        return QPoint(200, 120);
    };
    qint16 section = 4;
    frmTour w(section, false, place);
    // Comparing the whole list also shows that building the window asks for a place exactly once.
    QCOMPARE(asked, QList<Placement>{Placement::C});
    // The window goes to the returned point as it is; working out offsets is left to the callback.
    QCOMPARE(w.pos(), QPoint(200, 120));
    qint16 stats = 6;
    frmTour d(stats, false, place);
    QCOMPARE(asked.last(), Placement::D);
    QCOMPARE(placementOffset(Placement::A), QPoint(3500, -100));
    QCOMPARE(placementOffset(Placement::B), QPoint(3300, 300));
}

void TestFrmTour::topMostWithAppearOnTop()
{
    qint16 a = 1;
    frmTour onTop(a, true, fakePlace);
    QVERIFY(onTop.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    qint16 b = 1;
    frmTour normal(b, false, fakePlace);
    QVERIFY(!normal.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Owned by the window it explains, so the window manager keeps it above that one.
    QWidget explained;
    qint16 c = 1;
    // The parent is declared first so that the tour window is destroyed before it. In the other
    // order the parent's destructor would delete a child that lives on the stack.
    frmTour owned(c, false, fakePlace, &explained);
    QCOMPARE(owned.parentWidget(), &explained);
    // A widget with a parent is normally embedded in it; this one must stay a window of its own.
    QVERIFY(owned.isWindow());
}

namespace {

// The desktop's font at a size, as KDE Plasma (10 points) or GNOME (11 points) set it, for the
// windows made while it lives.
class DesktopFont
{
public:
    explicit DesktopFont(int points)
        : m_saved(QApplication::font())
    {
        QFont f = m_saved;
        // Only the size changes; the family and style of the desktop's font stay.
        f.setPointSize(points);
        QApplication::setFont(f);
    }
    // Also runs when a failed check returns early, so the size does not leak into later tests.
    ~DesktopFont() { QApplication::setFont(m_saved); }

private:
    QFont m_saved;
};

void desktopFontSizes()
{
    QTest::addColumn<int>("points");
    // The row names become "9pt" to "12pt", and both fit tests share them.
    for (int points : {9, 10, 11, 12})
        QTest::addRow("%dpt", points) << points;
}

// A button's caption with room for its edges.
bool captionFits(const QPushButton *b)
{
    const QFontMetrics fm = b->fontMetrics();
    const QString caption = QString(b->text()).remove(QLatin1Char('&'));
    // Two average characters stand for the left and right edges together: a 60 pixel caption with
    // an average character of 7 pixels needs a button at least 74 wide.
    return fm.horizontalAdvance(caption) + fm.averageCharWidth() * 2 <= b->width() && fm.height() <= b->height();
}

} // namespace

void TestFrmTour::wordsFitTheirLabel_data()
{
    desktopFontSizes();
}

void TestFrmTour::wordsFitTheirLabel()
{
    // Each page's words are read in a few seconds: they fit the label without being cut, whatever
    // size the desktop's font has.
    QFETCH(int, points);
    // Must come before the window, which takes the application font and sizes its buttons when it
    // is built.
    const DesktopFont desktop(points);
    qint16 section = 1;
    frmTour w(section, false, fakePlace);
    for (const PageContent &p : pages()) {
        // The rectangle has the label's width but practically no height limit, so the text wraps
        // as in the label and the result is the full height it needs. Measuring the page table
        // directly saves walking through the tour.
        const QRect need = w.lblWords->fontMetrics().boundingRect(QRect(0, 0, w.lblWords->width(), 100000),
                                                                  Qt::TextWordWrap, p.words);
        QVERIFY2(need.height() <= w.lblWords->height(), qPrintable(QString::number(p.page)));
        const QRect title = w.lblTitle->fontMetrics().boundingRect(p.title);
        QVERIFY2(title.width() <= w.lblTitle->width() && title.height() <= w.lblTitle->height(), qPrintable(p.title));
    }
    for (QPushButton *b : {w.cmdBack, w.cmdCancel, w.cmdOK})
        QVERIFY2(captionFits(b), qPrintable(b->objectName()));
    const QStringList clipped = test::clippedTexts(&w, QStringLiteral("%1pt").arg(points));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestFrmTour::aboutLinesFit_data()
{
    desktopFontSizes();
}

void TestFrmTour::aboutLinesFit()
{
    QFETCH(int, points);
    const DesktopFont desktop(points);
    core::RuntimeState state;
    QWidget main;
    // Has a parent and a unique_ptr at once. That works because the box is destroyed before the
    // parent, and a dying child takes itself off its parent's list.
    std::unique_ptr<frmAbout> about(new frmAbout(state, &main));
    for (QLabel *l : about->findChildren<QLabel *>()) {
        if (l->text().isEmpty())
            continue;
        const QRect need = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text());
        // Width is checked too, since a single word longer than the line cannot wrap and sticks
        // out sideways instead.
        QVERIFY2(need.height() <= l->height() && need.width() <= l->width(),
                 qPrintable(QStringLiteral("%1: %2x%3 in %4x%5")
                                .arg(l->objectName())
                                .arg(need.width())
                                .arg(need.height())
                                .arg(l->width())
                                .arg(l->height())));
    }
    QVERIFY(captionFits(about->cmdOK));
    const QStringList clipped = test::clippedTexts(about.get(), QStringLiteral("%1pt").arg(points));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestFrmTour::f1AsksForHelp()
{
    qint16 section = 1;
    frmTour w(section, false, fakePlace);
    w.show();
    QSignalSpy spy(&w, &frmTour::helpRequested);
    QTest::keyClick(&w, Qt::Key_F1);
    QCOMPARE(spy.count(), 1);
    // Asking for help is not a way out of the tour: the window stays loaded.
    QVERIFY(!w.unloaded());
}

void TestFrmTour::aboutBox()
{
    core::RuntimeState state;
    // The bytes run blue, green, red: blue 192 with full green and red. Read in the opposite order
    // it would be a light cyan.
    state.CurrentColour = 0x00c0ffff; // light yellow
    QWidget main;
    // OK deletes the box, and QPointer turns null when that happens. If a check fails earlier, the
    // parent deletes it.
    QPointer<frmAbout> about = new frmAbout(state, &main);
    QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(about->windowTitle(), QStringLiteral("About Pausaro"));
    QCOMPARE(about->size(), QSize(twips(3480), twips(4080)));
    QCOMPARE(about->lblPausaro->text(), QStringLiteral("Pausaro"));
    QCOMPARE(about->lblVersion->text(), versionText(version::current));
    QCOMPARE(about->cmdOK->text(), QStringLiteral("&OK"));
    QVERIFY(!about->Image1->pixmap().isNull());

    about->show();
    about->activateWindow();
    // The colour is applied on activation, not on construction, so the test waits for the window
    // to become active first.
    QVERIFY(QTest::qWaitForWindowActive(about));
    // Painted with the screen colour, and the main window made visible, on activation.
    QTRY_COMPARE(about->lblVersion->palette().color(QPalette::Window), widgets::colourFromRef(state.CurrentColour));
    // The test never shows the main window itself, so the box must have done it.
    QVERIFY(main.isVisible());

    QSignalSpy help(about.data(), &frmAbout::helpRequested);
    QTest::keyClick(about, Qt::Key_F1);
    QCOMPARE(help.count(), 1);

    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    // The retrying form runs the event loop, which gives a deferred deletion its turn.
    QTRY_VERIFY(!about); // unloaded
}

void TestFrmTour::illustrationsIgnoreInput()
{
    QWidget shown;
    auto *button = new QPushButton(QStringLiteral("Restart"), &shown);
    QWidget other;
    auto *live = new QPushButton(QStringLiteral("Help"), &other);
    shown.show();
    other.show();
    QSignalSpy pressed(button, &QPushButton::clicked);
    QSignalSpy livePressed(live, &QPushButton::clicked);
    {
        // The predicate picks the windows to freeze, and the block limits how long the guard
        // lives.
        IllustrationGuard guard([&shown](QWidget *w) { return w == &shown; });
        QTest::mouseClick(button, Qt::LeftButton);
        button->setFocus();
        // Space presses a focused button, so the keyboard is covered as well as the mouse.
        QTest::keyClick(button, Qt::Key_Space);
        QCOMPARE(pressed.count(), 0);
        QTest::mouseClick(live, Qt::LeftButton);
        QCOMPARE(livePressed.count(), 1);
        // The program may still close what it showed.
        QVERIFY(shown.close());
        // Shown again so that the click after the block reaches a visible button.
        shown.show();
    }
    QTest::mouseClick(button, Qt::LeftButton);
    // Exactly one: the button works again, and the earlier presses were dropped, not held back for
    // later.
    QCOMPARE(pressed.count(), 1);
}

// Widgets need a QApplication, which this macro creates. The moc include below is needed because
// the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestFrmTour)
#include "test_frmtour.moc"
