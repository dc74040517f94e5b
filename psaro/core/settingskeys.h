// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every key of the reminder's per-user store (application "PSARO.INI", section "Psaro") and of the
// administrator file, in one place. The defaults that stand when nothing is stored are the initial
// values of SettingsModel.

#include "platform/store/names.h"

#include <QString>

namespace pausaro::core::keys {

inline const QString &Application = store::names::Application;
inline const QString &Section = store::names::ReminderSection;

// Per-user keys.
inline const QString Timer = QStringLiteral("Timer");
inline const QString ExerciseTime = QStringLiteral("ExerciseTime");
inline const QString UseHierarchy = QStringLiteral("UseHierarchy");
inline const QString HierarchyTime[4] = {QStringLiteral("HierarchyTime1"), QStringLiteral("HierarchyTime2"),
                                         QStringLiteral("HierarchyTime3"), QStringLiteral("HierarchyTime4")};
inline const QString PauseTime = QStringLiteral("PauseTime");
inline const QString Sound = QStringLiteral("Sound");
inline const QString OnTop = QStringLiteral("OnTop");
inline const QString Minimise = QStringLiteral("Minimise");
inline const QString Maximise = QStringLiteral("Maximise");
inline const QString ShowExercise = QStringLiteral("ShowExercise");
inline const QString ScreenColour = QStringLiteral("ScreenColour");
inline const QString Record = QStringLiteral("Record");
inline const QString FileForRecording = QStringLiteral("FileForRecording");
inline const QString Align = QStringLiteral("Align");
inline const QString UsedBefore = QStringLiteral("UsedBefore");
// "Yes": time away from the computer counts as a break. The administrator key of the same name fixes it.
inline const QString NaturalBreaks = QStringLiteral("NaturalBreaks");
// "Yes": a break that falls due while the active window is full-screen waits for it to end (at most
// 30 minutes). The administrator key of the same name fixes it.
inline const QString HoldFullScreen = QStringLiteral("HoldFullScreen");
// "Yes": a desktop notification a minute before each break and when it starts. The administrator key
// of the same name fixes it.
inline const QString Notifications = QStringLiteral("Notifications");

// Keys only the administrator file has.
inline const QString ShowStartUp = QStringLiteral("ShowStartUp");
inline const QString CanChangeTimings = QStringLiteral("CanChangeTimings");
inline const QString MainName = QStringLiteral("MainName");
inline const QString MainTelephone = QStringLiteral("MainTelephone");
inline const QString RunEveryTime = QStringLiteral("RunEveryTime");
inline const QString CanExit = QStringLiteral("CanExit");
inline const QString PolicyName = QStringLiteral("PolicyName");
inline const QString RunPolicyFile = QStringLiteral("RunPolicyFile");
inline const QString IgnoreTour = QStringLiteral("IgnoreTour");
inline const QString ExerciseTitle = QStringLiteral("ExerciseTitle");
// The code typed on the focused "Restart Timer" button that lets a user exit anyway.
inline const QString ExitCode = QStringLiteral("ExitCode");

// Files beside the programs.
inline const QString &AdministratorFile = store::names::AdministratorFile;
inline const QString LogoFile = QStringLiteral("LOGO.ICO");
inline const QString AdvertFile = QStringLiteral("ADVERT.BMP");
inline const QString CompanyFile = QStringLiteral("COMPANY.BMP");
inline const QString TrainingProgram = QStringLiteral("ergovana");

} // namespace pausaro::core::keys
