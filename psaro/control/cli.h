// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder's command line: --help and --version, the commands that control a running copy
// through the link (same user only), and --report over a folder of logs (no running copy needed). Started without any
// of them, psaro runs as always. An argument that starts with "-" and is neither one of these nor one of Qt's own
// options (-platform, -display, -style ...) is wrong usage; arguments without "-" are ignored.
//
//   if (const auto status = control::runCommandLine(args, out, err)) return *status;   // handled

#include <QStringList>
#include <optional>

class QTextStream;

namespace pausaro::control {

// Exit statuses of the commands.
enum ExitStatus { ExitOk = 0, ExitNotRunning = 1, ExitUsage = 2, ExitRefused = 3 };

// What a command line asks for; parsing it needs no application object and connects to nothing.
struct CommandLine
{
    enum Action { RunReminder, Help, Version, Status, RestartTimer, Suspend, Show, Report, WrongUsage };
    Action action = RunReminder;
    bool json = false;          // Status: as JSON
    QString folder;             // Report: the folder of logs
    bool csv = false;           // Report: as CSV
    std::optional<int> minutes; // Suspend: the minutes given, if any (1 to MaxSuspendMinutes)
    QString error;              // WrongUsage: what was wrong, one line without the program's name
};

// arguments[0] is the program.
CommandLine parseCommandLine(const QStringList &arguments);

// True when the arguments ask for something of the command line rather than the reminder itself
// (wrong usage included).
bool wantsCommandLine(const QStringList &arguments);

// Runs what the arguments ask for (arguments[0] is the program); nullopt when they ask for nothing of
// the command line. Needs a QCoreApplication.
std::optional<int> runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace pausaro::control
