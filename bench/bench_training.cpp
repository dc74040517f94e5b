// SPDX-License-Identifier: GPL-3.0-or-later
// A page change of the training window (aim: under 16 ms), offscreen, with fakes for the store.

#include "ergovana/app.h"
#include "ergovana/viewer/frmtraining.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace pausaro;

// Times one page change of the training window per iteration, on fakes for store, clock and
// messages. The counter mirrors the position: twenty iterations step from 1 to 21, and the next
// makes twenty calls with 0, back to 1, before its single repaint.
static void BM_PageChange(benchmark::State &state)
{
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    app::ErgovanaApp::Seams seams;
    seams.store = &store;
    seams.clock = &clock;
    seams.messages = &messages;
    seams.programDir = dir.path();
    // The seams hold plain pointers, so the fakes are declared first and outlive the application
    // object.
    app::ErgovanaApp training({QStringLiteral("ergovana")}, seams);
    training.start();
    viewer::frmTraining &window = *training.window();
    window.cmdNextClick(1);
    int page = 1;
    for (auto _ : state) {
        // Forward through the pages and back again, each change painted.
        const int step = page < 21 ? 1 : 0;
        window.cmdNextClick(step);
        page += step ? 1 : -20;
        if (!step)
            for (int i = 0; i < 19; ++i)
                window.cmdNextClick(0);
        // repaint() paints at once; update() would wait for an event loop, which does not run
        // here.
        window.repaint();
    }
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Must precede QApplication, which picks its platform when constructed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
