// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The administrator's report over a folder of break logs (one log per user, as FileForRecording
// sets them): per log and month, the breaks taken and cancelled, the per cent cancelled and the days
// used, counted as the statistics window counts them. Reads the logs only; needs no display and no
// running reminder.
//
//   psaro --report /srv/pausaro/logs [--csv]
//   const std::optional<logreport::Report> r = logreport::readFolder(folder, now, &problem);
//   out << logreport::tableText(folder, *r);

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace pausaro::control::logreport {

// One month of one log; a log with nothing counted in it has one row with an invalid month.
struct MonthRow
{
    QString log;     // the file's name in the folder
    QDate month;     // the first day of the month
    int breaks = 0;  // breaks prompted
    int cancels = 0; // of them cancelled
    int taken = 0;
    int daysUsed = 0;
};

struct Report
{
    QList<MonthRow> rows;   // by log name, then by month
    QStringList unreadable; // "name: reason" of the logs that could not be opened
};

// The months of one log that have breaks, cancellations or days used, in calendar order, through the statistics'
// own reader and rules: the years the whole log spans, then each year's twelve monthly bars.
QList<MonthRow> logMonths(const QString &logFile, const QDateTime &now);

// Every regular, not hidden file of the folder, sorted by name. nullopt, with `problem` set, when
// the folder cannot be read.
std::optional<Report> readFolder(const QString &folder, const QDateTime &now, QString *problem);

// cancels of breaks as a per cent with one decimal; "" when no break was prompted.
QString cancelledPercent(int breaks, int cancels);

// The report as an aligned table, or as CSV (log,month,taken,cancelled,percent_cancelled,days_used)
// with fields quoted where needed and a leading =, +, -, @ written after an apostrophe, so a
// spreadsheet never takes a log's name for a formula.
QString tableText(const QString &folder, const Report &report);
QString csvText(const Report &report);

// Prints the report of `folder`: 0, or 2 with a message on `err` when the folder cannot be read.
int run(const QString &folder, bool csv, QTextStream &out, QTextStream &err);

} // namespace pausaro::control::logreport
