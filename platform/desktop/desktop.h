// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small desktop services: the program folder, exact directory look-ups and starting programs.
//
//   QString dir = desktop::programDir();
//   if (desktop::hasExactFile(dir, "PSARO.INI")) ...
//   desktop::startCommandLine("\"/opt/tools/policy viewer\" --page 3");   // no shell involved

#include <QString>
#include <QStringList>

namespace pausaro::desktop {

// The folder of the running executable.
QString programDir();

// True when the folder holds a file whose name is exactly `name` (case-sensitive, as the directory
// look-up returned the on-disk spelling that the callers compare).
bool hasExactFile(const QString &dir, const QString &name);

// Splits a command line into program and arguments (quotes group words) and starts it detached,
// without a shell. False when the line is empty or the program cannot be started.
bool startCommandLine(const QString &commandLine);
bool startProgram(const QString &program, const QStringList &arguments = {});

// The user's private runtime folder (XDG_RUNTIME_DIR or Qt's fallback), created 0700 when missing.
QString runtimeDir();

} // namespace pausaro::desktop
