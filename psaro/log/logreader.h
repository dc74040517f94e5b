// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads the break log line by line, as the statistics need it: header lines and empty lines are
// skipped, every other line that matches the period criterion is classified by how it ends. The file
// is read as a stream, so its size costs no memory.
//
//   LogSummary s = ReadLog(path, QStringLiteral("19/12/98"));
//   s.breaks, s.cancels, s.runEntries ("19/12/98 09:05:33=Start", ...)
//
//   class Counter : public LogLineSink { void line(const LogLine &l) override { ... } } counter;
//   LogLineStream stream(criterion, counter);
//   streamLogFile(path, stream);

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstring>
#include <limits>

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

// Whether `text` ends with the literal `suffix`, compared in place (it runs for every line).
template<qsizetype N>
bool endsWithLiteral(QByteArrayView text, const char (&suffix)[N])
{
    return text.size() >= N - 1 && std::memcmp(text.data() + text.size() - (N - 1), suffix, N - 1) == 0;
}

// One line of a log as LogLineStream hands it over: how it reads and whether the criterion matched
// it, worked out over the whole line however long it is.
struct LogLine
{
    // The line's bytes; of a line longer than the stream holds, only its first bytes.
    QByteArray text;
    // Its last bytes (at least 8); the whole line when it was not cut.
    QByteArrayView ending;
    bool cut = false;
    LineKind kind = LineKind::Skipped;
    bool matches = false;

    template<qsizetype N>
    bool endsWith(const char (&suffix)[N]) const
    {
        return endsWithLiteral(ending, suffix);
    }
};

class LogLineSink
{
public:
    virtual void line(const LogLine &line) = 0;

protected:
    ~LogLineSink() = default;
};

// A line is held whole up to this many bytes; of a longer one the stream keeps its first bytes (at
// least the criterion's length) and its last ones, so a log of any size and with lines of any length
// is read in a bounded amount of memory.
constexpr qsizetype MaxHeldLineBytes = 64 * 1024;
constexpr qsizetype HoldWholeLines = std::numeric_limits<qsizetype>::max();

// Splits the bytes of a log, fed in pieces of any size, into lines as text::forEachLine does (a line
// ends at CR LF, LF or CR; the last one needs no ending) and hands each to the sink, classified and
// matched against the criterion.
class LogLineStream
{
public:
    LogLineStream(const QString &criterion, LogLineSink &sink, qsizetype maxHeld = MaxHeldLineBytes);
    void feed(const char *data, qsizetype size);
    // The last line, when the bytes end without a line ending.
    void finish();

private:
    void whole(const char *p, qsizetype n);
    void append(const char *p, qsizetype n);
    void pending();
    void deliver(LogLine &line);

    const QByteArray m_criterion;
    const bool m_anywhere;
    const qsizetype m_hold;
    const qsizetype m_keep; // bytes of a cut line kept from its end
    LogLineSink &m_sink;
    QByteArray m_line;   // the line begun in an earlier piece: its bytes, or its first m_hold of them
    QByteArray m_recent; // of a cut line: its last m_keep bytes so far
    bool m_open = false;
    bool m_cut = false;
    bool m_found = false;   // the criterion lies in a cut line's bytes so far
    bool m_afterCr = false; // the last piece ended with CR: an LF that starts the next one ends no line
};

// Streams the log that `fileName` names by the rule of the writer (logFileFromSetting), so both
// always mean the same file, in pieces of `chunkBytes` bytes, then finishes the stream. False when
// the file is missing, cannot be read or is no regular file (a FIFO or a device there cannot block
// the reader): nothing was fed then; false as well when a read fails part way, after some lines were.
constexpr qsizetype ReadChunkBytes = 64 * 1024;
bool streamLogFile(const QString &fileName, LogLineStream &stream, qsizetype chunkBytes = ReadChunkBytes);

// The summary of the log `fileName` names; its run entries are kept whole.
LogSummary ReadLog(const QString &fileName, const QString &criterion = {}, int capacity = MaxRunEntries);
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
