// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the fuzz targets share: a broken rule aborts with its name, and an input is cut into parts at
// a separator line so hand-made seeds stay readable text.

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace pausaro::fuzz {

inline void check(bool ok, const char *target, const char *rule)
{
    if (!ok) {
        std::fprintf(stderr, "%s: %s\n", target, rule);
        std::abort();
    }
}

// The input cut at each "%%%\n" into at most `count` parts; missing parts are empty.
inline QList<QByteArray> splitParts(const uint8_t *data, size_t size, int count)
{
    const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QByteArray separator = QByteArrayLiteral("%%%\n");
    QList<QByteArray> parts;
    qsizetype from = 0;
    while (parts.size() < count - 1) {
        const qsizetype at = all.indexOf(separator, from);
        if (at < 0)
            break;
        parts.append(all.mid(from, at - from));
        from = at + separator.size();
    }
    parts.append(all.mid(from));
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}

} // namespace pausaro::fuzz
