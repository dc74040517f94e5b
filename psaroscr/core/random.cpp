// SPDX-License-Identifier: GPL-3.0-or-later
#include "random.h"

#include <cmath>
#include <limits>

namespace pausaro::saver {

ClockSeededRandom::ClockSeededRandom(const QDateTime &now)
    : m_engine(quint64(now.toMSecsSinceEpoch()))
{
}

double ClockSeededRandom::next()
{
    const double r = m_unit(m_engine);
    // Rounding inside the distribution can yield 1.0 itself, which next() must not return.
    return r < 1.0 ? r : std::nextafter(1.0, 0.0);
}

int roundHalfEven(double value)
{
    // Written as a negated range test so that NaN also gives 0.
    if (!(value > double(std::numeric_limits<int>::min()) && value < double(std::numeric_limits<int>::max())))
        return 0;
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(value));
}

} // namespace pausaro::saver
