// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <bit>
#include <memory>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pausaro::profile {

namespace {

constexpr char Bom[] = "\xEF\xBB\xBF";
constexpr qsizetype BomSize = 3;

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

bool isBreak(char c)
{
    return c == '\r' || c == '\n';
}

QString trimBlanks(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s.at(begin)))
        ++begin;
    while (end > begin && isBlank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

bool isAscii(const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return false;
    }
    return true;
}

// QString::fromUtf8 drops a byte-order mark at the start of what it decodes; inside a file that is a
// character of the name or value and must stay.
QString decodeUtf8(const char *p, qsizetype n)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(p, n));
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c;
}

// A section or key name compared without regard to case. Names in the file are bytes; the common
// all-ASCII case is compared on bytes, anything else is decoded and compared by Unicode case folding.
class NameMatcher
{
public:
    explicit NameMatcher(const QString &name)
        : m_name(name)
        , m_utf8(name.toUtf8())
        , m_ascii(isAscii(m_utf8.constData(), m_utf8.size()))
    {
    }

    bool matches(const char *p, qsizetype n) const
    {
        if (n == m_utf8.size()) {
            qsizetype i = 0;
            while (i < n && asciiLower(p[i]) == asciiLower(m_utf8.at(i)))
                ++i;
            if (i == n)
                return true;
        }
        if (m_ascii && isAscii(p, n))
            return false;
        return decodeUtf8(p, n).compare(m_name, Qt::CaseInsensitive) == 0;
    }

private:
    QString m_name;
    QByteArray m_utf8;
    bool m_ascii;
};

// Where a section and key stand in the file's bytes.
struct Location
{
    bool sectionFound = false;
    bool keyFound = false;
    // The key line's first "=", its first non-blank byte after the "=" and the end of its text,
    // before the line break.
    qsizetype lineEnd = 0;
    qsizetype equals = 0;
    qsizetype valueStart = 0;
    // Where a new key of the section goes: after the section's last non-blank line.
    qsizetype insertAt = 0;
    bool insertNeedsBreak = false;
};

// One line as a scan hands it over: the bytes of its text (a long line only up to LinePrefixCap,
// then `capped`), whether a "]" follows in the bytes left out, and where it stands in the file.
struct LineView
{
    const char *text = nullptr;
    qsizetype size = 0;
    bool capped = false;
    bool bracketBeyond = false;
    qsizetype begin = 0;
    qsizetype end = 0;
    qsizetype next = 0;
};

// Names are short; a file scan keeps this much of each line, so a line of any length costs no
// memory. A section or key name running past it never matches.
constexpr qsizetype LinePrefixCap = 64 * 1024;

// The decimal keys of a section that fall in [base, base + span): which were seen, and of those
// which read non-empty at their first line. Two bits a number, grown as far as the highest number
// seen, so a section of any length costs at most span / 4 bytes.
class NumberWindow
{
public:
    NumberWindow(qint64 base, qint64 span)
        : m_base(base)
        , m_words((span + 63) / 64)
    {
    }

    bool holds(qint64 number) const { return number >= m_base && (number - m_base) / 64 < m_words; }

    // True the first time a number of the window is seen.
    bool firstSight(qint64 number)
    {
        const qint64 i = number - m_base;
        const size_t word = size_t(i / 64);
        const quint64 bit = quint64(1) << (i % 64);
        if (word >= m_seen.size()) {
            m_seen.resize(word + 1);
            m_taken.resize(word + 1);
        }
        if (m_seen[word] & bit)
            return false;
        m_seen[word] |= bit;
        return true;
    }

    void take(qint64 number)
    {
        const qint64 i = number - m_base;
        m_taken[size_t(i / 64)] |= quint64(1) << (i % 64);
    }

    // The lowest number of the window not taken, or -1 when every one is.
    qint64 firstFree() const
    {
        for (size_t w = 0; w < m_taken.size(); ++w) {
            if (m_taken[w] != ~quint64(0))
                return m_base + qint64(w) * 64 + std::countr_one(m_taken[w]);
        }
        return qint64(m_taken.size()) < m_words ? m_base + qint64(m_taken.size()) * 64 : -1;
    }

private:
    qint64 m_base;
    qint64 m_words;
    std::vector<quint64> m_seen;
    std::vector<quint64> m_taken;
};

// Numbers a registration looks at in one scan of the file: 16 MiB of bits at most; a section with
// more records than that is scanned again for the next window.
constexpr qint64 NumberWindowSpan = qint64(1) << 26;
// Keys have at most 18 digits.
constexpr qint64 NumberLimit = 1000000000000000000;

// Finds a section and key, fed one line at a time. Only the first section of the name counts, and in
// it only the first key of the name, so reading and writing agree on duplicates. With `candidates`
// (ASCII keys) it reads the whole section instead and notes which of them the section holds.
class Locator
{
public:
    Locator(const QString &section, const QString &key)
        : m_section(section)
        , m_key(key)
    {
    }

    void setCandidates(const QList<QByteArray> &candidates)
    {
        m_candidates = candidates;
        for (QByteArray &c : m_candidates)
            c = c.toLower();
        for (const QByteArray &c : std::as_const(m_candidates))
            m_free.insert(std::string_view(c.constData(), size_t(c.size())));
        // Names without the candidates' common beginning are passed over without a hash lookup.
        m_common = m_candidates.value(0);
        for (const QByteArray &c : std::as_const(m_candidates)) {
            qsizetype n = 0;
            while (n < m_common.size() && n < c.size() && m_common.at(n) == c.at(n))
                ++n;
            m_common.truncate(n);
        }
        m_collect = true;
    }

    // Notes which decimal keys ("0", "1", ...) of the section in the window hold a value that reads
    // non-empty with a buffer of `bufferSize` characters; the first key of a number is the one that
    // counts.
    void setNumbered(int bufferSize, qint64 base, qint64 span)
    {
        m_numbered = true;
        m_bufferSize = bufferSize;
        m_numbers = NumberWindow(base, span);
    }

    // False once the answer is known and later lines cannot change it.
    bool feed(const LineView &l)
    {
        const char *d = l.text;
        qsizetype t = 0;
        while (t < l.size && isBlank(d[t]))
            ++t;
        if (t == l.size && !l.capped)
            return true;

        if (t < l.size && d[t] == '[') {
            const char *close = static_cast<const char *>(memchr(d + t + 1, ']', l.size - t - 1));
            if (close || l.bracketBeyond) {
                if (m_inSection)
                    return false;
                if (close) {
                    qsizetype nameBegin = t + 1;
                    qsizetype nameEnd = close - d;
                    while (nameBegin < nameEnd && isBlank(d[nameBegin]))
                        ++nameBegin;
                    while (nameEnd > nameBegin && isBlank(d[nameEnd - 1]))
                        --nameEnd;
                    if (m_section.matches(d + nameBegin, nameEnd - nameBegin)) {
                        m_inSection = true;
                        loc.sectionFound = true;
                        loc.insertAt = l.next;
                        loc.insertNeedsBreak = l.next == l.end;
                    }
                }
                return true;
            }
            // A "[" line without "]" is neither header nor key; it stays as it is.
        }

        if (m_inSection) {
            loc.insertAt = l.next;
            loc.insertNeedsBreak = l.next == l.end;
            if (t < l.size && d[t] != ';' && d[t] != '[') {
                const char *eq = static_cast<const char *>(memchr(d + t, '=', l.size - t));
                if (eq) {
                    qsizetype nameEnd = eq - d;
                    while (nameEnd > t && isBlank(d[nameEnd - 1]))
                        --nameEnd;
                    if (m_numbered) {
                        noteNumber(d + t, nameEnd - t, eq + 1, d + l.size, l.capped);
                    } else if (m_collect) {
                        noteTaken(d + t, nameEnd - t);
                    } else if (m_key.matches(d + t, nameEnd - t)) {
                        loc.keyFound = true;
                        loc.lineEnd = l.end;
                        loc.equals = l.begin + (eq - d);
                        qsizetype v = eq - d + 1;
                        while (v < l.size && isBlank(d[v]))
                            ++v;
                        loc.valueStart = qMin(l.begin + v, l.end);
                        return false;
                    }
                }
            }
        }
        return true;
    }

    // The first candidate the section does not hold; empty when it holds them all.
    QByteArray firstFree() const
    {
        for (qsizetype i = 0; i < m_candidates.size(); ++i) {
            if (m_free.count(std::string_view(m_candidates.at(i).constData(), size_t(m_candidates.at(i).size()))))
                return m_candidates.at(i);
        }
        return QByteArray();
    }

    // The lowest decimal key of the window whose value reads empty; -1 when there is none.
    qint64 firstEmptyNumber() const { return m_numbers.firstFree(); }

    Location loc;

private:
    void noteNumber(const char *name, qsizetype n, const char *value, const char *end, bool capped)
    {
        // Only the plain spelling reads back under the number: "01" or "+1" is another key.
        if (n < 1 || n > 18 || (n > 1 && name[0] == '0'))
            return;
        qint64 number = 0;
        for (qsizetype i = 0; i < n; ++i) {
            if (name[i] < '0' || name[i] > '9')
                return;
            number = number * 10 + (name[i] - '0');
        }
        if (!m_numbers.holds(number) || !m_numbers.firstSight(number))
            return;
        if (capped || !readsEmpty(value, end))
            m_numbers.take(number);
    }

    // The reading rule as the callers apply it: trimmed, one pair of quotes removed, cut to the
    // buffer, cut at the first NUL, trailing spaces removed. A value past the line cap counts as
    // not empty, so a record is never written over.
    bool readsEmpty(const char *b, const char *e) const
    {
        while (b < e && isBlank(*b))
            ++b;
        while (e > b && isBlank(e[-1]))
            --e;
        if (e - b >= 2 && (*b == '"' || *b == '\'') && e[-1] == *b) {
            ++b;
            --e;
        }
        // Spaces and NUL are single bytes, so the first other character lies within the buffer's
        // characters exactly when it lies within as many bytes.
        e = qMin(e, b + qMax(m_bufferSize - 1, 0));
        for (; b < e && *b != '\0'; ++b) {
            if (*b != ' ')
                return false;
        }
        return true;
    }

    void noteTaken(const char *p, qsizetype n)
    {
        if (m_free.empty() || n > 64 || n < m_common.size())
            return;
        char lower[64];
        for (qsizetype i = 0; i < n; ++i)
            lower[i] = asciiLower(p[i]);
        if (memcmp(lower, m_common.constData(), size_t(m_common.size())) != 0)
            return;
        m_free.erase(std::string_view(lower, size_t(n)));
    }

    NameMatcher m_section;
    NameMatcher m_key;
    bool m_inSection = false;
    bool m_collect = false;
    QList<QByteArray> m_candidates;
    QByteArray m_common;
    std::unordered_set<std::string_view> m_free;
    bool m_numbered = false;
    int m_bufferSize = DefaultBufferSize;
    NumberWindow m_numbers{0, 0};
};

void scanData(const QByteArray &data, Locator &locator)
{
    const char *d = data.constData();
    const qsizetype size = data.size();
    qsizetype pos = data.startsWith(Bom) ? BomSize : 0;
    while (pos < size) {
        qsizetype end = pos;
        while (end < size && !isBreak(d[end]))
            ++end;
        qsizetype next = end;
        if (next < size)
            next += (d[next] == '\r' && next + 1 < size && d[next + 1] == '\n') ? 2 : 1;
        LineView line;
        line.text = d + pos;
        line.size = end - pos;
        line.begin = pos;
        line.end = end;
        line.next = next;
        if (!locator.feed(line))
            return;
        pos = next;
    }
}

Location locate(const QByteArray &data, const QString &section, const QString &key)
{
    Locator locator(section, key);
    scanData(data, locator);
    return locator.loc;
}

// The change a write makes: bytes [from, to) of the file become `insert`.
struct Edit
{
    bool unchanged = false;
    qsizetype from = 0;
    qsizetype to = 0;
    QByteArray insert;
};

// `peek(offset, n)` gives n bytes of the file at offset.
template<typename Peek>
Edit makeEdit(const Location &loc, qsizetype size, const QString &s, const QString &k, const QByteArray &v, Peek peek)
{
    Edit edit;
    if (loc.keyFound) {
        // The line keeps its key spelling, its spacing up to the value and its line break.
        qsizetype valueBegin = loc.equals + 1;
        if (!v.isEmpty() && !isBlank(v.at(0)))
            valueBegin = loc.valueStart;
        const qsizetype oldSize = loc.lineEnd - valueBegin;
        if (oldSize == v.size() && peek(valueBegin, oldSize) == v) {
            edit.unchanged = true;
            return edit;
        }
        edit.from = valueBegin;
        edit.to = loc.lineEnd;
        edit.insert = v;
        return edit;
    }

    const QByteArray keyLine = k.toUtf8() + '=' + v + "\r\n";
    if (loc.sectionFound) {
        edit.from = edit.to = loc.insertAt;
        if (loc.insertNeedsBreak)
            edit.insert = "\r\n";
        edit.insert += keyLine;
        return edit;
    }

    edit.from = edit.to = size;
    if (size > 0 && !(size == BomSize && peek(0, BomSize) == Bom) && !isBreak(peek(size - 1, 1).at(0)))
        edit.insert = "\r\n";
    edit.insert += '[' + s.toUtf8() + "]\r\n" + keyLine;
    return edit;
}

// The value of a found key by the reading rules: the blanks around it trimmed, one pair of matching
// quotes stripped, cut to bufferSize - 1 characters. `peek(offset, n)` gives n bytes of the text at
// offset ("" when it cannot); the value is looked at in pieces, so a line of any length costs little.
template<typename Peek>
QString valueOf(const Location &loc, int bufferSize, Peek peek)
{
    constexpr qsizetype Piece = 4096;
    qsizetype begin = loc.equals + 1;
    qsizetype end = loc.lineEnd;
    while (begin < end) {
        const QByteArray b = peek(begin, qMin(Piece, end - begin));
        if (b.isEmpty())
            return QString();
        qsizetype i = 0;
        while (i < b.size() && isBlank(b.at(i)))
            ++i;
        begin += i;
        if (i < b.size())
            break;
    }
    while (end > begin) {
        const QByteArray b = peek(end - qMin(Piece, end - begin), qMin(Piece, end - begin));
        if (b.isEmpty())
            return QString();
        qsizetype i = b.size();
        while (i > 0 && isBlank(b.at(i - 1)))
            --i;
        end -= b.size() - i;
        if (i > 0)
            break;
    }
    if (end - begin >= 2) {
        const QByteArray first = peek(begin, 1);
        const QByteArray last = peek(end - 1, 1);
        if (!first.isEmpty() && (first.at(0) == '"' || first.at(0) == '\'') && last == first) {
            ++begin;
            --end;
        }
    }

    // No UTF-8 sequence gives fewer than one UTF-16 unit per three bytes, so this many bytes always
    // decode to more than the buffer holds; a 10 MB line is not decoded in full.
    const qsizetype limit = qsizetype(bufferSize) * 3 + 4;
    const QByteArray bytes = end > begin ? peek(begin, qMin(end - begin, limit)) : QByteArray();
    QString value = decodeUtf8(bytes.constData(), bytes.size());
    qsizetype keep = bufferSize - 1;
    if (value.size() > keep) {
        // A character outside the BMP is kept whole or not at all.
        if (value.at(keep - 1).isHighSurrogate() && value.at(keep).isLowSurrogate())
            --keep;
        value.truncate(keep);
    }
    return value;
}

bool hasForbiddenChar(const QString &s)
{
    for (const QChar c : s) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            return true;
    }
    return false;
}

} // namespace

QString readValueFromData(const QByteArray &data, const QString &section, const QString &key)
{
    QString value = readStringFromData(data, section, key, DefaultBufferSize);
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    qsizetype end = value.size();
    while (end > 0 && isBlank(value.at(end - 1)))
        --end;
    value.truncate(end);
    return value;
}

bool isStorable(const QString &section, const QString &key, const QString &value)
{
    const QString s = trimBlanks(section);
    const QString k = trimBlanks(key);
    if (s.isEmpty() || k.isEmpty())
        return false;
    if (hasForbiddenChar(s) || hasForbiddenChar(k) || hasForbiddenChar(value))
        return false;
    if (s.contains(QLatin1Char(']')))
        return false;
    if (k.contains(QLatin1Char('=')) || k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')))
        return false;
    return true;
}

QString readStringFromData(const QByteArray &data, const QString &section, const QString &key, int bufferSize)
{
    const QString s = trimBlanks(section);
    const QString k = trimBlanks(key);
    if (bufferSize <= 1 || s.isEmpty() || k.isEmpty())
        return QString();
    const Location loc = locate(data, s, k);
    if (!loc.keyFound)
        return QString();
    return valueOf(loc, bufferSize, [&data](qsizetype at, qsizetype n) { return data.mid(at, n); });
}

QByteArray applyWrite(const QByteArray &data, const QString &section, const QString &key, const QString &value)
{
    if (!isStorable(section, key, value))
        return data;
    const QString s = trimBlanks(section);
    const QString k = trimBlanks(key);
    const Location loc = locate(data, s, k);
    const Edit edit = makeEdit(loc, data.size(), s, k, value.toUtf8(),
                               [&data](qsizetype at, qsizetype n) { return data.mid(at, n); });
    if (edit.unchanged)
        return data;
    QByteArray out;
    out.reserve(data.size() - (edit.to - edit.from) + edit.insert.size());
    out.append(data.constData(), edit.from);
    out.append(edit.insert);
    out.append(data.constData() + edit.to, data.size() - edit.to);
    return out;
}

namespace {

// How long a write waits for another process's write of the same file. Locks are flock() locks on
// the file itself, which the kernel drops when their holder dies, so only a live writer is waited for.
constexpr int LockTimeoutMs = 5000;
constexpr qsizetype ChunkSize = 64 * 1024;
constexpr int MaxSymlinks = 40;
// Keys tried by writeNewString at most.
constexpr qsizetype MaxCandidates = 4096;

class Fd
{
public:
    Fd() = default;
    explicit Fd(int fd)
        : m_fd(fd)
    {
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd() { reset(); }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

bool preadAll(int fd, char *buf, qsizetype n, qint64 at)
{
    while (n > 0) {
        const ssize_t got = ::pread(fd, buf, size_t(n), off_t(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        buf += got;
        n -= got;
        at += got;
    }
    return true;
}

bool pwriteAll(int fd, const char *buf, qsizetype n, qint64 at)
{
    while (n > 0) {
        const ssize_t put = ::pwrite(fd, buf, size_t(n), off_t(at));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        buf += put;
        n -= put;
        at += put;
    }
    return true;
}

// The file's lines, read in chunks: memory stays at a chunk and one line's kept prefix.
class FileScanner
{
public:
    explicit FileScanner(int fd)
        : m_fd(fd)
        , m_buf(ChunkSize, Qt::Uninitialized)
    {
        m_line.reserve(256);
        char head[BomSize];
        if (preadAll(m_fd, head, BomSize, 0) && QByteArrayView(head, BomSize) == QByteArrayView(Bom, BomSize))
            m_offset = BomSize;
    }

    bool failed() const { return m_failed; }

    bool scan(Locator &locator)
    {
        LineView line;
        while (next(line)) {
            if (!locator.feed(line))
                return true;
        }
        return !m_failed;
    }

private:
    qsizetype position() const { return m_offset + m_pos; }

    bool fill()
    {
        m_offset += m_len;
        m_pos = 0;
        m_len = 0;
        for (;;) {
            const ssize_t got = ::pread(m_fd, m_buf.data(), size_t(m_buf.size()), off_t(m_offset));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                m_failed = true;
            m_len = qMax<qsizetype>(got, 0);
            return m_len > 0;
        }
    }

    bool next(LineView &out)
    {
        if (m_pos == m_len && !fill())
            return false;
        out = LineView();
        out.begin = position();
        // The common case: the line and its break lie in the buffer; it is handed over in place.
        {
            const char *s = m_buf.constData() + m_pos;
            const char *e = m_buf.constData() + m_len;
            const char *p = s;
            while (p < e && !isBreak(*p))
                ++p;
            if (p < e - 1 && p - s <= LinePrefixCap) {
                out.text = s;
                out.size = p - s;
                out.end = out.begin + out.size;
                m_pos += out.size + ((p[0] == '\r' && p[1] == '\n') ? 2 : 1);
                out.next = position();
                return true;
            }
        }
        m_line.resize(0);
        for (;;) {
            if (m_pos == m_len && !fill()) {
                out.end = out.next = position();
                break;
            }
            const char *s = m_buf.constData() + m_pos;
            const char *e = m_buf.constData() + m_len;
            const char *p = s;
            while (p < e && !isBreak(*p))
                ++p;
            const qsizetype seg = p - s;
            const qsizetype room = LinePrefixCap - m_line.size();
            if (seg <= room) {
                m_line.append(s, seg);
            } else {
                m_line.append(s, room);
                out.capped = true;
                if (memchr(s + room, ']', size_t(seg - room)))
                    out.bracketBeyond = true;
            }
            m_pos += seg;
            if (p < e) {
                out.end = position();
                ++m_pos;
                if (*p == '\r') {
                    if (m_pos == m_len)
                        fill();
                    if (m_pos < m_len && m_buf.at(m_pos) == '\n')
                        ++m_pos;
                }
                out.next = position();
                break;
            }
        }
        out.text = m_line.constData();
        out.size = m_line.size();
        return !m_failed;
    }

    int m_fd;
    QByteArray m_buf;
    QByteArray m_line;
    qsizetype m_offset = 0;
    qsizetype m_pos = 0;
    qsizetype m_len = 0;
    bool m_failed = false;
};

// The file a write goes to, reached without trusting other users' symlinks: the real folder that
// holds it, its name there and the file open for reading and writing.
struct Target
{
    Fd dir;
    QByteArray leaf;
    Fd file;
    struct stat st = {};
};

QByteArrayList components(const QByteArray &path)
{
    QByteArrayList parts;
    for (const QByteArray &p : path.split('/')) {
        if (!p.isEmpty() && p != ".")
            parts.append(p);
    }
    return parts;
}

// The rule the kernel's protected_symlinks applies in sticky folders, here in every folder: a
// symlink is followed only when it belongs to us or to the owner of the folder it lies in. Anyone
// else who can write the folder could otherwise point our write at any file we may write.
bool followSymlink(Fd &dir, const QByteArray &name, QByteArrayList &rest, int &hops)
{
    struct stat link = {};
    struct stat folder = {};
    if (++hops > MaxSymlinks || ::fstatat(dir.get(), name.constData(), &link, AT_SYMLINK_NOFOLLOW) != 0
        || !S_ISLNK(link.st_mode) || ::fstat(dir.get(), &folder) != 0)
        return false;
    if (link.st_uid != ::geteuid() && link.st_uid != folder.st_uid)
        return false;
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlinkat(dir.get(), name.constData(), target.data(), size_t(target.size()));
    if (n <= 0 || n >= target.size())
        return false;
    target.truncate(n);
    if (target.startsWith('/'))
        dir.reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    rest = components(target) + rest;
    return dir.valid();
}

// Gives a new file the mode and group that let everyone who may write its folder write the file:
// writable by all in a folder writable by all (a sticky /tmp-like folder), group-writable with the
// folder's group in a folder its group may write. The umask rules elsewhere. Without this, the first
// user's umask 022 would lock every other user out of a shared REGISTER.TXT or log.
bool shareLikeFolder(int fd, const struct stat &folder)
{
    struct stat st = {};
    if (::fstat(fd, &st) != 0)
        return false;
    mode_t mode = st.st_mode & 07777;
    if (folder.st_mode & S_IWOTH) {
        mode = 0666;
    } else if (folder.st_mode & S_IWGRP) {
        // Only a member of the folder's group may hand the file to it; anyone else keeps the umask.
        if (st.st_gid != folder.st_gid && ::fchown(fd, uid_t(-1), folder.st_gid) != 0)
            return true;
        mode |= S_IRGRP | S_IWGRP;
    }
    return mode == (st.st_mode & 07777) || ::fchmod(fd, mode) == 0;
}

// Creates the file exclusively. In a folder others may write, it is made nameless (O_TMPFILE), given
// its shared mode, then linked in, so no other user ever sees it with the creator's umask and fails
// to open it. Where the file system has no nameless files, it is created and then changed.
int createFile(int dir, const char *name, int flags)
{
    struct stat folder = {};
    if (::fstat(dir, &folder) != 0 || !(folder.st_mode & (S_IWGRP | S_IWOTH)))
        return ::openat(dir, name, flags | O_CREAT | O_EXCL, 0666);
    const int made = ::openat(dir, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (made >= 0) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(made);
        if (shareLikeFolder(made, folder) && ::linkat(AT_FDCWD, self.constData(), dir, name, AT_SYMLINK_FOLLOW) == 0)
            return made;
        const int error = errno;
        ::close(made);
        errno = error;
        if (error == EEXIST)
            return -1;
    }
    // The mode is changed after the creation here; a failure to change it leaves the umask's mode.
    const int fd = ::openat(dir, name, flags | O_CREAT | O_EXCL, 0666);
    if (fd >= 0)
        shareLikeFolder(fd, folder);
    return fd;
}

bool openTarget(const QString &fileName, Target &t, bool create = true)
{
    QByteArrayList rest = components(QFile::encodeName(QFileInfo(fileName).absoluteFilePath()));
    Fd dir(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    int hops = 0;
    while (dir.valid() && !rest.isEmpty()) {
        const QByteArray name = rest.takeFirst();
        if (name == "..") {
            dir.reset(::openat(dir.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            continue;
        }
        if (!rest.isEmpty()) {
            struct stat st = {};
            if (::fstatat(dir.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                return false;
            if (S_ISLNK(st.st_mode)) {
                if (!followSymlink(dir, name, rest, hops))
                    return false;
                continue;
            }
            dir.reset(::openat(dir.get(), name.constData(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            continue;
        }
        // Non-blocking, so a FIFO at the path cannot hold the write; it is refused below. An existing
        // file is opened without O_CREAT, which protected_regular refuses for other users' files in
        // sticky folders; a new one is created exclusively.
        constexpr int flags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
        int fd = ::openat(dir.get(), name.constData(), flags);
        if (fd < 0 && errno == ENOENT && create)
            fd = createFile(dir.get(), name.constData(), flags);
        if (fd < 0) {
            if (errno == EEXIST && ++hops <= MaxSymlinks) {
                rest.prepend(name);
                continue;
            }
            if (errno == ELOOP && followSymlink(dir, name, rest, hops))
                continue;
            return false;
        }
        t.file.reset(fd);
        if (::fstat(fd, &t.st) != 0 || !S_ISREG(t.st.st_mode))
            return false;
        t.dir.reset(dir.get() >= 0 ? ::dup(dir.get()) : -1);
        t.leaf = name;
        return t.dir.valid();
    }
    return false;
}

// Waits for the lock on the open file, then checks that it is still the file at the name: a
// writer that replaced it meanwhile leaves us holding the lock of a file nobody reads.
enum class Lock { Held, Stale, Failed };

Lock lockTarget(Target &t, const QDeadlineTimer &deadline)
{
    while (::flock(t.file.get(), LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return Lock::Failed;
        ::usleep(2000);
    }
    struct stat now = {};
    if (::fstat(t.file.get(), &t.st) != 0)
        return Lock::Failed;
    if (::fstatat(t.dir.get(), t.leaf.constData(), &now, AT_SYMLINK_NOFOLLOW) != 0 || now.st_dev != t.st.st_dev
        || now.st_ino != t.st.st_ino || t.st.st_nlink == 0)
        return Lock::Stale;
    return Lock::Held;
}

QByteArray tempPrefix(const QByteArray &leaf)
{
    return '.' + leaf + ".new-";
}

// The names in a folder made of a prefix and 8 lower-case hex digits: the writer's own copies and
// journals (`.<name>.new-<hex>`, `.<name>.journal-<hex>`).
QByteArrayList namesWithHexSuffix(int dirFd, const QByteArray &prefix)
{
    QByteArrayList names;
    const int fd = ::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return names;
    DIR *d = ::fdopendir(fd);
    if (!d) {
        ::close(fd);
        return names;
    }
    while (const dirent *e = ::readdir(d)) {
        const QByteArrayView name(e->d_name);
        if (name.size() != prefix.size() + 8 || !name.startsWith(prefix))
            continue;
        bool hex = true;
        for (const char c : name.sliced(prefix.size()))
            hex = hex && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
        if (hex)
            names.append(name.toByteArray());
    }
    ::closedir(d);
    return names;
}

// A writer killed between writing its copy and renaming it leaves the copy behind. Under the lock no
// other writer of this file has one in progress, so every copy of ours is left over.
void removeLeftovers(const Target &t)
{
    for (const QByteArray &name : namesWithHexSuffix(t.dir.get(), tempPrefix(t.leaf))) {
        struct stat st = {};
        if (::fstatat(t.dir.get(), name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == ::geteuid())
            ::unlinkat(t.dir.get(), name.constData(), 0);
    }
}

// The journal of an in-place rewrite: a copy of the bytes the rewrite will overwrite (from the edit to
// the end of the file), synced beside the file before the file is touched and removed once the
// rewrite is synced. A writer killed in between leaves it, and the next one puts those bytes back
// before it reads the file. It is `.<name>.journal-<8 hex>`, made exclusively, and starts with
// JournalHeader: the file's identity and length, where the copy goes and a checksum of it all.
struct JournalHeader
{
    char magic[8];
    quint64 dev;
    quint64 ino;
    quint64 size;
    quint64 from;
    quint64 sum;
};
constexpr char JournalMagic[8] = {'P', 'S', 'R', 'J', 'R', 'N', 'L', '1'};

QByteArray journalPrefix(const QByteArray &leaf)
{
    return '.' + leaf + ".journal-";
}

quint64 fnv1a(quint64 h, const char *p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        h ^= static_cast<unsigned char>(p[i]);
        h *= 1099511628211ull;
    }
    return h;
}

constexpr quint64 FnvBasis = 14695981039310846656ull;

quint64 headerSum(JournalHeader h)
{
    h.sum = 0;
    return fnv1a(FnvBasis, reinterpret_cast<const char *>(&h), sizeof h);
}

bool syncFolder(const Target &t)
{
    Fd d(::openat(t.dir.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return d.valid() && ::fsync(d.get()) == 0;
}

// Whether uid may write the file by its mode: its owner, root, or a user its group or other bits
// let in. Group membership is looked up in the user database.
bool mayWrite(uid_t uid, const struct stat &file)
{
    if (uid == 0 || uid == ::geteuid() || uid == file.st_uid || (file.st_mode & S_IWOTH))
        return true;
    if (!(file.st_mode & S_IWGRP))
        return false;
    const long bufSize = qMax(::sysconf(_SC_GETPW_R_SIZE_MAX), 16384L);
    QByteArray buf(bufSize, Qt::Uninitialized);
    struct passwd pw = {};
    struct passwd *found = nullptr;
    if (::getpwuid_r(uid, &pw, buf.data(), size_t(buf.size()), &found) != 0 || !found)
        return false;
    if (pw.pw_gid == file.st_gid)
        return true;
    int n = 64;
    QList<gid_t> groups(n);
    if (::getgrouplist(pw.pw_name, pw.pw_gid, groups.data(), &n) < 0) {
        groups.resize(n);
        if (::getgrouplist(pw.pw_name, pw.pw_gid, groups.data(), &n) < 0)
            return false;
    }
    groups.resize(n);
    return groups.contains(file.st_gid);
}

// A journal found beside the file is put back only when it cannot carry bytes from someone who may
// not write the file: its owner may write the file, and its mode lets no one else write it (group
// write only for the file's group where the file has it, other write only where the file has it).
// In a folder several users can write, a journal planted by a user who may not write the file is
// therefore never applied; it is left where it is.
bool trustedJournal(const struct stat &j, const struct stat &file)
{
    if (!S_ISREG(j.st_mode) || j.st_nlink != 1 || !mayWrite(j.st_uid, file))
        return false;
    if ((j.st_mode & S_IWGRP) && (j.st_gid != file.st_gid || !(file.st_mode & S_IWGRP)))
        return false;
    if ((j.st_mode & S_IWOTH) && !(file.st_mode & S_IWOTH))
        return false;
    return true;
}

bool copyRange(int from, qint64 begin, qint64 end, int to, qint64 at, QByteArray &buf);

// Writes the journal for a rewrite that changes the file from `from` on, and syncs it and its name;
// `name` is left empty where the folder takes no journal.
bool writeJournal(const Target &t, qint64 from, QByteArray &buf, QByteArray &name)
{
    // Another user's file at the name cannot hold the write: a new name is drawn.
    Fd j;
    for (int attempt = 0; attempt < 8 && !j.valid(); ++attempt) {
        name = journalPrefix(t.leaf) + QByteArray::number(QRandomGenerator::global()->generate() | 0x10000000u, 16);
        j.reset(::openat(t.dir.get(), name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!j.valid() && errno != EEXIST)
            break;
    }
    if (!j.valid()) {
        // A folder we may not create in (a file all may write in root's folder) takes no journal;
        // the rewrite goes on without one, as the file's mode allows.
        const bool refused = errno == EACCES || errno == EPERM;
        name.clear();
        return refused;
    }
    // The users who may write the file may write (and so put back or clear) its journal, no one else.
    struct stat st = {};
    mode_t mode = 0600;
    if (::fstat(j.get(), &st) == 0 && (st.st_gid == t.st.st_gid || ::fchown(j.get(), uid_t(-1), t.st.st_gid) == 0))
        mode |= t.st.st_mode & 0066;
    else
        mode |= t.st.st_mode & 0006;
    JournalHeader h = {};
    memcpy(h.magic, JournalMagic, sizeof h.magic);
    h.dev = quint64(t.st.st_dev);
    h.ino = quint64(t.st.st_ino);
    h.size = quint64(t.st.st_size);
    h.from = quint64(from);
    quint64 sum = 0;
    bool ok = ::fchmod(j.get(), mode) == 0;
    for (qint64 at = from; ok && at < t.st.st_size;) {
        const qsizetype n = qsizetype(qMin<qint64>(buf.size(), t.st.st_size - at));
        ok = preadAll(t.file.get(), buf.data(), n, at)
            && pwriteAll(j.get(), buf.constData(), n, qint64(sizeof h) + at - from);
        sum = fnv1a(at == from ? headerSum(h) : sum, buf.constData(), n);
        at += n;
    }
    h.sum = from < t.st.st_size ? sum : headerSum(h);
    ok = ok && pwriteAll(j.get(), reinterpret_cast<const char *>(&h), sizeof h, 0) && ::fdatasync(j.get()) == 0
        && syncFolder(t);
    if (!ok)
        ::unlinkat(t.dir.get(), name.constData(), 0);
    return ok;
}

// Whether a journal's contents are whole and belong to this file; its header in `h`.
bool readJournal(int fd, const struct stat &js, const struct stat &file, JournalHeader &h, QByteArray &buf)
{
    if (js.st_size < qint64(sizeof h) || !preadAll(fd, reinterpret_cast<char *>(&h), sizeof h, 0)
        || memcmp(h.magic, JournalMagic, sizeof h.magic) != 0 || h.dev != quint64(file.st_dev)
        || h.ino != quint64(file.st_ino) || h.from > h.size || h.size > quint64(LLONG_MAX)
        || quint64(js.st_size) - sizeof h != h.size - h.from)
        return false;
    quint64 sum = headerSum(h);
    for (qint64 at = sizeof h; at < js.st_size;) {
        const qsizetype n = qsizetype(qMin<qint64>(buf.size(), js.st_size - at));
        if (!preadAll(fd, buf.data(), n, at))
            return false;
        sum = fnv1a(sum, buf.constData(), n);
        at += n;
    }
    return sum == h.sum;
}

// The journals beside the file, by name.
QByteArrayList journalNames(int dirFd, const QByteArray &leaf)
{
    return namesWithHexSuffix(dirFd, journalPrefix(leaf));
}

// Under the lock: puts back what a killed rewrite was overwriting, then clears its journal, and
// removes trusted journals that hold nothing to put back (a writer killed while writing one, or one
// for a file no longer at the name) where the folder lets us. False when the file cannot be put
// back or its journal cannot be cleared; the write must then not go on, or a later look would undo it.
bool recoverFromJournals(Target &t, QByteArray &buf)
{
    for (const QByteArray &name : journalNames(t.dir.get(), t.leaf)) {
        Fd j(::openat(t.dir.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat js = {};
        if (!j.valid() || ::fstat(j.get(), &js) != 0 || !trustedJournal(js, t.st))
            continue;
        JournalHeader h = {};
        if (!readJournal(j.get(), js, t.st, h, buf)) {
            // Under the lock no rewrite of this file is in progress, so this one is left over.
            ::unlinkat(t.dir.get(), name.constData(), 0);
            continue;
        }
        if (!copyRange(j.get(), sizeof h, js.st_size, t.file.get(), qint64(h.from), buf)
            || ::ftruncate(t.file.get(), off_t(h.size)) != 0 || ::fdatasync(t.file.get()) != 0)
            return false;
        if (::unlinkat(t.dir.get(), name.constData(), 0) != 0) {
            // A sticky folder keeps another user's journal; emptied, it holds nothing to put back.
            Fd w(::openat(t.dir.get(), name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat ws = {};
            if (!w.valid() || ::fstat(w.get(), &ws) != 0 || ws.st_ino != js.st_ino || ::ftruncate(w.get(), 0) != 0
                || ::fdatasync(w.get()) != 0)
                return false;
        }
        if (::fstat(t.file.get(), &t.st) != 0)
            return false;
    }
    return true;
}

bool copyRange(int from, qint64 begin, qint64 end, int to, qint64 at, QByteArray &buf)
{
    while (begin < end) {
        const qsizetype n = qsizetype(qMin<qint64>(buf.size(), end - begin));
        if (!preadAll(from, buf.data(), n, begin) || !pwriteAll(to, buf.constData(), n, at))
            return false;
        begin += n;
        at += n;
    }
    return true;
}

enum class Replace { Done, Failed, NotAllowed };

// Writes the new file beside the old one and renames it over, so readers and a crash see the old or
// the new file whole. Only for a file of ours with one name, in a folder where we may create files,
// and only when the copy can keep the file's group and mode.
Replace replaceFile(const Target &t, const Edit &edit, QByteArray &buf)
{
    if (t.st.st_uid != ::geteuid() || t.st.st_nlink != 1 || t.st.st_size == 0)
        return Replace::NotAllowed;
    const QByteArray temp = tempPrefix(t.leaf)
        + QByteArray::number(QRandomGenerator::global()->generate() | 0x10000000u, 16);
    Fd out(::openat(t.dir.get(), temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.valid())
        return Replace::NotAllowed;
    struct stat st = {};
    if (::fstat(out.get(), &st) != 0 || (st.st_gid != t.st.st_gid && ::fchown(out.get(), uid_t(-1), t.st.st_gid) != 0)
        || ::fchmod(out.get(), t.st.st_mode & 07777) != 0) {
        ::unlinkat(t.dir.get(), temp.constData(), 0);
        return Replace::NotAllowed;
    }
    const qint64 size = t.st.st_size;
    const bool ok = copyRange(t.file.get(), 0, edit.from, out.get(), 0, buf)
        && pwriteAll(out.get(), edit.insert.constData(), edit.insert.size(), edit.from)
        && copyRange(t.file.get(), edit.to, size, out.get(), edit.from + edit.insert.size(), buf)
        && ::fdatasync(out.get()) == 0
        && ::renameat(t.dir.get(), temp.constData(), t.dir.get(), t.leaf.constData()) == 0;
    if (!ok)
        ::unlinkat(t.dir.get(), temp.constData(), 0);
    return ok ? Replace::Done : Replace::Failed;
}

bool rewriteBytes(const Target &t, const Edit &edit, QByteArray &buf);

// Rewrites the file where it is: the owner, group and mode stay as they are. Space for a longer file
// is taken first, so a full disk fails before any byte changes; the bytes the rewrite overwrites are
// journalled, so a kill at any moment leaves what the next writer puts back whole.
bool rewriteInPlace(const Target &t, const Edit &edit, QByteArray &buf)
{
    const int fd = t.file.get();
    const qint64 size = t.st.st_size;
    const qint64 delta = edit.insert.size() - (edit.to - edit.from);
    if (delta > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, off_t(size), off_t(delta)) != 0 && errno != EOPNOTSUPP)
        return false;
    // Even an append is journalled: the journal's length cuts off a line a kill left half written.
    QByteArray journal;
    if (!writeJournal(t, edit.from, buf, journal))
        return false;
#ifdef PAUSARO_TEST_SEAMS
    if (!journal.isEmpty() && qEnvironmentVariableIsSet("PAUSARO_TEST_PROFILE_DIE_AFTER_JOURNAL"))
        ::_exit(9);
#endif
    if (!rewriteBytes(t, edit, buf))
        return false;
    // Synced, the rewrite stands; a journal that could not be removed would undo it at the next look.
    return journal.isEmpty() || ::unlinkat(t.dir.get(), journal.constData(), 0) == 0;
}

// What follows the edit is moved in chunks, from the end when it moves down; then the edit is
// written and the file synced.
bool rewriteBytes(const Target &t, const Edit &edit, QByteArray &buf)
{
    const int fd = t.file.get();
    const qint64 size = t.st.st_size;
    const qint64 delta = edit.insert.size() - (edit.to - edit.from);
    if (delta > 0) {
        for (qint64 end = size; end > edit.to;) {
            const qsizetype n = qsizetype(qMin<qint64>(buf.size(), end - edit.to));
            if (!preadAll(fd, buf.data(), n, end - n) || !pwriteAll(fd, buf.constData(), n, end - n + delta))
                return false;
            end -= n;
        }
    } else if (delta < 0) {
        if (!copyRange(fd, edit.to, size, fd, edit.to + delta, buf) || ::ftruncate(fd, off_t(size + delta)) != 0)
            return false;
    }
    return pwriteAll(fd, edit.insert.constData(), edit.insert.size(), edit.from) && ::fdatasync(fd) == 0;
}

// The file reached and locked; null when it cannot be.
std::unique_ptr<Target> lockFile(const QString &fileName, bool create)
{
    const QDeadlineTimer deadline(LockTimeoutMs);
    for (;;) {
        auto t = std::make_unique<Target>();
        if (!openTarget(fileName, *t, create))
            return nullptr;
        const Lock lock = lockTarget(*t, deadline);
        if (lock == Lock::Failed)
            return nullptr;
        if (lock == Lock::Held)
            return t;
    }
}

qint64 numberWindowSpan()
{
#ifdef PAUSARO_TEST_SEAMS
    // A window of a few numbers, so that tests reach its edges with small files.
    const qint64 span = qEnvironmentVariableIntValue("PAUSARO_TEST_PROFILE_NUMBER_WINDOW");
    if (span > 0)
        return span;
#endif
    return NumberWindowSpan;
}

// The whole write: reach the file, lock it, find the entry, change it. With `candidates` the value goes
// under the first of them the section does not hold, and `chosen` says which.
bool writeEntry(const QString &fileName, const QString &section, const QString &key,
                const QList<QByteArray> *candidates, const QString &value, QByteArray *chosen, int numberedBuffer = 0)
{
    const QString s = trimBlanks(section);
    QString k = trimBlanks(key);
    const std::unique_ptr<Target> held = lockFile(fileName, true);
    if (!held)
        return false;
    Target &t = *held;
    removeLeftovers(t);
    QByteArray buf(ChunkSize, Qt::Uninitialized);
    if (!recoverFromJournals(t, buf))
        return false;

    Locator locator(s, k);
    if (candidates)
        locator.setCandidates(*candidates);
    Location loc;
    if (numberedBuffer <= 0) {
        FileScanner scanner(t.file.get());
        if (!scanner.scan(locator))
            return false;
        loc = locator.loc;
    }
    if (candidates) {
        const QByteArray free = locator.firstFree();
        if (free.isEmpty())
            return false;
        k = QString::fromLatin1(free);
        loc.keyFound = false;
        if (chosen)
            *chosen = free;
    }
    if (numberedBuffer > 0) {
        // The file is scanned once for the lowest window of numbers, and again for the next only
        // when every number of it is taken.
        const qint64 span = numberWindowSpan();
        qint64 number = -1;
        for (qint64 base = 0; number < 0; base += span) {
            if (base >= NumberLimit)
                return false;
            Locator numbers(s, k);
            numbers.setNumbered(numberedBuffer, base, span);
            if (!FileScanner(t.file.get()).scan(numbers))
                return false;
            number = numbers.firstEmptyNumber();
        }
        k = QString::number(number);
        // A second look, still under the lock, for where that key stands: an emptied key is
        // replaced in place, so it never appears twice.
        Locator at(s, k);
        if (!FileScanner(t.file.get()).scan(at))
            return false;
        loc = at.loc;
        if (chosen)
            *chosen = k.toLatin1();
    }

    const int fd = t.file.get();
    const Edit edit = makeEdit(loc, qsizetype(t.st.st_size), s, k, value.toUtf8(), [fd](qsizetype at, qsizetype n) {
        QByteArray b(n, Qt::Uninitialized);
        return preadAll(fd, b.data(), n, at) ? b : QByteArray();
    });
    if (edit.unchanged)
        return true;
    switch (replaceFile(t, edit, buf)) {
    case Replace::Done:
        return true;
    case Replace::Failed:
        return false;
    case Replace::NotAllowed:
        break;
    }
    return rewriteInPlace(t, edit, buf);
}

bool usableFolder(const QString &fileName)
{
    // A missing folder is never created.
    return !fileName.isEmpty() && QFileInfo(QFileInfo(fileName).absolutePath()).isDir();
}

} // namespace

bool writeString(const QString &section, const QString &key, const QString &value, const QString &fileName)
{
    if (!usableFolder(fileName) || !isStorable(section, key, value))
        return false;
    return writeEntry(fileName, section, key, nullptr, value, nullptr);
}

QString writeNewString(const QString &section, const QStringList &keys, const QString &value, const QString &fileName)
{
    if (!usableFolder(fileName) || keys.isEmpty())
        return QString();
    QList<QByteArray> candidates;
    for (const QString &key : keys.mid(0, MaxCandidates)) {
        const QString k = trimBlanks(key);
        bool ascii = true;
        for (const QChar c : k)
            ascii = ascii && c.unicode() < 0x80;
        if (!ascii || k.size() > 64 || !isStorable(section, k, value))
            return QString();
        candidates.append(k.toLatin1());
    }
    QByteArray chosen;
    if (!writeEntry(fileName, section, keys.first(), &candidates, value, &chosen))
        return QString();
    return QString::fromLatin1(chosen);
}

bool putBack(const QString &fileName)
{
    if (!usableFolder(fileName) || !QFileInfo::exists(fileName))
        return true;
    const std::unique_ptr<Target> held = lockFile(fileName, false);
    if (!held)
        return false;
    QByteArray buf(ChunkSize, Qt::Uninitialized);
    return recoverFromJournals(*held, buf);
}

QString writeAtFirstEmptyNumber(const QString &section, const QString &value, const QString &fileName, int bufferSize)
{
    if (!usableFolder(fileName) || !isStorable(section, QStringLiteral("0"), value) || bufferSize <= 1)
        return QString();
    QByteArray chosen;
    if (!writeEntry(fileName, section, QStringLiteral("0"), nullptr, value, &chosen, bufferSize))
        return QString();
    return QString::fromLatin1(chosen);
}

QString readString(const QString &section, const QString &key, const QString &fileName, int bufferSize)
{
    const QString s = trimBlanks(section);
    const QString k = trimBlanks(key);
    if (bufferSize <= 1 || s.isEmpty() || k.isEmpty())
        return QString();
    // Non-blocking and not through a last symbolic link, so a FIFO or a device at the name never
    // holds the reader; only a regular file is read, streamed, so a file of any size costs a bounded
    // amount of memory.
    const Fd fd(
        ::open(QFile::encodeName(fileName).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    struct stat st = {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    Locator locator(s, k);
    if (!FileScanner(fd.get()).scan(locator) || !locator.loc.keyFound)
        return QString();
    return valueOf(locator.loc, bufferSize, [&fd](qsizetype at, qsizetype n) {
        QByteArray b(n, Qt::Uninitialized);
        return preadAll(fd.get(), b.data(), n, at) ? b : QByteArray();
    });
}

} // namespace pausaro::profile
