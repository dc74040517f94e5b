// SPDX-License-Identifier: GPL-3.0-or-later
// Private INI files: reads and edits of arbitrary bytes must not crash, and an edit must do only what
// the write rules allow.
//
// Input: byte 0 = section length, byte 1 = key length, byte 2 = value length, byte 3 = flags and read
// buffer size; then the section, key and value bytes; the rest is the file body.

#include "platform/profile/profile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace pausaro;

namespace {

void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "profile_fuzz: %s\n", what);
        std::abort();
    }
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// The read rules, stated over text: trim blanks, drop one outer pair of matching quotes, keep at most
// bufferSize - 1 characters without splitting a surrogate pair.
QString expectedRead(const QString &value, int bufferSize)
{
    if (bufferSize <= 1)
        return QString();
    qsizetype begin = 0;
    qsizetype end = value.size();
    while (begin < end && isBlank(value.at(begin)))
        ++begin;
    while (end > begin && isBlank(value.at(end - 1)))
        --end;
    QString v = value.mid(begin, end - begin);
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    qsizetype keep = bufferSize - 1;
    if (v.size() > keep) {
        if (v.at(keep - 1).isHighSurrogate() && v.at(keep).isLowSurrogate())
            --keep;
        v.truncate(keep);
    }
    return v;
}

QString withoutChars(QString s, const char *chars)
{
    for (const char *c = chars; *c; ++c)
        s.remove(QLatin1Char(*c));
    s.remove(QChar(0));
    return s;
}

// Names and values a caller could write: no line breaks, NULs or characters that would change what
// the line means when read back.
void makeStorable(QString &section, QString &key, QString &value)
{
    section = withoutChars(section, "\r\n]");
    key = withoutChars(key, "\r\n=");
    value = withoutChars(value, "\r\n");
    if (section.trimmed().isEmpty())
        section = QStringLiteral("s");
    const QString k = key.trimmed();
    if (k.isEmpty() || k.startsWith(QLatin1Char(';')) || k.startsWith(QLatin1Char('[')))
        key = QStringLiteral("k") + key;
}

bool hasBreak(const QByteArray &data, qsizetype begin, qsizetype end)
{
    for (qsizetype i = begin; i < end; ++i) {
        if (data.at(i) == '\r' || data.at(i) == '\n')
            return true;
    }
    return false;
}

qsizetype commonPrefix(const QByteArray &a, const QByteArray &b)
{
    const qsizetype n = qMin(a.size(), b.size());
    qsizetype i = 0;
    while (i < n && a.at(i) == b.at(i))
        ++i;
    return i;
}

qsizetype commonSuffix(const QByteArray &a, const QByteArray &b, qsizetype limit)
{
    qsizetype i = 0;
    while (i < limit && a.at(a.size() - 1 - i) == b.at(b.size() - 1 - i))
        ++i;
    return i;
}

// after differs from before inside one line only: the bytes that differ hold no line break.
bool changesOneLine(const QByteArray &before, const QByteArray &after)
{
    const qsizetype p = commonPrefix(before, after);
    const qsizetype q = commonSuffix(before, after, qMin(before.size(), after.size()) - p);
    return !hasBreak(before, p, before.size() - q) && !hasBreak(after, p, after.size() - q);
}

// after is before with exactly `inserted` put in at one place (at the end when atEnd).
bool insertedOnce(const QByteArray &before, const QByteArray &after, const QByteArray &inserted, bool atEnd)
{
    if (after.size() != before.size() + inserted.size())
        return false;
    if (atEnd)
        return after.startsWith(before) && after.endsWith(inserted);
    const qsizetype p = commonPrefix(before, after);
    const qsizetype q = commonSuffix(before, after, qMin(before.size(), after.size()) - p);
    // Every split point i in [before.size() - q, p] leaves before once `inserted` is cut out at i.
    for (qsizetype i = before.size() - q; i <= p; ++i) {
        if (after.mid(i, inserted.size()) == inserted)
            return true;
    }
    return false;
}

QString trimmedBlanks(const QString &s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlank(s.at(begin)))
        ++begin;
    while (end > begin && isBlank(s.at(end - 1)))
        --end;
    return s.mid(begin, end - begin);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    qsizetype pos = 4;
    auto take = [&](qsizetype n) {
        n = qMin(n, qsizetype(size) - pos);
        const QByteArray part(bytes + pos, n);
        pos += n;
        return part;
    };
    QString section = QString::fromUtf8(take(data[0] % 24));
    QString key = QString::fromUtf8(take(data[1] % 24));
    QString value = QString::fromUtf8(take(data[2] % 2 ? data[2] : data[2] % 16));
    const bool raw = data[3] & 1;
    const int bufferSize = (data[3] >> 1) + 1;
    const QByteArray body(bytes + pos, qsizetype(size) - pos);

    profile::readStringFromData(body, section, key, bufferSize);

    if (raw && !profile::isStorable(section, key, value)) {
        check(profile::applyWrite(body, section, key, value) == body, "refused entry changed the data");
        return 0;
    }
    makeStorable(section, key, value);
    check(profile::isStorable(section, key, value), "sanitised entry refused");

    const QString before = profile::readStringFromData(body, section, key);
    const QByteArray once = profile::applyWrite(body, section, key, value);
    check(profile::readStringFromData(once, section, key) == expectedRead(value, profile::DefaultBufferSize),
          "written value does not read back");
    check(profile::readStringFromData(once, section, key, bufferSize) == expectedRead(value, bufferSize),
          "written value does not read back with a small buffer");
    check(profile::applyWrite(once, section, key, value) == once, "writing the same value again changed the data");

    if (once != body) {
        const QByteArray keyLine = trimmedBlanks(key).toUtf8() + '=' + value.toUtf8() + "\r\n";
        const QByteArray header = '[' + trimmedBlanks(section).toUtf8() + "]\r\n";
        const bool replaced = changesOneLine(body, once) && once.count("\r\n") == body.count("\r\n")
            && once.count('\r') == body.count('\r') && once.count('\n') == body.count('\n');
        const bool newKey = insertedOnce(body, once, keyLine, false)
            || insertedOnce(body, once, "\r\n" + keyLine, false);
        const bool newSection = insertedOnce(body, once, header + keyLine, true)
            || insertedOnce(body, once, "\r\n" + header + keyLine, true);
        check(replaced || newKey || newSection, "write did more than replace a value, add a key or add a section");
        // A key that already had a value is replaced where it stands.
        check(before.isEmpty() || replaced, "existing key was not replaced in place");
    }

    // Now the key exists: a second value changes that one line and nothing else.
    const QString other = value + QStringLiteral("#2");
    const QByteArray twice = profile::applyWrite(once, section, key, other);
    check(changesOneLine(once, twice), "replacing an existing key touched another line");
    check(profile::readStringFromData(twice, section, key) == expectedRead(other, profile::DefaultBufferSize),
          "replaced value does not read back");
    return 0;
}
