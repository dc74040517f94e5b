#pragma once
// "Now" comes from outside: the logic asks an injected clock, so tests can set the time.

#include <QDateTime>

namespace pausaro::core {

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

} // namespace pausaro::core
