// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "platform/version/version.h"

#include <QTextStream>

namespace pausaro::desktop {

// Checks for the help switches before the version ones, so a command line with both prints only
// the usage; ending the program with the returned 0 is left to the caller.
std::optional<int> helpOrVersion(const QStringList &arguments, const QString &program, const QString &usage,
                                 QTextStream &out)
{
    // Skips the program's own name, so only real arguments can match.
    const QStringList rest = arguments.mid(1);
    if (rest.contains(QLatin1String("--help")) || rest.contains(QLatin1String("-h"))) {
        out << usage;
        if (!usage.endsWith(QLatin1Char('\n')))
            out << QLatin1Char('\n');
        return 0;
    }
    if (rest.contains(QLatin1String("--version")) || rest.contains(QLatin1String("-v"))) {
        out << program << QLatin1Char(' ') << version::text() << QLatin1Char('\n');
        return 0;
    }
    return std::nullopt;
}

} // namespace pausaro::desktop
