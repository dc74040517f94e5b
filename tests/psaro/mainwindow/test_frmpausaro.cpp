// SPDX-License-Identifier: GPL-3.0-or-later
// The main window at start-up and shut-down, on the offscreen platform.

#include "psaro/mainwindow/frmpausaro.h"

#include "platform/widgets/twips.h"
#include "tests/support/captionfit.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pausaro;
using mainwindow::frmPausaro;

// Starts the main window for real on fakes and checks what the user would see, hear about in
// messages, or find in the store and the log. A test builds a Fixture, puts settings into the fake
// store or an administrator file into its temporary directory, and then calls start(), so the
// window loads with them in place. After that it works the window with clicks, keys, menu triggers
// and pokes, and calls the break cycle's ticks itself instead of waiting for the timers. Answers
// to questions are queued in the message recorder before the step that asks. Window states that
// settle through the event loop are awaited with the QTRY macros.
class TestFrmPausaro : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function, not before each one, so what it sets
    // up is shared by all of them.
    void initTestCase()
    {
        test::resetHome();
        test::installDesktopLanguage();
    }
    void firstStart();
    void administratorFileOnTheWindow();
    void closeIsRefusedWhenExitIsNotAllowed();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row, so the two names must change together.
    void closeAsksAndLogsTheStop_data();
    void closeAsksAndLogsTheStop();
    void sessionEndStopsWithoutAQuestion();
    void everyMenuOnTheBar_data();
    void everyMenuOnTheBar();
    void storedStripShape();
    void shapeCycle();
    void exitCodeOnTheFocusedButton_data();
    void exitCodeOnTheFocusedButton();
    void ctrlF7RestartsAndPokesReachText1();
    void saverGoneWithoutOffCountsAsOff();
    void naturalBreaksItem_data();
    void naturalBreaksItem();
    void breakPromptOnTheWindow();
    void administratorTextShownAsTyped_data();
    void administratorTextShownAsTyped();
    void shownAgainCentred_data();
    void shownAgainCentred();
    void logoScaledIntoItsBox_data();
    void logoScaledIntoItsBox();
    void trademarkSignInFront_data();
    void trademarkSignInFront();

private:
    // One program instance with its surroundings. Members are destroyed in reverse order: the
    // window goes first, then the cycle and the reminder it was built on, and the fakes and the
    // directory last. Keep that order when adding members.
    struct Fixture
    {
        // Removed with the fixture, so no test sees the PSARO.INI, pictures or log of another.
        QTemporaryDir dir;
        test::FakeStore store;
        test::FakeClock clock;
        test::MessageRecorder messages;
        std::unique_ptr<core::Reminder> reminder;
        std::unique_ptr<core::BreakCycle> cycle;
        std::unique_ptr<frmPausaro> window;

        // Call it once per fixture, after the store and the files are ready. The order follows the
        // references: the cycle needs the reminder, and the window needs both. A second call would
        // destroy the old reminder while the old cycle and window still exist.
        void start()
        {
            reminder = std::make_unique<core::Reminder>(store, clock, dir.path());
            cycle = std::make_unique<core::BreakCycle>(*reminder);
            window = std::make_unique<frmPausaro>(*reminder, *cycle, messages);
            window->load();
        }
        QString logPath() const { return dir.filePath(QStringLiteral("PSARO.LOG")); }
        // Only fills the store, so it must come before start(). A test may set Timer again
        // afterwards, and the later value counts: ctrlF7RestartsAndPokesReachText1 turns the 30
        // minutes into 1.
        void recordTo()
        {
            store.set(QStringLiteral("Timer"), QStringLiteral("30"));
            store.set(QStringLiteral("Record"), QStringLiteral("Yes"));
            store.set(QStringLiteral("FileForRecording"), logPath());
            store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        }
    };
};

// Starts with an empty store and no administrator file, so every value checked here is a default.
void TestFrmPausaro::firstStart()
{
    Fixture f;
    f.start();
    frmPausaro &w = *f.window;
    // The frame is known only once the window is on the screen, and keyboard focus also needs a
    // shown window, so the checks below wait for this.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.objectName(), QStringLiteral("frmPausaro"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pausaro"));

    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The tolerance covers rounding: QRect works out its centre from left and right, and right is
    // left + width - 1. A rectangle 240 pixels wide starting at 0 has its centre at 119, not 120.
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 2);
    // The outer size, frame included, is the layout's.
    QCOMPARE(w.frameGeometry().width(), widgets::twips(3600));
    QCOMPARE(w.frameGeometry().height(), widgets::twips(4770));

    // Children are looked up by object name here, so renaming one in the window breaks this test
    // at run time and not at compile time.
    auto *cmdReset = w.findChild<QPushButton *>(QStringLiteral("cmdReset"));
    QVERIFY(cmdReset);
    QCOMPARE(cmdReset->text(), QStringLiteral("&Restart Timer"));
    QVERIFY(cmdReset->hasFocus());
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Timer set to 30 minutes"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblSetTime"))->text(), QStringLiteral("Timer set to 30 minutes"));
    // No PolicyName is set in this test; administratorFileOnTheWindow sets one and expects the
    // button to be visible.
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdPolicy"))->isVisible());

    // Menus of the window, with the training items hidden when the program is not beside us.
    const QStringList bar = [&] {
        QStringList l;
        // Hidden actions are listed too, so this fixes the texts, mnemonics and order of the menus
        // but not their visibility.
        for (QAction *a : w.menuBar()->actions())
            l << a->text();
        return l;
    }();
    QCOMPARE(bar,
             (QStringList{QStringLiteral("&File"), QStringLiteral("&Settings"), QStringLiteral("S&tretch"),
                          QStringLiteral("S&uspend"), QStringLiteral("&Help")}));
    // This fixture's directory has no ergovana file. administratorFileOnTheWindow writes one and
    // expects the training items to appear.
    QVERIFY(!w.findChild<QAction *>(QStringLiteral("mnuTrainingFile"))->isVisible());
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuExit"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuExit"))->isEnabled());
    QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuLogging"))->isVisible());
    // Timer1 runs from the start until endSession() stops it, while Timer2 belongs to the break
    // prompt and must be idle until one comes up.
    QVERIFY(w.Timer1->isActive());
    QVERIFY(!w.Timer2->isActive());

    // The first run marks the tour as shown and picks regular breaks.
    QCOMPARE(f.store.get(QStringLiteral("UsedBefore")), QStringLiteral("Yes"));
    QCOMPARE(f.reminder->settings.optHierarchySelected, 0);
    QVERIFY(f.messages.shown.isEmpty());
}

void TestFrmPausaro::administratorFileOnTheWindow()
{
    Fixture f;
    // The administrator file has to be in the directory before start(). Its lines end in CR LF,
    // and the ampersand in PolicyName must come through to the button as a mnemonic.
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")),
                             "MainName=Acme Care\r\nMainTelephone=Help desk 1234\r\nPolicyName=Our &policy\r\n"
                             "RunPolicyFile=/nonexistent/viewer --page 2\r\nRecord=No\r\n"));
    // Both pictures exist but cannot be decoded. That is a different case from no picture at all:
    // the window must fall back to what it shows without them.
    QVERIFY(
        QFile::copy(test::fixture(QStringLiteral("pictures/corrupt.ico")), f.dir.filePath(QStringLiteral("LOGO.ICO"))));
    QVERIFY(QFile::copy(test::fixture(QStringLiteral("pictures/corrupt.ico")),
                        f.dir.filePath(QStringLiteral("ADVERT.BMP"))));
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("ergovana")), "#!/bin/sh\n"));
    f.start();
    frmPausaro &w = *f.window;
    QCOMPARE(w.lblPausaro->text(), QStringLiteral("Acme Care"));
    // The sign at index 1 goes with the product name and disappears once MainName replaces it; the
    // sign at index 0 goes with the logo.
    QVERIFY(!w.lblTrademark[1]->isVisible());
    QCOMPARE(w.lblCopyright->text(), QStringLiteral("Help desk 1234"));
    // A corrupt logo keeps the built-in one and its trademark sign.
    QVERIFY(w.lblTrademark[0]->isVisible());
    QVERIFY(w.cmdPolicy->isVisible() && w.cmdPolicy->isEnabled());
    QCOMPARE(w.cmdPolicy->text(), QStringLiteral("Our &policy"));
    // The advert file is there but unreadable, so it must not count as shown.
    QVERIFY(!f.reminder->state.AdvertShown);
    // Record=No in the administrator file takes the logging item away; firstStart has no such line
    // and finds it visible.
    QVERIFY(!w.mnuLogging->isVisible());
    QVERIFY(w.mnuTrainingFile->isVisible() && w.mnuTraining->isVisible() && w.mnuTrainingSettings->isVisible());

    // A link that cannot start says so.
    QTest::mouseClick(w.cmdPolicy, Qt::LeftButton);
    // The viewer path does not exist, so the click must end in exactly one message and not in
    // silence.
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, QStringLiteral("Bad program link"));
    QCOMPARE(f.messages.shown[0].icon, desktop::MessageIcon::Information);

    // A caption without a command explains the button instead.
    Fixture g;
    // A second fixture has its own directory and message recorder, so the count below starts again
    // from zero.
    QVERIFY(test::writeBytes(g.dir.filePath(QStringLiteral("PSARO.INI")), "PolicyName=Safety\r\n"));
    g.start();
    QTest::mouseClick(g.window->cmdPolicy, Qt::LeftButton);
    QCOMPARE(g.messages.shown.size(), 1);
    QCOMPARE(g.messages.shown[0].title, QStringLiteral("No current link set up"));
    // Only the beginning is compared, so the rest of the explanation can be reworded without
    // touching this test.
    QVERIFY(g.messages.shown[0].text.startsWith(
        QLatin1String("When set up on a network, this button will provide a link")));
}

void TestFrmPausaro::closeIsRefusedWhenExitIsNotAllowed()
{
    Fixture f;
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")), "CanExit=No\r\n"));
    f.start();
    QVERIFY(!f.window->mnuExit->isEnabled());
    // QWidget::close() returns false when the window refuses the close event, so this checks the
    // refusal itself and the next line checks its effect.
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    // This box only informs. No answer is queued for it, and nothing the user picks may let the
    // window go.
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text,
             QStringLiteral("Pausaro has been set up so that you cannot stop it from running.  Please contact your "
                            "network administrator if this causes you a problem."));
    QCOMPARE(f.messages.shown[0].title, QStringLiteral("Cannot stop Pausaro"));
}

void TestFrmPausaro::closeAsksAndLogsTheStop_data()
{
    QTest::addColumn<desktop::MessageAnswer>("answer");
    QTest::addColumn<bool>("closes");
    // Only Yes may close the window and write a Stop entry; No and Cancel have to leave both the
    // window and the log as they were.
    QTest::newRow("Yes exits") << desktop::MessageAnswer::Yes << true;
    QTest::newRow("No stays") << desktop::MessageAnswer::No << false;
    QTest::newRow("Cancel stays") << desktop::MessageAnswer::Cancel << false;
}

void TestFrmPausaro::closeAsksAndLogsTheStop()
{
    QFETCH(desktop::MessageAnswer, answer);
    QFETCH(bool, closes);
    Fixture f;
    f.recordTo();
    f.start();
    // Must be queued before requestExit(), which asks and acts on the answer before it returns.
    f.messages.answers = {answer};
    f.window->requestExit();
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, QStringLiteral("Do you want to exit Pausaro?"));
    QCOMPARE(f.messages.shown[0].title, QStringLiteral("Please confirm"));
    QCOMPARE(f.messages.shown[0].icon, desktop::MessageIcon::Question);
    QCOMPARE(f.messages.shown[0].buttons, desktop::MessageButtons::YesNoCancel);
    QCOMPARE(f.window->isVisible(), !closes);
    const QByteArray log = test::readBytes(f.logPath());
    // The fake clock starts at a fixed moment, so the time stamp can be compared to the second.
    // Only the beginning is checked because the Yes row adds a Stop entry after it.
    QVERIFY(log.startsWith("[Program Started]\r\n19/12/98 09:05:33=Start\r\n"));
    QCOMPARE(log.contains("=Stop"), closes);
}

void TestFrmPausaro::sessionEndStopsWithoutAQuestion()
{
    Fixture f;
    f.recordTo();
    // The setting that makes close() fail in closeIsRefusedWhenExitIsNotAllowed. The end of the
    // session has to get past it without a message.
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")), "CanExit=No\r\n"));
    f.start();
    // Moves the stop away from the start, so the two entries differ: 09:05:33 plus 90 minutes
    // gives the 10:35:33 expected below.
    f.clock.advanceMinutes(90);
    f.window->endSession();
    f.window->endSession(); // a second request writes nothing more
    QVERIFY(f.messages.shown.isEmpty());
    // The whole file is compared, not just its beginning, so an extra entry from the second
    // endSession() would fail here.
    QCOMPARE(test::readBytes(f.logPath()),
             QByteArray(
                 "[Program Started]\r\n19/12/98 09:05:33=Start\r\n[Program Stopped]\r\n19/12/98 10:35:33=Stop\r\n"));
    QVERIFY(!f.window->Timer1->isActive());
}

void TestFrmPausaro::everyMenuOnTheBar_data()
{
    QTest::addColumn<int>("points");
    for (int points : {9, 10, 11, 12})
        QTest::addRow("%dpt", points) << points;
}

// At the start width, with the desktop's font at each usual size, every menu of the normal shape
// is on the bar itself, none behind the overflow arrow.
void TestFrmPausaro::everyMenuOnTheBar()
{
    QFETCH(int, points);
    // The font belongs to the whole application. It is put back before the first check, because a
    // failing QVERIFY leaves the function at once and would hand the changed size on to the tests
    // that follow.
    const QFont desktop = QApplication::font();
    QFont font = desktop;
    font.setPointSize(points);
    QApplication::setFont(font);
    Fixture f;
    f.store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
    f.start();
    QApplication::setFont(desktop);
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QMenuBar *bar = w.menuBar();
    // Waits until the outer width has settled, since the bar lays out its menus for the width it
    // has at that moment.
    QTRY_COMPARE(w.frameGeometry().width(), widgets::twips(3600));
    QStringList shown;
    for (QAction *a : bar->actions()) {
        if (!a->isVisible())
            continue;
        const QRect r = bar->actionGeometry(a);
        // A menu that does not fit can show up in two ways, as an empty rectangle or as one
        // reaching past the bar, so both are checked.
        QVERIFY2(!r.isEmpty() && bar->rect().contains(r), qPrintable(a->text()));
        shown << a->text();
    }
    // The loop skips hidden menus, so without this count a missing menu would go unnoticed. Five
    // is the full list from firstStart.
    QCOMPARE(shown.size(), 5);
    // This is Qt's own object name for the overflow button. The bar may have none, which is as
    // good as a hidden one.
    auto *more = bar->findChild<QWidget *>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(!more || more->isHidden());
    const QStringList clipped = test::clippedTexts(&w, QStringLiteral("%1pt").arg(points));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestFrmPausaro::storedStripShape()
{
    Fixture f;
    f.store.set(QStringLiteral("Timer"), QStringLiteral("30"));
    // The stored shape has to be applied by start() alone; no menu item is triggered in this test.
    f.store.set(QStringLiteral("Align"), QStringLiteral("Right"));
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w.frameGeometry().width(), widgets::twips(1680));
    QCOMPARE(w.frameGeometry().height(), screen.height());
    QCOMPARE(w.frameGeometry().top(), screen.top());
    // right() is left + width - 1 for both rectangles, so a window flush with the screen edge
    // compares equal without a tolerance.
    QCOMPARE(w.frameGeometry().right(), screen.right());
    // The caption names the shape the next trigger gives, not the present one. After the
    // right-hand strip comes the normal shape.
    QCOMPARE(w.mnuStrip->text(), QStringLiteral("Normal shape"));
    // Visibility is asked of the menu's action because a QMenu itself counts as visible only while
    // it is popped up.
    QVERIFY(!w.mnuSettingTop->menuAction()->isVisible());
    QVERIFY(!w.mnuHelp->menuAction()->isVisible());
    QVERIFY(!w.mnuStretch->isVisible() && !w.mnuPause->isVisible());
    QVERIFY(!w.lblHelp->isVisible());
    QVERIFY(w.Label2->wordWrap());
}

void TestFrmPausaro::shapeCycle()
{
    Fixture f;
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Indexed by trigger, starting from the normal shape. The first one aligns left, stores "Left"
    // and offers "Align on right"; the second stores "Right" and offers "Normal shape"; the third
    // is back at the start and offers "Align on left".
    const QStringList captions{QStringLiteral("Align on right"), QStringLiteral("Normal shape"),
                               QStringLiteral("Align on left")};
    const QStringList stored{QStringLiteral("Left"), QStringLiteral("Right"), QString()};
    for (int i = 0; i < 3; ++i) {
        w.mnuStrip->trigger();
        QCOMPARE(w.mnuStrip->text(), captions[i]);
        QCOMPARE(f.store.get(QStringLiteral("Align")), stored[i]);
        // The key must stay in the store after each step, the return to the normal shape included.
        QCOMPARE(f.store.has(QStringLiteral("Align")), true);
        // Only the third step ends in the normal shape, the one that shows the Settings menu.
        QCOMPARE(w.mnuSettingTop->menuAction()->isVisible(), i == 2);
    }
    QCOMPARE(w.frameGeometry().width(), widgets::twips(3600));
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);
    // F1 and "Help on Pausaro" ask for the main window's page.
    QSignalSpy help(&w, &frmPausaro::helpRequested);
    QTest::keyClick(&w, Qt::Key_F1);
    w.mnuHelp2->trigger();
    // One request from the key and one from the menu item: each way must emit the signal exactly
    // once.
    QCOMPARE(help.count(), 2);
    QCOMPARE(help.at(0).at(0).toString(), QStringLiteral("mainwindow"));

    // In the strip shape the settings shortcut still reaches the window.
    w.mnuStrip->trigger();
    QSignalSpy settings(&w, &frmPausaro::settingsRequested);
    // Qt matches a shortcut through a menu only while that menu's own action is visible, so with
    // Settings hidden Ctrl+S needs another route to the window.
    QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(settings.count(), 1);
}

void TestFrmPausaro::naturalBreaksItem_data()
{
    QTest::addColumn<QByteArray>("admin");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("enabled");
    // An empty admin value means that no PSARO.INI is written, and an empty stored value that the
    // key is not set at all.
    QTest::newRow("default off") << QByteArray() << QString() << false << true;
    QTest::newRow("stored on") << QByteArray() << QStringLiteral("Yes") << true << true;
    // The administrator's No wins over the user's stored Yes: the item is unchecked and cannot be
    // changed.
    QTest::newRow("fixed off by the administrator")
        << QByteArray("NaturalBreaks=No\r\n") << QStringLiteral("Yes") << false << false;
}

void TestFrmPausaro::naturalBreaksItem()
{
    QFETCH(QByteArray, admin);
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    QFETCH(bool, enabled);
    Fixture f;
    if (!admin.isEmpty())
        QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")), admin));
    if (!stored.isEmpty())
        f.store.set(QStringLiteral("NaturalBreaks"), stored);
    f.start();
    frmPausaro &w = *f.window;
    QAction *item = w.findChild<QAction *>(QStringLiteral("mnuNaturalBreaks"));
    QVERIFY(item && item->isCheckable());
    QCOMPARE(item->text(), QStringLiteral("Count time &away as a break"));
    QVERIFY(w.mnuSettingTop->actions().contains(item));
    QCOMPARE(item->isChecked(), checked);
    QCOMPARE(item->isEnabled(), enabled);
    // The File menu's twin of this item belongs to the strip shape, so the normal shape must not
    // show both.
    QVERIFY(!w.mnuNaturalBreaksStrip->isVisible());

    QSignalSpy toggled(&w, &frmPausaro::naturalBreaksToggled);
    item->trigger();
    // Triggering a disabled action does nothing, so the signal, the check mark and the user's
    // stored Yes all stay. The administrator's value overrides the stored one without overwriting
    // it.
    if (!enabled) {
        QCOMPARE(toggled.count(), 0);
        QCOMPARE(item->isChecked(), checked);
        QCOMPARE(f.store.get(QStringLiteral("NaturalBreaks")), stored);
        return;
    }
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), !checked);
    // One trigger has to reach the signal, the store and the live setting alike. In the "stored
    // on" row the signal carries false, the store gets "No" and the setting is unchecked.
    QCOMPARE(f.store.get(QStringLiteral("NaturalBreaks")), checked ? QStringLiteral("No") : QStringLiteral("Yes"));
    QCOMPARE(f.reminder->settings.chkNaturalBreaks.checked, !checked);

    // In the strip shape the Settings menu is hidden; the File menu has the item, in step.
    w.mnuStrip->trigger();
    QVERIFY(!w.mnuSettingTop->menuAction()->isVisible());
    QVERIFY(w.mnuFile->actions().contains(w.mnuNaturalBreaksStrip));
    QVERIFY(w.mnuNaturalBreaksStrip->isVisible());
    QCOMPARE(w.mnuNaturalBreaksStrip->isChecked(), !checked);
    // Using the twin must change the first item as well and emit the same signal. In the "default
    // off" row the two triggers go off, on, off, and the store ends at "No".
    w.mnuNaturalBreaksStrip->trigger();
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(item->isChecked(), checked);
    QCOMPARE(f.store.get(QStringLiteral("NaturalBreaks")), checked ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void TestFrmPausaro::exitCodeOnTheFocusedButton_data()
{
    QTest::addColumn<QByteArray>("admin");
    QTest::addColumn<QString>("typed");
    // How Shift reaches the button for "%": "none" (characters only), "each" (Shift pressed and
    // released around each one, as a person types), "held" (pressed once, held over the code).
    QTest::addColumn<QString>("shift");
    QTest::addColumn<bool>("asks");
    const QByteArray noExit("CanExit=No\r\n");
    // Mixes plain letters with "%", so Shift comes and goes in the middle of the code.
    const QByteArray ownCode("CanExit=No\r\nExitCode=a%b%\r\n");
    QTest::newRow("default code") << noExit << QStringLiteral("%%%%") << QStringLiteral("none") << true;
    QTest::newRow("default code, Shift around each %")
        << noExit << QStringLiteral("%%%%") << QStringLiteral("each") << true;
    QTest::newRow("default code, Shift held") << noExit << QStringLiteral("%%%%") << QStringLiteral("held") << true;
    QTest::newRow("own code with %, Shift around each %")
        << ownCode << QStringLiteral("a%b%") << QStringLiteral("each") << true;
    QTest::newRow("own code with %") << ownCode << QStringLiteral("a%b%") << QStringLiteral("none") << true;
    // Four "%" in all, but the "a" splits them into two and two, and the code needs them in a row.
    QTest::newRow("interrupted by another character")
        << noExit << QStringLiteral("%%a%%") << QStringLiteral("each") << false;
    // The "x" throws away the first two "%", and the four after it make a complete code again.
    QTest::newRow("the code starts again after a wrong one")
        << noExit << QStringLiteral("%%x%%%%") << QStringLiteral("each") << true;
    QTest::newRow("administrator's own code")
        << QByteArray("CanExit=No\r\nExitCode=abcd\r\n") << QStringLiteral("abcd") << QStringLiteral("none") << true;
    // An ExitCode in the administrator file replaces the default code; it does not add a second
    // one.
    QTest::newRow("default code no longer works when replaced")
        << QByteArray("CanExit=No\r\nExitCode=7391\r\n") << QStringLiteral("%%%%") << QStringLiteral("each") << false;
}

void TestFrmPausaro::exitCodeOnTheFocusedButton()
{
    QFETCH(QByteArray, admin);
    QFETCH(QString, typed);
    QFETCH(QString, shift);
    QFETCH(bool, asks);
    Fixture f;
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")), admin));
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The keys go to the button and not to the window itself, so the window must notice the code
    // even though a child has the focus.
    w.cmdReset->setFocus();
    // Answering No keeps the window open, so its state after an accepted code can still be
    // checked.
    f.messages.answers = {desktop::MessageAnswer::No};
    const bool held = shift == QLatin1String("held");
    if (held)
        QTest::keyPress(w.cmdReset, Qt::Key_Shift);
    for (const QChar c : typed) {
        const bool shifted = c == QLatin1Char('%');
        if (shifted && shift == QLatin1String("each")) {
            // Shift down, "%", Shift up.
            QTest::keyClick(w.cmdReset, c.toLatin1(), Qt::ShiftModifier);
        } else if (shifted && held) {
            // Built by hand because keyClick() with a Shift modifier sends its own Shift press and
            // release around the key, which would turn this into the "each" case.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Percent, Qt::ShiftModifier, QString(c));
            QApplication::sendEvent(w.cmdReset, &press);
            QApplication::sendEvent(w.cmdReset, &release);
        } else {
            QTest::keyClick(w.cmdReset, c.toLatin1());
        }
    }
    if (held)
        QTest::keyRelease(w.cmdReset, Qt::Key_Shift, Qt::ShiftModifier);
    QCOMPARE(f.messages.shown.size(), asks ? 1 : 0);
    if (asks)
        QCOMPARE(f.messages.shown[0].text, QStringLiteral("Do you want to exit Pausaro?"));
    // An accepted code allows exit from then on, even though the question was answered No. A wrong
    // one leaves the item disabled and the state unchanged.
    QCOMPARE(w.mnuExit->isEnabled(), asks);
    QCOMPARE(f.reminder->state.ExitAllowed, asks);
    QVERIFY(w.isVisible()); // answered No
}

void TestFrmPausaro::ctrlF7RestartsAndPokesReachText1()
{
    Fixture f;
    f.recordTo();
    // Replaces the 30 minutes from recordTo(), so that a single minute tick makes a break due.
    f.store.set(QStringLiteral("Timer"), QStringLiteral("1"));
    f.store.set(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    // The result tells whether the item was accepted: Text1 is, Text2 is not.
    QVERIFY(!w.poke(QStringLiteral("Text2"), QStringLiteral("On")));
    QVERIFY(w.poke(QStringLiteral("Text1"), QStringLiteral("On")));
    QCOMPARE(w.Text1->text(), QStringLiteral("On"));
    w.cycle().minuteTick(); // silent: the saver said On
    QCOMPARE(w.Label2->text(), QStringLiteral("Timer set to 1 minute"));

    // Clearing Text1 lifts the silence, so the next tick prompts where the one before it did not.
    QVERIFY(w.poke(QStringLiteral("Text1"), QString()));
    w.cycle().minuteTick();
    QCOMPARE(w.Label2->text(), QStringLiteral("Take a 5 minute break"));
    // Four ticks take the prompt through its attention phase. Timer3 runs after that, which gives
    // the restart below something to stop.
    for (int i = 0; i < 4; ++i)
        w.cycle().attentionTick();
    QVERIFY(w.Timer3->isActive());
    QTest::keyClick(&w, Qt::Key_F7, Qt::ControlModifier);
    QCOMPARE(w.Label2->text(), QStringLiteral("Timer set to 1 minute"));
    QVERIFY(!w.Timer3->isActive());
    QVERIFY(w.isMinimised());
    // The restart also minimises the window, and minimising during a prompt counts as a cancel by
    // itself. The count makes sure that both together are logged once.
    QCOMPARE(test::readBytes(f.logPath()).count("=Cancel"), 1);
}

void TestFrmPausaro::saverGoneWithoutOffCountsAsOff()
{
    Fixture f;
    f.store.set(QStringLiteral("Timer"), QStringLiteral("1"));
    f.store.set(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(w.poke(QStringLiteral("Text1"), QStringLiteral("On")));
    // A conversation whose last word was "Off", or another item, changes nothing.
    w.conversationEnded(QStringLiteral("Text1"), QStringLiteral("Off"));
    w.conversationEnded(QStringLiteral("Text2"), QStringLiteral("On"));
    QCOMPARE(w.Text1->text(), QStringLiteral("On"));
    // The saver that said "On" is gone: "Off" is handled, which clears Text1, and breaks prompt again.
    w.conversationEnded(QStringLiteral("Text1"), QStringLiteral("On"));
    QCOMPARE(w.Text1->text(), QString());
    w.cycle().minuteTick();
    QCOMPARE(w.Label2->text(), QStringLiteral("Take a 5 minute break"));
    // Once handled, a second copy's conversation ending after "On" does not restart anything.
    w.conversationEnded(QStringLiteral("Text1"), QStringLiteral("On"));
    // A restart would have put "Timer set to 1 minute" back, so the unchanged label shows that the
    // prompt was left alone.
    QCOMPARE(w.Label2->text(), QStringLiteral("Take a 5 minute break"));
}

void TestFrmPausaro::breakPromptOnTheWindow()
{
    Fixture f;
    f.recordTo();
    f.store.set(QStringLiteral("Timer"), QStringLiteral("1"));
    f.store.set(QStringLiteral("ExerciseTime"), QStringLiteral("2"));
    // Asks for the full-screen prompt; the window is expected to be maximised once the attention
    // phase is over.
    f.store.set(QStringLiteral("Maximise"), QStringLiteral("Yes"));
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Starts from the minimised state, so the prompt has to bring the window up by itself.
    w.hideMe();
    QVERIFY(w.isMinimised());

    w.cycle().minuteTick();
    QVERIFY(!w.isMinimised()); // raised for the prompt
    QVERIFY(w.isVisible());
    QCOMPARE(w.Label2->text(), QStringLiteral("Take a 2 minute break"));
    QCOMPARE(w.lblWarning->text(), QStringLiteral("Look away and rest your eyes"));
    QVERIFY(!w.cmdReset->isEnabled());
    QVERIFY(w.Timer2->isActive());
    // The attention phase lasts four ticks. The Restart button is disabled when the prompt appears
    // and enabled by the second tick; after the fourth, Timer2 has stopped.
    w.cycle().attentionTick();
    w.cycle().attentionTick();
    QVERIFY(w.cmdReset->isEnabled());
    w.cycle().attentionTick();
    w.cycle().attentionTick();
    QVERIFY(!w.Timer2->isActive());
    QTRY_VERIFY(w.isMaximized());
    // The panel sits in the middle of the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The panel's centre is converted to screen coordinates, since its own geometry is relative to
    // its parent. Only the horizontal position is checked.
    const QPoint frameCentre = w.fmeMain->mapToGlobal(w.fmeMain->rect().center());
    QVERIFY2(qAbs(frameCentre.x() - screen.center().x()) < widgets::twips(600),
             qPrintable(QString::number(frameCentre.x())));

    // Minimising during the prompt counts as cancelling it.
    w.showMinimized();
    QTRY_VERIFY(w.isMinimised());
    // Awaited because the cancel follows from the change of window state, which can arrive after
    // showMinimized() has returned.
    QTRY_COMPARE(test::readBytes(f.logPath()).count("=Cancel"), 1);
    // Unlike the restart with Ctrl+F7, which stops Timer3, a cancel by minimising leaves it
    // running.
    QVERIFY(w.Timer3->isActive());
}

void TestFrmPausaro::administratorTextShownAsTyped_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("MainName with italics") << QStringLiteral("MainName") << QStringLiteral("<i>Acme</i> Care");
    // The value holds an equals sign of its own, so the line must be split at the first one only
    // for the text to arrive whole.
    QTest::newRow("MainName with a picture") << QStringLiteral("MainName") << QStringLiteral("<img src=\"x.png\">Acme");
    // The entity must stay spelled out as well; shown as rich text it would turn into a single
    // ampersand.
    QTest::newRow("MainTelephone struck out")
        << QStringLiteral("MainTelephone") << QStringLiteral("<s>Help</s> desk &amp; 1234");
    QTest::newRow("PolicyName in bold") << QStringLiteral("PolicyName") << QStringLiteral("<b>Policy</b>");
}

void TestFrmPausaro::administratorTextShownAsTyped()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    Fixture f;
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")),
                             (key + QLatin1Char('=') + value + QStringLiteral("\r\n")).toUtf8()));
    f.start();
    frmPausaro &w = *f.window;
    if (key == QLatin1String("PolicyName")) {
        QCOMPARE(w.cmdPolicy->text(), value); // a button never renders markup
        return;
    }
    QLabel *label = key == QLatin1String("MainName") ? w.lblPausaro : w.lblCopyright;
    // text() gives back the string as it was set, whatever the label does with it, so only the
    // format shows that the markup is not rendered.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), value);
    // Every label of the window shows text as typed.
    for (QLabel *l : w.findChildren<QLabel *>())
        QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
}

void TestFrmPausaro::shownAgainCentred_data()
{
    QTest::addColumn<bool>("byBreak");
    QTest::newRow("tray double-click") << false;
    QTest::newRow("break prompt") << true;
}

void TestFrmPausaro::shownAgainCentred()
{
    QFETCH(bool, byBreak);
    Fixture f;
    // With one minute set, a single minuteTick() brings up the prompt that the "break prompt" row
    // needs.
    f.store.set(QStringLiteral("Timer"), QStringLiteral("1"));
    f.store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The first centring must be over before the window is moved, or it could undo the move.
    QTRY_VERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);

    // The user moves the window aside, then it goes to the tray.
    w.move(screen.left() + 10, screen.top() + 10);
    // move() places the frame and not the inner area, so the frame's corner can be compared
    // directly. Reaching it proves that the window really was off centre before it was hidden.
    QTRY_COMPARE(w.frameGeometry().topLeft(), QPoint(screen.left() + 10, screen.top() + 10));
    w.hideMe();
    // Mind the spelling: isMinimised() is this program's method, while isMinimized() further down
    // is Qt's.
    QTRY_VERIFY(w.isMinimised());
    if (byBreak)
        w.cycle().minuteTick();
    else
        w.comeForward();
    QTRY_VERIFY(w.isVisible() && !w.isMinimized());
    QTRY_VERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 2);
}

void TestFrmPausaro::logoScaledIntoItsBox_data()
{
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("shown");
    // Worked out with twips() as the window's sizes are, so the expected pixels follow the same
    // conversion.
    const int box = widgets::twips(480);
    QTest::newRow("48 px scaled down") << QSize(48, 48) << QSize(box, box);
    QTest::newRow("64 px scaled down") << QSize(64, 64) << QSize(box, box);
    // The wider side sets the scale. With a box of 32 pixels, 64 by 32 becomes 32 by 16.
    QTest::newRow("wide logo keeps its aspect") << QSize(64, 32) << QSize(box, box / 2);
    // Pictures are only ever made smaller: one that already fits is not enlarged to fill the box.
    QTest::newRow("16 px at its own size") << QSize(16, 16) << QSize(16, 16);
}

void TestFrmPausaro::logoScaledIntoItsBox()
{
    QFETCH(QSize, file);
    QFETCH(QSize, shown);
    Fixture f;
    // Left half red, right half blue: a picture cut to its top-left corner loses the blue.
    QImage logo(file, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    for (int y = 0; y < logo.height(); ++y)
        for (int x = logo.width() / 2; x < logo.width(); ++x)
            logo.setPixelColor(x, y, Qt::blue);
    // save() returns false when Qt has no writer for the ICO format, so a missing image plugin
    // fails here and not in the checks on the window.
    QVERIFY(logo.save(f.dir.filePath(QStringLiteral("LOGO.ICO")), "ICO"));
    // The pictures beside the program are read with the administrator file.
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")), "Record=Yes\r\n"));
    f.start();
    frmPausaro &w = *f.window;
    // A logo that loads takes the built-in one's trademark sign away; the corrupt one in
    // administratorFileOnTheWindow leaves it.
    QVERIFY(!w.lblTrademark[0]->isVisible());
    const QPixmap pixmap = w.imgLogo[0]->pixmap();
    QCOMPARE(pixmap.size(), shown);
    // The right pixmap size is not enough: a label smaller than its pixmap would still cut it off.
    QVERIFY(w.imgLogo[0]->contentsRect().contains(QRect(QPoint(0, 0), pixmap.size())));
    const QImage image = pixmap.toImage();
    // Looks at the last column. If a 64 px file were cut to its first 32 columns and not scaled,
    // this pixel would still be red.
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(Qt::red));
}

void TestFrmPausaro::trademarkSignInFront_data()
{
    QTest::addColumn<QString>("align");
    QTest::newRow("normal shape") << QString();
    QTest::newRow("strip") << QStringLiteral("Left");
}

void TestFrmPausaro::trademarkSignInFront()
{
    QFETCH(QString, align);
    Fixture f;
    f.store.set(QStringLiteral("Align"), align);
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The product name's box reaches under the sign; the sign is the one painted on top.
    QLabel *sign = w.lblTrademark[1];
    QVERIFY(sign->isVisible());
    // Guards the next check: if the two boxes did not overlap, the sign would be found on top
    // whatever the stacking order.
    QVERIFY(sign->geometry().intersects(w.lblPausaro->geometry()));
    // childAt() returns the topmost visible child at a point in the parent's coordinates, which
    // are also those of geometry().
    QCOMPARE(sign->parentWidget()->childAt(sign->geometry().center()), sign);
}

// Creates the application object and runs the test slots. The .moc include after it is needed
// because a class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestFrmPausaro)
#include "test_frmpausaro.moc"
