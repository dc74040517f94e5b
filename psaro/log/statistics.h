// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The break statistics of the statistics window, without widgets: the date criterion built from the
// chosen length, period and date lists; one reading of the log that gives the four figures and the
// chart of the period; the calendar steps of "Yesterday", "Last month" and "Last year".
//
//   const DateSelection sel = selectionFor(Length::Month, periodDate(Length::Month, 1, today));
//   const QString criterion = BuildCriterion(sel);                     // "/12/97 "
//   const Statistics s = ComputeStats(logFile, criterion, Length::Month, dateOf(sel, today), now);
//   s.figures.lblBreaks, s.figures.lblCancel, ...; s.chart.bars, s.chart.description

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

namespace pausaro::log {

enum class Length { Day, Month, Year };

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

// One bar of the chart: a day of the month ("1 Month") or a month of the year ("1 Year").
struct ChartBar
{
    QDate date;         // the day, or the first day of the month
    qint64 minutes = 0; // use on that day or in that month
    int breaks = 0;
    int cancels = 0;
};

// For "1 Day": the runs of that day as minutes since midnight, and the moments of its breaks.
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

struct ChartData
{
    Length length = Length::Day;
    QDate first;              // the period's first date; invalid when the selection names none
    QVector<ChartBar> bars;   // "1 Month": one per day of the month; "1 Year": twelve
    QVector<ChartRun> runs;   // "1 Day"
    QVector<ChartMark> marks; // "1 Day"
    QString description;      // for screen readers, e.g. "March 2026: 21 days used, most on 12 March, 6.2 hours"
};

struct Statistics
{
    Figures figures;
    ChartData chart;
};

// Reads the log once (the file named as the writer names it) and works out the figures for the
// criterion and the chart for the period that starts at `periodStart`. `now` closes the run that is
// still open because the program is running.
Statistics ComputeStats(const QString &logFile, const QString &criterion, Length length, QDate periodStart,
                        const QDateTime &now);
Statistics ComputeStatsFromData(const QByteArray &log, const QString &criterion, Length length, QDate periodStart,
                                const QDateTime &now);

} // namespace pausaro::log
