// SPDX-License-Identifier: GPL-3.0-or-later
// One recomputation of the statistics window, as each change of period or keystroke in the log file
// box runs it: the criterion built from the lists, the log read from its file, the figures and the
// chart data of the period.

#include "logfixture.h"

#include "psaro/log/statistics.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pausaro;

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Arguments: the log's size in lines, and the length (0 "1 Day", 1 "1 Month", 2 "1 Year") of the
// "Today" / "This month" / "This year" period of a working day in the middle of the log.
void BM_Recompute(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const log::Length length = log::Length(state.range(1));
    const bench::BenchLog benchLog = bench::makeBenchLog(lines);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    if (!dir.isValid() || !writeFile(file, benchLog.data)) {
        state.SkipWithError("cannot write the log into a temporary folder");
        return;
    }
    const QDate today = QDate::fromString(benchLog.someDay, QStringLiteral("dd/MM/yy")).addYears(100);
    const QDateTime now(today, QTime(12, 0));

    int breaks = 0;
    for (auto _ : state) {
        const log::DateSelection sel = log::selectionFor(length, log::periodDate(length, 0, today));
        const QString criterion = log::BuildCriterion(sel);
        const log::Statistics s = log::ComputeStats(file, criterion, length, log::dateOf(sel, length, today), now);
        breaks = s.figures.breaks;
        benchmark::DoNotOptimize(s);
    }
    if (breaks == 0)
        state.SkipWithError("the period held no break");
    state.counters["lines"] = lines;
    state.counters["breaks"] = breaks;
    state.SetBytesProcessed(state.iterations() * benchLog.data.size());
}
BENCHMARK(BM_Recompute)
    ->ArgNames({"lines", "length"})
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2}})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
