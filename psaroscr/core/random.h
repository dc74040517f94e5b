// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saver's random numbers: from 0 up to but not including 1. The real generator is seeded from
// the clock; tests put in a scripted one.

#include <QDateTime>

#include <random>

namespace pausaro::saver {

class Random
{
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

class ClockSeededRandom : public Random
{
public:
    explicit ClockSeededRandom(const QDateTime &now);
    double next() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_unit{0.0, 1.0};
};

// The rounding the saver's rules use: to the nearest whole number, an exact half to the even one.
int roundHalfEven(double value);

} // namespace pausaro::saver
