// SPDX-License-Identifier: GPL-3.0-or-later
// `psaro --report FOLDER` over an office's logs: a folder of a thousand users' logs of a year each,
// every log read through the statistics' reader for its years and then for each year's months.

#include "logfixture.h"

#include "psaro/control/logreport.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pausaro;

namespace {

// A working year of the fixture: 250 working days of 18 lines, 3 January to mid-December 2000.
constexpr int LinesOfAYear = 4 + 250 * 18;

// Argument: the number of logs in the folder.
void BM_ReportFolder(benchmark::State &state)
{
    const int logs = int(state.range(0));
    const bench::BenchLog year = bench::makeBenchLog(LinesOfAYear);
    QTemporaryDir dir;
    for (int i = 0; i < logs; ++i) {
        QFile f(dir.filePath(QStringLiteral("user%1.log").arg(i, 4, 10, QLatin1Char('0'))));
        if (!dir.isValid() || !f.open(QIODevice::WriteOnly) || f.write(year.data) != year.data.size()) {
            state.SkipWithError("cannot write the logs into a temporary folder");
            return;
        }
    }
    const QDateTime now = year.last.addDays(1);

    qsizetype rows = 0;
    for (auto _ : state) {
        QString problem;
        const std::optional<control::logreport::Report> r = control::logreport::readFolder(dir.path(), now, &problem);
        QString text = control::logreport::tableText(dir.path(), *r);
        rows = r->rows.size();
        benchmark::DoNotOptimize(text);
    }
    if (rows != qsizetype(logs) * 12)
        state.SkipWithError("the report does not hold twelve months of every log");
    state.counters["logs"] = logs;
    state.counters["rows"] = double(rows);
    state.SetBytesProcessed(state.iterations() * logs * year.data.size());
}
BENCHMARK(BM_ReportFolder)->ArgName("logs")->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
