// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace pausaro::profile {

namespace {

// Long enough to outlast another process's write of a large file, short enough that a caller
// that ignores the result (the break log) is not held up for long.
constexpr int LockTimeoutMs = 5000;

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
    // The key line's first "=" and the end of its text, before the line break.
    qsizetype lineEnd = 0;
    qsizetype equals = 0;
    // Where a new key of the section goes: after the section's last non-blank line.
    qsizetype insertAt = 0;
    bool insertNeedsBreak = false;
};

// One pass over the bytes. Only the first section of the name counts, and in it only the first key
// of the name, so reading and writing agree on duplicates.
Location locate(const QByteArray &data, const QString &section, const QString &key)
{
    Location loc;
    const NameMatcher sectionName(section);
    const NameMatcher keyName(key);
    const char *d = data.constData();
    const qsizetype size = data.size();
    qsizetype pos = data.startsWith(Bom) ? BomSize : 0;
    bool inSection = false;

    while (pos < size) {
        qsizetype end = pos;
        while (end < size && !isBreak(d[end]))
            ++end;
        qsizetype next = end;
        if (next < size)
            next += (d[next] == '\r' && next + 1 < size && d[next + 1] == '\n') ? 2 : 1;

        qsizetype t = pos;
        while (t < end && isBlank(d[t]))
            ++t;
        if (t == end) {
            pos = next;
            continue;
        }

        if (d[t] == '[') {
            const char *close = static_cast<const char *>(memchr(d + t + 1, ']', end - t - 1));
            if (close) {
                if (inSection)
                    return loc;
                qsizetype nameBegin = t + 1;
                qsizetype nameEnd = close - d;
                while (nameBegin < nameEnd && isBlank(d[nameBegin]))
                    ++nameBegin;
                while (nameEnd > nameBegin && isBlank(d[nameEnd - 1]))
                    --nameEnd;
                if (sectionName.matches(d + nameBegin, nameEnd - nameBegin)) {
                    inSection = true;
                    loc.sectionFound = true;
                    loc.insertAt = next;
                    loc.insertNeedsBreak = next == end;
                }
                pos = next;
                continue;
            }
            // A "[" line without "]" is neither header nor key; it stays as it is.
        }

        if (inSection) {
            loc.insertAt = next;
            loc.insertNeedsBreak = next == end;
            if (d[t] != ';' && d[t] != '[') {
                const char *eq = static_cast<const char *>(memchr(d + t, '=', end - t));
                if (eq) {
                    qsizetype nameEnd = eq - d;
                    while (nameEnd > t && isBlank(d[nameEnd - 1]))
                        --nameEnd;
                    if (keyName.matches(d + t, nameEnd - t)) {
                        loc.keyFound = true;
                        loc.lineEnd = end;
                        loc.equals = eq - d;
                        return loc;
                    }
                }
            }
        }
        pos = next;
    }
    return loc;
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

    const char *d = data.constData();
    qsizetype begin = loc.equals + 1;
    qsizetype end = loc.lineEnd;
    while (begin < end && isBlank(d[begin]))
        ++begin;
    while (end > begin && isBlank(d[end - 1]))
        --end;
    if (end - begin >= 2 && (d[begin] == '"' || d[begin] == '\'') && d[end - 1] == d[begin]) {
        ++begin;
        --end;
    }

    // No UTF-8 sequence gives fewer than one UTF-16 unit per three bytes, so this many bytes always
    // decode to more than the buffer holds; a 10 MB line is not decoded in full.
    const qsizetype limit = qsizetype(bufferSize) * 3 + 4;
    QString value = decodeUtf8(d + begin, qMin(end - begin, limit));
    qsizetype keep = bufferSize - 1;
    if (value.size() > keep) {
        // A character outside the BMP is kept whole or not at all.
        if (value.at(keep - 1).isHighSurrogate() && value.at(keep).isLowSurrogate())
            --keep;
        value.truncate(keep);
    }
    return value;
}

QString readString(const QString &section, const QString &key, const QString &fileName, int bufferSize)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return readStringFromData(file.readAll(), section, key, bufferSize);
}

QByteArray applyWrite(const QByteArray &data, const QString &section, const QString &key, const QString &value)
{
    if (!isStorable(section, key, value))
        return data;
    const QString s = trimBlanks(section);
    const QString k = trimBlanks(key);
    const QByteArray v = value.toUtf8();
    const Location loc = locate(data, s, k);

    QByteArray out;
    if (loc.keyFound) {
        // The line keeps its key spelling, its spacing up to the value and its line break.
        qsizetype valueBegin = loc.equals + 1;
        if (!v.isEmpty() && !isBlank(v.at(0))) {
            while (valueBegin < loc.lineEnd && isBlank(data.at(valueBegin)))
                ++valueBegin;
        }
        const qsizetype oldSize = loc.lineEnd - valueBegin;
        if (oldSize == v.size() && memcmp(data.constData() + valueBegin, v.constData(), oldSize) == 0)
            return data;
        out.reserve(data.size() - oldSize + v.size());
        out.append(data.constData(), valueBegin);
        out.append(v);
        out.append(data.constData() + loc.lineEnd, data.size() - loc.lineEnd);
        return out;
    }

    const QByteArray keyLine = k.toUtf8() + '=' + v + "\r\n";
    if (loc.sectionFound) {
        out.reserve(data.size() + keyLine.size() + 2);
        out.append(data.constData(), loc.insertAt);
        if (loc.insertNeedsBreak)
            out.append("\r\n");
        out.append(keyLine);
        out.append(data.constData() + loc.insertAt, data.size() - loc.insertAt);
        return out;
    }

    const QByteArray header = '[' + s.toUtf8() + "]\r\n";
    out.reserve(data.size() + header.size() + keyLine.size() + 2);
    out.append(data);
    if (!data.isEmpty() && data != Bom && !isBreak(data.back()))
        out.append("\r\n");
    out.append(header);
    out.append(keyLine);
    return out;
}

QString lockFileName(const QString &fileName)
{
    // The folder's real path, so writers that reach it through different links share one lock.
    const QFileInfo info(fileName);
    QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        folder = info.absolutePath();
    return folder + QLatin1Char('/') + info.fileName() + QStringLiteral(".lock");
}

bool writeString(const QString &section, const QString &key, const QString &value, const QString &fileName)
{
    if (fileName.isEmpty() || !isStorable(section, key, value))
        return false;
    const QFileInfo info(fileName);
    // A missing folder is never created.
    if (!QFileInfo(info.absolutePath()).isDir())
        return false;

    QLockFile lock(lockFileName(fileName));
    if (!lock.tryLock(LockTimeoutMs))
        return false;

    QByteArray old;
    const bool exists = QFileInfo::exists(fileName);
    if (exists) {
        QFile file(fileName);
        if (!QFileInfo(fileName).isWritable() || !file.open(QIODevice::ReadOnly))
            return false;
        old = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
    }

    const QByteArray updated = applyWrite(old, section, key, value);
    if (exists && updated == old)
        return true;

    // Written beside the file and renamed over it, so readers and a crash see the old or the new
    // file whole. QSaveFile gives the new file the old one's permissions.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(updated) != updated.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace pausaro::profile
