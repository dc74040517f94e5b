// The main window at start-up and shut-down, on the offscreen platform.

#include "psaro/core/frmpausaro.h"

#include "platform/widgets/twips.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pausaro;
using core::frmPausaro;

// Drives the real main window from start-up to exit and checks what a user would see, together
// with the messages shown and the log written. Each test case builds its own Fixture, puts stored
// settings or an administrator file in place, and only then calls start(), because the settings
// are merged while the window loads. After that it looks at the window's widgets, the recorded
// messages and the log file. No state passes from one test case to the next except the home folder
// set up once in initTestCase().
class TestFrmPausaro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::resetHome(); }
    void firstStart();
    void administratorFileOnTheWindow();
    void closeIsRefusedWhenExitIsNotAllowed();
    void closeAsksAndLogsTheStop_data();
    void closeAsksAndLogsTheStop();
    void sessionEndStopsWithoutAQuestion();
    void storedStripShape();

private:
    // Members are destroyed in reverse order, so the window goes before the reminder it was built
    // on, and both go before the recorder, clock, store and folder. Keep that order when adding a
    // member.
    struct Fixture
    {
        QTemporaryDir dir;
        test::FakeStore store;
        test::FakeClock clock;
        test::MessageRecorder messages;
        std::unique_ptr<core::Reminder> reminder;
        std::unique_ptr<frmPausaro> window;

        // Stored values and administrator files must be in place before this call. The window and
        // reminder are built here rather than with the Fixture, so that a test can prepare both
        // sources first.
        void start()
        {
            reminder = std::make_unique<core::Reminder>(store, clock, dir.path());
            window = std::make_unique<frmPausaro>(*reminder, messages);
            window->load();
        }
        QString logPath() const { return dir.filePath(QStringLiteral("PSARO.LOG")); }
        // Prepares a user who has run the program before and logs to a file inside the temporary
        // folder, where the test can read it back. Call it before start().
        void recordTo()
        {
            store.set(QStringLiteral("Timer"), QStringLiteral("30"));
            store.set(QStringLiteral("Record"), QStringLiteral("Yes"));
            store.set(QStringLiteral("FileForRecording"), logPath());
            store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        }
    };
};

void TestFrmPausaro::firstStart()
{
    Fixture f;
    f.start();
    frmPausaro &w = *f.window;
    // The geometry checks below need a window that is really on the screen, so wait until it is
    // exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.objectName(), QStringLiteral("frmPausaro"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Pausaro"));

    // Centred on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::center() works in whole pixels and is half a pixel off for an even size, so two
    // pixels leave room for rounding on both rectangles.
    QVERIFY(qAbs(w.frameGeometry().center().x() - screen.center().x()) <= 2);
    QVERIFY(qAbs(w.frameGeometry().center().y() - screen.center().y()) <= 2);
    // The outer size, frame included, is the layout's.
    QCOMPARE(w.frameGeometry().width(), widgets::twips(3600));
    QCOMPARE(w.frameGeometry().height(), widgets::twips(4770));

    auto *cmdReset = w.findChild<QPushButton *>(QStringLiteral("cmdReset"));
    QVERIFY(cmdReset);
    QCOMPARE(cmdReset->text(), QStringLiteral("&Restart Timer"));
    QVERIFY(cmdReset->hasFocus());
    // Nothing is stored and there is no administrator file, so both labels show the built-in 30
    // minutes.
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label2"))->text(), QStringLiteral("Timer set to 30 minutes"));
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("lblSetTime"))->text(), QStringLiteral("Timer set to 30 minutes"));
    QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdPolicy"))->isVisible());

    // Menus of the window, with the training items hidden when the program is not beside us.
    const QStringList bar = [&] {
        QStringList l;
        for (QAction *a : w.menuBar()->actions())
            l << a->text();
        return l;
    }();
    // QMenuBar::actions() lists hidden entries too, so this checks captions, access keys and
    // order, not visibility.
    QCOMPARE(bar, (QStringList{QStringLiteral("&File"), QStringLiteral("&Settings"), QStringLiteral("S&tretch"),
                               QStringLiteral("S&uspend"), QStringLiteral("&Help")}));
    QVERIFY(!w.findChild<QAction *>(QStringLiteral("mnuTrainingFile"))->isVisible());
    QCOMPARE(w.findChild<QAction *>(QStringLiteral("mnuExit"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuExit"))->isEnabled());
    QVERIFY(w.findChild<QAction *>(QStringLiteral("mnuLogging"))->isVisible());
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
    // RunPolicyFile names a program that does not exist, so that the click further down has to
    // fail. Record=No is what hides the logging menu item.
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")),
                             "MainName=Acme Care\r\nMainTelephone=Help desk 1234\r\nPolicyName=Our &policy\r\n"
                             "RunPolicyFile=/nonexistent/viewer --page 2\r\nRecord=No\r\n"));
    QVERIFY(QFile::copy(test::fixture(QStringLiteral("pictures/corrupt.ico")), f.dir.filePath(QStringLiteral("LOGO.ICO"))));
    // A file of this name in the program folder brings out the training items, which firstStart()
    // expects to be hidden without it.
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("ergovana")), "#!/bin/sh\n"));
    f.start();
    frmPausaro &w = *f.window;
    QCOMPARE(w.lblPausaro->text(), QStringLiteral("Acme Care"));
    // The two trademark signs are independent: [1] goes with the program name and disappears when
    // MainName replaces it, [0] goes with the logo.
    QVERIFY(!w.lblTrademark[1]->isVisible());
    QCOMPARE(w.lblCopyright->text(), QStringLiteral("Help desk 1234"));
    // A corrupt logo keeps the built-in one and its trademark sign.
    QVERIFY(w.lblTrademark[0]->isVisible());
    QVERIFY(w.cmdPolicy->isVisible() && w.cmdPolicy->isEnabled());
    QCOMPARE(w.cmdPolicy->text(), QStringLiteral("Our &policy"));
    QVERIFY(!w.mnuLogging->isVisible());
    QVERIFY(w.mnuTrainingFile->isVisible() && w.mnuTraining->isVisible() && w.mnuTrainingSettings->isVisible());

    // A link that cannot start says so.
    QTest::mouseClick(w.cmdPolicy, Qt::LeftButton);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, QStringLiteral("Bad program link"));
    QCOMPARE(f.messages.shown[0].icon, desktop::MessageIcon::Information);
}

void TestFrmPausaro::closeIsRefusedWhenExitIsNotAllowed()
{
    Fixture f;
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")), "CanExit=No\r\n"));
    f.start();
    QVERIFY(!f.window->mnuExit->isEnabled());
    // QWidget::close() returns false when the window refuses the close event, so this checks the
    // refusal itself and the next line its visible result.
    QVERIFY(!f.window->close());
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text,
             QStringLiteral("Pausaro has been set up so that you cannot stop it from running.  Please contact your "
                            "network administrator if this causes you a problem."));
    QCOMPARE(f.messages.shown[0].title, QStringLiteral("Cannot stop Pausaro"));
}

void TestFrmPausaro::closeAsksAndLogsTheStop_data()
{
    QTest::addColumn<desktop::MessageAnswer>("answer");
    // One flag covers two results: whether the window is gone and whether a Stop entry reached the
    // log.
    QTest::addColumn<bool>("closes");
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
    // requestExit() asks during the call, so the answer must be waiting beforehand. The count of
    // one below also shows that start() raised no message.
    f.messages.answers = {answer};
    f.window->requestExit();
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, QStringLiteral("Do you want to exit Pausaro?"));
    QCOMPARE(f.messages.shown[0].title, QStringLiteral("Please confirm"));
    QCOMPARE(f.messages.shown[0].icon, desktop::MessageIcon::Question);
    QCOMPARE(f.messages.shown[0].buttons, desktop::MessageButtons::YesNoCancel);
    QCOMPARE(f.window->isVisible(), !closes);
    const QByteArray log = test::readBytes(f.logPath());
    // Only the beginning is compared, because the Yes row adds a stop entry after it. The time is
    // the one the fake clock starts with.
    QVERIFY(log.startsWith("[Program Started]\r\n19/12/98 09:05:33=Start\r\n"));
    QCOMPARE(log.contains("=Stop"), closes);
}

void TestFrmPausaro::sessionEndStopsWithoutAQuestion()
{
    Fixture f;
    f.recordTo();
    // With CanExit=No an ordinary close is refused with a message; the end of the session must get
    // through all the same.
    QVERIFY(test::writeBytes(f.dir.filePath(QStringLiteral("PSARO.INI")), "CanExit=No\r\n"));
    f.start();
    // 09:05:33 plus 90 minutes gives the 10:35:33 expected in the stop entry.
    f.clock.advanceMinutes(90);
    f.window->endSession();
    f.window->endSession(); // a second request writes nothing more
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(test::readBytes(f.logPath()),
             QByteArray("[Program Started]\r\n19/12/98 09:05:33=Start\r\n[Program Stopped]\r\n19/12/98 10:35:33=Stop\r\n"));
    QVERIFY(!f.window->Timer1->isActive());
}

void TestFrmPausaro::storedStripShape()
{
    Fixture f;
    f.store.set(QStringLiteral("Timer"), QStringLiteral("30"));
    f.store.set(QStringLiteral("Align"), QStringLiteral("Right"));
    f.start();
    frmPausaro &w = *f.window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(w.frameGeometry().width(), widgets::twips(1680));
    QCOMPARE(w.frameGeometry().height(), screen.height());
    QCOMPARE(w.frameGeometry().top(), screen.top());
    // Both right() values are the last pixel column inside their rectangle, so equality means the
    // strip touches the screen edge with no gap.
    QCOMPARE(w.frameGeometry().right(), screen.right());
    QCOMPARE(w.mnuStrip->text(), QStringLiteral("Normal shape"));
    // Ask the menu's action, since QMenu::isVisible() only tells whether the menu is popped up at
    // the moment.
    QVERIFY(!w.mnuSettingTop->menuAction()->isVisible());
    QVERIFY(!w.mnuHelp->menuAction()->isVisible());
    QVERIFY(!w.mnuStretch->isVisible() && !w.mnuPause->isVisible());
    QVERIFY(!w.lblHelp->isVisible());
    QVERIFY(w.Label2->wordWrap());
}

QTEST_MAIN(TestFrmPausaro)
#include "test_frmpausaro.moc"
