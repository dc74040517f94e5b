// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A break log as years of daily use leave it, for the benchmarks: the four sections in the order a
// first run writes them, "dd/mm/yy HH:MM:SS" keys, CR LF endings, most lines under "Break started".

#include <QByteArray>
#include <QDateTime>

namespace pausaro::bench {

struct BenchLog
{
    QByteArray data;
    int lines = 0;     // header lines included
    QDateTime last;    // the latest moment in the log; later keys are new
    QString someDay;   // "dd/mm/yy" of a working day in the middle of the log
    QString someMonth; // "/mm/yy" of that day's month
};

// Exactly `lines` lines (at least the four headers). Deterministic: the same call gives the same bytes.
BenchLog makeBenchLog(int lines);

} // namespace pausaro::bench
