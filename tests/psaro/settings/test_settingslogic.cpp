// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog's rules over the live settings, without the window.

#include "psaro/settings/settingslogic.h"

#include "psaro/core/breakcycle.h"
#include "tests/support/recordingview.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;
using settings::Box;
using settings::Check;
using settings::rgb;

namespace {

// Takes what the logic sends to the main window and keeps it as plain text and counters, so a test
// can tell a call made once from one made twice or not at all.
class FakeHost : public settings::SettingsHost
{
public:
    // Worked out from the heading text, so a test suspends the program just by assigning Label2,
    // as the row "suspended heading stays" does.
    bool headingPaused() const override { return Label2 == QLatin1String("Pausaro is paused"); }
    void setTimerHeading(const QString &text) override { Label2 = text; }
    void setIntervalCaption(const QString &text) override { lblSetTime = text; }
    void showMain() override { ++shown; }
    void applyScreenColour() override { ++colourApplied; }
    void fullScreenHoldSwitchedOff() override { ++holdSwitchedOff; }
    int holdSwitchedOff = 0;
    // Ends in "minutes" while confirm() writes "mins", so a heading that was replaced differs from
    // this one even when the interval is still 30.
    QString Label2 = QStringLiteral("Timer set to 30 minutes");
    QString lblSetTime;
    int shown = 0;
    int colourApplied = 0;
};

// Puts the settings logic on top of a real Reminder, with the store, clock, messages and main
// window faked. The constructor runs the load as well, so a test begins with loaded settings and a
// write count of 0.
struct Dialog
{
    // saved: the user's settings were stored before ("Timer" is there); otherwise only the first
    // run's marker is, as after a tour whose dialog was closed with its close box.
    explicit Dialog(const QByteArray &admin = {}, double colours = 16777216, bool saved = true)
        : reminder(store, clock, dir.path())
        , logic(reminder, host, messages)
    {
        // The administrator's file has to be in place before loadSettings(). With no text given
        // there is no file at all, rather than an empty one.
        if (!admin.isEmpty())
            test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), admin);
        // Comes before the load because filling the palette also sets CurrentColour, as palettes()
        // checks.
        logic.FillWithRightColours(colours);
        if (saved) {
            // shorterIntervalPromptsAtTheNextTick() relies on both values: 25 ticks stay below the
            // 30, and the 5 is the length in "Take a 5 minute break".
            store.set(QStringLiteral("Timer"), QStringLiteral("30"));
            store.set(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
        } else {
            store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        }
        reminder.loadSettings(qint64(colours), nullptr);
        // The preparation above goes through the same store, so the count starts again here and a
        // test sees only the writes it causes itself.
        store.writes = 0;
    }
    // The order of these members matters: C++ constructs them from top to bottom and destroys them
    // in reverse. The reminder is built from the store, clock and directory, and the logic from
    // the reminder, host and messages, so each comes after what it is given.
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    FakeHost host;
    core::Reminder reminder;
    settings::SettingsLogic logic;
};

} // namespace

// Tests that need state build their own Dialog, so nothing carries over from one test or data row
// to the next. typingRules() and enterMoves() build none, since accepts() and enterTarget() are
// static and depend only on their arguments.
class TestSettingsLogic : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::resetHome(); }
    void regularValidation_data();
    void regularValidation();
    void increasinglyLong_data();
    void increasinglyLong();
    void confirmStoresAndKeepsTheCount();
    void shorterIntervalPromptsAtTheNextTick();
    void lockedTimingsSkipValidation();
    void hierarchyCaps_data();
    void hierarchyCaps();
    void typingRules_data();
    void typingRules();
    void enterMoves();
    void palettes_data();
    void palettes();
    void swatchFound_data();
    void swatchFound();
    void colourKeys_data();
    void colourKeys();
    void colourApplied();
    void checkBoxes_data();
    void checkBoxes();
    void pauseMinutesStoredOnEachKey();
    void timingModeEnablesTheBoxesOfTheMode();
};

// Covers both ends of the range from 1 to 240, then text that only a paste can put in the box. The
// caption is left empty in the refused rows, where it is not compared.
void TestSettingsLogic::regularValidation_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("saved");
    QTest::newRow("0 refused") << QStringLiteral("0") << false << QString() << true;
    QTest::newRow("empty refused") << QString() << false << QString() << true;
    QTest::newRow("1 accepted with a full stop")
        << QStringLiteral("1") << true << QStringLiteral("Timer set to 1 minute.") << true;
    QTest::newRow("240 accepted") << QStringLiteral("240") << true << QStringLiteral("Timer set to 240 mins") << true;
    QTest::newRow("241 refused") << QStringLiteral("241") << false << QString() << true;
    // Read as a number this is 9,000,000,000, more than a 32-bit integer holds, so it must end in
    // the ordinary message like any other value above 240.
    QTest::newRow("pasted 9e9 refused, not a crash") << QStringLiteral("9e9") << false << QString() << true;
    QTest::newRow("pasted letters refused") << QStringLiteral("abc") << false << QString() << true;
    QTest::newRow("pasted negative refused") << QStringLiteral("-5") << false << QString() << true;
    QTest::newRow("pasted blanks and digits")
        << QStringLiteral(" 45") << true << QStringLiteral("Timer set to 45 mins") << true;
    // No mode was ever stored: the reminder counts in regular mode, and its check applies.
    QTest::newRow("never saved: 999 refused") << QStringLiteral("999") << false << QString() << false;
    QTest::newRow("never saved: 0 refused") << QStringLiteral("0") << false << QString() << false;
    QTest::newRow("never saved: 45 accepted")
        << QStringLiteral("45") << true << QStringLiteral("Timer set to 45 mins") << false;
}

// Writes the text straight into the model, past the typing rules, and calls confirm(). A refusal
// must give one message, put 240 in the box and store nothing; an acceptance must give no message
// and bring the captions, the live state and the store into line.
void TestSettingsLogic::regularValidation()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, caption);
    QFETCH(bool, saved);
    Dialog d({}, 16777216, saved);
    if (saved)
        d.reminder.selectTimingMode(0);
    else
        QCOMPARE(d.store.get(QStringLiteral("UseHierarchy")), QString()); // the load chose nothing for the user
    // Drops anything the mode choice wrote, so that the 0 expected after a refusal speaks for
    // confirm() alone.
    d.store.writes = 0;
    d.reminder.settings.TimeSelect.text = typed;
    QCOMPARE(d.logic.confirm(), accepted);
    if (!accepted) {
        QCOMPARE(d.messages.shown.size(), 1);
        QCOMPARE(d.messages.shown[0].text, QStringLiteral("Invalid Time, must be between 1 and 240 mins (4 hours)"));
        QCOMPARE(d.messages.shown[0].title, QStringLiteral("Pausaro"));
        QCOMPARE(d.messages.shown[0].icon, desktop::MessageIcon::None);
        // The replacement is the upper limit whatever was typed: 0 and -5 also become 240, not the
        // nearer limit 1.
        QCOMPARE(d.reminder.settings.TimeSelect.text, QStringLiteral("240"));
        QCOMPARE(d.store.writes, 0);
        return;
    }
    QVERIFY(d.messages.shown.isEmpty());
    QCOMPARE(d.host.lblSetTime, caption);
    // The caption goes to two places, the host's label and the reminder's own record of the
    // window, and they have to agree.
    QCOMPARE(d.reminder.window.lblSetTime, caption);
    // The expected heading and stored value are both built from TimerMinutes, so this checks that
    // the live interval, the heading and the store match. The heading uses "mins" for every value,
    // without the special form the caption has for 1.
    QCOMPARE(d.host.Label2, QStringLiteral("Timer set to %1 mins").arg(d.reminder.state.TimerMinutes));
    QCOMPARE(d.store.get(QStringLiteral("Timer")), QString::number(d.reminder.state.TimerMinutes));
}

void TestSettingsLogic::increasinglyLong_data()
{
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("caption");
    // With all four lengths at 0 there is no break to choose by, and the caption falls back to 20.
    QTest::newRow("all lengths 0: 20") << QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                                      QStringLiteral("0")}
                                       << QStringLiteral("Timer set to 30 minutes")
                                       << QStringLiteral("Timer set to 20 minutes");
    // A length of 0 means that break is passed over: box 0 is the break at 20 minutes, so with 0
    // there and 5 in box 1 the first one due is at 60. Empty boxes count as 0.
    QTest::newRow("no 20-minute break: 60")
        << QStringList{QStringLiteral("0"), QStringLiteral("5"), QString(), QString()}
        << QStringLiteral("Timer set to 30 minutes") << QStringLiteral("Timer set to 60 minutes");
    QTest::newRow("suspended heading stays")
        << QStringList{QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("20")}
        << QStringLiteral("Pausaro is paused") << QStringLiteral("Timer set to 20 minutes");
}

// Runs confirm() in the increasingly long mode, where the caption follows from the four break
// lengths and not from TimeSelect.
void TestSettingsLogic::increasinglyLong()
{
    QFETCH(QStringList, boxes);
    QFETCH(QString, heading);
    QFETCH(QString, caption);
    Dialog d;
    // Choosing the mode first is what disables TimeSelect; in regular mode the 0 put there below
    // would be refused.
    d.reminder.selectTimingMode(1);
    for (int i = 0; i < 4; ++i)
        d.reminder.settings.txtHierarchy[size_t(i)].text = boxes[i];
    d.host.Label2 = heading;
    d.reminder.settings.TimeSelect.text = QStringLiteral("0"); // disabled in this mode: not validated
    QVERIFY(d.logic.confirm());
    QVERIFY(d.messages.shown.isEmpty());
    QCOMPARE(d.host.lblSetTime, caption);
    QCOMPARE(d.host.shown, 1);
    // The suspended heading survives confirm(), since replacing it would hide that the program is
    // paused. The interval caption above is updated in either case.
    QCOMPARE(d.host.Label2,
             heading == QLatin1String("Pausaro is paused")
                 ? heading
                 : QStringLiteral("Timer set to %1 mins").arg(d.reminder.state.TimerMinutes));
}

// Text is turned into a number before it is stored: "7:" gives 7, while an empty box and "ab" give
// 0. The four break lengths are stored too, although regular mode is on and does not use them.
void TestSettingsLogic::confirmStoresAndKeepsTheCount()
{
    Dialog d;
    d.reminder.selectTimingMode(0);
    auto &s = d.reminder.settings;
    s.TimeSelect.text = QStringLiteral("45");
    s.txtTime.text = QStringLiteral("7:");
    // The empty braces reset the first part of each box to its default and the string after them
    // is its text, so this replaces the boxes whole and not just their texts.
    s.txtHierarchy = {
        {{{}, QStringLiteral("3")}, {{}, QString()}, {{}, QStringLiteral("12")}, {{}, QStringLiteral("ab")}}};
    QVERIFY(d.logic.confirm());
    QCOMPARE(d.store.get(QStringLiteral("Timer")), QStringLiteral("45"));
    QCOMPARE(d.store.get(QStringLiteral("ExerciseTime")), QStringLiteral("7"));
    QCOMPARE(d.reminder.state.BreakMinutes, qint16(7));
    QCOMPARE(d.store.get(QStringLiteral("HierarchyTime1")), QStringLiteral("3"));
    // Boxes count from 0 and keys from 1: this is txtHierarchy[1], the empty one.
    QCOMPARE(d.store.get(QStringLiteral("HierarchyTime2")), QStringLiteral("0"));
    QCOMPARE(d.store.get(QStringLiteral("HierarchyTime3")), QStringLiteral("12"));
    QCOMPARE(d.store.get(QStringLiteral("HierarchyTime4")), QStringLiteral("0"));

    // An empty break length becomes "0".
    s.txtTime.text.clear();
    QVERIFY(d.logic.confirm());
    QCOMPARE(s.txtTime.text, QStringLiteral("0"));
    QCOMPARE(d.store.get(QStringLiteral("ExerciseTime")), QStringLiteral("0"));
}

// Confirming a new interval must not restart the count. After 25 ticks the interval drops from 30
// to 20, so the break is already overdue and the 26th tick prompts. With a restarted count the
// user would wait another 20 minutes.
void TestSettingsLogic::shorterIntervalPromptsAtTheNextTick()
{
    Dialog d;
    test::RecordingView view;
    // The cycle and the dialog logic work on the same reminder, which is how confirm() reaches a
    // cycle that is already running.
    core::BreakCycle cycle(d.reminder, view);
    for (int i = 0; i < 25; ++i)
        cycle.minuteTick();
    QCOMPARE(cycle.MinutesSinceBreak, 25);
    d.reminder.settings.TimeSelect.text = QStringLiteral("20");
    QVERIFY(d.logic.confirm());
    QCOMPARE(cycle.MinutesSinceBreak, 25); // the count goes on
    cycle.minuteTick();
    QCOMPARE(view.Label2, QStringLiteral("Take a 5 minute break"));
}

// With the timings locked, confirm() succeeds even with 999 in the box, a value refused otherwise,
// and writes nothing to the store.
void TestSettingsLogic::lockedTimingsSkipValidation()
{
    Dialog d("CanChangeTimings=No\r\n");
    d.reminder.settings.TimeSelect.text = QStringLiteral("999");
    QVERIFY(d.logic.confirm());
    QVERIFY(d.messages.shown.isEmpty());
    QCOMPARE(d.store.writes, 0);
    // The mode handler does nothing either.
    d.logic.timingModeSelected(1);
    // The handler leaves the live mode alone as well as the store, so the lock cannot be got round
    // for the current session only.
    QCOMPARE(d.store.writes, 0);
    QVERIFY(!d.reminder.state.HierarchyOn);
}

// Each capped box has a row above its limit and one exactly on it, because the limit itself is
// allowed: 20 in box 0 becomes 15, and 15 stays.
void TestSettingsLogic::hierarchyCaps_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");
    QTest::newRow("box 0 above 15") << 0 << QStringLiteral("20") << QStringLiteral("15");
    QTest::newRow("box 0 at 15") << 0 << QStringLiteral("15") << QStringLiteral("15");
    QTest::newRow("box 1 above 55") << 1 << QStringLiteral("60") << QStringLiteral("55");
    QTest::newRow("box 1 at 55") << 1 << QStringLiteral("55") << QStringLiteral("55");
    QTest::newRow("box 2 has no cap") << 2 << QStringLiteral("99") << QStringLiteral("99");
    QTest::newRow("box 3 has no cap") << 3 << QStringLiteral("99") << QStringLiteral("99");
    // Leaving the box does not tidy up text that is no number; confirm() later stores "ab" as 0.
    QTest::newRow("letters stay") << 0 << QStringLiteral("ab") << QStringLiteral("ab");
}

void TestSettingsLogic::hierarchyCaps()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    Dialog d;
    d.reminder.settings.txtHierarchy[size_t(box)].text = typed;
    d.logic.hierarchyBoxLeft(box);
    QCOMPARE(d.reminder.settings.txtHierarchy[size_t(box)].text, left);
}

// Each character is tried on its own. Letters, the minus sign and the blank are refused as keys in
// TimeSelect, which is why regularValidation() treats "9e9", "-5" and " 45" as pasted.
void TestSettingsLogic::typingRules_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("refused");
    QTest::newRow("TimeSelect: digits") << int(Box::TimeSelect) << QStringLiteral("0123456789")
                                        << QStringLiteral(":a -.e");
    // The colon is let through here and in txtPause but not in TimeSelect or the hierarchy boxes.
    // It does no harm to the stored value: "7:" is stored as 7.
    QTest::newRow("txtTime: digits and colon") << int(Box::txtTime) << QStringLiteral("09:") << QStringLiteral("a -.");
    QTest::newRow("hierarchy: digits") << int(Box::txtHierarchy2) << QStringLiteral("59") << QStringLiteral(":x");
    QTest::newRow("txtPause: digits and colon") << int(Box::txtPause) << QStringLiteral("1:") << QStringLiteral("+q");
}

void TestSettingsLogic::typingRules()
{
    QFETCH(int, box);
    QFETCH(QString, accepted);
    QFETCH(QString, refused);
    // The character is the failure message, since the row name alone would not tell which one went
    // wrong.
    for (QChar c : accepted)
        QVERIFY2(settings::SettingsLogic::accepts(Box(box), c), qPrintable(QString(c)));
    for (QChar c : refused)
        QVERIFY2(!settings::SettingsLogic::accepts(Box(box), c), qPrintable(QString(c)));
}

// enterTarget() answers in two ways: the returned box is where the focus goes, unless toOk is set,
// and then it goes to the OK button. The returned box is therefore not compared where toOk is
// true.
void TestSettingsLogic::enterMoves()
{
    bool toOk = false;
    QCOMPARE(settings::SettingsLogic::enterTarget(Box::TimeSelect, &toOk), Box::txtTime);
    QVERIFY(!toOk);
    settings::SettingsLogic::enterTarget(Box::txtTime, &toOk);
    QVERIFY(toOk);
    QCOMPARE(settings::SettingsLogic::enterTarget(Box::txtHierarchy1, &toOk), Box::txtHierarchy2);
    settings::SettingsLogic::enterTarget(Box::txtHierarchy3, &toOk);
    QVERIFY(toOk);
    // Enter in txtPause stays where it is. The flag is still true from the call before, so the
    // check below also proves that enterTarget() clears it and does not only set it.
    QCOMPARE(settings::SettingsLogic::enterTarget(Box::txtPause, &toOk), Box::txtPause);
    QVERIFY(!toOk);
}

// The colour depth picks the palette, and with it the default screen colour. The first and last
// columns of swatches differ between depths: swatch 9 is teal at 4 bits, green at 8 and red at 24.
void TestSettingsLogic::palettes_data()
{
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint32>("swatch0");
    QTest::addColumn<qint32>("swatch9");
    QTest::addColumn<qint32>("defaultColour");
    QTest::newRow("16 colours") << 4 << rgb(192, 64, 0) << rgb(0, 128, 128) << rgb(128, 255, 128);
    QTest::newRow("256 colours: design palette") << 8 << rgb(255, 255, 192) << rgb(0, 255, 0) << rgb(128, 255, 128);
    QTest::newRow("24-bit") << 24 << rgb(255, 255, 192) << rgb(255, 0, 0) << rgb(192, 192, 255);
}

void TestSettingsLogic::palettes()
{
    QFETCH(int, bits);
    QFETCH(qint32, swatch0);
    QFETCH(qint32, swatch9);
    QFETCH(qint32, defaultColour);
    Dialog d;
    // The fixture has already filled the 24-bit palette, so this also checks that a second call
    // replaces both the swatches and the current colour.
    d.logic.FillWithRightColours(settings::numberOfColours(bits));
    QCOMPARE(d.logic.palette()[0], swatch0);
    QCOMPARE(d.logic.palette()[9], swatch9);
    // Swatch 5 has to be the same everywhere because it is the one marked when the current colour
    // is in no swatch.
    QCOMPARE(d.logic.palette()[5], rgb(192, 192, 192)); // silver in every palette
    QCOMPARE(d.reminder.state.CurrentColour, defaultColour);
    // 128 is 0x80 and 255 is 0xFF. Red and blue are equal here, so the check does not depend on
    // which of them is in the low byte.
    QCOMPARE(qint32(0x80FF80), rgb(128, 255, 128));
}

void TestSettingsLogic::swatchFound_data()
{
    QTest::addColumn<double>("colours");
    QTest::addColumn<qint32>("current");
    QTest::addColumn<int>("found");
    QTest::newRow("a colour no swatch has: silver") << 16777216.0 << rgb(1, 2, 3) << 5;
    // Two swatches hold the same blue; the lower index is the one marked.
    QTest::newRow("design palette blue held by 10 and 11: b") << 256.0 << rgb(0, 0, 255) << 10;
    QTest::newRow("first swatch") << 16.0 << rgb(192, 64, 0) << 0;
    QTest::newRow("last swatch") << 16777216.0 << rgb(255, 128, 255) << 11;
}

// Opening the colour choice looks up the current colour in the palette and marks its swatch, so
// that applying at once without a key or click has a defined result.
void TestSettingsLogic::swatchFound()
{
    QFETCH(double, colours);
    QFETCH(qint32, current);
    QFETCH(int, found);
    Dialog d({}, colours);
    // Set after the fixture is built, because filling the palette there sets a colour of its own.
    d.reminder.state.CurrentColour = current;
    d.logic.openColourChoice();
    QVERIFY(d.logic.colourChoiceOpen());
    // The rest of the dialog is switched off while the choice is open; colourApplied() checks that
    // applying switches it on again.
    QVERIFY(!d.logic.cmdOKSettingsEnabled && !d.logic.fmeOptionsEnabled && !d.logic.fmeTimingEnabled
            && !d.logic.cmdStartUpShown);
    // The tag holds the index of the marked swatch as text, counted from 0, whereas the captions
    // count from 1: index 7 carries the caption 8.
    QCOMPARE(d.logic.cmdColourOKTag(), QString::number(found));
    QCOMPARE(d.logic.swatchCaptions()[size_t(found)], settings::swatchCaption(found) + QStringLiteral("\rSelected"));
}

// The key is the swatch's caption, so it is one ahead of the index: 3 marks 2 and the keypad's 9
// marks 8. Letters carry on after 9, which makes C index 11, the last swatch. 0 and D lie just
// outside at either end.
void TestSettingsLogic::colourKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("marked"); // -1: nothing
    QTest::newRow("3 marks swatch 2") << 51 << 2;
    QTest::newRow("keypad 9 marks swatch 8") << 105 << 8;
    QTest::newRow("C marks swatch 11") << 67 << 11;
    QTest::newRow("0 does nothing") << 48 << -1;
    QTest::newRow("D does nothing") << 68 << -1;
    QTest::newRow("keypad 0 does nothing") << 96 << -1;
}

void TestSettingsLogic::colourKeys()
{
    QFETCH(int, key);
    QFETCH(int, marked);
    Dialog d;
    QVERIFY(!d.logic.colourKey(51)); // closed: nothing
    d.logic.openColourChoice();
    // A key with no swatch must leave the earlier mark in place, not clear it, so the tag is kept
    // for comparison.
    const QString before = d.logic.cmdColourOKTag();
    // The return value tells the caller whether the key was used.
    QCOMPARE(d.logic.colourKey(key), marked >= 0);
    QCOMPARE(d.logic.cmdColourOKTag(), marked >= 0 ? QString::number(marked) : before);
}

void TestSettingsLogic::colourApplied()
{
    Dialog d;
    d.reminder.state.CurrentColour = rgb(1, 2, 3);
    d.logic.openColourChoice();
    d.logic.applyColour(); // silver, the swatch marked for an unknown colour
    QCOMPARE(d.reminder.state.CurrentColour, rgb(192, 192, 192));
    QCOMPARE(d.store.get(QStringLiteral("ScreenColour")), QString::number(rgb(192, 192, 192)));
    QVERIFY(!d.logic.colourChoiceOpen());
    QVERIFY(d.logic.cmdOKSettingsEnabled && d.logic.fmeOptionsEnabled && d.logic.fmeTimingEnabled
            && d.logic.cmdStartUpShown);
    // The host has to be told so that the main window takes on the new colour; storing the value
    // alone would not show it.
    QCOMPARE(d.host.colourApplied, 1);

    d.logic.openColourChoice();
    // Marks and applies in one step, with no applyColour() call in between. The tag stood on 5,
    // silver, until now, so the colour can only come from the double-clicked swatch.
    d.logic.swatchDoubleClicked(2);
    QCOMPARE(d.reminder.state.CurrentColour, d.logic.palette()[2]);

    // "Auto Start" stays hidden when the administrator hid it.
    Dialog locked("ShowStartUp=No\r\n");
    locked.logic.openColourChoice();
    locked.logic.applyColour();
    // Closing the choice brings the button back only if the administrator's file allows it, and
    // does not simply show it.
    QVERIFY(!locked.logic.cmdStartUpShown);
}

// An empty warning means that no message may appear. Switching off is not enough to cause one:
// sounds and staying on top warn because reminders can be missed, while maximise and the
// full-screen hold go off silently.
void TestSettingsLogic::checkBoxes_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("warning");
    QTest::newRow("exercises on") << int(Check::chkExercise) << true << QStringLiteral("ShowExercise") << QString();
    QTest::newRow("sounds off warns")
        << int(Check::chkBeep) << false << QStringLiteral("Sound")
        << QStringLiteral(
               "You have just deactivated the sound option. It is possible that you miss some reminders because of it.");
    QTest::newRow("sounds on is quiet") << int(Check::chkBeep) << true << QStringLiteral("Sound") << QString();
    QTest::newRow("on top off warns")
        << int(Check::chkOnTop) << false << QStringLiteral("OnTop")
        << QStringLiteral(
               "You have just deactivated the option which places Pausaro on top of other programs. It is possible that you miss some reminders because of it.");
    QTest::newRow("on top on") << int(Check::chkOnTop) << true << QStringLiteral("OnTop") << QString();
    QTest::newRow("hide on start") << int(Check::chkMinimise) << true << QStringLiteral("Minimise") << QString();
    QTest::newRow("maximise off") << int(Check::chkMaximise) << false << QStringLiteral("Maximise") << QString();
    QTest::newRow("full-screen hold on") << int(Check::chkHoldFullScreen) << true << QStringLiteral("HoldFullScreen")
                                         << QString();
    QTest::newRow("full-screen hold off")
        << int(Check::chkHoldFullScreen) << false << QStringLiteral("HoldFullScreen") << QString();
    QTest::newRow("notifications on") << int(Check::chkNotifications) << true << QStringLiteral("Notifications")
                                      << QString();
}

// Passes the box's new state to checkToggled() and checks the store for every row. The conditions
// further down then check the live effect that belongs to the box in question, without waiting for
// confirm().
void TestSettingsLogic::checkBoxes()
{
    QFETCH(int, box);
    QFETCH(bool, checked);
    QFETCH(QString, key);
    QFETCH(QString, warning);
    Dialog d;
    // The warning comes after the value is stored.
    d.messages.answers.clear();
    d.logic.checkToggled(Check(box), checked);
    QCOMPARE(d.store.get(key), checked ? QStringLiteral("Yes") : QStringLiteral("No"));
    QCOMPARE(d.messages.shown.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        QCOMPARE(d.messages.shown[0].text, warning);
        QCOMPARE(d.messages.shown[0].title, QStringLiteral("Warning"));
        QCOMPARE(d.messages.shown[0].icon, desktop::MessageIcon::Warning);
    }
    // QCOMPARE needs the same type on both sides, hence the cast to match BeepCount.
    if (Check(box) == Check::chkBeep)
        QCOMPARE(d.reminder.state.BeepCount, qint16(checked ? 0 : 100));
    if (Check(box) == Check::chkOnTop)
        QCOMPARE(d.reminder.state.StayOnTop, checked);
    // A break waiting for a full-screen window is let go when holding is switched off.
    QCOMPARE(d.host.holdSwitchedOff, Check(box) == Check::chkHoldFullScreen && !checked ? 1 : 0);
    if (Check(box) == Check::chkHoldFullScreen)
        QCOMPARE(d.reminder.settings.chkHoldFullScreen.checked, checked);
    if (Check(box) == Check::chkNotifications)
        QCOMPARE(d.reminder.settings.chkNotifications.checked, checked);
}

// The minutes are stored on each key release, with no confirm(), so half-typed text has to give a
// usable number every time: "15:" is stored as 15 and an emptied box as 0.
void TestSettingsLogic::pauseMinutesStoredOnEachKey()
{
    Dialog d;
    d.reminder.settings.txtPause.text = QStringLiteral("1");
    d.logic.pauseKeyReleased();
    QCOMPARE(d.store.get(QStringLiteral("PauseTime")), QStringLiteral("1"));
    d.reminder.settings.txtPause.text = QStringLiteral("15:");
    d.logic.pauseKeyReleased();
    QCOMPARE(d.store.get(QStringLiteral("PauseTime")), QStringLiteral("15"));
    d.reminder.settings.txtPause.text.clear();
    d.logic.pauseKeyReleased();
    QCOMPARE(d.store.get(QStringLiteral("PauseTime")), QStringLiteral("0"));
}

// Switches to the increasingly long mode and back, since each direction has to enable one set of
// boxes and disable the other. The mode is stored at once, before the dialog is confirmed.
void TestSettingsLogic::timingModeEnablesTheBoxesOfTheMode()
{
    Dialog d;
    d.logic.timingModeSelected(1);
    // A reference to the live settings, so the checks after the second switch see the new state.
    const auto &s = d.reminder.settings;
    QVERIFY(d.reminder.state.HierarchyOn);
    QVERIFY(!s.TimeSelect.enabled && !s.txtTime.enabled && !s.lblOwnValue.enabled);
    // One index from each array stands for the whole group of boxes and labels.
    QVERIFY(s.txtHierarchy[0].enabled && s.lblHierarchy[3].enabled && s.Label1[2].enabled);
    QCOMPARE(d.store.get(QStringLiteral("UseHierarchy")), QStringLiteral("Yes"));
    d.logic.timingModeSelected(0);
    QVERIFY(!d.reminder.state.HierarchyOn);
    QVERIFY(s.TimeSelect.enabled && !s.txtHierarchy[0].enabled);
    QCOMPARE(d.store.get(QStringLiteral("UseHierarchy")), QStringLiteral("No"));
}

// Runs on QCoreApplication, so no display is needed; that works because no test here creates a
// widget.
QTEST_GUILESS_MAIN(TestSettingsLogic)
#include "test_settingslogic.moc"
