// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the break log line by line, as the statistics need it: header lines and empty lines are
// skipped, every other line that matches the period criterion is classified by how it ends.
//
//   LogSummary s = ReadLog(path, QStringLiteral("19/12/98"));
//   s.breaks, s.cancels, s.runEntries ("19/12/98 09:05:33=Start", ...)

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace pausaro::log {

// Most run entries the working list holds; beyond it the statistics report an error.
constexpr int MaxRunEntries = 200000;

struct LogSummary
{
    int breaks = 0;
    int cancels = 0;
    QStringList runEntries;
    // "Statistical results" after each stored run entry, "Error, please delete log file" when one
    // could not be stored; empty when no run entry was handled (the caption stays as it was).
    QString frameCaption;
    bool opened = false;
};

// What a line of the log is, by its own text only: an empty line or a section header is skipped; a
// line ending in "break" is a break, else one ending in "Cancel" a cancellation, else a run entry.
// Exact and case-sensitive.
enum class LineKind { Skipped, Break, Cancel, RunEntry };
LineKind classifyLine(const QByteArray &line);

// A criterion whose first character is not "/" must match at the start of the line; one that
// begins with "/" may match anywhere; an empty one matches every line. Exact and case-sensitive.
bool matchesCriterion(const QByteArray &line, const QByteArray &criterion);

// Reads the file that `fileName` names by the rule of the writer (logFileFromSetting), so both
// always mean the same file.
LogSummary ReadLog(const QString &fileName, const QString &criterion = {}, int capacity = MaxRunEntries);
// The bytes of the log `fileName` names, by the same rule; nothing for a file that is missing, cannot
// be read or is no regular file (a FIFO or a device there cannot block the reader). At most
// MaxLogBytes are read; years of use stay far below it.
constexpr qint64 MaxLogBytes = qint64(512) * 1024 * 1024;
std::optional<QByteArray> readLogFile(const QString &fileName);
LogSummary ReadLogFromData(const QByteArray &data, const QString &criterion = {}, int capacity = MaxRunEntries);

// The parts of a run entry: characters 1-8 the date, 10-17 the time.
struct RunEntry
{
    QString date;
    QString time;
    bool isStart = false;
    bool isStop = false;
};
RunEntry parseRunEntry(const QString &line);

} // namespace pausaro::log
