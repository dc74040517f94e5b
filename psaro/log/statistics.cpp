// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

// Placeholder bodies: the computation is being written.

namespace pausaro::log {

QDate periodDate(Length, int, QDate today)
{
    return today;
}

DateSelection selectionFor(Length, QDate, int previousYear)
{
    DateSelection s;
    s.year = previousYear;
    return s;
}

QDate dateOf(const DateSelection &, Length, QDate)
{
    return {};
}

QString BuildCriterion(const DateSelection &)
{
    return {};
}

Statistics ComputeStats(const QString &, const QString &, Length length, QDate periodStart, const QDateTime &)
{
    Statistics s;
    s.chart.length = length;
    s.chart.first = periodStart;
    return s;
}

Statistics ComputeStatsFromData(const QByteArray &, const QString &, Length length, QDate periodStart,
                                const QDateTime &)
{
    Statistics s;
    s.chart.length = length;
    s.chart.first = periodStart;
    return s;
}

} // namespace pausaro::log
