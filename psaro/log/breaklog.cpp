// SPDX-License-Identifier: GPL-3.0-or-later
#include "breaklog.h"

#include "platform/profile/profile.h"
#include "platform/text/text.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

namespace pausaro::log {

namespace {

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pausaro");
}

} // namespace

QString defaultLogFile()
{
    return dataFolder() + QStringLiteral("/PSARO.LOG");
}

QString logFileFromSetting(const QString &value)
{
    const QString file = value.trimmed();
    static const QRegularExpression oldDefault(QStringLiteral("^c:[\\\\/]psaro\\.log$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (file.isEmpty() || oldDefault.match(file).hasMatch())
        return defaultLogFile();
    // Resource paths (":/...") count as absolute to QDir but name no file that can be written.
    if (QDir::isAbsolutePath(file) && !file.startsWith(QLatin1Char(':')))
        return file;

    // What gets here is not absolute, or starts with ":". On a system where drive letters are not
    // absolute, "D:\stats\me.log" becomes "/stats/me.log" and then "stats/me.log"; ":/me.log"
    // keeps its colon, as the pattern needs a letter before it.
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    QString relative = file;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/')).remove(driveLetter);
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    // Nothing is left of a value such as "/" or "D:\" once drive and slashes are gone; without
    // this test the result would be the data folder itself.
    if (relative.isEmpty())
        return defaultLogFile();
    return QDir::cleanPath(dataFolder() + QLatin1Char('/') + relative);
}

namespace {

// How far a colliding key may move on: far beyond any run of taken seconds a log holds.
constexpr int MaxKeyShiftSeconds = 600;

// Both tests are needed: the key alone would match again after the clock is set back, and the
// steady time alone would join 10:00:00.900 and 10:00:01.100, which have different keys. The
// difference is checked both ways, so the order of the two moments does not matter.
bool sameSecond(const QString &key, qint64 ms, const QString &otherKey, qint64 otherMs)
{
    return key == otherKey && ms - otherMs < 1000 && otherMs - ms < 1000;
}

} // namespace

LogWriter::LogWriter(std::function<qint64()> monotonicMs)
    : m_monotonicMs(std::move(monotonicMs))
{
    if (!m_monotonicMs) {
        auto timer = std::make_shared<QElapsedTimer>();
        timer->start();
        // The captured shared pointer keeps the timer alive for as long as any copy of the
        // function exists. Only differences between readings matter, so its starting point is
        // free.
        m_monotonicMs = [timer] { return timer->elapsed(); };
    }
}

// Returns false with m_written untouched, so the caller can keep the entry and try it again later
// with the same result rules.
bool LogWriter::writeOne(const Entry &entry)
{
    // This is the key the entry asks for; writtenKey is the one it got. Repeats are recognised by
    // the first and replaced under the second.
    const QString key = text::logTimestamp(entry.at);
    qsizetype last = -1;
    for (qsizetype i = 0; i < m_written.size(); ++i) {
        if (m_written.at(i).file == entry.file && m_written.at(i).section == entry.section)
            last = i;
    }
    // The same event again within one second of this run: its line is replaced, as the INI writer
    // always did.
    if (last >= 0 && sameSecond(key, entry.monotonicMs, m_written.at(last).key, m_written.at(last).monotonicMs))
        return profile::writeString(entry.section, m_written.at(last).writtenKey, entry.value, entry.file);

    // The seconds that follow on the wall clock, counted on the date and time shown (no time zone
    // lookup for each of them).
    QStringList keys{key};
    QDate date = entry.at.date();
    QTime time = entry.at.time();
    // Builds up to 601 candidates, the wanted key first. QTime wraps at midnight, so after
    // 23:59:59 the next time is smaller and the date moves on a day. An invalid date leaves just
    // the first key.
    for (int s = 1; s <= MaxKeyShiftSeconds && date.isValid(); ++s) {
        const QTime next = time.addSecs(1);
        if (next < time)
            date = date.addDays(1);
        time = next;
        keys.append(text::dateDdMmYy(date) + QLatin1Char(' ') + text::time24(time));
    }
    const QString written = profile::writeNewString(entry.section, keys, entry.value, entry.file);
    if (written.isEmpty())
        return false;
    const Written w{entry.file, entry.section, key, written, entry.monotonicMs};
    // Overwriting in place keeps at most one record per file and section, which openStartKey
    // relies on.
    if (last >= 0)
        m_written[last] = w;
    else
        m_written.append(w);
    return true;
}

void LogWriter::keep(const Entry &entry)
{
    // The same event again within one second replaces the kept one, as it would in the file.
    for (qsizetype i = m_pending.size() - 1; i >= 0; --i) {
        // The search runs from the newest entry and stops at the first one of the same file and
        // section, so older ones are not compared. On a match only the value changes; the kept
        // entry holds its place and its moment.
        Entry &p = m_pending[i];
        if (p.file != entry.file || p.section != entry.section)
            continue;
        if (sameSecond(text::logTimestamp(entry.at), entry.monotonicMs, text::logTimestamp(p.at), p.monotonicMs)) {
            p.value = entry.value;
            return;
        }
        break;
    }
    // The limit is shared by all files, so the entry dropped may belong to another log.
    if (m_pending.size() >= MaxPending)
        m_pending.removeFirst();
    m_pending.append(entry);
    // One warning covers a whole spell of failures; write() clears the flag once nothing is
    // pending for any file.
    if (!m_reported) {
        m_reported = true;
        qWarning().noquote() << QStringLiteral("Pausaro: the break log %1 cannot be written; its entries are kept "
                                               "(up to %2) and written once it can be written again.")
                                    .arg(QDir::toNativeSeparators(entry.file))
                                    .arg(MaxPending);
    }
}

bool LogWriter::write(qint16 kind, const QString &logFile, qint16 breakMinutes, const QDateTime &now)
{
    Entry entry;
    switch (kind) {
    case ProgramStarted:
        entry.section = QStringLiteral("Program Started");
        entry.value = QStringLiteral("Start");
        break;
    case BreakStarted:
        entry.section = QStringLiteral("Break started");
        entry.value = QString::number(breakMinutes) + QStringLiteral(" min break");
        break;
    case BreakCancelled:
        entry.section = QStringLiteral("Break cancelled");
        entry.value = QStringLiteral("Cancel");
        break;
    case ProgramStopped:
        entry.section = QStringLiteral("Program Stopped");
        entry.value = QStringLiteral("Stop");
        break;
    default:
        return true;
    }
    entry.at = now;
    // Taken when the event happens and stored with it, so an entry written late is still compared
    // by its own moment.
    entry.monotonicMs = m_monotonicMs();
    entry.file = logFileFromSetting(logFile);
    // The added slash keeps a sibling folder whose name merely begins the same, such as
    // "Pausaro2", from matching.
    if (entry.file.startsWith(dataFolder() + QLatin1Char('/')))
        QDir().mkpath(QFileInfo(entry.file).absolutePath());

    // Entries kept for this file go first, in order; while one of them fails, so would this one.
    for (qsizetype i = 0; i < m_pending.size();) {
        if (m_pending.at(i).file != entry.file) {
            ++i;
            continue;
        }
        if (!writeOne(m_pending.at(i))) {
            keep(entry);
            return false;
        }
        // The index stays put because the next entry slides into this place.
        m_pending.removeAt(i);
    }
    if (!writeOne(entry)) {
        keep(entry);
        return false;
    }
    if (m_pending.isEmpty())
        m_reported = false;
    return true;
}

QString LogWriter::openStartKey(const QString &logFile) const
{
    const QString file = logFileFromSetting(logFile);
    const Written *start = nullptr;
    const Written *stop = nullptr;
    for (const Written &w : m_written) {
        if (w.file != file)
            continue;
        if (w.section == QLatin1String("Program Started"))
            start = &w;
        else if (w.section == QLatin1String("Program Stopped"))
            stop = &w;
    }
    // Compared on steady time, so a changed clock cannot reverse the order. A Start at 1000 and a
    // Stop at 9000 give an empty key; a new Start at 12000 gives its own key again. Equal times
    // count as stopped.
    if (!start || (stop && stop->monotonicMs >= start->monotonicMs))
        return {};
    return start->writtenKey;
}

namespace {

LogWriter &programWriter()
{
    // Built on first use and shared by both functions below, so OwnRunStartKey sees what
    // WriteLogEntry wrote.
    static LogWriter writer;
    return writer;
}

} // namespace

void WriteLogEntry(qint16 kind, const QString &logFile, qint16 breakMinutes, const QDateTime &now)
{
    // The result can be dropped because a failed entry stays in the writer and goes out before a
    // later one for that file.
    programWriter().write(kind, logFile, breakMinutes, now);
}

QString OwnRunStartKey(const QString &logFile)
{
    return programWriter().openStartKey(logFile);
}

} // namespace pausaro::log
