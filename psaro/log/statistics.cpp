// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics.h"

#include "breaklog.h"
#include "logreader.h"

#include "platform/text/text.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <limits>
#include <vector>

namespace pausaro::log {

namespace {

constexpr qint64 SecondsPerDay = 86400;
constexpr int MinutesPerDay = 1440;

const char *const MonthNames[12] = {QT_TRANSLATE_NOOP("pausaro::log::Statistics", "January"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "February"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "March"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "April"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "May"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "June"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "July"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "August"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "September"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "October"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "November"),
                                    QT_TRANSLATE_NOOP("pausaro::log::Statistics", "December")};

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
    bool used = false;          // a run, or a Start that counts its date with no minutes, lies on this date
    bool matchingEntry = false; // a Start or Stop on this date matched the criterion
    bool counted = false;       // the figures count this date as used
};

// The breaks and cancellations of one date that matched the criterion, for the chart.
struct BreakCount
{
    int breaks = 0;
    int cancels = 0;
};

// The piece of a run on one date, in minutes since midnight.
struct RunPiece
{
    qint64 day = 0;
    int fromMinute = 0;
    int toMinute = 0;
};

qint64 secondsOf(const QDateTime &at)
{
    return at.date().toJulianDay() * SecondsPerDay + at.time().msecsSinceStartOfDay() / 1000;
}

// The moment a log key "dd/mm/yy HH:MM:SS" names, as RunMark::at, or -1.
qint64 secondsOfKey(const QString &key)
{
    const QByteArray line = key.toLatin1() + '=';
    DateParser dates;
    const qint64 day = dates.julianDay(line);
    const int time = timeOfDay(line);
    return (day < 0 || time < 0) ? -1 : day * SecondsPerDay + time;
}

QString dayAndMonth(const QDate &date)
{
    //: A day of the month and the name of its month: "21 March".
    return QCoreApplication::translate("pausaro::log::Statistics", "%1 %2")
        .arg(date.day())
        .arg(monthName(date.month()));
}

QString hoursText(double hours)
{
    return text::format0_0(hours);
}

QString breaksText(int breaks, int cancels)
{
    QString s = breaks == 1 ? QCoreApplication::translate("pausaro::log::Statistics", "1 break")
                            : QCoreApplication::translate("pausaro::log::Statistics", "%1 breaks").arg(breaks);
    if (cancels > 0)
        s += QCoreApplication::translate("pausaro::log::Statistics", ", %1 cancelled").arg(cancels);
    return s;
}

// The period a criterion names by itself: "dd/mm/yy " a day, "/mm/yy " a month, "/yy " a year.
bool namedPeriod(const QByteArray &c, ChartKind *kind, QDate *first)
{
    auto number = [&](int at) { return twoDigitsAt(c.constData() + at); };
    if (c.size() == 9 && c[2] == '/' && c[5] == '/' && c[8] == ' ' && number(0) >= 0 && number(3) >= 0
        && number(6) >= 0) {
        *kind = ChartKind::Day;
        *first = QDate(fullYear(number(6)), number(3), number(0));
    } else if (c.size() == 7 && c[0] == '/' && c[3] == '/' && c[6] == ' ' && number(1) >= 0 && number(4) >= 0) {
        *kind = ChartKind::Month;
        *first = QDate(fullYear(number(4)), number(1), 1);
    } else if (c.size() == 4 && c[0] == '/' && c[3] == ' ' && number(1) >= 0) {
        *kind = ChartKind::Year;
        *first = QDate(fullYear(number(1)), 1, 1);
    } else {
        return false;
    }
    return first->isValid();
}

// The computation of one reading of the log, fed line by line. What it keeps is bounded whatever the
// log's size: counts per date (the two-digit years name at most a century of dates), the run
// entries up to the working list's size, and the marks of the one day a "Day" chart shows.
class Computation final : public LogLineSink
{
public:
    Computation(const QString &criterion, Length length, QDate periodStart, const QDateTime &now,
                const QString &ownRunStart)
        : m_criterion(criterion.toUtf8())
        , m_length(length)
        , m_periodStart(periodStart)
        , m_now(now)
        , m_ownStart(ownRunStart.isEmpty() ? -1 : secondsOfKey(ownRunStart))
    {
        m_named = namedPeriod(m_criterion, &m_namedKind, &m_namedFirst);
        if (m_named && m_namedKind == ChartKind::Day) {
            m_chartDay = m_namedFirst.toJulianDay();
            m_dayMarks.assign(2 * MinutesPerDay, 0);
        }
    }

    void line(const LogLine &l) override { processLine(l); }

    Statistics finish()
    {
        pairRuns();
        figures();
        chart();
        return std::move(m_stats);
    }

private:
    // One line of the log: breaks and cancellations that match the criterion are counted, and kept
    // for the chart; every Start and Stop is kept, matching or not, since a run that starts on
    // another date may reach into the chosen ones.
    void processLine(const LogLine &l)
    {
        const LineKind kind = l.kind;
        if (kind == LineKind::Skipped)
            return;
        const QByteArray &line = l.text;
        const bool matches = l.matches;
        const bool isBreak = kind == LineKind::Break;
        const bool isCancel = kind == LineKind::Cancel;
        if (isBreak || isCancel) {
            if (!matches)
                return;
            Figures &f = m_stats.figures;
            ++(isBreak ? f.breaks : f.cancels);
            const qint64 day = m_dates.julianDay(line);
            if (day >= 0) {
                BreakCount &count = m_breakDays[day];
                ++(isCancel ? count.cancels : count.breaks);
                const int time = timeOfDay(line);
                if (day == m_chartDay && time >= 0)
                    ++m_dayMarks[size_t(time / 60 * 2 + (isCancel ? 1 : 0))];
            }
            return;
        }

        // A run entry: the working list holds it, or is full.
        if (m_runEntries >= MaxRunEntries) {
            m_stats.figures.fmeResults = QCoreApplication::translate("pausaro::log::Statistics",
                                                                     "Error, please delete log file");
            return;
        }
        ++m_runEntries;
        if (matches) {
            m_matchingRunEntry = true;
            m_stats.figures.fmeResults = QCoreApplication::translate("pausaro::log::Statistics", "Statistical results");
        }
        const bool isStart = l.endsWith("Start");
        if (!isStart && !l.endsWith("Stop"))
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
    // Stop with nothing open counts nothing. A Start still open at the end is this program's own run
    // only when it is the Start the caller named: that one is closed at `now`; any other (a run that
    // ended without its Stop, or one recorded while recording was later switched off) counts its
    // date with no minutes.
    void pairRuns()
    {
        std::sort(m_marks.begin(), m_marks.end());
        qint64 open = -1;
        for (const RunMark &mark : std::as_const(m_marks)) {
            if (mark.kind == Kind::Start) {
                if (open >= 0)
                    startWithoutMinutes(open);
                open = mark.at;
            } else if (open >= 0) {
                addRun(open, mark.at);
                open = -1;
            }
        }
        if (open < 0)
            return;
        const qint64 now = m_now.isValid() ? secondsOf(m_now) : -1;
        if (open == m_ownStart && now >= open)
            addRun(open, now);
        else
            startWithoutMinutes(open);
    }

    void startWithoutMinutes(qint64 at)
    {
        const qint64 day = at / SecondsPerDay;
        m_days[day].used = true;
        const int minute = int(at % SecondsPerDay / 60);
        if (day == m_chartDay)
            m_pieces.append(RunPiece{day, minute, minute});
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
            if (day == m_chartDay)
                m_pieces.append(RunPiece{day, int(a / 60), int(b / 60)});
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
        for (auto it = m_days.begin(); it != m_days.end(); ++it) {
            if (it->used && dateMatches(it.key(), *it)) {
                it->counted = true;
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

    // The chart's period: the one the criterion names; else the month, the year or the years that
    // hold everything the figures count; else the period of the lists.
    void choosePeriod(ChartData &c) const
    {
        if (m_named) {
            c.kind = m_namedKind;
            c.first = m_namedFirst;
            return;
        }
        qint64 lo = std::numeric_limits<qint64>::max();
        qint64 hi = -1;
        for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
            if (it->counted) {
                lo = std::min(lo, it.key());
                hi = std::max(hi, it.key());
            }
        }
        for (auto it = m_breakDays.cbegin(); it != m_breakDays.cend(); ++it) {
            lo = std::min(lo, it.key());
            hi = std::max(hi, it.key());
        }
        if (hi < 0) {
            c.kind = ChartKind(int(m_length));
            c.first = m_periodStart;
            return;
        }
        const QDate a = QDate::fromJulianDay(lo);
        const QDate b = QDate::fromJulianDay(hi);
        if (a.year() != b.year()) {
            c.kind = ChartKind::Years;
            c.first = QDate(a.year(), 1, 1);
        } else if (a.month() != b.month()) {
            c.kind = ChartKind::Year;
            c.first = QDate(a.year(), 1, 1);
        } else {
            c.kind = ChartKind::Month;
            c.first = QDate(a.year(), a.month(), 1);
        }
        m_lastYear = b.year();
    }

    void dayChart(ChartData &c)
    {
        const qint64 day = c.first.toJulianDay();
        const auto it = m_days.constFind(day);
        c.used = it != m_days.cend() && it->counted;
        qint64 minutes = 0;
        if (c.used) {
            minutes = it->minutes;
            for (const RunPiece &piece : std::as_const(m_pieces)) {
                if (piece.day == day)
                    c.runs.append(ChartRun{piece.fromMinute, piece.toMinute});
            }
        }
        std::sort(c.runs.begin(), c.runs.end(), [](const ChartRun &a, const ChartRun &b) {
            return a.fromMinute != b.fromMinute ? a.fromMinute < b.fromMinute : a.toMinute < b.toMinute;
        });
        const BreakCount count = m_breakDays.value(day);
        const int breaks = count.breaks;
        const int cancels = count.cancels;
        // In the order of minute, the prompts that went ahead before the cancelled ones.
        if (day == m_chartDay) {
            for (size_t i = 0; i < m_dayMarks.size(); ++i) {
                for (int n = 0; n < m_dayMarks[i]; ++n)
                    c.marks.append(ChartMark{int(i / 2), i % 2 == 1});
            }
        }
        QString s = dayAndMonth(c.first) + QLatin1Char(' ') + QString::number(c.first.year()) + QStringLiteral(": ");
        if (c.used) {
            const int runs = int(c.runs.size());
            s += runs == 1 ? QCoreApplication::translate("pausaro::log::Statistics", "%1 hours used in 1 run, ")
                                 .arg(hoursText(minutes / 60.0))
                           : QCoreApplication::translate("pausaro::log::Statistics", "%1 hours used in %2 runs, ")
                                 .arg(hoursText(minutes / 60.0))
                                 .arg(runs);
        } else {
            s += QCoreApplication::translate("pausaro::log::Statistics", "not used, ");
        }
        c.description = s + breaksText(breaks, cancels);
    }

    // The index of the bar a date falls in, or -1 outside the chart.
    qsizetype barOf(const ChartData &c, qint64 day) const
    {
        const QDate date = QDate::fromJulianDay(day);
        qsizetype i = -1;
        switch (c.kind) {
        case ChartKind::Day:
            break;
        case ChartKind::Month:
            i = day - c.first.toJulianDay();
            break;
        case ChartKind::Year:
            i = date.year() == c.first.year() ? date.month() - 1 : -1;
            break;
        case ChartKind::Years:
            i = date.year() - c.first.year();
            break;
        }
        return (i >= 0 && i < c.bars.size()) ? i : -1;
    }

    void barChart(ChartData &c)
    {
        switch (c.kind) {
        case ChartKind::Day:
            return;
        case ChartKind::Month:
            for (int d = 0; d < c.first.daysInMonth(); ++d)
                c.bars.append(ChartBar{c.first.addDays(d)});
            break;
        case ChartKind::Year:
            for (int month = 1; month <= 12; ++month)
                c.bars.append(ChartBar{QDate(c.first.year(), month, 1)});
            break;
        case ChartKind::Years:
            for (int year = c.first.year(); year <= std::max(m_lastYear, c.first.year()); ++year)
                c.bars.append(ChartBar{QDate(year, 1, 1)});
            break;
        }
        for (auto it = m_days.cbegin(); it != m_days.cend(); ++it) {
            const qsizetype i = it->counted ? barOf(c, it.key()) : -1;
            if (i < 0)
                continue;
            c.bars[i].minutes += it->minutes;
            ++c.bars[i].daysUsed;
        }
        for (auto it = m_breakDays.cbegin(); it != m_breakDays.cend(); ++it) {
            const qsizetype i = barOf(c, it.key());
            if (i >= 0) {
                c.bars[i].breaks += it->breaks;
                c.bars[i].cancels += it->cancels;
            }
        }

        int daysUsed = 0;
        qint64 total = 0;
        int breaks = 0;
        int cancels = 0;
        const ChartBar *most = nullptr;
        for (const ChartBar &bar : std::as_const(c.bars)) {
            daysUsed += bar.daysUsed;
            total += bar.minutes;
            breaks += bar.breaks;
            cancels += bar.cancels;
            if (bar.daysUsed > 0 && (!most || bar.hoursPerDay() > most->hoursPerDay()))
                most = &bar;
        }
        QString s;
        if (c.kind == ChartKind::Month)
            s = monthName(c.first.month()) + QLatin1Char(' ') + QString::number(c.first.year());
        else if (c.kind == ChartKind::Year || c.bars.size() == 1)
            s = QString::number(c.first.year());
        else
            s = QCoreApplication::translate("pausaro::log::Statistics", "%1 to %2")
                    .arg(c.first.year())
                    .arg(c.bars.last().date.year());
        s += QStringLiteral(": ");
        if (daysUsed == 0) {
            s += QCoreApplication::translate("pausaro::log::Statistics", "not used, ");
        } else {
            s += daysUsed == 1 ? QCoreApplication::translate("pausaro::log::Statistics", "1 day used")
                               : QCoreApplication::translate("pausaro::log::Statistics", "%1 days used").arg(daysUsed);
            s += QCoreApplication::translate("pausaro::log::Statistics", ", %1 hours a day")
                     .arg(hoursText(double(total) / daysUsed / 60.0));
            if (most) {
                const QString hours = hoursText(most->hoursPerDay());
                if (c.kind == ChartKind::Month)
                    s += QCoreApplication::translate("pausaro::log::Statistics", ", most on %1 (%2 hours)")
                             .arg(dayAndMonth(most->date), hours);
                else if (c.kind == ChartKind::Year)
                    s += QCoreApplication::translate("pausaro::log::Statistics", ", most in %1 (%2 hours a day)")
                             .arg(monthName(most->date.month()), hours);
                else
                    s += QCoreApplication::translate("pausaro::log::Statistics", ", most in %1 (%2 hours a day)")
                             .arg(most->date.year())
                             .arg(hours);
            }
            s += QStringLiteral(", ");
        }
        s += breaksText(breaks, cancels);
        // The bar with the largest share of its breaks cancelled, so a listener hears when breaks
        // were skipped.
        const ChartBar *worst = nullptr;
        for (const ChartBar &bar : std::as_const(c.bars)) {
            if (bar.breaks > 0 && bar.cancels > 0
                && (!worst || qint64(bar.cancels) * worst->breaks > qint64(worst->cancels) * bar.breaks))
                worst = &bar;
        }
        if (worst && c.bars.size() > 1) {
            const QString share = text::format00(worst->cancels * 100.0 / worst->breaks);
            if (c.kind == ChartKind::Month)
                s += QCoreApplication::translate("pausaro::log::Statistics", ", most cancelled on %1 (%2 %)")
                         .arg(dayAndMonth(worst->date), share);
            else if (c.kind == ChartKind::Year)
                s += QCoreApplication::translate("pausaro::log::Statistics", ", most cancelled in %1 (%2 %)")
                         .arg(monthName(worst->date.month()), share);
            else
                s += QCoreApplication::translate("pausaro::log::Statistics", ", most cancelled in %1 (%2 %)")
                         .arg(worst->date.year())
                         .arg(share);
        }
        c.description = s;
    }

    void chart()
    {
        ChartData &c = m_stats.chart;
        choosePeriod(c);
        if (!c.first.isValid()) {
            c.description = QCoreApplication::translate("pausaro::log::Statistics", "No period chosen");
            return;
        }
        if (c.kind == ChartKind::Day)
            dayChart(c);
        else
            barChart(c);
    }

    QByteArray m_criterion;
    Length m_length;
    QDate m_periodStart;
    QDateTime m_now;
    qint64 m_ownStart = -1;
    mutable int m_lastYear = 0;
    bool m_named = false; // the criterion names the chart's period by itself
    ChartKind m_namedKind = ChartKind::Day;
    QDate m_namedFirst;
    qint64 m_chartDay = -1; // the day a "Day" chart shows, known from the criterion
    DateParser m_dates;
    QVector<RunMark> m_marks;
    QHash<qint64, BreakCount> m_breakDays;
    std::vector<int> m_dayMarks; // of m_chartDay: breaks and cancellations per minute, in turn
    QVector<RunPiece> m_pieces;  // of m_chartDay
    QHash<qint64, DayUse> m_days;
    int m_runEntries = 0;
    bool m_matchingRunEntry = false;
    Statistics m_stats;
};

} // namespace

QString monthName(int month)
{
    return QCoreApplication::translate("pausaro::log::Statistics", MonthNames[month - 1]);
}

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
                        const QDateTime &now, const QString &ownRunStart)
{
    Computation c(criterion, length, periodStart, now, ownRunStart);
    LogLineStream stream(criterion, c);
    if (streamLogFile(logFile, stream))
        return c.finish();
    // A log that cannot be read gives the figures of an empty log.
    return ComputeStatsFromData(QByteArray(), criterion, length, periodStart, now, ownRunStart);
}

Statistics ComputeStatsFromData(const QByteArray &log, const QString &criterion, Length length, QDate periodStart,
                                const QDateTime &now, const QString &ownRunStart)
{
    Computation c(criterion, length, periodStart, now, ownRunStart);
    LogLineStream stream(criterion, c);
    stream.feed(log.constData(), log.size());
    stream.finish();
    return c.finish();
}

} // namespace pausaro::log
