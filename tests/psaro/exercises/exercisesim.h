// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reminder with the real break cycle over a recording main window, for the exercise tests.

#include "psaro/core/breakcycle.h"
#include "psaro/exercises/exercisecountdown.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/recordingview.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QTemporaryDir>

namespace pausaro::test {

struct ExerciseSim
{
    // stored: "key=value|..." for the per-user store; admin: the administrator file's bytes.
    explicit ExerciseSim(const QString &stored, const QByteArray &admin = {})
        : reminder(store, clock, dir.path())
        , cycle(reminder, view)
        , host(reminder, cycle, view)
    {
        store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.set(QStringLiteral("FileForRecording"), logPath());
        for (const QString &pair : stored.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            store.set(pair.left(eq), pair.mid(eq + 1));
        }
        if (!admin.isEmpty())
            writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), admin);
        reminder.loadSettings(qint64(1) << 24, nullptr);
        cycle.startCounting();
        view.Label2 = reminder.window.lblSetTime;
    }

    // Minute ticks of the main window until a break has started and its attention phase ended.
    void untilBreak()
    {
        for (int m = 0; m < 240 && !cycle.timer2On; ++m)
            cycle.minuteTick();
        for (int i = 0; i < 4 && cycle.timer2On; ++i)
            cycle.attentionTick();
    }

    QString logPath() const { return dir.filePath(QStringLiteral("PSARO.LOG")); }
    int cancelled() const { return int(readBytes(logPath()).count("=Cancel")); }
    int restarts() const { return int(view.calls.count(QStringLiteral("tray"))); }

    QTemporaryDir dir;
    FakeStore store;
    FakeClock clock;
    RecordingView view;
    core::Reminder reminder;
    core::BreakCycle cycle;
    exercises::BreakCycleHost host;
};

} // namespace pausaro::test
