// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Now" comes from outside: the logic of every program asks an injected clock, so tests can set the time.
//
//   SystemClock clock;                   // the real one, built by a program's composition root
//   Reminder reminder(store, clock, …);  // logic keeps a reference and asks clock.now()

#include <QDateTime>

namespace pausaro {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

class SystemClock : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace pausaro
