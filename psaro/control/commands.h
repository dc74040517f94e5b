// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Control of a running reminder from outside (the command line and the session bus): the commands
// of the link's "System" topic, the status report, and the rules that keep them to what the menu
// allows.
//
//   const control::Report r = control::report(cycle, reminder.settings);
//   control::statusLine(r);   // "next break in 12 minutes, no break on, not suspended"
//   control::suspend(cycle, reminder.settings, 15);

#include "psaro/core/breakcycle.h"
#include "psaro/core/settingsmodel.h"

#include <QString>
#include <optional>

namespace pausaro::control {

// Executed on the "System" topic ("Activate" brings the window forward).
inline const QString RestartTimerCommand = QStringLiteral("RestartTimer");
inline const QString SuspendCommand = QStringLiteral("Suspend"); // "Suspend" or "Suspend <minutes>"
// Requested on the "System" topic: the Report as JSON.
inline const QString StatusItem = QStringLiteral("Status");

// Longest suspension a command may ask for: the settings dialog's 16-bit minutes.
constexpr int MaxSuspendMinutes = 32767;

struct Report
{
    core::BreakCycle::Status status;
    int suspendMinutes = 0;           // what "Suspend" uses when no minutes are given
    bool suspendLengthLocked = false; // the administrator fixed those minutes
};

Report report(const core::BreakCycle &cycle, const core::SettingsModel &settings);

QString statusJson(const Report &report);
std::optional<Report> parseStatusJson(const QString &json);
// One line for people: the minutes to the next break, a break on or not, suspended or not.
QString statusLine(const Report &report);

enum class SuspendResult {
    Suspended,
    AlreadySuspended,
    NoMinutes, // the minutes are 0: nothing to suspend for
    Locked,    // other minutes than the ones the administrator fixed
};

// "Suspend" as the menu does it, for the given minutes or (nullopt) the settings dialog's.
SuspendResult suspend(core::BreakCycle &cycle, const core::SettingsModel &settings, std::optional<int> minutes);

// The text after "Suspend" in a command: nullopt for none; false when it is no valid number.
bool parseSuspendCommand(const QString &command, std::optional<int> &minutes);
QString suspendCommand(std::optional<int> minutes);

} // namespace pausaro::control
