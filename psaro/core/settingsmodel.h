// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The live settings of the reminder, one member per control of the settings dialog that holds a
// setting, each with its lock. A locked setting is a disabled control: the dialog shows it greyed and
// the per-user step never reads its stored value. The dialog binds to this model; the rest of the
// program reads the values here.

#include <QCoreApplication>
#include <QString>
#include <array>

namespace pausaro::core {

struct ControlState
{
    bool enabled = true;
    bool visible = true;
};

struct TextControl : ControlState
{
    QString text;
};

struct CheckControl : ControlState
{
    bool checked = false;
};

struct LabelControl : ControlState
{
    QString caption;
};

struct SettingsModel
{
    // Timing frame.
    QString fmeTimingCaption = QCoreApplication::translate("pausaro::core", "Timing and duration of prompts");
    std::array<ControlState, 2> optHierarchy; // 0 "Breaks at regular intervals", 1 "Increasingly long breaks"
    int optHierarchySelected = -1;            // none until the settings are loaded, which settle on a mode
    TextControl TimeSelect{{}, QStringLiteral("30")};
    TextControl txtTime{{}, QStringLiteral("5")};
    std::array<TextControl, 4> txtHierarchy{
        {{{}, QStringLiteral("2")}, {{}, QStringLiteral("5")}, {{}, QStringLiteral("15")}, {{}, QStringLiteral("20")}}};
    std::array<ControlState, 4> lblHierarchy;
    std::array<ControlState, 3> Label1;
    ControlState lblOwnValue;
    ControlState lblDuration;
    ControlState lblRecoTime;

    // Options.
    TextControl txtPause{{}, QStringLiteral("60")};
    ControlState lblPause;
    CheckControl chkBeep{{}, true};
    CheckControl chkOnTop{{}, true};
    CheckControl chkMinimise;
    CheckControl chkMaximise;
    CheckControl chkExercise;
    // "Count time away as a break", shown in the main window's Settings menu.
    CheckControl chkNaturalBreaks;
    // "Hold breaks during full-screen programs" and "Announce breaks with desktop notifications".
    CheckControl chkHoldFullScreen;
    CheckControl chkNotifications;
    ControlState cmdColour;
    ControlState cmdStartUp;
    // Hidden marker: disabled when the administrator fixed "Record".
    LabelControl lblRecord;

    // Locks every timing control, as the administrator's "CanChangeTimings" does: the controls of the
    // mode not in use are hidden, and the frame's caption says who set them.
    void lockTimings(bool increasinglyLongInUse);
};

} // namespace pausaro::core
