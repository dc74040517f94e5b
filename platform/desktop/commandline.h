// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// --help and --version for the programs whose own switches keep their old form ("/register", "/s",
// "/c"): only an argument that is exactly "--help", "-h", "--version" or "-v" is taken, so the
// programs' own rules see every other command line unchanged.
//
//   if (const auto status = desktop::helpOrVersion(args, "ergovana", usage, out)) return *status;

#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace pausaro::desktop {

// Prints the usage text or "<program> <major>.<minor>.<patch>" and gives the exit status (0);
// nullopt when the arguments (arguments[0] is the program) ask for neither.
std::optional<int> helpOrVersion(const QStringList &arguments, const QString &program, const QString &usage,
                                 QTextStream &out);

} // namespace pausaro::desktop
