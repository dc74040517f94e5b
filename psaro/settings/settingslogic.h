// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the settings dialog over the live settings: the timing mode, the typing rules of the
// boxes, the caps of the hierarchy boxes, the options stored as they change with their warnings,
// the colour choice with its three palettes, and the confirmation of the timings. The dialog window
// forwards its events here and shows the model.

#include "psaro/core/reminder.h"

#include "platform/desktop/colourref.h"

#include <QString>
#include <array>

namespace pausaro::desktop {
class Messages;
}

namespace pausaro::settings {

// The main window as the dialog needs it.
class SettingsHost
{
public:
    virtual ~SettingsHost() = default;
    // Label2, the status heading: whether it shows the suspension, and a timer text in its place.
    virtual bool headingPaused() const = 0;
    virtual void setTimerHeading(const QString &text) = 0;
    virtual void setIntervalCaption(const QString &text) = 0; // lblSetTime
    virtual void showMain() = 0;
    virtual void applyScreenColour() = 0;
    // "Hold breaks during full-screen programs" was cleared: a break waiting for one comes now.
    virtual void fullScreenHoldSwitchedOff() {}
};

enum class Box { TimeSelect, txtTime, txtHierarchy0, txtHierarchy1, txtHierarchy2, txtHierarchy3, txtPause };
enum class Check { chkExercise, chkBeep, chkMinimise, chkOnTop, chkMaximise, chkHoldFullScreen, chkNotifications };

using Palette = std::array<qint32, 12>;

using desktop::rgb;

// The swatches for a display of numberOfColours colours (exactly 16, more than 256, or other).
Palette paletteFor(double numberOfColours);
// 2 to the power of the bits per pixel.
double numberOfColours(int bitsPerPixel);
// "1".."9", "a", "b", "c".
QString swatchCaption(int index);

class SettingsLogic
{
public:
    SettingsLogic(core::Reminder &reminder, SettingsHost &host, desktop::Messages &messages);

    // Load: chooses the palette (and the default colour the start-up then may replace).
    void FillWithRightColours(double numberOfColours);
    const Palette &palette() const { return m_palette; }

    // The option group: index 0 regular, 1 increasingly long (by the user or by the program).
    void timingModeSelected(int index);

    // Typing rules: whether a typed character is accepted by a box (backspace always is).
    static bool accepts(Box box, QChar c);
    // Where Enter moves the focus from a box (the box itself for txtPause: no move).
    static Box enterTarget(Box box, bool *toOk);

    // Leaving a hierarchy box caps boxes 0 and 1.
    void hierarchyBoxLeft(int index);
    // Each key release in txtPause stores the minutes.
    void pauseKeyReleased();
    // A check box toggled by mouse or space: stores "Yes"/"No", with the side effects and warnings.
    void checkToggled(Check box, bool checked);

    // Colour choice.
    void openColourChoice();
    void swatchClicked(int index);
    void swatchDoubleClicked(int index);
    void applyColour();
    // Keys while the choice is open: digits 1-9 (also keypad), A, B, C; true when one selected a swatch.
    bool colourKey(int keyCode);
    bool colourChoiceOpen() const { return m_colourOpen; }
    QString cmdColourOKTag() const { return m_colourTag; }
    const std::array<QString, 12> &swatchCaptions() const { return m_captions; }

    // "O&K": true when the dialog is to be hidden; false when the time was refused (the dialog
    // stays open with "240" in TimeSelect, which should take the focus when enabled).
    bool confirm();

    // State shown by the dialog beside the model.
    bool fmeOptionsEnabled = true;
    bool fmeTimingEnabled = true;
    bool cmdOKSettingsEnabled = true;
    bool cmdStartUpShown = true;

private:
    void store(const QString &key, const QString &value);
    void markSwatch(int index);

    core::Reminder &m_reminder;
    SettingsHost &m_host;
    desktop::Messages &m_messages;
    Palette m_palette{};
    bool m_colourOpen = false;
    QString m_colourTag = QStringLiteral("5");
    std::array<QString, 12> m_captions;
};

} // namespace pausaro::settings
