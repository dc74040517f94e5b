// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The break statistics of the statistics window, without widgets: the date criterion built from the
// chosen length, period and date lists; one reading of the log that gives the four figures and the
// chart of the period; the calendar steps of "Yesterday", "Last month" and "Last year".
//
//   const DateSelection sel = selectionFor(Length::Month, periodDate(Length::Month, 1, today));
//   const QString criterion = BuildCriterion(sel);                     // "/12/97 "
//   const Statistics s = ComputeStats(logFile, criterion, Length::Month, dateOf(sel, today), now, ownStart);
//   s.figures.lblBreaks, s.figures.lblCancel, ...; s.chart.bars, s.chart.description

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace pausaro::log {

enum class Length { Day, Month, Year };

// The name of a month (1..12) in the user's language: "March".
QString monthName(int month);

// The date lists' selections as their item data: -1 for the empty item; day 1..31, month 1..12,
// year as its two-digit item data (97, 98, 99, 0, 1 ... 50).
struct DateSelection
{
    int day = -1;
    int month = -1;
    int year = -1;
};

// Today stepped back by one unit of the length for period 1 ("Yesterday", "Last month", "Last
// year"); today for periods 0 and 2. One month before 31 March is the last day of February; the day
// before 1 January is 31 December of the year before.
QDate periodDate(Length length, int period, QDate today);

// The lists set from a date for a length: "1 Day" day and month; "1 Month" month only; "1 Year" no
// day or month. The year is left at `previousYear` when the date lies outside 1997..2050.
DateSelection selectionFor(Length length, QDate date, int previousYear = -1);

// The first date of the period the selection names (the chart's period), or an invalid date when
// the selection does not name one (no year: the year of `today` is taken; a day without a month:
// invalid).
QDate dateOf(const DateSelection &selection, Length length, QDate today);

// "dd/mm/yy ", "dd/mm/", "/mm/yy ", "/mm/", "/yy ", or "" for nothing or a day without a month.
QString BuildCriterion(const DateSelection &selection);

// The four result labels and the results frame's caption.
struct Figures
{
    QString lblBreaks = QStringLiteral("0");
    QString lblCancel = QStringLiteral("0");
    QString lblDailyAverage; // "" when no day was used
    QString lblNumberDays;   // "" when the working list is empty
    QString fmeResults;      // "" when the caption stays as it was
    int breaks = 0;
    int cancels = 0;
    int daysUsed = 0;
    qint64 minutes = 0;
};

// What the chart shows: the runs of one day, a bar per day of a month, per month of a year, or per
// year over the years a criterion that names no single period matches.
enum class ChartKind { Day, Month, Year, Years };

// One bar of the chart: a day ("Month"), a month ("Year") or a year ("Years").
struct ChartBar
{
    QDate date;         // the day, or the first day of the month or year
    qint64 minutes = 0; // use on the days of the bar that the figures count
    int daysUsed = 0;   // days of the bar that the figures count as used
    int breaks = 0;     // breaks prompted
    int cancels = 0;    // of them cancelled

    // Hours a day on the days used; 0 when none was used.
    double hoursPerDay() const { return daysUsed > 0 ? double(minutes) / daysUsed / 60.0 : 0.0; }
    int taken() const { return breaks > cancels ? breaks - cancels : 0; }
};

// For "Day": the runs of that day as minutes since midnight, and the moments of its breaks. A run
// shorter than a minute, or a Start that counted its date with no minutes, has fromMinute ==
// toMinute.
struct ChartRun
{
    int fromMinute = 0; // 0..1440
    int toMinute = 0;
};
struct ChartMark
{
    int minute = 0; // minutes since midnight
    bool cancelled = false;
};

// The chart shows what the figures count: the lines that match the criterion, over the period the
// criterion names ("dd/mm/yy ", "/mm/yy ", "/yy "); for any other criterion, over the month, the
// year or the years its matching lines lie in.
struct ChartData
{
    ChartKind kind = ChartKind::Day;
    QDate first;              // the period's first date; invalid when there is no period to show
    bool used = false;        // "Day": the figures count the day as used
    QVector<ChartBar> bars;   // "Month": one per day; "Year": twelve; "Years": one per year
    QVector<ChartRun> runs;   // "Day"
    QVector<ChartMark> marks; // "Day"
    QString description;      // for screen readers, e.g. "March 2026: 21 days used, 5.1 hours a day, ..."
};

struct Statistics
{
    Figures figures;
    ChartData chart;
};

// Reads the log once (the file named as the writer names it) and works out the figures for the
// criterion and its chart; `periodStart` (of `length`) is the chart's period when the criterion
// names none and matches nothing. `ownRunStart` is the key ("dd/mm/yy HH:MM:SS") of the Start of
// this program's own run when the log is the file it is recording into now: that Start, left open,
// ends at `now`. Any other open Start counts its date with no minutes. The file is read as a
// stream; what the computation keeps is bounded whatever the log's size (counts per date, the run
// entries of the working list, the marks of a "Day" chart).
Statistics ComputeStats(const QString &logFile, const QString &criterion, Length length, QDate periodStart,
                        const QDateTime &now, const QString &ownRunStart = {});
Statistics ComputeStatsFromData(const QByteArray &log, const QString &criterion, Length length, QDate periodStart,
                                const QDateTime &now, const QString &ownRunStart = {});

} // namespace pausaro::log
