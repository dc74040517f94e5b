// SPDX-License-Identifier: GPL-3.0-or-later
// The saver's windows as users meet them: the configuration and password dialogs with their
// messages, and the saver window ended by the mouse, by a key or only by its password.

#include "platform/desktop/keyboardlayout.h"
#include "platform/widgets/twips.h"
#include "psaroscr/app.h"
#include "psaroscr/core/password.h"
#include "psaroscr/core/saverinput.h"
#include "psaroscr/core/saverlink.h"
#include "psaroscr/windows/blankscreen.h"
#include "psaroscr/windows/mosaiko.h"
#include "psaroscr/windows/passworddialog.h"
#include "psaroscr/windows/setupform.h"
#include "tests/support/captionfit.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace pausaro;
using namespace pausaro::saver;

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Keeps the states in the order they were sent. The tests compare the whole list, so a repeated or
// early "Off" fails them as surely as a missing one.
class RecordingLink : public LinkSender
{
public:
    void SendLinkMessage(const QString &state) override { sent.append(state); }
    QStringList sent;
};

// Runs `action` on the modal dialog named `name` once it is up (inside its exec()).
void whenModal(const QString &name, std::function<void(QWidget *)> action)
{
    // Has to be called before the dialog opens, because exec() does not return until it closes.
    // The timer then fires inside the dialog's own event loop and looks again every 10 ms.
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, name, action] {
        // A different modal dialog may be up first, such as SetupForm while the wait is for
        // Password, so the timer keeps running until the name fits.
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal->objectName() != name)
            return;
        // Stopped before the action runs: the action may open another dialog with its own event
        // loop, where a running timer would fire again and repeat it.
        timer->stop();
        // Deletion is deferred because this code runs inside the timer's own signal.
        timer->deleteLater();
        action(modal);
    });
    timer->start();
}

// Delivers the move directly and synchronously, so the result can be checked on the next line and
// the real pointer plays no part.
void sendMove(QWidget *w, QPoint p)
{
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
}

// `text` is the character the key types; it stays empty for keys such as Shift that type none.
void sendKey(QWidget *w, Qt::Key key, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(w, &press);
}

} // namespace

// The dialogs and the saver window driven through direct events. The fake message box, the link
// and the folder are members shared by all tests, and init() puts them back to a known state.
class TestSaverWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::installDesktopLanguage(); }
    void init();

    void withoutPasswordTheOldBoxIsOff();
    void passwordMessages_data();
    void passwordMessages();
    void oldPasswordInLowerCaseIsAccepted();
    void closeBoxDiscardsAChangedPassword();

    void saverEndsOnMouseMoveAndSaysOnOff();
    void saverEndsOnShiftWithoutPassword();
    void saverEndsOnlyOnItsPassword();
    void picturesMoveWhileThePasswordIsChecked();
    void closeRequests_data();
    void closeRequests();
    void aNewSizeLaysThePanelOutAgain();
    void secondCopySaysOff();

private:
    app::SaverApp::Seams seams();

    desktop::KeyboardLayout m_layout; // none known: upper-cases only
    test::MessageRecorder m_messages;
    RecordingLink m_link;
    QTemporaryDir m_dir;
};

// QTest calls this before each test function and each data row. It leaves no stored password and a
// single message, so the text in the panel is predictable.
void TestSaverWindows::init()
{
    m_messages.shown.clear();
    m_link.sent.clear();
    QFile::remove(m_dir.filePath(u("CONTROL.INI")));
    QFile::remove(m_dir.filePath(u("MESSAGES.INI")));
    QVERIFY(test::writeBytes(m_dir.filePath(u("MESSAGES.INI")), "[Message]\r\nNumber=1\r\n1=Rest your eyes\r\n"));
}

// The seams point at members of the test object, which outlives the SaverApp that each test makes
// as a local.
app::SaverApp::Seams TestSaverWindows::seams()
{
    app::SaverApp::Seams s;
    s.messages = &m_messages;
    s.link = &m_link;
    s.layout = &m_layout;
    s.beep = [] {};
    s.programDir = m_dir.path();
    s.controlIni = m_dir.filePath(u("CONTROL.INI"));
    // Off by default, so the copies started by different tests are not subject to the one-copy
    // rule; secondCopySaysOff turns it on.
    s.desktopServices = false;
    return s;
}

void TestSaverWindows::withoutPasswordTheOldBoxIsOff()
{
    const StoredPassword none;
    Password dialog(none, m_layout, m_messages);
    dialog.show();
    QVERIFY(!dialog.OldPassword->isEnabled() && !dialog.OldPasswordLabel->isEnabled());
    QCOMPARE(dialog.OldPassword->echoMode(), QLineEdit::Password);
    // The two entries differ in case and agree only because the dialog turns both into capitals
    // before comparing.
    QTest::keyClicks(dialog.NewPassword, u("abc!"));
    QTest::keyClicks(dialog.NewPassword2, u("ABC!"));
    QTest::mouseClick(dialog.OK, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(dialog.NewPassword->text(), u("ABC!")); // normalised back into the box
    QVERIFY(dialog.chosen().matches(u("ABC!")));
}

void TestSaverWindows::passwordMessages_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("oldText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("message");
    // Plain "old" would be accepted, since it becomes "OLD"; the exclamation mark is what makes it
    // wrong.
    QTest::newRow("old password wrong") << u("OLD") << u("old!") << u("new") << u("new") << u("Old password incorrect");
    QTest::newRow("retype differs") << QString() << QString() << u("new") << u("newer")
                                    << u("New password failed retype verify");
    // Small and capital letters become equal, so the retype check has nothing to object to and the
    // length alone is refused.
    QTest::newRow("26 characters") << QString() << QString() << QString(26, QLatin1Char('a'))
                                   << QString(26, QLatin1Char('A'))
                                   << u("New password too long\nMaximum length  25 chars");
}

void TestSaverWindows::passwordMessages()
{
    QFETCH(QString, current);
    QFETCH(QString, oldText);
    QFETCH(QString, newText);
    QFETCH(QString, retyped);
    QFETCH(QString, message);
    const StoredPassword stored = StoredPassword::fromText(current);
    Password dialog(stored, m_layout, m_messages);
    // open() shows the dialog as modal but returns at once, so the test can fill it in without
    // whenModal.
    dialog.open();
    dialog.OldPassword->setText(oldText);
    dialog.NewPassword->setText(newText);
    dialog.NewPassword2->setText(retyped);
    QTest::mouseClick(dialog.OK, Qt::LeftButton);
    // Checked before the element is read; it also shows that one mistake gives one message.
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, message);
    QCOMPARE(m_messages.shown[0].title, u("Change Password"));
    QCOMPARE(m_messages.shown[0].icon, desktop::MessageIcon::Warning);
    QVERIFY(dialog.isVisible()); // the dialog stays, with the normalised texts
    QCOMPARE(dialog.NewPassword->text(), newText.toUpper());
}

void TestSaverWindows::oldPasswordInLowerCaseIsAccepted()
{
    const StoredPassword stored = StoredPassword::fromText(u("SECRET"));
    Password dialog(stored, m_layout, m_messages);
    dialog.open();
    QVERIFY(dialog.OldPassword->isEnabled());
    dialog.OldPassword->setText(u("secret"));
    QTest::mouseClick(dialog.OK, Qt::LeftButton);
    QVERIFY(m_messages.shown.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The right old password with both new boxes empty is the way to remove a password.
    QVERIFY(!dialog.chosen().isSet()); // both new boxes empty: no password
}

void TestSaverWindows::closeBoxDiscardsAChangedPassword()
{
    const QString ini = m_dir.filePath(u("CONTROL.INI"));
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("OLD")), ini));
    const QByteArray before = test::readBytes(ini);

    // The order matters: the discarded pass comes first and leaves "OLD" stored, so the second can
    // give it as the old password again. After a confirmed pass the stored password is "NEW".
    for (const bool confirm : {false, true}) {
        // Armed before start(), because in Configure mode start() returns only when the form has
        // closed.
        whenModal(u("SetupForm"), [confirm](QWidget *form) {
            auto *setup = static_cast<SetupForm *>(form);
            QCOMPARE(setup->Label2->text(), u("Pausaro Exercise Screen Saver"));
            // Armed before the button is clicked, as that click returns only when the password
            // dialog has closed.
            whenModal(u("Password"), [setup, confirm](QWidget *w) {
                auto *dialog = static_cast<Password *>(w);
                dialog->OldPassword->setText(u("old"));
                dialog->NewPassword->setText(u("new"));
                dialog->NewPassword2->setText(u("new"));
                QTest::mouseClick(dialog->OK, Qt::LeftButton);
                // Back in SetupForm: its close box, or OK.
                QTimer::singleShot(0, setup, [setup, confirm] {
                    // Run through a zero timer, so the click on OK can finish and the password
                    // dialog leave its event loop before the form under it is closed.
                    if (confirm)
                        QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
                    else
                        setup->close();
                });
            });
            QTest::mouseClick(setup->Password_Button, Qt::LeftButton);
        });
        app::SaverApp app(seams());
        QCOMPARE(app.start(Command{Mode::Configure, std::nullopt}), app::SaverApp::Finished);
        if (!confirm) {
            // The password was accepted in its own dialog, but closing the form without OK must
            // leave the file byte for byte as it was.
            QCOMPARE(test::readBytes(ini), before);
        } else {
            QVERIFY(test::readBytes(ini) != before);
            QVERIFY(readStoredPassword(ini).matches(u("NEW")));
        }
    }
    QVERIFY(m_messages.shown.isEmpty());
}

void TestSaverWindows::saverEndsOnMouseMoveAndSaysOnOff()
{
    app::SaverApp app(seams());
    QCOMPARE(app.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Running);
    Mosaiko *w = app.saverWindow();
    QVERIFY(w && w->isVisible());
    QCOMPARE(w->windowTitle(), u("Pausaro screen saver"));
    QCOMPARE(w->cursor().shape(), Qt::BlankCursor);
    QCOMPARE(w->message(), u("Rest your eyes"));
    QCOMPARE(m_link.sent, QStringList{u("On")});
    QVERIFY(w->tickTimer().isActive());
    QCOMPARE(w->tickTimer().interval(), 10);

    QMouseEvent click(QEvent::MouseButtonPress, QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    // A mouse press must not end the saver, as the unchanged link list below shows.
    QCoreApplication::sendEvent(w, &click);
    // The first position only becomes the reference, so a pointer that is merely resting on the
    // new window does not end the saver.
    sendMove(w, QPoint(50, 50)); // the first report
    QCOMPARE(m_link.sent, QStringList{u("On")});
    // One pixel away from that reference is enough to end it.
    sendMove(w, QPoint(51, 50));
    QCOMPARE(m_link.sent, (QStringList{u("On"), u("Off")}));
    QVERIFY(!w->isVisible());
    QVERIFY(!w->tickTimer().isActive());
}

void TestSaverWindows::saverEndsOnShiftWithoutPassword()
{
    app::SaverApp app(seams());
    QCOMPARE(app.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Running);
    // Shift types no character, yet any key counts here, since there is no password to ask for.
    sendKey(app.saverWindow(), Qt::Key_Shift);
    QCOMPARE(m_link.sent, (QStringList{u("On"), u("Off")}));
}

// The window the display is drawn in got smaller: the panel fits it again, centred.
void TestSaverWindows::aNewSizeLaysThePanelOutAgain()
{
    app::SaverApp app(seams());
    QCOMPARE(app.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Running);
    Mosaiko *w = app.saverWindow();
    w->setArea(QSize(400, 300));
    QCOMPARE(w->size(), QSize(400, 300));
    // The motion counts in twips, 15 to a pixel: 400 by 300 pixels become 6000 by 4500 twips.
    QCOMPARE(w->motion().width(), widgets::toTwips(400));
    QCOMPARE(w->motion().height(), widgets::toTwips(300));
    const QRect panel = w->panelRect();
    // 399 is the last column of a window 400 pixels wide, and QRect::right() is itself the panel's
    // last column, so a gap must remain on both sides.
    QVERIFY2(panel.left() > 0 && panel.right() < 399, qPrintable(u("%1..%2").arg(panel.left()).arg(panel.right())));
    // With an odd number of spare pixels the two gaps cannot be equal: a panel 301 wide starting
    // at 49 ends at 349 and leaves 49 and 50.
    QVERIFY(qAbs(panel.left() - (399 - panel.right())) <= 1);
    QCOMPARE(w->message(), u("Rest your eyes"));
}

void TestSaverWindows::saverEndsOnlyOnItsPassword()
{
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("AB1")), m_dir.filePath(u("CONTROL.INI"))));
    app::SaverApp app(seams());
    QCOMPARE(app.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Running);
    Mosaiko *w = app.saverWindow();
    sendMove(w, QPoint(10, 10));
    // The second move differs from the first, which would end a saver without a password; here it
    // must not.
    sendMove(w, QPoint(200, 200));
    sendKey(w, Qt::Key_Shift);
    QVERIFY(app.input()->promptVisible());
    sendKey(w, Qt::Key_X, u("x"));
    sendKey(w, Qt::Key_Return, u("\r"));
    // The check runs off the GUI thread and answers a moment later.
    QTRY_COMPARE(app.input()->promptCaption(), PromptInvalid);
    QVERIFY(app.input()->promptVisible());
    QCOMPARE(m_link.sent, QStringList{u("On")});
    // The letters come in mixed case and still have to match "AB1", because typed characters are
    // turned into capitals.
    sendKey(w, Qt::Key_A, u("A"));
    sendKey(w, Qt::Key_B, u("b"));
    sendKey(w, Qt::Key_1, u("1"));
    // The first new key also clears the message about the wrong entry: three stars stand for the
    // three new characters, and the rejected "x" is gone.
    QCOMPARE(app.input()->promptCaption(), u("Password: ***"));
    // The keypad's Enter must work like Return, which the first attempt used.
    sendKey(w, Qt::Key_Enter, u("\r"));
    QTRY_COMPARE(m_link.sent, (QStringList{u("On"), u("Off")}));
}

void TestSaverWindows::picturesMoveWhileThePasswordIsChecked()
{
    QVERIFY(writeStoredPassword(StoredPassword::fromText(u("AB1")), m_dir.filePath(u("CONTROL.INI"))));
    app::SaverApp app(seams());
    QCOMPARE(app.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Running);
    Mosaiko *w = app.saverWindow();
    // Counts the real timer's ticks, which arrive only while the event loop runs.
    QSignalSpy ticks(&w->tickTimer(), &QTimer::timeout);
    sendKey(w, Qt::Key_X, u("x"));
    sendKey(w, Qt::Key_Return, u("\r"));
    // Enter came back before the hash was done, and a key typed now is kept.
    QVERIFY(app.input()->checking());
    // No tick yet means that the Return key came back without running the event loop, so any tick
    // counted later happened during the wait.
    QCOMPARE(ticks.count(), 0);
    // Typed while "X" is still being checked: the rejection must clear that entry but not this
    // key.
    sendKey(w, Qt::Key_A, u("a"));
    QTRY_VERIFY(!app.input()->checking());
    QVERIFY2(ticks.count() > 0, "no tick while the password was checked");
    QCOMPARE(app.input()->typed(), u("A"));
    QCOMPARE(app.input()->promptCaption(), u("Password: *"));
    QCOMPARE(m_link.sent, QStringList{u("On")});

    // Only "b" and "1" are added, so the password is complete only if the "A" typed during the
    // check was kept.
    sendKey(w, Qt::Key_B, u("b"));
    sendKey(w, Qt::Key_1, u("1"));
    sendKey(w, Qt::Key_Return, u("\r"));
    // The answer cannot have arrived before the event loop runs, so nothing is sent yet even for
    // the right password.
    QCOMPARE(m_link.sent, QStringList{u("On")});
    QTRY_COMPARE(m_link.sent, (QStringList{u("On"), u("Off")}));
}

// What the window manager does on Alt+F4, wmctrl -c or a close message from any program.
void TestSaverWindows::closeRequests_data()
{
    QTest::addColumn<bool>("password");
    QTest::addColumn<bool>("toCover"); // sent to the black cover of another monitor
    QTest::newRow("with a password: refused, the prompt shown") << true << false;
    QTest::newRow("without: the end procedure") << false << false;
    QTest::newRow("a cover, with a password") << true << true;
    QTest::newRow("a cover, without") << false << true;
}

void TestSaverWindows::closeRequests()
{
    QFETCH(bool, password);
    QFETCH(bool, toCover);
    if (password)
        QVERIFY(writeStoredPassword(StoredPassword::fromText(u("AB1")), m_dir.filePath(u("CONTROL.INI"))));
    app::SaverApp app(seams());
    QCOMPARE(app.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Running);
    Mosaiko *w = app.saverWindow();
    if (toCover) {
        BlankScreen cover(w, QRect(0, 0, 200, 100));
        // A cover refuses to close in both cases and stays up; the request is passed on to the
        // saver window, which asks for the password or ends.
        QVERIFY(!cover.close());
        QVERIFY(cover.isVisible());
    } else {
        // close() reports refusal even without a password: the window then goes through the end
        // procedure, which hides it and sends "Off", and not through the close event.
        QVERIFY(!w->close());
    }
    // With a password the request may only bring up the prompt; the pictures keep moving and no
    // "Off" is sent.
    if (password) {
        QVERIFY(w->isVisible());
        QVERIFY(w->tickTimer().isActive());
        QVERIFY(app.input()->promptVisible());
        QCOMPARE(m_link.sent, QStringList{u("On")});
    } else {
        QCOMPARE(m_link.sent, (QStringList{u("On"), u("Off")}));
        QVERIFY(!w->isVisible());
    }
}

void TestSaverWindows::secondCopySaysOff()
{
    app::SaverApp::Seams s = seams();
    s.desktopServices = true; // the one-copy rule
    // Has to stay alive while the second copy starts, or there would be no running copy to find.
    app::SaverApp first(s);
    QCOMPARE(first.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Running);
    // The second copy gets its own recorder, so its messages can be told from those of the first.
    RecordingLink secondLink;
    s.link = &secondLink;
    app::SaverApp second(s);
    QCOMPARE(second.start(Command{Mode::Saver, std::nullopt}), app::SaverApp::Finished);
    // The copy that gives way sends "Off" without ever having sent "On", and the first one goes on
    // undisturbed.
    QCOMPARE(secondLink.sent, QStringList{u("Off")});
    QCOMPARE(m_link.sent, QStringList{u("On")});
    QVERIFY(!second.saverWindow());
}

// These tests show real widgets, so they need the QApplication this macro makes.
QTEST_MAIN(TestSaverWindows)
#include "test_saverwindows.moc"
