// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window over a log of the real layout: opening it (its opening steps, one reading
// of the log, the figures and the chart), and one keystroke in its log file box, which stores the
// name and recomputes from the log it names. Offscreen platform; times are wall-clock.

#include "logfixture.h"

#include "psaro/core/reminder.h"
#include "psaro/log/frmlog.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

using namespace pausaro;

namespace {

struct Fixture
{
    explicit Fixture(int lines)
        : log(bench::makeBenchLog(lines))
        // "Today" is a day of the log, so "1 Day"/"Today" finds its entries.
        , clock(QDateTime(QDate::fromString(log.someDay, QStringLiteral("dd/MM/yy")).addYears(100), QTime(12, 0)))
        , reminder(store, clock, dir.path())
    {
        file = dir.filePath(QStringLiteral("PSARO.LOG"));
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(log.data);
        reminder.state.Recording = true;
        reminder.state.LogFile = file;
    }
    bench::BenchLog log;
    QTemporaryDir dir;
    QString file;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    core::Reminder reminder;
};

void BM_OpenStatisticsWindow(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto window = std::make_unique<log::frmLog>(f.reminder, f.messages);
        window->open();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        window->close();
        window.reset();
        QCoreApplication::processEvents();
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_OpenStatisticsWindow)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LogFileKeystroke(benchmark::State &state)
{
    Fixture f(int(state.range(0)));
    // A second copy of the log under the name one letter longer, so that typing the letter and taking
    // it back both name a real log of this size: every keystroke reads and counts the whole file.
    const QString other = f.file + QLatin1Char('1');
    QFile copy(other);
    if (!copy.open(QIODevice::WriteOnly) || copy.write(f.log.data) != f.log.data.size()) {
        state.SkipWithError("cannot write the second log");
        return;
    }
    copy.close();
    log::frmLog window(f.reminder, f.messages);
    window.open();
    // The day's figures of this log; a name that reads no log would give those of an empty one.
    const QString breaks = window.lblBreaks->text();
    if (breaks.isEmpty() || breaks == QLatin1String("0")) {
        state.SkipWithError("the log's day has no breaks");
        return;
    }
    QTest::keyClick(window.txtLogFile, Qt::Key_End);
    bool add = true;
    for (auto _ : state) {
        QTest::keyClick(window.txtLogFile, add ? Qt::Key_1 : Qt::Key_Backspace);
        if (window.txtLogFile->text() != (add ? other : f.file) || window.lblBreaks->text() != breaks) {
            state.SkipWithError("a keystroke did not read the log");
            break;
        }
        add = !add;
    }
    state.counters["lines"] = double(state.range(0));
}
BENCHMARK(BM_LogFileKeystroke)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The window writes the per-user store only through the fake; nothing touches the user's files.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
