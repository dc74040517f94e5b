// SPDX-License-Identifier: GPL-3.0-or-later
// The break statistics from the bytes of a break log: ComputeStatsFromData() for a period and a
// criterion, checked against the log reader (ReadLogFromData) and against itself with the lines of
// the log in the opposite order.
//
// Input: 7 header bytes, then the log. Byte 0 = the length (day, month, year); bytes 1-3 = the
// period's date (year 1997 + b % 54, month, day); byte 4 = the criterion (0: the period's own, 1: none,
// 2: the first line of the log part, which is then no log line, 3: one built from bytes 5 and 6 as
// day and month lists); bytes 5-6 = "now", days after the period's date (b5 - 128) and a time of day
// in steps of six minutes (b6); b5 = 0 is no "now" at all.

#include "fuzzcheck.h"

#include "psaro/log/logreader.h"
#include "psaro/log/statistics.h"

#include "platform/text/lines.h"
#include "platform/text/text.h"

#include <QByteArrayList>

#include <algorithm>

using namespace pausaro;
using namespace pausaro::log;

namespace {

void check(bool ok, const char *rule)
{
    fuzz::check(ok, "stats_fuzz", rule);
}

constexpr int MinutesPerDay = 1440;

bool sameStats(const Statistics &a, const Statistics &b)
{
    const Figures &f = a.figures;
    const Figures &g = b.figures;
    if (f.lblBreaks != g.lblBreaks || f.lblCancel != g.lblCancel || f.lblDailyAverage != g.lblDailyAverage
        || f.lblNumberDays != g.lblNumberDays || f.fmeResults != g.fmeResults || f.breaks != g.breaks
        || f.cancels != g.cancels || f.daysUsed != g.daysUsed || f.minutes != g.minutes)
        return false;
    const ChartData &c = a.chart;
    const ChartData &d = b.chart;
    if (c.first != d.first || c.description != d.description || c.bars.size() != d.bars.size()
        || c.runs.size() != d.runs.size() || c.marks.size() != d.marks.size())
        return false;
    for (qsizetype i = 0; i < c.bars.size(); ++i) {
        if (c.bars[i].date != d.bars[i].date || c.bars[i].minutes != d.bars[i].minutes
            || c.bars[i].breaks != d.bars[i].breaks || c.bars[i].cancels != d.bars[i].cancels)
            return false;
    }
    for (qsizetype i = 0; i < c.runs.size(); ++i) {
        if (c.runs[i].fromMinute != d.runs[i].fromMinute || c.runs[i].toMinute != d.runs[i].toMinute)
            return false;
    }
    for (qsizetype i = 0; i < c.marks.size(); ++i) {
        if (c.marks[i].minute != d.marks[i].minute || c.marks[i].cancelled != d.marks[i].cancelled)
            return false;
    }
    return true;
}

QDate periodFirst(Length length, QDate date)
{
    switch (length) {
    case Length::Day:
        return date;
    case Length::Month:
        return QDate(date.year(), date.month(), 1);
    case Length::Year:
        return QDate(date.year(), 1, 1);
    }
    return {};
}

// The day after the last one a bar stands for: the next bar's date, or one step of the bars on.
QDate barEnd(const QVector<ChartBar> &bars, qsizetype i)
{
    const QDate d = bars[i].date;
    if (i + 1 < bars.size())
        return bars[i + 1].date;
    if (i == 0)
        return d.addYears(1); // a lone bar stands for a year at most
    const QDate previous = bars[i - 1].date;
    if (d == previous.addDays(1))
        return d.addDays(1);
    return d == previous.addMonths(1) ? d.addMonths(1) : d.addYears(1);
}

// What every chart keeps to: the runs and break marks of a day lie inside it and in order; bars
// follow the calendar in one step (a day, a month or a year) and hold no more minutes than their
// days have; the chart shows no break the log does not hold. When the criterion is the period's own,
// the chart is that period: a day, a bar per day of the month, or twelve.
void checkChart(const Statistics &s, Length length, QDate first, bool periodCriterion, const LogSummary &all)
{
    const ChartData &c = s.chart;
    check(!c.description.isEmpty(), "the chart is described");
    check(c.bars.isEmpty() || (c.runs.isEmpty() && c.marks.isEmpty()), "a chart has runs of a day or bars");
    for (qsizetype i = 0; i < c.runs.size(); ++i) {
        const ChartRun &r = c.runs[i];
        check(r.fromMinute >= 0 && r.fromMinute <= r.toMinute && r.toMinute <= MinutesPerDay,
              "a run lies within its day");
        if (i > 0)
            check(c.runs[i - 1].toMinute <= r.fromMinute, "runs are in order and do not overlap");
    }
    for (qsizetype i = 0; i < c.marks.size(); ++i) {
        check(c.marks[i].minute >= 0 && c.marks[i].minute < MinutesPerDay, "a break lies within its day");
        if (i > 0)
            check(c.marks[i - 1].minute <= c.marks[i].minute, "breaks are in order");
    }
    long long shown = c.marks.size();
    for (qsizetype i = 0; i < c.bars.size(); ++i) {
        const ChartBar &b = c.bars[i];
        check(b.date.isValid(), "a bar has a date");
        if (i > 0) {
            const QDate previous = c.bars[i - 1].date;
            const bool step = b.date == previous.addDays(1) || b.date == previous.addMonths(1)
                || b.date == previous.addYears(1);
            check(step, "the bars follow the calendar");
        }
        const QDate next = barEnd(c.bars, i);
        check(b.minutes >= 0 && b.minutes <= qint64(MinutesPerDay) * qMax<qint64>(1, b.date.daysTo(next)),
              "a bar holds no more minutes than its days have");
        check(b.breaks >= 0 && b.cancels >= 0, "a bar counts no breaks below zero");
        shown += b.breaks + b.cancels;
    }
    check(shown <= all.breaks + all.cancels, "the chart shows no break the log does not hold");

    if (!periodCriterion)
        return;
    check(c.first == first, "the period's criterion charts that period");
    if (length == Length::Day) {
        check(c.bars.isEmpty(), "a day has no bars");
        return;
    }
    check(c.runs.isEmpty() && c.marks.isEmpty(), "a month or a year has only bars");
    check(c.bars.size() == (length == Length::Month ? first.daysInMonth() : 12),
          "one bar per day of the month or month of the year");
    check(c.bars.isEmpty() || c.bars.front().date == first, "the bars start at the period");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 7)
        return 0;
    const Length length = Length(data[0] % 3);
    const int year = 1997 + data[1] % 54;
    const int month = 1 + data[2] % 12;
    const QDate date(year, month, std::min<int>(1 + data[3] % 31, QDate(year, month, 1).daysInMonth()));
    QByteArray log(reinterpret_cast<const char *>(data + 7), qsizetype(size - 7));

    // The lists set from the date name the period that holds it, and its criterion matches its key.
    const DateSelection sel = selectionFor(length, date);
    const QDate first = dateOf(sel, length, date);
    check(first == periodFirst(length, date), "the lists set from a date name its period");
    const QString periodCriterion = BuildCriterion(sel);
    check(matchesCriterion(text::dateDdMmYy(date).toLatin1() + ' ', periodCriterion.toLatin1()),
          "the period's criterion matches its dates");

    QString criterion;
    switch (data[4] % 4) {
    case 0:
        criterion = periodCriterion;
        break;
    case 1:
        break;
    case 2: {
        const qsizetype end = log.indexOf('\n');
        criterion = QString::fromUtf8(log.left(end < 0 ? log.size() : end));
        log = end < 0 ? QByteArray() : log.mid(end + 1);
        break;
    }
    default: {
        DateSelection typed;
        typed.day = data[5] % 33 - 1;
        typed.month = data[6] % 14 - 1;
        typed.year = sel.year;
        criterion = BuildCriterion(typed);
        break;
    }
    }
    const QDateTime now = data[5] == 0
        ? QDateTime()
        : QDateTime(date.addDays(int(data[5]) - 128), QTime(0, 0).addSecs(data[6] * 360));

    const Statistics s = ComputeStatsFromData(log, criterion, length, first, now);

    // The figures count what the log reader counts.
    const LogSummary summary = ReadLogFromData(log, criterion);
    const Figures &f = s.figures;
    check(f.breaks == summary.breaks && f.cancels == summary.cancels,
          "breaks and cancellations as the reader counts them");
    check(f.fmeResults == summary.frameCaption, "the results caption as the reader sets it");
    check(f.lblBreaks == QString::number(f.breaks), "the breaks label shows the breaks");
    if (f.breaks == 0 || f.cancels == 0)
        check(f.lblCancel == QLatin1String("0"), "no cancellation rate without breaks and cancellations");
    check(f.daysUsed >= 0 && f.minutes >= 0, "no figure below zero");
    check(f.minutes <= qint64(f.daysUsed) * MinutesPerDay, "no day holds more than a day of use");
    check(f.lblDailyAverage.isEmpty() == (f.daysUsed == 0), "an average exactly when a day was used");
    if (f.daysUsed > 0)
        check(f.lblNumberDays == QString::number(f.daysUsed), "the days label shows the days used");
    if (summary.runEntries.isEmpty() && f.daysUsed == 0)
        check(f.lblNumberDays.isEmpty(), "no days label without run entries or days");

    checkChart(s, length, first, data[4] % 4 == 0, ReadLogFromData(log));

    // The lines of a log can come in any order: the result is the same.
    QByteArrayList lines;
    text::forEachLine(log, [&lines](const QByteArray &line) { lines.append(QByteArray(line)); });
    std::reverse(lines.begin(), lines.end());
    check(sameStats(s, ComputeStatsFromData(lines.join('\n'), criterion, length, first, now)),
          "the order of the lines changes nothing");
    return 0;
}
