// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Walks the lines of a text held in memory, as the readers of the administrator file and the break
// log take them: a line ends at CR LF, LF or CR; the last line needs no ending.
//
//   text::forEachLine(data, [](const QByteArray &line) { ... });   // line shares data's bytes

#include <QByteArray>

namespace pausaro::text {

template<typename F>
void forEachLine(const QByteArray &data, qsizetype from, F &&visit)
{
    const char *p = data.constData();
    const qsizetype n = data.size();
    qsizetype pos = from;
    while (pos < n) {
        qsizetype end = pos;
        while (end < n && p[end] != '\n' && p[end] != '\r')
            ++end;
        visit(QByteArray::fromRawData(p + pos, end - pos));
        pos = (end < n && p[end] == '\r' && end + 1 < n && p[end + 1] == '\n') ? end + 2 : end + 1;
    }
}

template<typename F>
void forEachLine(const QByteArray &data, F &&visit)
{
    forEachLine(data, 0, std::forward<F>(visit));
}

} // namespace pausaro::text
