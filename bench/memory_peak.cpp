// SPDX-License-Identifier: GPL-3.0-or-later
// Peak memory and time of one statistics computation and of one registration, above the process's
// size just before it. bench/memory.sh makes the files and runs each measurement in a fresh process.
//
//   memory_peak make-log FILE LINES          a break log as bench_log's, LINES lines
//   memory_peak make-register FILE RECORDS   a REGISTER.TXT with RECORDS records under [Register]
//   memory_peak stats FILE [CRITERION]       ComputeStats of FILE for CRITERION (none: every line)
//   memory_peak window FILE DAY              the statistics window opened over FILE ("1 Day",
//                                            "Today" = DAY, dd/mm/yy), then "1 Year" chosen;
//                                            offscreen
//   memory_peak register FILE                one SaveRegistration into FILE
//
// A measurement prints "idle_kb=... peak_above_idle_kb=... ms=..." and what the computation gave, so
// that two builds can be compared for the same results. The peak is the kernel's high-water mark
// (VmHWM), reset to the current size through /proc/self/clear_refs just before the work.

#include "logfixture.h"

#include "ergovana/training/registration.h"
#include "psaro/core/reminder.h"
#include "psaro/log/frmlog.h"
#include "psaro/log/statistics.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace pausaro;

namespace {

// A "VmRSS:" or "VmHWM:" figure of /proc/self/status in kB; -1 when it cannot be read.
long statusKb(const char *field)
{
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f)
        return -1;
    char line[256];
    long kb = -1;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, field, n) == 0) {
            kb = std::strtol(line + n, nullptr, 10);
            break;
        }
    }
    std::fclose(f);
    return kb;
}

bool resetPeak()
{
    FILE *f = std::fopen("/proc/self/clear_refs", "w");
    if (!f)
        return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size() && f.flush();
}

struct Measure
{
    long idleKb = 0;
    QElapsedTimer timer;

    bool start()
    {
        if (!resetPeak()) {
            std::fprintf(stderr, "cannot reset the peak through /proc/self/clear_refs\n");
            return false;
        }
        idleKb = statusKb("VmRSS:");
        timer.start();
        return idleKb >= 0;
    }

    void print()
    {
        const qint64 ms = timer.elapsed();
        const long peak = statusKb("VmHWM:");
        std::printf("idle_kb=%ld peak_above_idle_kb=%ld ms=%lld\n", idleKb, peak - idleKb, static_cast<long long>(ms));
    }
};

int makeRegister(const QString &file, int records)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    QByteArray chunk = "[Register]\r\n";
    for (int i = 0; i < records; ++i) {
        chunk += QByteArray::number(i) + "=User " + QByteArray::number(i) + ",u" + QByteArray::number(i)
            + ",21/12/26\r\n";
        if (chunk.size() > (1 << 20)) {
            if (f.write(chunk) != chunk.size())
                return 1;
            chunk.clear();
        }
    }
    return f.write(chunk) == chunk.size() && f.flush() ? 0 : 1;
}

int stats(const QString &file, const QString &criterion)
{
    Measure m;
    if (!m.start())
        return 1;
    const log::Statistics s = log::ComputeStats(file, criterion, log::Length::Month, QDate(2000, 1, 1),
                                                QDateTime(QDate(2100, 1, 1), QTime(12, 0)));
    m.print();
    const log::Figures &f = s.figures;
    std::printf("criterion='%s' breaks=%d cancel='%s' average='%s' days='%s' caption='%s' chart='%s'\n",
                qPrintable(criterion), f.breaks, qPrintable(f.lblCancel), qPrintable(f.lblDailyAverage),
                qPrintable(f.lblNumberDays), qPrintable(f.fmeResults), qPrintable(s.chart.description));
    return 0;
}

int registerOnce(const QString &file)
{
    Measure m;
    if (!m.start())
        return 1;
    const bool ok = training::registration::SaveRegistration(file, QString(), QStringLiteral("Bench User"),
                                                             QStringLiteral("bench"), QStringLiteral("21/12/26"));
    m.print();
    std::printf("registered=%s\n", ok ? "yes" : "no");
    return ok ? 0 : 1;
}

// The window as the main program opens it: recording into FILE, "today" a day of the log.
int window(const QString &file, const QString &day)
{
    const QDate today = QDate::fromString(day, QStringLiteral("dd/MM/yy")).addYears(100);
    if (!today.isValid())
        return 2;
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock(QDateTime(today, QTime(12, 0)));
    test::MessageRecorder messages;
    core::Reminder reminder(store, clock, dir.path());
    reminder.state.Recording = true;
    reminder.state.LogFile = file;
    log::frmLog w(reminder, messages);
    QCoreApplication::processEvents();
    Measure m;
    if (!m.start())
        return 1;
    w.open();
    QCoreApplication::processEvents();
    const QString dayBreaks = w.lblBreaks->text();
    w.optLength[2]->click();
    QCoreApplication::processEvents();
    m.print();
    std::printf("day breaks=%s year breaks=%s days='%s' average='%s'\n", qPrintable(dayBreaks),
                qPrintable(w.lblBreaks->text()), qPrintable(w.lblNumberDays->text()),
                qPrintable(w.lblDailyAverage->text()));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const bool widgets = argc > 1 && std::strcmp(argv[1], "window") == 0;
    if (widgets)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app(widgets ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
    const QStringList args = app->arguments().mid(1);
    const QString mode = args.value(0);
    const QString file = args.value(1);
    if (mode == QLatin1String("make-log") && args.size() == 3) {
        const bench::BenchLog log = bench::makeBenchLog(args.at(2).toInt());
        if (!writeFile(file, log.data))
            return 1;
        std::printf("lines=%d bytes=%lld day=%s month=%s\n", log.lines, static_cast<long long>(log.data.size()),
                    qPrintable(log.someDay), qPrintable(log.someMonth));
        return 0;
    }
    if (mode == QLatin1String("make-register") && args.size() == 3)
        return makeRegister(file, args.at(2).toInt());
    if (mode == QLatin1String("stats") && args.size() >= 2)
        return stats(file, args.size() >= 3 ? args.at(2) : QString());
    if (mode == QLatin1String("register") && args.size() == 2)
        return registerOnce(file);
    if (mode == QLatin1String("window") && args.size() == 3)
        return window(file, args.at(2));
    std::fprintf(stderr,
                 "usage: memory_peak make-log FILE LINES | make-register FILE RECORDS | stats FILE "
                 "[CRITERION] | register FILE | window FILE DAY\n");
    return 2;
}
