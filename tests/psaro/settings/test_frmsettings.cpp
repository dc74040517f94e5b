// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog as a user meets it, on the offscreen platform.

#include "psaro/settings/frmsettings.h"

#include "platform/text/translation.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/twips.h"
#include "tests/support/captionfit.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pausaro;
using settings::frmSettings;

namespace {

class Host : public settings::SettingsHost
{
public:
    bool headingPaused() const override { return Label2 == QLatin1String("Pausaro is paused"); }
    void setTimerHeading(const QString &text) override { Label2 = text; }
    void setIntervalCaption(const QString &text) override { lblSetTime = text; }
    void showMain() override {}
    void applyScreenColour() override {}
    QString Label2, lblSetTime;
};

// saved: the user's settings were stored before; otherwise only the first run's marker is, as after
// a tour whose dialog was closed with its close box. boxes: real message boxes in place of the recorder.
struct Fixture
{
    explicit Fixture(const QByteArray &admin = {}, bool saved = true, desktop::Messages *boxes = nullptr)
        : reminder(store, clock, dir.path())
    {
        if (!admin.isEmpty())
            test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), admin);
        if (saved) {
            store.set(QStringLiteral("Timer"), QStringLiteral("30"));
            store.set(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
        } else {
            store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        }
        dialog = std::make_unique<frmSettings>(reminder, host, boxes ? *boxes : messages);
        reminder.loadSettings(qint64(1) << 24, nullptr);
        dialog->open(false);
    }
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    Host host;
    core::Reminder reminder;
    std::unique_ptr<frmSettings> dialog;
};

} // namespace

class TestFrmSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test::resetHome();
        test::installDesktopLanguage();
    }
    void controlsAndLayout();
    void captionsFit();
    void typingAndEnter();
    void pastedValueGivesTheInvalidTimeMessage();
    void focusBackInTheBoxAfterTheInvalidTimeMessage();
    void neverSavedShowsAndChecksRegularMode();
    void lockedDialog();
    void closeHidesAndKeepsEverything();
    void colourChoiceByKeyboard();
    void accessibleNames();
    void choicesRunOnceByAnyMeans_data();
    void choicesRunOnceByAnyMeans();
};

void TestFrmSettings::controlsAndLayout()
{
    Fixture f;
    frmSettings &d = *f.dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("Pausaro Settings (Press F1 for help)"));
    // Two rows of options below the suspend line make it 945 twips taller than the design's 6000.
    QCOMPARE(d.size(), QSize(widgets::twips(6480), widgets::twips(6000 + 945)));
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("TimeSelect"))->text(), QStringLiteral("30"));
    QCOMPARE(d.findChild<QLineEdit *>(QStringLiteral("txtPause"))->text(), QStringLiteral("10"));
    QCOMPARE(d.TimeSelect->geometry(), widgets::twipsRect(2200, 1500, 570, 315));
    QCOMPARE(d.lblColour[7]->geometry(), widgets::twipsRect(2130 + 2400 + 1200 - 1200, 2340, 1005, 1005));
    // The suspend sentence reads on across its box.
    QCOMPARE(d.lblPause->text() + QStringLiteral(" [") + d.txtPause->text() + QStringLiteral("] ")
                 + d.lblPauseEnd->text(),
             QStringLiteral("De-activate for [10] minutes when \"Suspend\" option is pressed"));
    QVERIFY(d.lblPause->geometry().right() < d.txtPause->x());
    QVERIFY(d.txtPause->geometry().right() < d.lblPauseEnd->x());
    QVERIFY(d.optHierarchy[0]->isChecked());
    QVERIFY(!d.txtHierarchy[0]->isEnabled());
    QVERIFY(d.cmdOKSettings->isDefault());
    QVERIFY(d.cmdOKSettings->hasFocus());
    QVERIFY(!d.fmeColour->isVisible());
    // The full-screen hold and the notifications below the suspend line, inside their frame; the
    // buttons below the frame, and the colour choice still covers them all.
    for (QCheckBox *c : {d.chkHoldFullScreen, d.chkNotifications}) {
        QVERIFY2(c->geometry().top() > d.txtPause->geometry().bottom(), qPrintable(c->objectName()));
        QVERIFY2(QRect(QPoint(), d.fmeOptions->size()).contains(c->geometry()), qPrintable(c->objectName()));
        QVERIFY(!c->isChecked() && c->isEnabled() && !c->toolTip().isEmpty());
    }
    QVERIFY(d.chkHoldFullScreen->geometry().bottom() < d.chkNotifications->y());
    QVERIFY(d.fmeOptions->geometry().bottom() < d.cmdOKSettings->y());
    QVERIFY(d.rect().contains(d.cmdOKSettings->geometry()));
    QVERIFY(d.fmeColour->geometry().bottom() >= d.cmdOKSettings->geometry().bottom());

    // Choosing the other mode swaps the boxes and stores it.
    d.optHierarchy[1]->click();
    QVERIFY(d.txtHierarchy[0]->isEnabled() && !d.TimeSelect->isEnabled());
    QCOMPARE(f.store.get(QStringLiteral("UseHierarchy")), QStringLiteral("Yes"));
}

// Every caption is whole with the desktop's font at this resolution and in this language (the test
// runs again at 144 dots per inch and in each translation), and none runs into another or into an
// edit box.
void TestFrmSettings::captionsFit()
{
    // The run at 144 turns Qt's scaling off, so the twips see that resolution.
    if (qEnvironmentVariableIsSet("QT_FONT_DPI")
        && qEnvironmentVariable("QT_ENABLE_HIGHDPI_SCALING") == QLatin1String("0"))
        QCOMPARE(widgets::logicalDpi(), qEnvironmentVariable("QT_FONT_DPI").toDouble());
    Fixture f;
    frmSettings &d = *f.dialog;
    const QFont font = d.font();
    qInfo("%g dpi, %s %gpt, language \"%s\"", widgets::logicalDpi(), qPrintable(font.family()), font.pointSizeF(),
          qPrintable(text::currentLanguage()));
    QStringList clipped = test::clippedTexts(&d, QStringLiteral("at a fixed time"));
    d.optHierarchy[1]->click();
    clipped += test::clippedTexts(&d, QStringLiteral("increasingly long"));
    d.cmdColour->click(); // the colour choice shows the swatch captions as well
    clipped += test::clippedTexts(&d, QStringLiteral("colours"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestFrmSettings::typingAndEnter()
{
    Fixture f;
    frmSettings &d = *f.dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.TimeSelect->clear();
    d.TimeSelect->setFocus();
    QTest::keyClicks(d.TimeSelect, QStringLiteral("4a:5-"));
    QCOMPARE(d.TimeSelect->text(), QStringLiteral("45"));
    QCOMPARE(f.reminder.settings.TimeSelect.text, QStringLiteral("45"));
    QTest::keyClick(d.TimeSelect, Qt::Key_Return);
    QVERIFY(d.txtTime->hasFocus());
    QVERIFY(d.isVisible()); // Enter in a box is not "O&K"
    d.txtTime->clear();
    QTest::keyClicks(d.txtTime, QStringLiteral("7:x"));
    QCOMPARE(d.txtTime->text(), QStringLiteral("7:"));
    QTest::keyClick(d.txtTime, Qt::Key_Return);
    QVERIFY(d.cmdOKSettings->hasFocus());

    // The suspend minutes are stored on each key.
    d.txtPause->clear();
    d.txtPause->setFocus();
    QTest::keyClicks(d.txtPause, QStringLiteral("25"));
    QCOMPARE(f.store.get(QStringLiteral("PauseTime")), QStringLiteral("25"));

    // Leaving hierarchy box 0 caps it at 15.
    d.optHierarchy[1]->click();
    d.txtHierarchy[0]->setFocus();
    d.txtHierarchy[0]->clear();
    QTest::keyClicks(d.txtHierarchy[0], QStringLiteral("20"));
    d.txtHierarchy[1]->setFocus();
    QCOMPARE(d.txtHierarchy[0]->text(), QStringLiteral("15"));

    // Enter on an option button goes to the first box of the mode in use.
    d.optHierarchy[1]->setFocus();
    QTest::keyClick(d.optHierarchy[1], Qt::Key_Return);
    QVERIFY(d.txtHierarchy[0]->hasFocus());

    // A check box toggled with the space bar stores at once.
    d.chkExercise->setFocus();
    QTest::keyClick(d.chkExercise, Qt::Key_Space);
    QCOMPARE(f.store.get(QStringLiteral("ShowExercise")), QStringLiteral("Yes"));
    QVERIFY(f.reminder.settings.chkExercise.checked);
}

void TestFrmSettings::pastedValueGivesTheInvalidTimeMessage()
{
    Fixture f;
    frmSettings &d = *f.dialog;
    d.TimeSelect->setText(QStringLiteral("9e9")); // as a paste puts it there: no typing rules
    QTest::mouseClick(d.cmdOKSettings, Qt::LeftButton);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, QStringLiteral("Invalid Time, must be between 1 and 240 mins (4 hours)"));
    QCOMPARE(d.TimeSelect->text(), QStringLiteral("240"));
    QVERIFY(d.isVisible());
    QVERIFY(d.TimeSelect->hasFocus());

    QTest::mouseClick(d.cmdOKSettings, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(f.store.get(QStringLiteral("Timer")), QStringLiteral("240"));
    QCOMPARE(f.host.lblSetTime, QStringLiteral("Timer set to 240 mins"));
}

void TestFrmSettings::focusBackInTheBoxAfterTheInvalidTimeMessage()
{
    // The real message box, owned by the main window as in the program: closing it leaves its owner
    // active unless the dialog takes the focus back.
    QWidget main;
    main.setWindowTitle(QStringLiteral("Pausaro"));
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    widgets::QtMessages boxes(&main);
    Fixture f({}, true, &boxes);
    frmSettings &d = *f.dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTRY_COMPARE(QApplication::activeWindow(), &d);

    d.TimeSelect->setText(QStringLiteral("0"));
    QString shown;
    QTimer::singleShot(0, &d, [&shown] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->text();
        box->accept();
    });
    QTest::mouseClick(d.cmdOKSettings, Qt::LeftButton);
    QCOMPARE(shown, QStringLiteral("Invalid Time, must be between 1 and 240 mins (4 hours)"));
    QVERIFY(d.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &d);
    QCOMPARE(QApplication::focusWidget(), d.TimeSelect);
    QCOMPARE(d.TimeSelect->text(), QStringLiteral("240"));
    QCOMPARE(d.TimeSelect->selectedText(), QStringLiteral("240"));
    // Typing goes to the box and replaces the selection.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("45"));
    QCOMPARE(d.TimeSelect->text(), QStringLiteral("45"));
}

void TestFrmSettings::neverSavedShowsAndChecksRegularMode()
{
    Fixture f({}, false);
    frmSettings &d = *f.dialog;
    QVERIFY(d.optHierarchy[0]->isChecked() && !d.optHierarchy[1]->isChecked());
    QVERIFY(d.TimeSelect->isEnabled() && d.txtTime->isEnabled() && d.lblOwnValue->isEnabled());
    for (int i = 0; i < 4; ++i)
        QVERIFY(!d.txtHierarchy[size_t(i)]->isEnabled() && !d.lblHierarchy[size_t(i)]->isEnabled());
    QVERIFY(!d.Label1[0]->isEnabled());

    d.TimeSelect->setText(QStringLiteral("999"));
    QTest::mouseClick(d.cmdOKSettings, Qt::LeftButton);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(d.TimeSelect->text(), QStringLiteral("240"));
    QVERIFY(d.isVisible());
    QCOMPARE(f.store.get(QStringLiteral("Timer")), QString());
}

void TestFrmSettings::lockedDialog()
{
    Fixture f("CanChangeTimings=No\r\nUseHierarchy=Yes\r\nSound=No\r\nShowStartUp=NO\r\nPauseTime=20\r\n"
              "HoldFullScreen=Yes\r\nNotifications=No\r\n");
    frmSettings &d = *f.dialog;
    QCOMPARE(d.fmeTiming->title(), QStringLiteral("These timings have been set across the network:"));
    QVERIFY(!d.optHierarchy[0]->isEnabled() && !d.optHierarchy[1]->isEnabled());
    QVERIFY(d.TimeSelect->isHidden() && d.lblOwnValue->isHidden());
    QVERIFY(!d.txtHierarchy[0]->isHidden() && !d.txtHierarchy[0]->isEnabled());
    QVERIFY(!d.chkBeep->isEnabled() && !d.chkBeep->isChecked());
    QVERIFY(!d.chkHoldFullScreen->isEnabled() && d.chkHoldFullScreen->isChecked());
    QVERIFY(!d.chkNotifications->isEnabled() && !d.chkNotifications->isChecked());
    QVERIFY(d.cmdStartUp->isHidden());
    QVERIFY(!d.txtPause->isEnabled());
    QCOMPARE(d.txtPause->text(), QStringLiteral("20"));
    d.TimeSelect->setText(QStringLiteral("0"));
    QTest::mouseClick(d.cmdOKSettings, Qt::LeftButton);
    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(!d.isVisible());
}

void TestFrmSettings::closeHidesAndKeepsEverything()
{
    Fixture f;
    frmSettings &d = *f.dialog;
    QSignalSpy help(&d, &frmSettings::helpRequested);
    QTest::keyClick(&d, Qt::Key_F1);
    QCOMPARE(help.count(), 1);
    d.TimeSelect->setText(QStringLiteral("77"));
    d.cmdColour->click();
    QVERIFY(d.fmeColour->isVisible());
    const int writes = f.store.writes;
    QVERIFY(!d.close());
    QVERIFY(!d.isVisible());
    QCOMPARE(f.store.writes, writes);
    d.open(false);
    QCOMPARE(d.TimeSelect->text(), QStringLiteral("77"));
    QVERIFY(d.fmeColour->isVisible()); // the colour choice is still open
    QCOMPARE(d.focusWidget(), d.cmdColourOK);
}

void TestFrmSettings::colourChoiceByKeyboard()
{
    Fixture f;
    frmSettings &d = *f.dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    d.cmdColour->click();
    QVERIFY(d.fmeColour->isVisible());
    QVERIFY(!d.cmdOKSettings->isEnabled());
    QVERIFY(d.cmdStartUp->isHidden());
    QCOMPARE(d.lblColour[7]->text(), QStringLiteral("8\nSelected")); // 192, 192, 255 on this display
    QTest::keyClick(d.cmdColourOK, Qt::Key_3);
    QCOMPARE(d.lblColour[2]->text(), QStringLiteral("3\nSelected"));
    QCOMPARE(d.lblColour[7]->text(), QStringLiteral("8"));
    QTest::keyClick(d.cmdColourOK, Qt::Key_Return);
    QVERIFY(!d.fmeColour->isVisible());
    QCOMPARE(f.reminder.state.CurrentColour, settings::rgb(192, 255, 192));
    QCOMPARE(f.store.get(QStringLiteral("ScreenColour")), QString::number(settings::rgb(192, 255, 192)));
    QVERIFY(d.cmdOKSettings->isEnabled() && d.cmdOKSettings->isDefault());
    QVERIFY(!d.cmdStartUp->isHidden());
    QCOMPARE(d.lblShowColour->palette().color(QPalette::Window), QColor(192, 255, 192));
    // A screen reader hears the colour now in use.
    QCOMPARE(QAccessible::queryAccessibleInterface(d.lblShowColour)->text(QAccessible::Name),
             QStringLiteral("Current screen colour: red 192, green 255, blue 192"));

    // A double-click applies at once.
    d.cmdColour->click();
    QTest::mouseDClick(d.lblColour[9], Qt::LeftButton);
    QVERIFY(!d.fmeColour->isVisible());
    QCOMPARE(f.reminder.state.CurrentColour, settings::rgb(255, 0, 0));
}

void TestFrmSettings::accessibleNames()
{
    Fixture f;
    frmSettings &d = *f.dialog;
    QCOMPARE(d.TimeSelect->accessibleName(), QStringLiteral("Time between breaks"));
    QVERIFY(!d.txtPause->accessibleName().isEmpty());
    for (QLineEdit *e : d.findChildren<QLineEdit *>())
        QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->objectName()));
    QCOMPARE(d.lblColour[0]->accessibleName(), QStringLiteral("Colour 1: red 255, green 255, blue 192"));
}

namespace {

enum class Means { Mouse, SpaceBar, Toggle, SetChecked, AccessibleToggle };

// Changes the button as the user or assistive technology would: to its other state.
void change(QAbstractButton *b, Means means)
{
    switch (means) {
    case Means::Mouse:
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
        break;
    case Means::SpaceBar:
        b->setFocus();
        QTest::keyClick(b, Qt::Key_Space);
        break;
    case Means::Toggle:
        b->toggle();
        break;
    case Means::SetChecked:
        b->setChecked(!b->isChecked());
        break;
    case Means::AccessibleToggle: {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a && a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
    }
}

} // namespace

void TestFrmSettings::choicesRunOnceByAnyMeans_data()
{
    QTest::addColumn<int>("means");
    QTest::newRow("mouse") << int(Means::Mouse);
    QTest::newRow("space bar") << int(Means::SpaceBar);
    QTest::newRow("toggle()") << int(Means::Toggle);
    QTest::newRow("setChecked()") << int(Means::SetChecked);
    QTest::newRow("assistive technology's Toggle") << int(Means::AccessibleToggle);
}

// However an option button or a check box changes, its steps run, once: the mode is stored and the
// boxes swap; the sound is stored, with one warning when it goes off.
void TestFrmSettings::choicesRunOnceByAnyMeans()
{
    QFETCH(int, means);
    Fixture f;
    frmSettings &d = *f.dialog;
    QVERIFY(QTest::qWaitForWindowExposed(&d));

    int writes = f.store.writes;
    change(d.optHierarchy[1], Means(means));
    QVERIFY(d.optHierarchy[1]->isChecked() && !d.optHierarchy[0]->isChecked());
    QCOMPARE(f.store.get(QStringLiteral("UseHierarchy")), QStringLiteral("Yes"));
    QCOMPARE(f.store.writes, writes + 1);
    QVERIFY(d.txtHierarchy[0]->isEnabled() && !d.TimeSelect->isEnabled());
    writes = f.store.writes;
    change(d.optHierarchy[0], Means(means));
    QVERIFY(d.optHierarchy[0]->isChecked() && !d.optHierarchy[1]->isChecked());
    QCOMPARE(f.store.get(QStringLiteral("UseHierarchy")), QStringLiteral("No"));
    QCOMPARE(f.store.writes, writes + 1);
    QVERIFY(!d.txtHierarchy[0]->isEnabled() && d.TimeSelect->isEnabled());

    QVERIFY(d.chkBeep->isChecked());
    writes = f.store.writes;
    change(d.chkBeep, Means(means));
    QVERIFY(!d.chkBeep->isChecked());
    QCOMPARE(f.store.get(QStringLiteral("Sound")), QStringLiteral("No"));
    QVERIFY(!f.reminder.settings.chkBeep.checked);
    QCOMPARE(f.store.writes, writes + 1);
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].title, QStringLiteral("Warning"));
    change(d.chkBeep, Means(means));
    QVERIFY(d.chkBeep->isChecked());
    QCOMPARE(f.store.get(QStringLiteral("Sound")), QStringLiteral("Yes"));
    QCOMPARE(f.store.writes, writes + 2);
    QCOMPARE(f.messages.shown.size(), 1);
    // Showing the settings again sets the boxes from the model and runs no step.
    writes = f.store.writes;
    d.open(false);
    QCOMPARE(f.store.writes, writes);
    QCOMPARE(f.messages.shown.size(), 1);

    for (const auto &[box, key] : {std::pair{d.chkHoldFullScreen, QStringLiteral("HoldFullScreen")},
                                   std::pair{d.chkNotifications, QStringLiteral("Notifications")}}) {
        writes = f.store.writes;
        change(box, Means(means));
        QVERIFY(box->isChecked());
        QCOMPARE(f.store.get(key), QStringLiteral("Yes"));
        QCOMPARE(f.store.writes, writes + 1);
    }
    QVERIFY(f.reminder.settings.chkHoldFullScreen.checked && f.reminder.settings.chkNotifications.checked);
}

QTEST_MAIN(TestFrmSettings)
#include "test_frmsettings.moc"
