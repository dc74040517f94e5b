// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

#include "breaklog.h"
#include "logreader.h"

#include "platform/text/lines.h"
#include "platform/text/text.h"

#include <QHash>

#include <algorithm>

namespace pausaro::log {

namespace {

constexpr qint64 SecondsPerDay = 86400;
constexpr int MinutesPerDay = 1440;

const char *const MonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};

QString monthName(int month)
{
    return QLatin1String(MonthNames[month - 1]);
}

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The four-digit year of a two-digit one, as the year list reads them: 97..99 the 1900s, 0..50 the
// 2000s; the rest of the century is taken as the 1900s.
int fullYear(int yy)
{
    return yy <= 50 ? 2000 + yy : 1900 + yy;
}

int digit(char c)
{
    return (c >= '0' && c <= '9') ? c - '0' : -1;
}

int twoDigitsAt(const char *p)
{
    const int a = digit(p[0]);
    const int b = digit(p[1]);
    return (a < 0 || b < 0) ? -1 : a * 10 + b;
}

// The Julian day of a "dd/mm/yy" date at the start of a line, or -1 when the line does not start
// with a real date (99/99/99, 31/02/98, "=Start"). The last date read is remembered: the lines of a
// section come in date order, so most lines repeat the one before.
class DateParser
{
public:
    qint64 julianDay(const QByteArray &line)
    {
        if (line.size() < 8)
            return -1;
        const char *p = line.constData();
        if (m_valid && std::equal(p, p + 8, m_last))
            return m_day;
        std::copy(p, p + 8, m_last);
        m_valid = true;
        m_day = -1;
        if (p[2] != '/' || p[5] != '/')
            return m_day;
        const int d = twoDigitsAt(p);
        const int m = twoDigitsAt(p + 3);
        const int y = twoDigitsAt(p + 6);
        if (d < 0 || m < 0 || y < 0)
            return m_day;
        const QDate date(fullYear(y), m, d);
        if (date.isValid())
            m_day = date.toJulianDay();
        return m_day;
    }

private:
    char m_last[8] = {};
    bool m_valid = false;
    qint64 m_day = -1;
};

// Seconds since midnight of the " HH:MM:SS=" after the date, or -1 when the key has no valid time.
int timeOfDay(const QByteArray &line)
{
    if (line.size() < 18)
        return -1;
    const char *p = line.constData();
    if (p[8] != ' ' || p[11] != ':' || p[14] != ':' || p[17] != '=')
        return -1;
    const int h = twoDigitsAt(p + 9);
    const int m = twoDigitsAt(p + 12);
    const int s = twoDigitsAt(p + 15);
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59)
        return -1;
    return (h * 60 + m) * 60 + s;
}

enum class Kind : quint8 { Start, Stop };

// One Start or Stop of the log with a valid key; Start sorts before Stop in the same second, as the
// text order of the keys has it.
struct RunMark
{
    qint64 at = 0; // Julian day * 86400 + seconds since midnight
    Kind kind = Kind::Start;

    bool operator<(const RunMark &o) const { return at != o.at ? at < o.at : kind < o.kind; }
};

struct DayUse
{
    qint64 minutes = 0;
    bool used = false;          // a run, or a Start that a later one replaced, lies on this date
    bool matchingEntry = false; // a Start or Stop on this date matched the criterion
};

qint64 secondsOf(const QDateTime &at)
{
    return at.date().toJulianDay() * SecondsPerDay + at.time().msecsSinceStartOfDay() / 1000;
}

QString dayAndMonth(const QDate &date)
{
    return QString::number(date.day()) + QLatin1Char(' ') + monthName(date.month());
}

QString hoursText(qint64 minutes)
{
    return text::format0_0(double(minutes) / 60.0);
}

QString breaksText(int breaks, int cancels)
{
    QString s = breaks == 1 ? QStringLiteral("1 break") : QStringLiteral("%1 breaks").arg(breaks);
    if (cancels > 0)
        s += QStringLiteral(", %1 cancelled").arg(cancels);
    return s;
}

// The computation of one reading of the log.
class Computation
{
public:
    Computation(const QString &criterion, Length length, QDate periodStart, const QDateTime &now)
        : m_criterion(criterion.toUtf8())
        , m_length(length)
        , m_now(now)
    {
        m_stats.chart.length = length;
        m_stats.chart.first = periodStart;
        if (periodStart.isValid()) {
            QDate last = periodStart;
            if (length == Length::Month)
                last = periodStart.addMonths(1).addDays(-1);
            else if (length == Length::Year)
                last = periodStart.addYears(1).addDays(-1);
            m_firstDay = periodStart.toJulianDay();
            m_lastDay = last.toJulianDay();
            if (length != Length::Day) {
                m_dayBreaks.fill(0, m_lastDay - m_firstDay + 1);
                m_dayCancels.fill(0, m_lastDay - m_firstDay + 1);
            }
        }
    }

    void read(const QByteArray &data)
    {
        text::forEachLine(data, [this](const QByteArray &line) { processLine(line); });
    }

    Statistics finish()
    {
        pairRuns();
        figures();
        chart();
        return std::move(m_stats);
    }

private:
    bool inPeriod(qint64 day) const { return day >= m_firstDay && day <= m_lastDay && m_firstDay >= 0; }

    // One line of the log: breaks and cancellations that match the criterion are counted; every Start
    // and Stop is kept, matching or not, since a run that starts on another date may reach into the
    // chosen ones. What the chart needs of the period is taken on the way.
    void processLine(const QByteArray &line)
    {
        const LineKind kind = classifyLine(line);
        if (kind == LineKind::Skipped)
            return;
        const bool matches = matchesCriterion(line, m_criterion);
        const bool isBreak = kind == LineKind::Break;
        const bool isCancel = kind == LineKind::Cancel;
        if (isBreak || isCancel) {
            Figures &f = m_stats.figures;
            if (matches)
                ++(isBreak ? f.breaks : f.cancels);
            const qint64 day = m_dates.julianDay(line);
            if (!inPeriod(day))
                return;
            if (m_length == Length::Day) {
                const int time = timeOfDay(line);
                if (time >= 0)
                    m_stats.chart.marks.append(ChartMark{time / 60, isCancel});
            } else {
                ++(isBreak ? m_dayBreaks : m_dayCancels)[day - m_firstDay];
            }
            return;
        }

        // A run entry: the working list holds it, or is full.
        if (m_runEntries >= MaxRunEntries) {
            m_stats.figures.fmeResults = QStringLiteral("Error, please delete log file");
            return;
        }
        ++m_runEntries;
        if (matches) {
            m_matchingRunEntry = true;
            m_stats.figures.fmeResults = QStringLiteral("Statistical results");
        }
        const bool isStart = line.endsWith("Start");
        if (!isStart && !line.endsWith("Stop"))
            return;
        const qint64 day = m_dates.julianDay(line);
        const int time = timeOfDay(line);
        if (day < 0 || time < 0)
            return; // a key that is not a moment cannot start or end a run
        m_marks.append(RunMark{day * SecondsPerDay + time, isStart ? Kind::Start : Kind::Stop});
        if (matches)
            m_days[day].matchingEntry = true;
    }

    // Pairs Starts and Stops in calendar order across dates: a Stop closes the open Start; a Start
    // while one is open replaces it (the replaced one counts no minutes but its date was used); a
    // Stop with nothing open counts nothing. The run still open is the program's current one: it is
    // closed at `now`.
    void pairRuns()
    {
        std::sort(m_marks.begin(), m_marks.end());
        qint64 open = -1;
        for (const RunMark &mark : std::as_const(m_marks)) {
            if (mark.kind == Kind::Start) {
                if (open >= 0)
                    m_days[open / SecondsPerDay].used = true;
                open = mark.at;
            } else if (open >= 0) {
                addRun(open, mark.at);
                open = -1;
            }
        }
        if (open < 0)
            return;
        const qint64 now = m_now.isValid() ? secondsOf(m_now) : -1;
        if (now >= open)
            addRun(open, now);
        else
            m_days[open / SecondsPerDay].used = true;
    }

    // A run's minutes (minute boundaries crossed) split at midnight among the dates it covers.
    void addRun(qint64 from, qint64 to)
    {
        for (qint64 day = from / SecondsPerDay; day <= to / SecondsPerDay; ++day) {
            const qint64 dayStart = day * SecondsPerDay;
            const qint64 a = std::max(from, dayStart) - dayStart;
            const qint64 b = std::min(to, dayStart + SecondsPerDay) - dayStart;
            DayUse &use = m_days[day];
            use.used = true;
            use.minutes += b / 60 - a / 60;
            if (m_length == Length::Day && day == m_firstDay && b > a)
                m_stats.chart.runs.append(ChartRun{int(a / 60), int(b / 60)});
        }
    }

    // A date counts for the criterion when its key would match it, or when one of its own run
    // entries did (a typed criterion may name a time as well).
    bool dateMatches(qint64 day, const DayUse &use) const
    {
        if (use.matchingEntry)
            return true;
        const QByteArray key = text::dateDdMmYy(QDate::fromJulianDay(day)).toLatin1() + ' ';
        return matchesCriterion(key, m_criterion);
    }

    void figures()
    {
        Figures &f = m_stats.figures;
        for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
            if (it->used && dateMatches(it.key(), *it)) {
                ++f.daysUsed;
                f.minutes += it->minutes;
            }
        }
        f.lblBreaks = QString::number(f.breaks);
        f.lblCancel = (f.breaks != 0 && f.cancels != 0) ? text::format00(f.cancels * 100.0 / f.breaks)
                                                        : QStringLiteral("0");
        if (m_matchingRunEntry || f.daysUsed > 0)
            f.lblNumberDays = QString::number(f.daysUsed);
        if (f.daysUsed > 0)
            f.lblDailyAverage = text::format0_00(double(f.minutes) / f.daysUsed / 60.0);
    }

    qint64 minutesOn(qint64 day, bool *used = nullptr) const
    {
        const auto it = m_days.constFind(day);
        if (used)
            *used = it != m_days.cend() && it->used;
        return it == m_days.cend() ? 0 : it->minutes;
    }

    void chart()
    {
        ChartData &c = m_stats.chart;
        if (!c.first.isValid()) {
            c.description = QStringLiteral("No period chosen");
            return;
        }
        if (m_length == Length::Day) {
            std::sort(c.runs.begin(), c.runs.end(),
                      [](const ChartRun &a, const ChartRun &b) { return a.fromMinute < b.fromMinute; });
            std::sort(c.marks.begin(), c.marks.end(), [](const ChartMark &a, const ChartMark &b) {
                return a.minute != b.minute ? a.minute < b.minute : a.cancelled < b.cancelled;
            });
            int breaks = 0;
            for (const ChartMark &m : std::as_const(c.marks))
                breaks += m.cancelled ? 0 : 1;
            const int cancels = int(c.marks.size()) - breaks;
            const qint64 minutes = minutesOn(m_firstDay);
            QString s = dayAndMonth(c.first) + QLatin1Char(' ') + QString::number(c.first.year())
                + QStringLiteral(": ");
            if (minutes > 0 || !c.runs.isEmpty())
                s += QStringLiteral("%1 hours used in %2 %3, ")
                         .arg(hoursText(minutes))
                         .arg(c.runs.size())
                         .arg(c.runs.size() == 1 ? QStringLiteral("run") : QStringLiteral("runs"));
            else
                s += QStringLiteral("not used, ");
            c.description = s + breaksText(breaks, cancels);
            return;
        }

        int daysUsed = 0;
        qint64 total = 0;
        int breaks = 0;
        int cancels = 0;
        qint64 most = 0;
        QDate mostAt;
        const bool byMonth = m_length == Length::Year;
        if (byMonth) {
            for (int month = 1; month <= 12; ++month)
                c.bars.append(ChartBar{QDate(c.first.year(), month, 1), 0, 0, 0});
        }
        for (qint64 day = m_firstDay; day <= m_lastDay; ++day) {
            const QDate date = QDate::fromJulianDay(day);
            bool used = false;
            const qint64 minutes = minutesOn(day, &used);
            const int b = m_dayBreaks[day - m_firstDay];
            const int k = m_dayCancels[day - m_firstDay];
            daysUsed += used ? 1 : 0;
            total += minutes;
            breaks += b;
            cancels += k;
            if (byMonth) {
                ChartBar &bar = c.bars[date.month() - 1];
                bar.minutes += minutes;
                bar.breaks += b;
                bar.cancels += k;
            } else {
                c.bars.append(ChartBar{date, minutes, b, k});
                if (minutes > most) {
                    most = minutes;
                    mostAt = date;
                }
            }
        }
        if (byMonth) {
            for (const ChartBar &bar : std::as_const(c.bars)) {
                if (bar.minutes > most) {
                    most = bar.minutes;
                    mostAt = bar.date;
                }
            }
        }

        QString s = byMonth ? QString::number(c.first.year())
                            : monthName(c.first.month()) + QLatin1Char(' ') + QString::number(c.first.year());
        s += QStringLiteral(": ");
        if (daysUsed == 0) {
            s += QStringLiteral("not used, ");
        } else {
            s += daysUsed == 1 ? QStringLiteral("1 day used") : QStringLiteral("%1 days used").arg(daysUsed);
            s += QStringLiteral(", %1 hours").arg(hoursText(total));
            if (mostAt.isValid())
                s += byMonth ? QStringLiteral(", most in %1 (%2 hours)").arg(monthName(mostAt.month()), hoursText(most))
                             : QStringLiteral(", most on %1 (%2 hours)").arg(dayAndMonth(mostAt), hoursText(most));
            s += QStringLiteral(", ");
        }
        c.description = s + breaksText(breaks, cancels);
    }

    QByteArray m_criterion;
    Length m_length;
    QDateTime m_now;
    qint64 m_firstDay = -1;
    qint64 m_lastDay = -2;
    QVector<int> m_dayBreaks;
    QVector<int> m_dayCancels;
    DateParser m_dates;
    QVector<RunMark> m_marks;
    QHash<qint64, DayUse> m_days;
    int m_runEntries = 0;
    bool m_matchingRunEntry = false;
    Statistics m_stats;
};

} // namespace

QDate periodDate(Length length, int period, QDate today)
{
    if (period != 1)
        return today;
    switch (length) {
    case Length::Day:
        return today.addDays(-1);
    case Length::Month:
        return today.addMonths(-1);
    case Length::Year:
        return today.addYears(-1);
    }
    return today;
}

DateSelection selectionFor(Length length, QDate date, int previousYear)
{
    DateSelection s;
    s.year = previousYear;
    if (!date.isValid())
        return s;
    if (date.year() >= 1997 && date.year() <= 2050)
        s.year = date.year() % 100;
    if (length == Length::Day)
        s.day = date.day();
    if (length != Length::Year)
        s.month = date.month();
    return s;
}

QDate dateOf(const DateSelection &selection, Length length, QDate today)
{
    const int year = selection.year >= 0 ? fullYear(selection.year) : today.year();
    switch (length) {
    case Length::Day:
        if (selection.day < 0 || selection.month < 0)
            return {};
        return QDate(year, selection.month, selection.day);
    case Length::Month:
        if (selection.month < 0)
            return {};
        return QDate(year, selection.month, 1);
    case Length::Year:
        return QDate(year, 1, 1);
    }
    return {};
}

QString BuildCriterion(const DateSelection &selection)
{
    QString criterion;
    if (selection.day >= 0 && selection.month < 0)
        return criterion;
    if (selection.day >= 0)
        criterion = twoDigits(selection.day) + QLatin1Char('/');
    if (selection.month >= 0) {
        if (!criterion.endsWith(QLatin1Char('/')))
            criterion += QLatin1Char('/');
        criterion += twoDigits(selection.month) + QLatin1Char('/');
    }
    if (selection.year >= 0) {
        if (!criterion.endsWith(QLatin1Char('/')))
            criterion += QLatin1Char('/');
        criterion += twoDigits(selection.year) + QLatin1Char(' ');
    }
    return criterion;
}

Statistics ComputeStats(const QString &logFile, const QString &criterion, Length length, QDate periodStart,
                        const QDateTime &now)
{
    // A log that cannot be read gives the figures of an empty log.
    const std::optional<QByteArray> data = readLogFile(logFile);
    return ComputeStatsFromData(data.value_or(QByteArray()), criterion, length, periodStart, now);
}

Statistics ComputeStatsFromData(const QByteArray &log, const QString &criterion, Length length, QDate periodStart,
                                const QDateTime &now)
{
    Computation c(criterion, length, periodStart, now);
    c.read(log);
    return c.finish();
}

} // namespace pausaro::log
