// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up of the main window for a user who has used the program before: from constructing the
// reminder and its window, through load() (settings, countdown, show, log entry, colour, tray), until
// the window system reports the window exposed. Every start builds a new window; the previous one is
// deleted first.
//
// Runs on the offscreen platform unless QT_QPA_PLATFORM is set; against an X server with
// `QT_QPA_PLATFORM=xcb xvfb-run -a bench_startup` (or `-platform xcb`).

#include "logfixture.h"

#include "psaro/core/reminder.h"
#include "psaro/mainwindow/frmpausaro.h"

#include "platform/store/store.h"
#include "platform/text/text.h"
#include "platform/widgets/messagebox.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

using namespace pausaro;

namespace {

// About a year of daily use: start-up writes its "Start" entry into this.
constexpr int StartupLogLines = 5000;
constexpr int ExposeTimeoutMs = 5000;

// Each start is one minute after the previous one, so each writes a new log line (a start within
// the same second as the previous one would find its entry already there and write nothing).
class StepClock : public Clock
{
public:
    explicit StepClock(QDateTime start)
        : m_now(std::move(start))
    {
    }
    QDateTime now() const override { return m_now; }
    void step() { m_now = m_now.addSecs(60); }

private:
    QDateTime m_now;
};

struct Fixture
{
    store::QSettingsStore store;
    std::unique_ptr<StepClock> clock;
    widgets::QtMessages messages;
    QString programDir; // no administrator file in it
    QString messageLog;
    QString logFile;
};

Fixture *fixture = nullptr;

// Waits for the expose event itself: QTest's wait sleeps in 10 ms steps, too coarse for this.
bool waitExposed(QWidget *widget)
{
    QWindow *window = widget->windowHandle();
    if (!window)
        return false;
    const QDeadlineTimer deadline(ExposeTimeoutMs);
    // Wakes the blocking wait now and then so the deadline is seen even when nothing arrives.
    QTimer wake;
    wake.start(50);
    while (!window->isExposed()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// One start-up; the time in nanoseconds, or -1 when the window was not exposed in time.
qint64 startOnce(Fixture &f)
{
    f.clock->step();
    QElapsedTimer timer;
    timer.start();
    auto reminder = std::make_unique<core::Reminder>(f.store, *f.clock, f.programDir);
    auto cycle = std::make_unique<core::BreakCycle>(*reminder);
    auto window = std::make_unique<mainwindow::frmPausaro>(*reminder, *cycle, f.messages);
    f.messages.setParent(window.get());
    window->load();
    const bool exposed = waitExposed(window.get());
    const qint64 elapsed = timer.nsecsElapsed();

    f.messages.setParent(nullptr);
    window.reset();
    reminder.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return exposed ? elapsed : -1;
}

void BM_StartupToShown(benchmark::State &state)
{
    state.SetLabel(QGuiApplication::platformName().toStdString());
    for (auto _ : state) {
        const qint64 ns = startOnce(*fixture);
        if (ns < 0) {
            state.SkipWithError("the window was not exposed within 5 s");
            break;
        }
        state.SetIterationTime(double(ns) / 1e9);
    }
    if (QFile::exists(fixture->messageLog))
        state.SkipWithError("a message box was shown during start-up");
    // Recording is on: the last start must have written its entry, or the figure leaves the log out.
    QFile log(fixture->logFile);
    const QByteArray entry = text::logTimestamp(fixture->clock->now()).toLatin1() + "=Start\r\n";
    if (!log.open(QIODevice::ReadOnly) || !log.readAll().contains(entry))
        state.SkipWithError("start-up wrote no log entry");
}
BENCHMARK(BM_StartupToShown)
    ->Iterations(1)
    ->Repetitions(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// The offscreen platform warns at every fixed-size window; the rest goes out as usual.
QtMessageHandler defaultHandler = nullptr;
void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    // The user's folders point into a temporary home before Qt reads them: the benchmark never
    // touches the real settings or log.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    const QByteArray root = QFile::encodeName(home.path());
    qputenv("HOME", root);
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const QString run = home.filePath(QStringLiteral("run"));
        QDir().mkpath(run);
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run));
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A message box would wait for a person: it is recorded instead, and fails the benchmark.
    const QString messageLog = home.filePath(QStringLiteral("messages.txt"));
    qputenv("PAUSARO_MESSAGE_LOG", QFile::encodeName(messageLog));

    defaultHandler = qInstallMessageHandler(messageHandler);

    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QCoreApplication::setOrganizationName(QStringLiteral("Pausaro"));
    QCoreApplication::setApplicationName(QStringLiteral("psaro"));
    QApplication::setQuitOnLastWindowClosed(false);

    const QString programDir = home.filePath(QStringLiteral("program"));
    const QString logFile = home.filePath(QStringLiteral("PSARO.LOG"));
    const bench::BenchLog log = bench::makeBenchLog(StartupLogLines);
    if (!QDir().mkpath(programDir) || !writeFile(logFile, log.data))
        return 1;

    Fixture f;
    f.clock = std::make_unique<StepClock>(log.last);
    f.programDir = programDir;
    f.messageLog = messageLog;
    f.logFile = logFile;
    // What the settings dialog leaves after a first run with recording switched on.
    const QString application = QStringLiteral("PSARO.INI");
    const QString section = QStringLiteral("Psaro");
    const std::pair<const char *, QString> saved[] = {
        {"Timer", QStringLiteral("30")},       {"ExerciseTime", QStringLiteral("5")},
        {"PauseTime", QStringLiteral("10")},   {"Sound", QStringLiteral("Yes")},
        {"OnTop", QStringLiteral("Yes")},      {"Minimise", QStringLiteral("No")},
        {"Maximise", QStringLiteral("No")},    {"ShowExercise", QStringLiteral("No")},
        {"UsedBefore", QStringLiteral("Yes")}, {"Record", QStringLiteral("Yes")},
        {"FileForRecording", logFile},
    };
    for (const auto &[key, value] : saved)
        f.store.write(application, section, QLatin1String(key), value);
    fixture = &f;

    // The first window of a process pays for loading fonts, styles and icons once.
    const qint64 first = startOnce(f);
    benchmark::AddCustomContext("platform", QGuiApplication::platformName().toStdString());
    benchmark::AddCustomContext("first_window_ms",
                                first < 0 ? std::string("not exposed") : std::to_string(double(first) / 1e6));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fixture = nullptr;
    return 0;
}
