// SPDX-License-Identifier: GPL-3.0-or-later
#include "logreport.h"

#include "psaro/log/statistics.h"

#include "platform/text/text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pausaro::control::logreport {

namespace {

// Why a folder cannot be read, or "" when it can.
QString folderProblem(const QString &path)
{
    // Opening the folder asks the system for the real answer, and errno then supplies the reason
    // shown to the user.
    DIR *dir = ::opendir(QFile::encodeName(path).constData());
    if (!dir)
        return QString::fromLocal8Bit(std::strerror(errno));
    ::closedir(dir);
    return {};
}

// Whether an entry of the folder is a log: a regular file, or a link to one. A FIFO, a device or a
// socket (also behind a link) is none and is looked at no further; opened non-blocking, so one put
// there after the look never makes the report wait. `problem` says why a regular file cannot be opened.
bool isLog(const QString &path, QString *problem)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st = {};
    // stat() follows links, so a link is judged by its target; one whose target is gone fails here
    // and is passed over without a message.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *problem = QString::fromLocal8Bit(std::strerror(errno));
        // True together with a reason: readFolder() then lists the file as unreadable instead of
        // skipping it as no log.
        return true;
    }
    // Asked of the opened descriptor, not of the name, because the name may have come to mean
    // another file since the stat() above.
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

QString monthText(const QDate &month)
{
    // The row of a log with nothing counted has no valid month and gets an empty field in the CSV.
    return month.isValid() ? month.toString(QStringLiteral("yyyy-MM")) : QString();
}

// A name shown in the table stays on its line.
QString oneLine(QString text)
{
    for (QChar &ch : text) {
        const char16_t u = ch.unicode();
        // The control characters of both ranges and Unicode's line and paragraph separators. Each
        // is replaced one for one, so the text keeps its length: "a", newline, "b" becomes "a?b".
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            ch = QLatin1Char('?');
    }
    return text;
}

} // namespace

QList<MonthRow> logMonths(const QString &logFile, const QDateTime &now)
{
    // The whole log first, for the years it spans: one bar per year when it spans several, else the
    // one year of its period.
    const log::Statistics all = log::ComputeStats(logFile, QString(), log::Length::Year, QDate(), now);
    QList<int> years;
    if (all.chart.kind == log::ChartKind::Years) {
        for (const log::ChartBar &bar : all.chart.bars) {
            // A year in the middle of the span may have nothing counted; leaving it out saves a
            // second pass over the log for it.
            if (bar.breaks > 0 || bar.cancels > 0 || bar.daysUsed > 0)
                years.append(bar.date.year());
        }
    } else if ((all.figures.breaks > 0 || all.figures.cancels > 0 || all.figures.daysUsed > 0)
               && all.chart.first.isValid()) {
        // With no yearly bars the whole log lies in one year, which the start of the chart's
        // period names.
        years.append(all.chart.first.year());
    }

    QList<MonthRow> rows;
    for (const int year : std::as_const(years)) {
        log::DateSelection selection;
        // The selection takes the year without its century, 2025 as 25; the full year goes along
        // in the QDate passed to ComputeStats.
        selection.year = year % 100;
        const log::Statistics s = log::ComputeStats(logFile, log::BuildCriterion(selection), log::Length::Year,
                                                    QDate(year, 1, 1), now);
        for (const log::ChartBar &bar : s.chart.bars) {
            // Months without a break, a cancellation or a day of use get no row, so an empty
            // result means that nothing was counted in the whole log.
            if (bar.breaks == 0 && bar.cancels == 0 && bar.daysUsed == 0)
                continue;
            // The log's name stays empty here; readFolder() fills it in.
            MonthRow row;
            row.month = bar.date;
            row.breaks = bar.breaks;
            row.cancels = bar.cancels;
            row.taken = bar.taken();
            row.daysUsed = bar.daysUsed;
            rows.append(row);
        }
    }
    return rows;
}

// The checks run from the plain cases to the system's own answer, so a missing folder or a file
// given by mistake gets a translated message and only the remaining failures show the text of
// errno. `problem` is written on failure only and must not be null.
std::optional<Report> readFolder(const QString &folder, const QDateTime &now, QString *problem)
{
    const QFileInfo info(folder);
    if (!info.exists()) {
        *problem = QCoreApplication::translate("pausaro::control", "no such folder");
        return std::nullopt;
    }
    if (!info.isDir()) {
        *problem = QCoreApplication::translate("pausaro::control", "not a folder");
        return std::nullopt;
    }
    if (const QString why = folderProblem(folder); !why.isEmpty()) {
        *problem = why;
        return std::nullopt;
    }
    // QDir::Files without QDir::System and QDir::Hidden: no folder and no ".name". Sorted here by the names' code
    // points, the same in every locale.
    QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });

    Report report;
    for (const QFileInfo &file : std::as_const(files)) {
        const QString name = file.fileName();
        QString why;
        // `why` is new for each file, so the reason for one log cannot be attached to the next.
        if (!isLog(file.absoluteFilePath(), &why))
            continue;
        if (!why.isEmpty()) {
            report.unreadable.append(name + QStringLiteral(": ") + why);
            continue;
        }
        // A log without counted months still gets one default row; otherwise it would drop out of
        // the report and look as if it were not in the folder.
        QList<MonthRow> months = logMonths(file.absoluteFilePath(), now);
        if (months.isEmpty())
            months.append(MonthRow{});
        for (MonthRow &row : months) {
            row.log = name;
            report.rows.append(row);
        }
    }
    return report;
}

QString cancelledPercent(int breaks, int cancels)
{
    if (breaks <= 0)
        return {};
    // 100.0 makes the arithmetic floating-point: 1 of 3 gives "33.3". QString::number writes a
    // point whatever the locale, so the CSV reads the same everywhere.
    return QString::number(100.0 * cancels / breaks, 'f', 1);
}

// Builds all the lines as fields first, because the first column's width depends on the longest
// name, and only then pads and joins them.
QString tableText(const QString &folder, const Report &report)
{
    const QStringList heads{QCoreApplication::translate("pausaro::control", "Log"),
                            QCoreApplication::translate("pausaro::control", "Month"),
                            QCoreApplication::translate("pausaro::control", "Taken"),
                            QCoreApplication::translate("pausaro::control", "Cancelled"),
                            QCoreApplication::translate("pausaro::control", "% cancelled"),
                            QCoreApplication::translate("pausaro::control", "Days used")};
    QList<QStringList> lines;
    for (const MonthRow &r : report.rows) {
        // A row without a month gets two fields, name and remark, instead of six. The row lambda
        // below pads just the fields it is given, so both kinds go through it.
        if (r.month.isValid())
            lines.append({oneLine(r.log), monthText(r.month), QString::number(r.taken), QString::number(r.cancels),
                          cancelledPercent(r.breaks, r.cancels), QString::number(r.daysUsed)});
        else
            lines.append(
                {oneLine(r.log), QCoreApplication::translate("pausaro::control", "(no breaks or use recorded)")});
    }
    // Starts from the head's own width, so short names do not leave the head wider than its
    // column.
    qsizetype logWidth = heads.at(0).size();
    for (const QStringList &l : std::as_const(lines))
        logWidth = std::max(logWidth, l.at(0).size());

    // The log's name left-aligned, the figures right-aligned under their heads.
    const auto row = [&](const QStringList &fields) {
        // 7 is the width of "2025-03". leftJustified() does not cut longer text, so the remark for
        // an empty log simply runs on.
        QString line = fields.at(0).leftJustified(logWidth) + QStringLiteral("  ") + fields.at(1).leftJustified(7);
        // A figure is as wide as its translated head: under "% cancelled", 11 characters, "33.3"
        // gets 7 blanks in front.
        for (qsizetype i = 2; i < fields.size(); ++i)
            line += QStringLiteral("  ") + fields.at(i).rightJustified(heads.at(i).size());
        return line.trimmed() + QLatin1Char('\n');
    };
    QString text = QCoreApplication::translate("pausaro::control", "Break logs in %1\n\n")
                       .arg(oneLine(QDir::toNativeSeparators(folder)));
    if (lines.isEmpty())
        return text + QCoreApplication::translate("pausaro::control", "No logs.\n");
    text += row(heads);
    for (const QStringList &l : std::as_const(lines))
        text += row(l);
    return text;
}

// Names go in unchanged, without oneLine(), and csvLine() deals with quoting them. A log with
// nothing counted has an empty month and percentage and zeros for its figures.
QString csvText(const Report &report)
{
    QString text = text::csvLine({QStringLiteral("log"), QStringLiteral("month"), QStringLiteral("taken"),
                                  QStringLiteral("cancelled"), QStringLiteral("percent_cancelled"),
                                  QStringLiteral("days_used")});
    for (const MonthRow &r : report.rows)
        text += text::csvLine({r.log, monthText(r.month), QString::number(r.taken), QString::number(r.cancels),
                               cancelledPercent(r.breaks, r.cancels), QString::number(r.daysUsed)});
    return text;
}

// A log that cannot be opened costs a message on `err` but not the report: the status is still 0,
// and 2 is kept for a folder that cannot be read.
int run(const QString &folder, bool csv, QTextStream &out, QTextStream &err)
{
    QString problem;
    // The time is taken once, so all logs of the report are counted against the same moment.
    const std::optional<Report> report = readFolder(folder, QDateTime::currentDateTime(), &problem);
    if (!report) {
        // Both arguments go to one arg() call, which fills the places in a single pass; with two
        // calls, a folder name containing "%2" would be filled in as well.
        err << QCoreApplication::translate("pausaro::control", "psaro: cannot read the folder of logs %1: %2\n")
                   .arg(oneLine(folder), problem);
        err.flush();
        return 2;
    }
    for (const QString &unreadable : report->unreadable)
        err << QCoreApplication::translate("pausaro::control", "psaro: cannot read the log %1; left out\n")
                   .arg(oneLine(unreadable));
    out << (csv ? csvText(*report) : tableText(folder, *report));
    out.flush();
    err.flush();
    return 0;
}

} // namespace pausaro::control::logreport
