// SPDX-License-Identifier: GPL-3.0-or-later
// The break log at the size years of use leave it: one entry written into it, and the whole file
// read and classified as the statistics do.

#include "logfixture.h"

#include "psaro/log/breaklog.h"
#include "psaro/log/logreader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pausaro;

namespace {

constexpr int LogLines = 100000;

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// One "Break started" entry per iteration, each with a new key, so every write inserts a line at the
// end of the biggest section: under the lock, the file is read as a stream and a new copy written
// beside it and renamed over. The file grows by one line per iteration (well under 1 % in a run);
// each run starts from the full size again. The argument is the log's size in lines.
void BM_WriteLogEntry(benchmark::State &state)
{
    const int lines = int(state.range(0));
    const bench::BenchLog log = bench::makeBenchLog(lines);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    if (!dir.isValid() || !writeFile(file, log.data)) {
        state.SkipWithError("cannot write the log into a temporary folder");
        return;
    }
    QDateTime now = log.last;
    for (auto _ : state) {
        now = now.addSecs(60);
        log::WriteLogEntry(log::BreakStarted, file, 5, now);
    }
    // The writer fails silently: check that every entry landed.
    constexpr qint64 lineSize = sizeof("dd/mm/yy HH:MM:SS=5 min break\r\n") - 1;
    const qint64 expected = log.data.size() + qint64(state.iterations()) * lineSize;
    if (QFileInfo(file).size() != expected)
        state.SkipWithError("the entries were not all written");
    state.counters["lines"] = lines;
}
BENCHMARK(BM_WriteLogEntry)
    ->ArgName("lines")
    ->Arg(LogLines)
    ->Arg(10 * LogLines)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

enum class Criterion { All, Day, Month };

// The statistics' reading of the whole log: every line, one day's lines ("dd/mm/yy" at the start)
// or one month's ("/mm/yy" anywhere).
void BM_ReadLog(benchmark::State &state)
{
    const bench::BenchLog log = bench::makeBenchLog(LogLines);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("PSARO.LOG"));
    if (!dir.isValid() || !writeFile(file, log.data)) {
        state.SkipWithError("cannot write the log into a temporary folder");
        return;
    }
    QString criterion;
    switch (Criterion(state.range(0))) {
    case Criterion::All:
        state.SetLabel("all lines");
        break;
    case Criterion::Day:
        criterion = log.someDay;
        state.SetLabel("day " + log.someDay.toStdString());
        break;
    case Criterion::Month:
        criterion = log.someMonth;
        state.SetLabel("month " + log.someMonth.toStdString());
        break;
    }

    int breaks = 0;
    for (auto _ : state) {
        const log::LogSummary summary = log::ReadLog(file, criterion);
        breaks = summary.breaks;
        benchmark::DoNotOptimize(summary);
    }
    if (breaks == 0)
        state.SkipWithError("the criterion matched no break");
    state.counters["breaks"] = breaks;
    state.SetItemsProcessed(state.iterations() * LogLines);
    state.SetBytesProcessed(state.iterations() * log.data.size());
}
BENCHMARK(BM_ReadLog)
    ->ArgName("criterion")
    ->Arg(int(Criterion::All))
    ->Arg(int(Criterion::Day))
    ->Arg(int(Criterion::Month))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
