// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clock the test sets and advances.

#include "platform/clock/clock.h"

namespace pausaro::test {

class FakeClock : public Clock
{
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(1998, 12, 19), QTime(9, 5, 33)))
        : current(start)
    {
    }
    QDateTime now() const override { return current; }
    void advanceSeconds(int s) { current = current.addSecs(s); }
    void advanceMinutes(int m) { current = current.addSecs(60 * m); }

    QDateTime current;
};

} // namespace pausaro::test
