// SPDX-License-Identifier: GPL-3.0-or-later
#include "logreader.h"

#include "breaklog.h"

#include "platform/profile/profile.h"

#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>

#include <utility>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pausaro::log {

namespace {

// By the line's first byte and its last ones.
LineKind classifyLine(QByteArrayView head, QByteArrayView ending)
{
    // Headers are ruled out before the endings are looked at, so "[Lunch break" is skipped and not
    // counted as a break.
    if (head.isEmpty() || head.front() == '[')
        return LineKind::Skipped;
    if (endsWithLiteral(ending, "break"))
        return LineKind::Break;
    if (endsWithLiteral(ending, "Cancel"))
        return LineKind::Cancel;
    // Any other text lands here, even without Start or Stop at its end, so such a line still takes
    // a place among the run entries.
    return LineKind::RunEntry;
}

} // namespace

LineKind classifyLine(const QByteArray &line)
{
    return classifyLine(line, line);
}

bool matchesCriterion(const QByteArray &line, const QByteArray &criterion)
{
    if (criterion.isEmpty())
        return true;
    // "/12/98 " is found at offset 2 of "19/12/98 09:05:33=Start", whatever the day.
    if (criterion.at(0) == '/')
        return line.contains(criterion);
    // The size test comes first, as memcmp would otherwise read past the end of a line shorter
    // than the criterion.
    return line.size() >= criterion.size()
        && std::memcmp(line.constData(), criterion.constData(), size_t(criterion.size())) == 0;
}

// The floor of 18 bytes keeps a whole "dd/mm/yy HH:MM:SS=" key at the front of a cut line, and
// holding at least the criterion's length lets a match at the start be decided from the held
// bytes. The kept tail covers the longest ending tested and all but one byte of the criterion:
// "/12/98 " has 7 bytes, so 6 would do and 8 are kept.
LogLineStream::LogLineStream(const QString &criterion, LogLineSink &sink, qsizetype maxHeld)
    : m_criterion(criterion.toUtf8())
    , m_anywhere(m_criterion.startsWith('/'))
    , m_hold(qMax(qMax<qsizetype>(maxHeld, 18), m_criterion.size()))
    , m_keep(qMax<qsizetype>(8, m_criterion.size() - 1))
    , m_sink(sink)
{
}

void LogLineStream::feed(const char *p, qsizetype n)
{
    // An empty piece must leave m_afterCr alone, as the LF may still come in the next one.
    if (n <= 0)
        return;
    qsizetype pos = 0;
    if (std::exchange(m_afterCr, false) && p[0] == '\n')
        pos = 1;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && p[end] != '\n' && p[end] != '\r')
            ++end;
        // No ending in the rest of this piece: the bytes are copied, and the line stays open until
        // a later feed or finish.
        if (end == n) {
            append(p + pos, n - pos);
            return;
        }
        if (m_open) {
            append(p + pos, end - pos);
            pending();
        } else {
            whole(p + pos, end - pos);
        }
        if (p[end] == '\n')
            pos = end + 1;
        else if (end + 1 < n)
            pos = p[end + 1] == '\n' ? end + 2 : end + 1;
        else {
            // The line has been delivered already; only the memory of its CR is carried over, so
            // that "a CR" followed by "LF b" gives two lines and no empty one between them.
            m_afterCr = true;
            pos = n;
        }
    }
}

void LogLineStream::finish()
{
    // Nothing is open when the bytes ended with a line ending, so no extra empty line is
    // delivered.
    if (m_open)
        pending();
    m_afterCr = false;
}

// A line that lies in one piece is handed over in place.
void LogLineStream::whole(const char *p, qsizetype n)
{
    // Too long to hold: it takes the path of a line in pieces, so that it is cut in the same way.
    if (n > m_hold) {
        append(p, n);
        pending();
        return;
    }
    LogLine line;
    // The text points into the caller's buffer without a copy, so a sink that keeps it beyond the
    // call must make its own.
    line.text = QByteArray::fromRawData(p, n);
    deliver(line);
}

void LogLineStream::append(const char *p, qsizetype n)
{
    m_open = true;
    if (!m_cut) {
        // Compared by subtraction, as a sum could overflow when m_hold is HoldWholeLines. With 18
        // bytes held at most and 15 there, a piece of 10 adds 3 to the line and the other 7 are
        // only followed.
        if (n <= m_hold - m_line.size()) {
            m_line.append(p, n);
            return;
        }
        const qsizetype room = m_hold - m_line.size();
        m_line.append(p, room);
        p += room;
        n -= room;
        m_cut = true;
        m_found = m_anywhere && m_line.contains(m_criterion);
        m_recent = m_line.right(m_keep);
    }
    // Beyond the held bytes only the criterion's search and the line's end are followed; a match
    // may begin in the bytes kept from before.
    const QByteArrayView more(p, n);
    // This search must run before m_recent is replaced below. A match across the join has at most
    // the criterion's length less one on either side; one wholly inside the new bytes is found by
    // the second test.
    if (m_anywhere && !m_found) {
        QByteArray across = m_recent;
        across.append(more.first(qMin(n, m_criterion.size() - 1)));
        m_found = across.contains(m_criterion) || more.contains(m_criterion);
    }
    if (n >= m_keep)
        m_recent = more.last(m_keep).toByteArray();
    else
        m_recent = m_recent.append(more).right(m_keep);
}

void LogLineStream::pending()
{
    LogLine line;
    line.text = m_line;
    line.cut = m_cut;
    if (m_cut) {
        // The ending is a view into m_recent, which may therefore be cleared only after the sink
        // has returned.
        line.ending = m_recent;
        line.kind = classifyLine(QByteArrayView(line.text), QByteArrayView(m_recent));
        line.matches = line.kind != LineKind::Skipped
            && (m_criterion.isEmpty() || (m_anywhere ? m_found : line.text.startsWith(m_criterion)));
        m_sink.line(line);
    } else {
        deliver(line);
    }
    m_line.resize(0);
    m_recent.clear();
    m_open = m_cut = m_found = false;
}

void LogLineStream::deliver(LogLine &line)
{
    line.ending = line.text;
    line.kind = classifyLine(line.text);
    line.matches = line.kind != LineKind::Skipped && matchesCriterion(line.text, m_criterion);
    m_sink.line(line);
}

namespace {

// Gathers a LogSummary from the matching lines. Once the list is full it stays full, so each
// further run entry sets the error caption again, while breaks and cancellations are still
// counted.
class SummarySink final : public LogLineSink
{
public:
    explicit SummarySink(int capacity)
        : m_capacity(capacity)
    {
        summary.opened = true;
    }

    void line(const LogLine &line) override
    {
        if (line.kind == LineKind::Skipped || !line.matches)
            return;
        if (line.kind == LineKind::Break) {
            ++summary.breaks;
        } else if (line.kind == LineKind::Cancel) {
            ++summary.cancels;
        } else if (summary.runEntries.size() >= m_capacity) {
            summary.frameCaption = QCoreApplication::translate("pausaro::log::Statistics",
                                                               "Error, please delete log file");
        } else {
            // The conversion makes a copy, needed as the line's bytes may lie in a read buffer
            // that is about to be reused.
            summary.runEntries.append(QString::fromUtf8(line.text));
            summary.frameCaption = QCoreApplication::translate("pausaro::log::Statistics", "Statistical results");
        }
    }

    LogSummary summary;

private:
    int m_capacity;
};

} // namespace

LogSummary ReadLogFromData(const QByteArray &data, const QString &criterion, int capacity)
{
    SummarySink sink(capacity);
    LogLineStream stream(criterion, sink, HoldWholeLines);
    stream.feed(data.constData(), data.size());
    stream.finish();
    return std::move(sink.summary);
}

// A false result may come after lines have reached the sink, so a caller has to discard what it
// gathered, as ReadLog does.
bool streamLogFile(const QString &fileName, LogLineStream &stream, qsizetype chunkBytes)
{
    const QString file = logFileFromSetting(fileName);
    // A shared log is rewritten in place; one a writer was killed in the middle of is put back
    // first. Where we may not write it, it is read as it is.
    profile::putBack(file);
    if (file.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(file);
    // Looked at first so that a device is not even opened, and again on the descriptor, as the
    // entry may change in between; opened non-blocking, as a FIFO without a writer would wait.
    struct stat st = {};
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // At least one byte, since a read of zero bytes returns 0 and would pass for the end of the
    // file.
    QByteArray chunk(qMax<qsizetype>(chunkBytes, 1), Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), size_t(chunk.size()));
        if (n < 0 && errno == EINTR)
            continue;
        // The stream is not finished here, so a line broken off by the error is not delivered as
        // if it were complete.
        if (n < 0)
            return false;
        if (n == 0)
            break;
        stream.feed(chunk.constData(), qsizetype(n));
    }
    stream.finish();
    return true;
}

LogSummary ReadLog(const QString &fileName, const QString &criterion, int capacity)
{
    SummarySink sink(capacity);
    LogLineStream stream(criterion, sink, HoldWholeLines);
    // The empty summary has opened false, which tells a failed read from a log without matching
    // lines.
    if (!streamLogFile(fileName, stream))
        return {};
    return std::move(sink.summary);
}

// Nothing is validated: a short line gives short or empty parts, and any other ending leaves both
// flags false.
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
