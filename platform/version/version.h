// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The release number of the programs, from the project's one version (CMakeLists.txt).
//
//   const auto v = pausaro::version::current;   // v.major, v.minor, v.patch
//   pausaro::version::text();                   // "1.0.0"

#include <QString>

namespace pausaro::version {

struct Number
{
    int major = 0;
    int minor = 0;
    int patch = 0;
};

inline constexpr Number current{PAUSARO_VERSION_MAJOR, PAUSARO_VERSION_MINOR, PAUSARO_VERSION_PATCH};

// "major.minor.patch", each without leading zeros.
inline QString text(const Number &number = current)
{
    return QStringLiteral("%1.%2.%3").arg(number.major).arg(number.minor).arg(number.patch);
}

} // namespace pausaro::version
