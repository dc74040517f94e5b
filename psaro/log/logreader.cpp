// SPDX-License-Identifier: GPL-3.0-or-later
#include "logreader.h"

#include "breaklog.h"

#include "platform/desktop/desktop.h"
#include "platform/profile/profile.h"
#include "platform/text/lines.h"

namespace pausaro::log {

LineKind classifyLine(const QByteArray &line)
{
    if (line.isEmpty() || line.at(0) == '[')
        return LineKind::Skipped;
    if (line.endsWith("break"))
        return LineKind::Break;
    if (line.endsWith("Cancel"))
        return LineKind::Cancel;
    return LineKind::RunEntry;
}

bool matchesCriterion(const QByteArray &line, const QByteArray &criterion)
{
    if (criterion.isEmpty())
        return true;
    if (criterion.at(0) == '/')
        return line.contains(criterion);
    return line.startsWith(criterion);
}

LogSummary ReadLogFromData(const QByteArray &data, const QString &criterion, int capacity)
{
    LogSummary summary;
    summary.opened = true;
    const QByteArray crit = criterion.toUtf8();
    text::forEachLine(data, [&](const QByteArray &line) {
        const LineKind kind = classifyLine(line);
        if (kind == LineKind::Skipped || !matchesCriterion(line, crit))
            return;
        if (kind == LineKind::Break) {
            ++summary.breaks;
        } else if (kind == LineKind::Cancel) {
            ++summary.cancels;
        } else if (summary.runEntries.size() >= capacity) {
            summary.frameCaption = QStringLiteral("Error, please delete log file");
        } else {
            summary.runEntries.append(QString::fromUtf8(line));
            summary.frameCaption = QStringLiteral("Statistical results");
        }
    });
    return summary;
}

std::optional<QByteArray> readLogFile(const QString &fileName)
{
    const QString file = logFileFromSetting(fileName);
    // A shared log is rewritten in place; one a writer was killed in the middle of is put back
    // first. Where we may not write it, it is read as it is.
    profile::putBack(file);
    return desktop::readRegularFile(file, MaxLogBytes);
}

LogSummary ReadLog(const QString &fileName, const QString &criterion, int capacity)
{
    const std::optional<QByteArray> data = readLogFile(fileName);
    if (!data)
        return {};
    return ReadLogFromData(*data, criterion, capacity);
}

RunEntry parseRunEntry(const QString &line)
{
    RunEntry e;
    e.date = line.left(8);
    e.time = line.mid(9, 8);
    e.isStart = line.endsWith(QLatin1String("Start"));
    e.isStop = line.endsWith(QLatin1String("Stop"));
    return e;
}

} // namespace pausaro::log
