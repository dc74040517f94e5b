// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The break cycle's view of whether the user is at the computer. The platform side implements it
// over idle input, screen lock and sleep; tests implement it as a script.

#include <QDateTime>

#include <optional>

namespace pausaro::core {

// Where the break cycle learns that the user is away. Asked at the minute tick; no timer of its own.
class AwaySource
{
public:
    virtual ~AwaySource() = default;
    // The moment the current absence began (last input, session locked, machine gone to sleep), or
    // nullopt when the user is at the computer now. `now` is the cycle's clock.
    virtual std::optional<QDateTime> awaySince(const QDateTime &now) = 0;
};

} // namespace pausaro::core
