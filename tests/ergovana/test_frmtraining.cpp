// SPDX-License-Identifier: GPL-3.0-or-later
// The training window as users walk it: browse and registration mode, the fifth day, closing,
// registering, and the layout rules.

#include "ergovana/app.h"
#include "ergovana/training/session.h"
#include "ergovana/viewer/frmtraining.h"

#include "platform/profile/profile.h"
#include "platform/text/translation.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/twips.h"
#include "tests/support/captionfit.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace pausaro;
using desktop::MessageAnswer;
using desktop::MessageButtons;
using desktop::MessageIcon;
using viewer::frmTraining;

namespace {
// The profile name under which the store keeps the user's own record: postponements and the last
// training. The file of the same name in m_dir is something else, the administrator's settings
// that start() writes.
const QString App = QStringLiteral("PSARO.INI");
// A fixed locale keeps the dates independent of the machine: 5 March 2026 is stored as 05/03/2026
// and registered as 05/03/26. The app gets its address, so it has to outlive every app.
const QLocale GB(QLocale::English, QLocale::UnitedKingdom);
} // namespace

// Each test seeds m_store or the ini text, builds the program with start(), works the widgets
// through window(), and then looks at three places: the store, the messages recorded in
// m_messages, and the bytes of REGISTER.TXT.
class TestFrmTraining : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any data function or window, so the translated texts in
    // messageBoxesFit_data() and the captions of every window come after the language is
    // installed.
    void initTestCase() { test::installDesktopLanguage(); }
    void init();
    void browseModeWalksToTheFinishFrame();
    void browseModeNeverTouchesTheRecord();
    void fifthDayRefusesEveryClose();
    void fifthDayCannotBeMinimised_data();
    void fifthDayCannotBeMinimised();
    void sessionEndClosesEvenOnTheFifthDay();
    void ordinaryCloseRecordsOnePostponement();
    void exitAsksWithNoAsDefault();
    void registeringWritesTheRecordAndResets();
    void registeringWithUnvisitedPagesAsksFirst();
    void administratorKeysForTheRecord_data();
    void administratorKeysForTheRecord();
    void failedSaveTellsThePathAndStaysDue();
    void groupsMustBeChosenAndTypingRulesHold();
    void groupsThatNoSectionCanHoldAreNotOffered_data();
    void groupsThatNoSectionCanHoldAreNotOffered();
    void panelColour_data();
    void panelColour();
    void borderFollowsTheWindowSize();
    void contactAndVersion();
    void eyeRestPictureLooksOutAtTheSide();
    void captionsFit_data();
    void captionsFit();
    void messageBoxesFit_data();
    void messageBoxesFit();

private:
    std::unique_ptr<app::ErgovanaApp> start(const QStringList &arguments, const QByteArray &ini = QByteArray());
    // Valid only after a start() that returned an app; when the training is not due m_app is null.
    // A reference kept from here dies when m_app is replaced, so fetch it again after a second
    // start().
    frmTraining &window() { return *m_app->window(); }
    void walkToEnd();

    // The fakes and the folder are declared before m_app because the app holds pointers to the
    // fakes: members are destroyed in reverse, so the app goes first.
    QTemporaryDir m_dir;
    test::FakeStore m_store;
    test::FakeClock m_clock;
    test::MessageRecorder m_messages;
    std::unique_ptr<app::ErgovanaApp> m_app;
};

void TestFrmTraining::init()
{
    // The old app goes before its fakes are replaced, so nothing it does while closing can land in
    // the new test's store or message list.
    m_app.reset();
    m_store = test::FakeStore();
    m_messages = test::MessageRecorder();
    // Today for every test: Thursday 5 March 2026, nine o'clock. The dates expected in the store
    // and the register come from here, and seeded dates are read as past or as today against it.
    m_clock = test::FakeClock(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    // The folder is shared by all tests of the class, so a register or settings file from the last
    // test would otherwise change this one: records would be appended and groups or keys would
    // still apply.
    QFile::remove(m_dir.filePath(QStringLiteral("REGISTER.TXT")));
    QFile::remove(m_dir.filePath(QStringLiteral("PSARO.INI")));
}

std::unique_ptr<app::ErgovanaApp> TestFrmTraining::start(const QStringList &arguments, const QByteArray &ini)
{
    // Without ini text nothing is written and nothing removed, so a second start() in the same
    // test keeps the settings file of the first. With text, the whole file is replaced.
    if (!ini.isEmpty())
        test::writeBytes(m_dir.filePath(QStringLiteral("PSARO.INI")), ini);
    app::ErgovanaApp::Seams seams;
    seams.messages = &m_messages;
    seams.store = &m_store;
    seams.clock = &m_clock;
    seams.programDir = m_dir.path();
    seams.locale = &GB;
    // The first argument stands for the program's name, as in argv, and the test's own arguments
    // follow it.
    auto a = std::make_unique<app::ErgovanaApp>(QStringList{QStringLiteral("ergovana")} + arguments, seams);
    // start() is false when there is nothing to show, as in registration mode on the day the
    // training was registered. The caller gets null and must test it before using window(). In
    // "m_app = start(...)" the new app is built before the old one is destroyed.
    if (!a->start())
        return nullptr;
    return a;
}

void TestFrmTraining::walkToEnd()
{
    QTest::mouseClick(window().cmdStart, Qt::LeftButton);
    // cmdNext[1] leads forward and is switched off on the last page, which ends the loop. No page
    // count is written here, so the walk still works if pages are added.
    while (window().cmdNext[1]->isEnabled())
        QTest::mouseClick(window().cmdNext[1], Qt::LeftButton);
}

void TestFrmTraining::browseModeWalksToTheFinishFrame()
{
    m_app = start({});
    QVERIFY(m_app);
    frmTraining &w = window();
    QCOMPARE(w.windowTitle(), QStringLiteral("Ergovana"));
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!w.cboGoto->isHidden());
    QVERIFY(w.Command1->isHidden());
    QVERIFY(w.Label3->isHidden());
    // cmdNext[0] leads back, and there is nothing before the start screen.
    QVERIFY(!w.cmdNext[0]->isEnabled());
    QCOMPARE(w.cboGoto->count(), 22);

    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    QCOMPARE(w.lblTitle->text(), QStringLiteral("Why is computer safety important to you?"));
    QVERIFY(w.Picture1[1]->isVisible());
    QVERIFY(!w.Picture1[2]->isVisible());
    QVERIFY(w.lblFrame[0]->isVisible());
    QVERIFY(!w.fmeStart->isVisible());
    // Page 20's slogan shows one ampersand.
    w.cboGoto->setCurrentIndex(19);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test emits it itself. Indexes count from 0: 19 is page 20.
    emit w.cboGoto->activated(19);
    QCOMPARE(w.lblAdvert->text(), QStringLiteral("This program gives access to relevant health & safety information"));
    QVERIFY(!w.lblFrame[0]->isVisible());
    QCOMPARE(w.lblPerCent->text(), QStringLiteral("You are 95.0% through this training program."));

    // The last of the 22 entries is the finish frame. The signal is sent without moving the box
    // first, so the jump has to follow the index the signal carries.
    emit w.cboGoto->activated(21);
    QVERIFY(w.fmeFinish->isVisible());
    QVERIFY(!w.fmeRegister->isVisible());
    QVERIFY(!w.cmdNext[1]->isEnabled());
    QCOMPARE(w.lblPerCent->text(), QStringLiteral("You are 100.0% through this training program."));

    // Connected before the click, since the signal may come during it. Leaving in browse mode ends
    // the program once and asks no question.
    QSignalSpy ended(&w, &frmTraining::programEnded);
    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestFrmTraining::browseModeNeverTouchesTheRecord()
{
    // A fourth slot dated before today is what forces the training in registration mode; in browse
    // mode Exit must stay enabled all the same.
    m_store.write(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes4"), QStringLiteral("01/03/2026"));
    m_app = start({});
    QVERIFY(window().cmdExit->isEnabled());
    window().close();
    QVERIFY(!window().isVisible());
    // The one write is the seeding above, as the counter is not reset in this test. A second would
    // mean that closing had recorded a postponement.
    QCOMPARE(m_store.writes, 1);
}

void TestFrmTraining::fifthDayRefusesEveryClose()
{
    // Fills the four slots with 01/03/2026 to 04/03/2026, so that today, the 5th, is the fifth
    // day.
    for (int i = 1; i <= 4; ++i)
        m_store.write(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes%1").arg(i),
                      QStringLiteral("0%1/03/2026").arg(i));
    // The seeding has counted four writes. Starting again from 0 lets the last check show that the
    // refused closes left the record alone.
    m_store.writes = 0;
    m_app = start({QStringLiteral("/register")});
    QVERIFY(m_app);
    frmTraining &w = window();
    QVERIFY(!w.Command1->isEnabled());
    QVERIFY(!w.cmdExit->isEnabled());
    QVERIFY(w.cboGoto->isHidden());
    QVERIFY(w.Label3->text().startsWith(QStringLiteral("This is the fifth day")));

    QSignalSpy ended(&w, &frmTraining::programEnded);
    // Tried twice, since a refusal that gave way at the second attempt would defeat the rule. Each
    // attempt shows the message once, hence exactly 2 below.
    for (int attempt = 0; attempt < 2; ++attempt)
        QVERIFY(!w.close());
    QVERIFY(w.isVisible());
    QCOMPARE(ended.count(), 0);
    QCOMPARE(m_messages.shown.size(), 2);
    QCOMPARE(m_messages.shown.at(0).text,
             QStringLiteral("It is important that you complete this training. It will not take long."));
    QCOMPARE(m_messages.shown.at(0).title, QStringLiteral("Ergovana"));
    QCOMPARE(m_messages.shown.at(0).icon, MessageIcon::Warning);
    QCOMPARE(m_store.writes, 0);
}

void TestFrmTraining::fifthDayCannotBeMinimised_data()
{
    QTest::addColumn<QString>("slot4");
    QTest::addColumn<bool>("forced");
    QTest::newRow("fifth day") << QStringLiteral("01/03/2026") << true;
    // With its date being today, the fourth slot was filled by a postponement made earlier the
    // same day, so the fifth day has not come and the window is free.
    QTest::newRow("fourth postponement today") << QStringLiteral("05/03/2026") << false;
}

// On the fifth day the window offers no minimise button, and a minimise from elsewhere (the window
// manager's key, the taskbar) is undone at once; the window stays top-most. On other days the
// training may be minimised.
void TestFrmTraining::fifthDayCannotBeMinimised()
{
    QFETCH(QString, slot4);
    QFETCH(bool, forced);
    // Only slot 4 is written. Slots 1 to 3 stay empty, so the rule is seen to rest on the fourth
    // slot and its date alone.
    m_store.write(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes4"), slot4);
    m_app = start({QStringLiteral("/register")});
    frmTraining &w = window();
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    if (forced) {
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        // The close button stays on the window even though a close is refused on this day:
        // pressing it is how the user gets the explanation.
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
    }
    // The second round shows that the minimise is undone each time, and that restoring the window
    // has not cost it its place on top.
    for (int attempt = 0; attempt < 2; ++attempt) {
        w.showMinimized();
        // Window state changes reach the window as events, so the loop must run before the state
        // is compared.
        QTest::qWait(50);
        QCOMPARE(w.isMinimized(), !forced);
        QVERIFY(w.isVisible());
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        w.showNormal();
    }
    // Once the session ends nothing holds the window any more.
    if (forced) {
        w.endSession();
        w.showMinimized();
        QTest::qWait(50);
        // Either outcome will do: after the session has ended the window may be gone or may stay
        // minimised, but it must not come back to the screen.
        QVERIFY(!w.isVisible() || w.isMinimized());
    }
}

void TestFrmTraining::sessionEndClosesEvenOnTheFifthDay()
{
    m_store.write(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes4"), QStringLiteral("01/03/2026"));
    m_store.writes = 0;
    m_app = start({QStringLiteral("/register")});
    QSignalSpy ended(&window(), &frmTraining::programEnded);
    // endSession() is the way out that close() refuses on this day: it ends the program once,
    // shows no message that could hold up the logout, and records no postponement.
    window().endSession();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!window().isVisible());
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(m_store.writes, 0);
}

void TestFrmTraining::ordinaryCloseRecordsOnePostponement()
{
    m_app = start({QStringLiteral("/register")});
    QVERIFY(window().Command1->isVisible());
    QSignalSpy ended(&window(), &frmTraining::programEnded);
    // Command1 is the postpone button, enabled while fewer than four earlier days are used up. The
    // close it causes writes today's date to the first empty slot.
    QTest::mouseClick(window().Command1, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_store.read(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes1")),
             QStringLiteral("05/03/2026"));
    // A second start the same day and its close: still one slot.
    m_app = start({QStringLiteral("/register")});
    // Slot 1 already holds 05/03/2026, and postponements are counted by day, so this close must
    // leave slot 2 empty.
    window().close();
    QCOMPARE(m_store.read(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes2")), QString());
}

void TestFrmTraining::exitAsksWithNoAsDefault()
{
    m_app = start({QStringLiteral("/register")});
    frmTraining &w = window();
    // The answer is queued before the click, because the recorder has to reply while the click is
    // still being handled.
    m_messages.answers = {MessageAnswer::No};
    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    QVERIFY(w.isVisible());
    QCOMPARE(m_messages.shown.at(0).text,
             QStringLiteral("You have not yet completed this training package. Do you want to exit anyway?"));
    // No is the default button, so a user who presses Return without reading stays in the
    // training.
    QCOMPARE(m_messages.shown.at(0).buttons, MessageButtons::YesNoCancelDefaultNo);
    // A declined exit must leave no trace: the postponement is written only when the window really
    // closes.
    QCOMPARE(m_store.writes, 0);

    walkToEnd();
    QVERIFY(w.fmeRegister->isVisible());
    m_messages.answers = {MessageAnswer::Cancel};
    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    // The list of shown messages keeps growing through the test, so the second question is at
    // index 1. Its wording differs because the last page has been reached.
    QCOMPARE(m_messages.shown.at(1).text,
             QStringLiteral("You have completed this training package but have not registered it. Do you want "
                            "to exit without registering?"));
    QVERIFY(w.isVisible());
    // Yes: the close rule records the postponement.
    QTest::mouseClick(w.cmdExit, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(m_store.read(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes1")),
             QStringLiteral("05/03/2026"));
}

void TestFrmTraining::registeringWritesTheRecordAndResets()
{
    // An earlier postponement is seeded so that the reset can be seen: after registering, this
    // slot must be empty.
    m_store.write(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes1"), QStringLiteral("01/03/2026"));
    m_app = start({QStringLiteral("/register")});
    frmTraining &w = window();
    walkToEnd();
    QVERIFY(!w.cmdRegister->isEnabled());
    QTest::keyClicks(w.txtYourName, QStringLiteral("Ann Example"));
    QTest::keyClick(w.txtYourName, Qt::Key_Return);
    QTest::keyClicks(w.txtUserName, QStringLiteral("ann"));
    // The button depends on both boxes: it was disabled with both empty and is enabled now that
    // each has text.
    QVERIFY(w.cmdRegister->isEnabled());
    QSignalSpy ended(&w, &frmTraining::programEnded);
    QTest::mouseClick(w.cmdRegister, Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown.at(0).text,
             QStringLiteral("File successfully saved. This program will now be closed "
                            "down.  Thank you for completing this training."));
    // Compared byte for byte: CRLF line ends, records numbered from 0 within the section, and the
    // fields name, user id and date. The year has two digits here but four in LastTraining, so the
    // two dates are written separately.
    QCOMPARE(test::readBytes(m_dir.filePath(QStringLiteral("REGISTER.TXT"))),
             QByteArray("[Register]\r\n0=Ann Example,ann,05/03/26\r\n"));
    // Both changes belong together. The date makes the training not due, and the emptied slots
    // give the user all the postponements again next time.
    QCOMPARE(m_store.read(App, QStringLiteral("LastTraining"), QStringLiteral("Date")), QStringLiteral("05/03/2026"));
    QCOMPARE(m_store.read(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes1")), QString());
    // The same day, registration mode ends at once.
    QVERIFY(!start({QStringLiteral("/register")}));
}

void TestFrmTraining::administratorKeysForTheRecord_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<bool>("fromAccount");
    QTest::addColumn<QString>("date");
    QTest::newRow("neither") << QByteArray() << false << QStringLiteral("05/03/26");
    QTest::newRow("both") << QByteArray("UserIdFromAccount=Yes\r\nRecordDate=ISO\r\n") << true
                          << QStringLiteral("2026-03-05");
    // Shows two different rules: "yes" does not switch the account on, as only the exact "Yes"
    // counts, while "iso" is accepted like "ISO". So the id is typed and the date is 2026-03-05.
    QTest::newRow("Yes only as written, ISO in any case")
        << QByteArray("UserIdFromAccount=yes\r\nRecordDate=iso\r\n") << false << QStringLiteral("2026-03-05");
    // A value that is not known leaves the date in the locale's short form instead of stopping the
    // registration.
    QTest::newRow("another date value") << QByteArray("RecordDate=Long\r\n") << false << QStringLiteral("05/03/26");
}

// The record names the account that registered, in a box the user cannot change, and its date can be
// yyyy-mm-dd whatever the locale.
void TestFrmTraining::administratorKeysForTheRecord()
{
    QFETCH(QByteArray, keys);
    QFETCH(bool, fromAccount);
    QFETCH(QString, date);
    const QString account = training::logOnName();
    // With an empty account name the row "both" could not tell a box filled from the account from
    // one left empty.
    QVERIFY(!account.isEmpty());
    // The section header is written even when the row has no keys, so the row "neither" also
    // covers a settings file with an empty [Training] section.
    m_app = start({QStringLiteral("/register")}, "[Training]\r\n" + keys);
    frmTraining &w = window();
    walkToEnd();
    QCOMPARE(w.txtUserName->isReadOnly(), fromAccount);
    QCOMPARE(w.txtUserName->text(), fromAccount ? account : QString());
    QTest::keyClicks(w.txtYourName, QStringLiteral("Ann Example"));
    // Typed in every row on purpose. Where the box is read-only the keys must change nothing, so
    // the account's name is still there in the next check.
    QTest::keyClicks(w.txtUserName, QStringLiteral("typed"));
    QCOMPARE(w.txtUserName->text(), fromAccount ? account : QStringLiteral("typed"));
    QTest::mouseClick(w.cmdRegister, Qt::LeftButton);
    // Read as UTF-8 because an account name may have letters beyond ASCII. The two-argument arg()
    // fills both places in one pass, so a "%2" inside a name would not be replaced.
    QCOMPARE(QString::fromUtf8(test::readBytes(m_dir.filePath(QStringLiteral("REGISTER.TXT")))),
             QStringLiteral("[Register]\r\n0=Ann Example,%1,%2\r\n")
                 .arg(fromAccount ? account : QStringLiteral("typed"), date));
}

void TestFrmTraining::registeringWithUnvisitedPagesAsksFirst()
{
    m_app = start({QStringLiteral("/register")});
    frmTraining &w = window();
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    // Skip moves ahead and leaves pages unvisited. The loop below still gets to the end page, so
    // reaching the end and having seen everything are two separate things.
    w.cmdNextClick(training::Navigator::Skip);
    while (w.cmdNext[1]->isEnabled())
        QTest::mouseClick(w.cmdNext[1], Qt::LeftButton);
    w.txtYourName->setText(QStringLiteral("Ann"));
    w.txtUserName->setText(QStringLiteral("ann"));
    // No and Cancel must do the same: nothing is saved, the window stays open and the typed name
    // is kept, so the user can go back to the pages and register later.
    for (MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Cancel}) {
        m_messages.answers = {answer};
        QTest::mouseClick(w.cmdRegister, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(w.txtYourName->text(), QStringLiteral("Ann"));
    }
    QCOMPARE(m_messages.shown.last().text,
             QStringLiteral("You have not completed all of this training. Do you want to register anyway?"));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("REGISTER.TXT"))));
}

void TestFrmTraining::failedSaveTellsThePathAndStaysDue()
{
    // The folder "missing" is not created, so opening the file fails. The setting is a relative
    // path and the message must show it resolved against the program's folder.
    const QString file = m_dir.filePath(QStringLiteral("missing/REGISTER.TXT"));
    m_app = start({QStringLiteral("/register")}, "[Training]\r\nRegistrationFile=missing/REGISTER.TXT\r\n");
    frmTraining &w = window();
    walkToEnd();
    w.txtYourName->setText(QStringLiteral("Ann"));
    w.txtUserName->setText(QStringLiteral("ann"));
    QSignalSpy ended(&w, &frmTraining::programEnded);
    QTest::mouseClick(w.cmdRegister, Qt::LeftButton);
    // The program ends even though the save failed; the user is not kept in a training that cannot
    // be recorded.
    QCOMPARE(ended.count(), 1);
    // First the failure with the path, then the thanks by name. The success message must not be
    // among them.
    QCOMPARE(m_messages.shown.size(), 2);
    QVERIFY(m_messages.shown.at(0).text.startsWith(
        QStringLiteral("You were not able to write to the file which records that you have done the training (") + file
        + QStringLiteral(") and will need")));
    QCOMPARE(m_messages.shown.at(1).text, QStringLiteral("Thank you for doing this training, Ann."));
    // The date is left unwritten when the save fails. That is why the next start() still returns
    // an app: the training is due until a record has been saved.
    QCOMPARE(m_store.read(App, QStringLiteral("LastTraining"), QStringLiteral("Date")), QString());
    QVERIFY(start({QStringLiteral("/register")}));
}

void TestFrmTraining::groupsMustBeChosenAndTypingRulesHold()
{
    m_app = start({QStringLiteral("/register")}, "[Training]\r\nUseGroups=Yes\r\nGroup1=Accounts\r\nGroup2=Sales\r\n");
    frmTraining &w = window();
    QApplication::setActiveWindow(&w);
    // Qt gives a widget the keyboard focus only in an active window, and the focusWidget() checks
    // below depend on it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    walkToEnd();
    QVERIFY(w.cboGroup->isVisible());
    // The comma is dropped and the space kept. A record is one line with its fields divided by
    // commas, so a comma in the name would shift the user id and the date.
    QTest::keyClicks(w.txtYourName, QStringLiteral("Example, Ann"));
    QCOMPARE(w.txtYourName->text(), QStringLiteral("Example Ann"));
    // Pasted text keeps to the typing rules.
    w.txtYourName->selectAll();
    // insert() replaces the selection as a paste does. Both the comma and the line break go, which
    // joins the words into "AnnExample".
    w.txtYourName->insert(QStringLiteral("Ann,\nExample"));
    QCOMPARE(w.txtYourName->text(), QStringLiteral("AnnExample"));
    // The user id is stricter than the name: the dot and the hyphen are dropped too, so "ann.ex-1"
    // becomes "annex1".
    QTest::keyClicks(w.txtUserName, QStringLiteral("ann.ex-1"));
    QCOMPARE(w.txtUserName->text(), QStringLiteral("annex1"));
    // Of the five characters pasted only the x is left. A line break followed by a bracket would
    // otherwise begin a new section in the register.
    w.txtUserName->insert(QStringLiteral("\r\n[x]"));
    QCOMPARE(w.txtUserName->text(), QStringLiteral("annex1x"));
    // Name and user id are filled in, yet registering has to wait for a group, because the group
    // decides the section of the record.
    QVERIFY(!w.cmdRegister->isEnabled());
    // Return moves on to the next thing to fill in, here the group list, and from there to the
    // Register button.
    QTest::keyClick(w.txtUserName, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.cboGroup);
    w.cboGroup->setCurrentIndex(1);
    QVERIFY(w.cmdRegister->isEnabled());
    QTest::keyClick(w.cboGroup, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.cmdRegister);
    QTest::mouseClick(w.cmdRegister, Qt::LeftButton);
    QCOMPARE(test::readBytes(m_dir.filePath(QStringLiteral("REGISTER.TXT"))),
             QByteArray("[Sales]\r\n0=AnnExample,annex1x,05/03/26\r\n"));
}

void TestFrmTraining::groupsThatNoSectionCanHoldAreNotOffered_data()
{
    QTest::addColumn<QByteArray>("groups");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QByteArray>("record");
    // A group's name becomes the [section] line of the register, and the brackets in "Sales [EU]"
    // would break that line. Only Accounts is offered, so it is entry 0.
    QTest::newRow("one of two refused") << QByteArray("Group1=Sales [EU]\r\nGroup2=Accounts\r\n")
                                        << QStringList{QStringLiteral("Accounts")}
                                        << QByteArray("[Accounts]\r\n0=Ann,ann,05/03/26\r\n");
    // With no usable group left the program acts as if groups were off: the list is hidden, and
    // the record goes to [Register].
    QTest::newRow("every group refused") << QByteArray("Group1=Sales [EU]\r\n") << QStringList{}
                                         << QByteArray("[Register]\r\n0=Ann,ann,05/03/26\r\n");
}

void TestFrmTraining::groupsThatNoSectionCanHoldAreNotOffered()
{
    // Whatever groups the administrator wrote, every user can register.
    QFETCH(QByteArray, groups);
    QFETCH(QStringList, offered);
    QFETCH(QByteArray, record);
    // Must come before start(), which reads the settings and gives the warning. QTest also fails
    // the test if the warning does not come, so it is required and not merely silenced.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^Pausaro: PSARO.INI: group \"Sales \\[EU\\]\"")));
    m_app = start({QStringLiteral("/register")}, "[Training]\r\nUseGroups=Yes\r\n" + groups);
    frmTraining &w = window();
    walkToEnd();
    QCOMPARE(w.cboGroup->count(), offered.size());
    QCOMPARE(w.cboGroup->isVisible(), !offered.isEmpty());
    QTest::keyClicks(w.txtYourName, QStringLiteral("Ann"));
    QTest::keyClicks(w.txtUserName, QStringLiteral("ann"));
    if (!offered.isEmpty())
        w.cboGroup->setCurrentIndex(0);
    // In the second row no group has been chosen and none can be. The button must be enabled all
    // the same, or the user could not finish the training.
    QVERIFY(w.cmdRegister->isEnabled());
    QTest::mouseClick(w.cmdRegister, Qt::LeftButton);
    QCOMPARE(test::readBytes(m_dir.filePath(QStringLiteral("REGISTER.TXT"))), record);
}

void TestFrmTraining::panelColour_data()
{
    // Colour depth in bits per pixel. The four rows lie on both sides of the change: up to 8 bits
    // the panel is light green, from 16 bits on light blue.
    QTest::addColumn<int>("bits");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("16 colours") << 4 << QColor(128, 255, 128);
    QTest::newRow("256 colours") << 8 << QColor(128, 255, 128);
    QTest::newRow("high colour") << 16 << QColor(192, 192, 255);
    QTest::newRow("true colour") << 24 << QColor(192, 192, 255);
}

void TestFrmTraining::panelColour()
{
    QFETCH(int, bits);
    QFETCH(QColor, colour);
    m_app = start({});
    // The depth is passed in directly, so all four cases can be tested whatever depth the real
    // screen has.
    window().FillWithRightColours(bits);
    QCOMPARE(window().fmeAll->palette().color(QPalette::Window), colour);
}

void TestFrmTraining::borderFollowsTheWindowSize()
{
    m_app = start({});
    frmTraining &w = window();
    w.resize(widgets::twips(11600), widgets::twips(9200));
    // Within a pixel: positions are whole pixels.
    QVERIFY(qAbs(widgets::toTwips(w.Label2[1]->x()) - 1015) <= 15);
    QVERIFY(qAbs(widgets::toTwips(w.Label2[1]->y()) - 1000) <= 15);
    // Label2[0] lies 90 twips right of and below Label2[1], 6 pixels at 96 dots per inch.
    // manhattanLength() adds the errors in x and y, so 2 allows one pixel of rounding on each
    // axis.
    QVERIFY((w.Label2[0]->pos() - w.Label2[1]->pos() - QPoint(widgets::twips(90), widgets::twips(90))).manhattanLength()
            <= 2);
    // 200 twips are 13.33 pixels at 96 dots per inch, so an exact comparison could not hold here.
    QVERIFY((w.fmeAll->pos() - w.Label2[1]->pos() - QPoint(widgets::twips(200), widgets::twips(200))).manhattanLength()
            <= 2);
    // Too narrow and too low: the border goes to the left edge (15) and the top (0).
    w.resize(widgets::twips(9000), widgets::twips(7000));
    QCOMPARE(w.Label2[1]->x(), widgets::twips(15));
    QCOMPARE(w.Label2[1]->y(), 0);
}

void TestFrmTraining::contactAndVersion()
{
    m_app = start({QStringLiteral("/register")}, "[Training]\r\nContactName=Jo Bloggs\r\nContactNumber=0123\r\n");
    QCOMPARE(window().lblContact[0]->text(),
             QStringLiteral("Please contact Jo Bloggs on 0123 if you have any safety related questions."));
    QCOMPARE(window().lblContact[1]->text(), window().lblContact[0]->text());
    // The expected text is built from the version macros, so a new version number needs no change
    // in this test.
    QCOMPARE(window().lblVersion->text(),
             QStringLiteral("Version: %1.%2").arg(PAUSARO_VERSION_MAJOR).arg(PAUSARO_VERSION_MINOR));
    // This start writes the whole settings file anew, so the number from the first start is gone.
    // The sentence must then lose "on 0123" as a whole and leave no dangling "on".
    m_app = start({QStringLiteral("/register")}, "[Training]\r\nContactName=Jo Bloggs\r\n");
    QCOMPARE(window().lblContact[0]->text(),
             QStringLiteral("Please contact Jo Bloggs if you have any safety related questions."));
}

// The picture of resting the eyes (page 17) keeps to page 12: the window the user looks out of is
// at the side of the screen, not beyond it.
void TestFrmTraining::eyeRestPictureLooksOutAtTheSide()
{
    // The list counts from 0, so at(16) is page 17. The check ties the picture examined below to
    // that page: if the page is given another picture, the test says so.
    QCOMPARE(training::LoadTrainingPages().at(16).picture, 6);
    QSvgRenderer picture(QStringLiteral(":/ergovana/pictures/picture6.svg"));
    QVERIFY(picture.isValid());
    // The shapes are found by their ids in the SVG, so these three ids must be kept when the
    // picture is redrawn.
    for (const char *id : {"window", "screen", "tree"})
        QVERIFY2(picture.elementExists(QLatin1String(id)), id);
    const QRectF window = picture.boundsOnElement(QStringLiteral("window"));
    const QRectF screen = picture.boundsOnElement(QStringLiteral("screen"));
    const QRectF tree = picture.boundsOnElement(QStringLiteral("tree"));
    // Seen from above with the screen facing down the picture: nothing of the window lies in line
    // with the screen, and the tree is outside, beyond the window.
    QVERIFY(window.right() < screen.left() || window.left() > screen.right());
    // In an SVG y grows downwards, so a larger bottom() means that the window reaches further to
    // the side the screen faces, where the user sits.
    QVERIFY(window.bottom() > screen.bottom());
    // The window may be on either side of the screen, and the tree has to be beyond it. One unit
    // of overlap is allowed, so outlines that just touch still pass.
    QVERIFY(tree.right() <= window.left() + 1 || tree.left() >= window.right() - 1);
}

namespace {

// The jump list's entries its open list cuts short. (The closed box shows the start of a long
// title; the open list, where the titles are read, widens to them up to the screen's width.)
QStringList clippedEntries(QComboBox *box)
{
    // The list gets its real width only when it opens, so it is shown before anything is measured
    // and hidden again afterwards.
    box->showPopup();
    const QAbstractItemView *list = box->view();
    const QFontMetrics fm = list->fontMetrics();
    const int room = list->viewport()->width();
    QStringList clipped;
    for (int i = 0; i < box->count(); ++i) {
        // Two average characters are added for the margins around an entry. A text of 300 pixels
        // with characters averaging 7 needs 314, and is reported if the list is 310 wide.
        const int needed = fm.horizontalAdvance(box->itemText(i)) + fm.averageCharWidth() * 2;
        if (needed > room)
            clipped << QStringLiteral("%1 (entry %2 \"%3\"): needs %4 wide, has %5")
                           .arg(box->objectName())
                           .arg(i + 1)
                           .arg(box->itemText(i))
                           .arg(needed)
                           .arg(room);
    }
    box->hidePopup();
    return clipped;
}

// The run at 144 turns Qt's scaling off, so the twips see that resolution.
void checkResolution()
{
    // Only the run that sets both variables is checked: with QT_FONT_DPI at 144 and scaling off,
    // logicalDpi() must be 144, or the captions would be measured at the wrong resolution.
    if (qEnvironmentVariableIsSet("QT_FONT_DPI")
        && qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == QLatin1String("0"))
        QCOMPARE(widgets::logicalDpi(), qEnvironmentVariable("QT_FONT_DPI").toDouble());
}

} // namespace

void TestFrmTraining::captionsFit_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fifthDay");
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<double>("desktopPoints"); // the desktop's font size, 0: the test's own
    // Browse mode: the jump list and the finish frame.
    QTest::newRow("browse") << QStringList() << false << QByteArray() << 0.0;
    // A larger font than the default, since a caption that only just fits at the test's own size
    // is cut as soon as the user's desktop font grows.
    QTest::newRow("browse, desktop font of 11 points") << QStringList() << false << QByteArray() << 11.0;
    // The fifth day's notice is the longest, the group list the fullest registration frame.
    QTest::newRow("registration, fifth day, groups")
        << QStringList{QStringLiteral("/register")} << true
        << QByteArray("[Training]\r\nUseGroups=Yes\r\nGroup1=Accounts\r\nContactName=Jo Bloggs\r\n"
                      "ContactNumber=0123 456789\r\n")
        << 0.0;
    QTest::newRow("registration, no groups, built-in contact")
        << QStringList{QStringLiteral("/register")} << false << QByteArray() << 0.0;
    QTest::newRow("registration, no groups, desktop font of 10 points")
        << QStringList{QStringLiteral("/register")} << false << QByteArray() << 10.0;
}

// Every caption on every page is whole with the desktop's font at this resolution, in the desktop's
// language (the test runs in English at 96 and, registered once more, at 144 dots per inch, and in
// every translated language at both).
void TestFrmTraining::captionsFit()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, fifthDay);
    QFETCH(QByteArray, ini);
    QFETCH(double, desktopPoints);
    checkResolution();
    const QFont desktopFont = QApplication::font();
    // The application font is shared by all tests of the program. The guard puts it back on every
    // way out, also when a failed check returns early.
    const auto restoreFont = qScopeGuard([desktopFont] { QApplication::setFont(desktopFont); });
    // Set before start(), so the window is built and laid out with this font as it would be on the
    // user's desktop.
    if (desktopPoints > 0) {
        QFont f = desktopFont;
        f.setPointSizeF(desktopPoints);
        QApplication::setFont(f);
    }
    if (fifthDay)
        m_store.write(App, QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes4"), QStringLiteral("01/03/2026"));
    m_app = start(arguments, ini);
    QVERIFY(m_app);
    frmTraining &w = window();
    qInfo("%g dpi, %s %gpt, language \"%s\"", widgets::logicalDpi(), qPrintable(w.font().family()),
          w.font().pointSizeF(), qPrintable(text::currentLanguage()));
    QStringList clipped = test::clippedTexts(&w, QStringLiteral("start screen"));
    // In registration mode the jump list is hidden, so there is no open list to measure.
    if (!w.cboGoto->isHidden())
        clipped += clippedEntries(w.cboGoto);
    QTest::mouseClick(w.cmdStart, Qt::LeftButton);
    // Each page is examined before the click that leaves it. The last page has the button switched
    // off and so never enters the loop; it is examined after it.
    for (int page = 1; w.cmdNext[1]->isEnabled(); ++page) {
        clipped += test::clippedTexts(&w, QStringLiteral("page %1").arg(page));
        QTest::mouseClick(w.cmdNext[1], Qt::LeftButton);
    }
    clipped += test::clippedTexts(&w, QStringLiteral("end page"));
    // Each caption once, where it was first clipped.
    QStringList first;
    QSet<QString> names;
    for (const QString &c : std::as_const(clipped)) {
        // A report begins with the widget's name, so the text up to the first space identifies it.
        // Several entries of cboGoto therefore count as one, and only the first is shown.
        const QString name = c.section(QLatin1Char(' '), 0, 0);
        if (!names.contains(name)) {
            names.insert(name);
            first << c;
        }
    }
    QVERIFY2(first.isEmpty(), qPrintable(first.join(QLatin1Char('\n'))));
}

void TestFrmTraining::messageBoxesFit_data()
{
    QTest::addColumn<QString>("text");
    // Held as an int and cast back in the test, so that the column needs no type registered with
    // Qt.
    QTest::addColumn<int>("buttons");
    // The texts are translated while the rows are made. QTest calls this function after
    // initTestCase(), so the language is already installed.
    const auto t = [](const QString &text) { return training::texts::translated(text); };
    const int ok = int(MessageButtons::Ok);
    const int question = int(MessageButtons::YesNoCancelDefaultNo);
    // The longest of each kind: the failed save with a deep path, and the exit question.
    QTest::newRow("save failed") << training::texts::saveFailed(
        QStringLiteral("/srv/pausaro/shared/training/registrations/REGISTER.TXT"))
                                 << ok;
    QTest::newRow("exit unregistered") << t(training::texts::ExitUnregistered) << question;
    QTest::newRow("no training") << t(training::texts::NoTraining) << ok;
}

// The program's message boxes, as QMessageBox lays them out, show their whole text and buttons.
void TestFrmTraining::messageBoxesFit()
{
    QFETCH(QString, text);
    QFETCH(int, buttons);
    checkResolution();
    // The real message boxes and not the recorder used elsewhere in the class: the recorder lays
    // nothing out, so it could not show a cut text.
    widgets::QtMessages boxes;
    // The call that opens the box is handed over as a function, so the helper can arrange to
    // examine the box before it is opened.
    const QStringList clipped = test::clippedMessageBox(
        [&] { boxes.show(text, training::Title, MessageIcon::Warning, MessageButtons(buttons)); },
        QStringLiteral("message box"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestFrmTraining)
#include "test_frmtraining.moc"
