// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Values that live for the run of the reminder and are shared by its windows and logic.

#include "schedule.h"

#include <QCoreApplication>
#include <QString>
#include <array>

namespace pausaro::core {

struct RuntimeState
{
    QString SettingsAppName;
    qint16 TimerMinutes = 0;
    qint16 HierarchyMinute = 0;
    bool HierarchyOn = false;
    qint16 BreakMinutes = 0;
    qint16 PauseMinutes = 0;
    bool StayOnTop = false;
    bool PromptAllowed = false;
    bool RunAtBreak = false;
    QString RunAtBreakCommand;
    bool ExitAllowed = false;
    bool AdvertShown = false;
    qint32 CurrentColour = 0;
    qint16 BeepCount = 0;
    bool Recording = false;
    QString LogFile;
    // The main window docked as a strip at the left or right edge, or in its normal shape.
    Shape shape = Shape::Normal;
    std::array<QString, 5> WarningTexts;
};

// What the administrator file and the stored settings change on the main window itself.
struct MainWindowState
{
    QString lblPausaro = QCoreApplication::translate("pausaro::core::MainWindowState", "Pausaro");
    bool lblTrademark0Visible = true;
    bool lblTrademark1Visible = true;
    QString lblCopyright = QCoreApplication::translate("pausaro::core::MainWindowState",
                                                       "Pausaro, guarding your health at work");
    QString logoFile;   // picture that replaced the built-in logo, "" for none
    QString advertFile; // picture loaded into imgAdvert, "" for none
    QString cmdPolicyCaption = QCoreApplication::translate("pausaro::core::MainWindowState",
                                                           "&Link to Safety document");
    QString cmdPolicyTag;
    bool cmdPolicyVisible = false;
    bool cmdPolicyEnabled = false;
    bool mnuExitEnabled = true;
    bool mnuLoggingVisible = true;
    bool trainingItemsVisible = false;
    QString lblSetTime = QCoreApplication::translate("pausaro::core::MainWindowState", "Timer set to 600 minutes.");
    QString Label2 = QCoreApplication::translate("pausaro::core::MainWindowState", "Welcome");
    QString lblWarning = QCoreApplication::translate("pausaro::core::MainWindowState",
                                                     "Taking breaks protects from injury");
};

} // namespace pausaro::core
