// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include "platform/version/version.h"

#include <QTextStream>

namespace pausaro::desktop {

QString versionText()
{
    const auto v = version::current;
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.patch);
}

std::optional<int> helpOrVersion(const QStringList &arguments, const QString &program, const QString &usage,
                                 QTextStream &out)
{
    const QStringList rest = arguments.mid(1);
    if (rest.contains(QLatin1String("--help")) || rest.contains(QLatin1String("-h"))) {
        out << usage;
        if (!usage.endsWith(QLatin1Char('\n')))
            out << QLatin1Char('\n');
        return 0;
    }
    if (rest.contains(QLatin1String("--version")) || rest.contains(QLatin1String("-v"))) {
        out << program << QLatin1Char(' ') << versionText() << QLatin1Char('\n');
        return 0;
    }
    return std::nullopt;
}

} // namespace pausaro::desktop
