// SPDX-License-Identifier: GPL-3.0-or-later
#include "settingslogic.h"

#include "psaro/core/settingskeys.h"

#include "platform/desktop/messages.h"
#include "platform/text/text.h"

#include <cmath>

#include <QCoreApplication>

namespace pausaro::settings {

namespace keys = core::keys;

// Picks by colour count: exactly 16, more than 256, or anything else, so 256 itself falls through
// to the last set. Index 5 is the same grey in all three sets, and openColourChoice falls back on
// it when the current colour matches no swatch; keep it there when changing a palette.
Palette paletteFor(double n)
{
    if (n == 16)
        return {rgb(192, 64, 0),    rgb(255, 255, 128), rgb(128, 255, 128), rgb(128, 255, 255),
                rgb(255, 255, 255), rgb(192, 192, 192), rgb(128, 0, 128),   rgb(0, 0, 255),
                rgb(255, 0, 0),     rgb(0, 128, 128),   rgb(0, 128, 0),     rgb(255, 0, 255)};
    if (n > 256)
        return {rgb(255, 255, 192), rgb(255, 192, 192), rgb(192, 255, 192), rgb(192, 255, 255),
                rgb(255, 255, 255), rgb(192, 192, 192), rgb(128, 255, 128), rgb(192, 192, 255),
                rgb(255, 255, 128), rgb(255, 0, 0),     rgb(0, 192, 0),     rgb(255, 128, 255)};
    return {rgb(255, 255, 192), rgb(255, 255, 128), rgb(255, 255, 0), rgb(192, 255, 255),
            rgb(255, 255, 255), rgb(192, 192, 192), rgb(255, 0, 255), rgb(0, 255, 255),
            rgb(128, 255, 128), rgb(0, 255, 0),     rgb(0, 0, 255),   rgb(0, 0, 255)};
}

// 4 bits give 16 and 8 bits give 256, the two limits paletteFor compares with. The result is a
// double, so 32 bits, 4294967296, still fits where a 32-bit int would overflow.
double numberOfColours(int bitsPerPixel)
{
    return std::pow(2.0, bitsPerPixel);
}

QString swatchCaption(int index)
{
    // Index 0 gives "1", 8 gives "9", 9 gives "a" and 11 gives "c", matching the keys colourKey
    // takes.
    return index < 9 ? QString::number(index + 1) : QString(QLatin1Char(char('a' + index - 9)));
}

SettingsLogic::SettingsLogic(core::Reminder &reminder, SettingsHost &host, desktop::Messages &messages)
    : m_reminder(reminder)
    , m_host(host)
    , m_messages(messages)
{
    for (int i = 0; i < 12; ++i)
        m_captions[size_t(i)] = swatchCaption(i);
}

void SettingsLogic::store(const QString &key, const QString &value)
{
    m_reminder.storeValue(key, value);
}

void SettingsLogic::FillWithRightColours(double n)
{
    m_palette = paletteFor(n);
    // Overwrites the current colour, so a stored colour must be put into the state after this
    // call, or it is lost.
    m_reminder.state.CurrentColour = core::defaultScreenColour(qint64(n));
}

void SettingsLogic::timingModeSelected(int index)
{
    m_reminder.selectTimingMode(index);
}

bool SettingsLogic::accepts(Box box, QChar c)
{
    // Compares character codes, so only the ASCII digits pass, not the digits of other scripts.
    if (c.unicode() >= '0' && c.unicode() <= '9')
        return true;
    return c == QLatin1Char(':') && (box == Box::txtTime || box == Box::txtPause);
}

// Enter walks TimeSelect to txtTime, or the four hierarchy boxes in order, and the last box of
// either chain sets toOk. The pointer is written at once and must not be null.
Box SettingsLogic::enterTarget(Box box, bool *toOk)
{
    *toOk = false;
    switch (box) {
    case Box::TimeSelect:
        return Box::txtTime;
    case Box::txtHierarchy0:
        return Box::txtHierarchy1;
    case Box::txtHierarchy1:
        return Box::txtHierarchy2;
    case Box::txtHierarchy2:
        return Box::txtHierarchy3;
    case Box::txtTime:
    case Box::txtHierarchy3:
        *toOk = true;
        return box;
    case Box::txtPause:
        return box;
    }
    return box;
}

// The caps are 15 for box 0 and 55 for box 1: 60 in box 1 becomes "55", while 55 stays as typed.
// Boxes 2 and 3 have no cap, and text within its cap is left untouched.
void SettingsLogic::hierarchyBoxLeft(int index)
{
    auto &box = m_reminder.settings.txtHierarchy[size_t(index)];
    const double v = text::val(box.text);
    if (index == 0 && v > 15)
        box.text = QStringLiteral("15");
    else if (index == 1 && v > 55)
        box.text = QStringLiteral("55");
}

void SettingsLogic::pauseKeyReleased()
{
    // Stores the number read from the text; the text in the box is not rewritten, so typing is not
    // disturbed.
    store(keys::PauseTime, text::numberText(text::val(m_reminder.settings.txtPause.text)));
}

void SettingsLogic::checkToggled(Check box, bool checked)
{
    auto &s = m_reminder.settings;
    auto &st = m_reminder.state;
    const QString value = checked ? QStringLiteral("Yes") : QStringLiteral("No");
    switch (box) {
    case Check::chkExercise:
        s.chkExercise.checked = checked;
        store(keys::ShowExercise, value);
        break;
    case Check::chkBeep:
        s.chkBeep.checked = checked;
        store(keys::Sound, value);
        // By now the model and the stored value have already changed; the message only warns and
        // cannot undo the choice.
        if (!checked)
            m_messages.show(
                QCoreApplication::translate("pausaro::settings::SettingsLogic",
                                            "You have just deactivated the sound option. It is possible that you miss "
                                            "some reminders because of it."),
                QCoreApplication::translate("pausaro::settings::SettingsLogic", "Warning"),
                desktop::MessageIcon::Warning);
        st.BeepCount = checked ? 0 : 100;
        break;
    case Check::chkOnTop:
        s.chkOnTop.checked = checked;
        // The state holds its own copy of this option beside the settings, and the two must change
        // together.
        st.StayOnTop = checked;
        store(keys::OnTop, value);
        if (!checked)
            m_messages.show(
                QCoreApplication::translate("pausaro::settings::SettingsLogic",
                                            "You have just deactivated the option which places Pausaro on top of other "
                                            "programs. It is possible that you miss some reminders because of it."),
                QCoreApplication::translate("pausaro::settings::SettingsLogic", "Warning"),
                desktop::MessageIcon::Warning);
        break;
    case Check::chkMinimise:
        s.chkMinimise.checked = checked;
        store(keys::Minimise, value);
        break;
    case Check::chkMaximise:
        s.chkMaximise.checked = checked;
        store(keys::Maximise, value);
        break;
    case Check::chkHoldFullScreen:
        s.chkHoldFullScreen.checked = checked;
        store(keys::HoldFullScreen, value);
        // The host is told only on clearing, and after the model has changed, so it already finds
        // the option off if it reads it.
        if (!checked)
            m_host.fullScreenHoldSwitchedOff();
        break;
    case Check::chkNotifications:
        s.chkNotifications.checked = checked;
        store(keys::Notifications, value);
        break;
    }
}

// Rebuilds every caption first so that only one swatch carries the "Selected" mark; index 9
// becomes "a", a carriage return and the word. The index is not checked here, so callers must pass
// 0 to 11.
void SettingsLogic::markSwatch(int index)
{
    for (int i = 0; i < 12; ++i)
        m_captions[size_t(i)] = swatchCaption(i);
    m_captions[size_t(index)] = swatchCaption(index) + QLatin1Char('\r')
        + QCoreApplication::translate("pausaro::settings::SettingsLogic", "Selected");
    // applyColour reads the choice back from this tag.
    m_colourTag = QString::number(index);
}

void SettingsLogic::openColourChoice()
{
    // These four switches lock the rest of the dialog while the choice is open; applyColour
    // releases them.
    cmdStartUpShown = false;
    cmdOKSettingsEnabled = false;
    fmeOptionsEnabled = false;
    fmeTimingEnabled = false;
    int found = 5;
    // Index 5 is left out because it is already the fallback. The first match wins when two
    // swatches share a colour.
    for (int i : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) {
        if (m_palette[size_t(i)] == m_reminder.state.CurrentColour) {
            found = i;
            break;
        }
    }
    markSwatch(found);
    m_colourOpen = true;
}

void SettingsLogic::swatchClicked(int index)
{
    if (index >= 0 && index < 12)
        markSwatch(index);
}

void SettingsLogic::swatchDoubleClicked(int index)
{
    if (index < 0 || index >= 12)
        return;
    // The captions need no new mark: applyColour closes the choice, and the next opening marks
    // them afresh.
    m_colourTag = QString::number(index);
    applyColour();
}

bool SettingsLogic::colourKey(int keyCode)
{
    if (!m_colourOpen)
        return false;
    int index = -1;
    // Three key ranges map to swatches: 49-57 and 97-105 to indexes 0-8, and 65-67 to 9-11. Code
    // 51 or 99 gives index 2, and 66 gives 9 + 66 - 65 = 10, caption "b". Zero has no swatch.
    if (keyCode >= 49 && keyCode <= 57)
        index = keyCode - 49;
    else if (keyCode >= 97 && keyCode <= 105)
        index = keyCode - 97;
    else if (keyCode >= 65 && keyCode <= 67)
        index = 9 + keyCode - 65;
    if (index < 0)
        return false;
    swatchClicked(index);
    return true;
}

void SettingsLogic::applyColour()
{
    // A tag that is not a swatch number counts as swatch 0.
    int i = text::int16Value(m_colourTag).value_or(0);
    if (i < 0 || i > 11)
        i = 0;
    m_reminder.state.CurrentColour = m_palette[size_t(i)];
    store(keys::ScreenColour, QString::number(m_reminder.state.CurrentColour));
    fmeOptionsEnabled = true;
    fmeTimingEnabled = true;
    m_colourOpen = false;
    cmdOKSettingsEnabled = true;
    // The start-up button comes back only if the model has it enabled.
    if (m_reminder.settings.cmdStartUp.enabled)
        cmdStartUpShown = true;
    // Called last, when the state already holds the new colour.
    m_host.applyScreenColour();
}

bool SettingsLogic::confirm()
{
    auto &s = m_reminder.settings;
    auto &st = m_reminder.state;
    if (!s.optHierarchy[0].enabled)
        return true; // locked timings: nothing is checked or stored

    if (s.optHierarchySelected != 1) {
        // Regular mode, also when no mode was ever chosen: the reminder counts in it then.
        // A value too large for the counter (a pasted 9e9) is refused like any value above 240.
        const auto t = text::int16Value(s.TimeSelect.text);
        // Text that yields no number is refused along with values outside 1 to 240. Nothing has
        // been stored or changed in the state yet, and the box gets "240", which passes on the
        // next try.
        if (!t || *t <= 0 || *t > 240) {
            m_messages.show(QCoreApplication::translate("pausaro::settings::SettingsLogic",
                                                        "Invalid Time, must be between 1 and 240 mins (4 hours)"),
                            QCoreApplication::translate("pausaro::settings::SettingsLogic", "Pausaro"),
                            desktop::MessageIcon::None);
            s.TimeSelect.text = QStringLiteral("240");
            return false;
        }
        st.TimerMinutes = *t;
        m_reminder.window.lblSetTime = *t == 1
            ? QCoreApplication::translate("pausaro::settings::SettingsLogic", "Timer set to 1 minute.")
            : core::texts::timerSetMins(*t);
        m_host.setIntervalCaption(m_reminder.window.lblSetTime);
    } else {
        // Here the minutes come from the hierarchy settings, so TimeSelect is not checked in this
        // mode.
        st.TimerMinutes = core::hierarchyTimerMinutes(s);
        // While the heading shows the suspension, the timer text must not replace it.
        if (!m_host.headingPaused())
            m_host.setTimerHeading(core::texts::timerSetMins(st.TimerMinutes));
        m_reminder.window.lblSetTime = core::texts::timerSetMinutes(st.TimerMinutes);
        m_host.setIntervalCaption(m_reminder.window.lblSetTime);
        m_host.showMain();
    }

    // From here both modes store all their boxes, so the values of the mode not in use are kept
    // too.
    store(keys::Timer, text::numberText(text::val(s.TimeSelect.text)));
    // Text that yields no number counts as 0 break minutes, and the box is then set to "0" to
    // agree with what is stored.
    st.BreakMinutes = text::int16Value(s.txtTime.text).value_or(0);
    if (st.BreakMinutes == 0)
        s.txtTime.text = QStringLiteral("0");
    store(keys::ExerciseTime, QString::number(st.BreakMinutes));
    for (int i = 0; i < 4; ++i)
        store(keys::HierarchyTime[i], text::numberText(text::val(s.txtHierarchy[size_t(i)].text)));

    // Regular mode sets its heading only here, under the same suspension rule.
    if (!m_host.headingPaused())
        m_host.setTimerHeading(core::texts::timerSetMins(st.TimerMinutes));
    return true;
}

} // namespace pausaro::settings
