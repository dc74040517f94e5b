// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The break cycle's view of whether the user is at the computer. The platform side implements it
// over idle input, screen lock and sleep; tests implement it as a script.

#include <QDateTime>

#include <optional>

namespace pausaro::core {

// A time away from the computer: when it began and, once it is over, when the user came back.
struct Absence
{
    QDateTime since;
    std::optional<QDateTime> back; // nullopt while it goes on
};

// Where the break cycle learns that the user is away. Asked at the minute tick; no timer of its own.
class AwaySource
{
public:
    virtual ~AwaySource() = default;
    // The absence going on now (since the last input, the lock, the sleep), or the one that ended
    // since the previous call, with the moment the user came back; told once with `back` set, then
    // nullopt while the user stays. `now` is the cycle's clock.
    virtual std::optional<Absence> absence(const QDateTime &now) = 0;
};

} // namespace pausaro::core
