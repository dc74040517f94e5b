// SPDX-License-Identifier: GPL-3.0-or-later
#include "logfixture.h"

#include "platform/text/text.h"

#include <QList>
#include <QRandomGenerator>

namespace pausaro::bench {

namespace {

// Generates the log text in memory. Entries arise in time order, day by day, but each is appended
// to its own section's buffer, and the buffers are joined behind their headers at the end. The
// enumerators index both headers and buffers, so their order is the order in the result.
enum Section { Started, Breaks, Cancels, Stopped, SectionCount };

const char *const Headers[SectionCount] = {"[Program Started]\r\n", "[Break started]\r\n", "[Break cancelled]\r\n",
                                           "[Program Stopped]\r\n"};

} // namespace

BenchLog makeBenchLog(int lines)
{
    BenchLog log;
    const int entries = qMax(0, lines - SectionCount);
    QByteArray sections[SectionCount];
    // 31 bytes is one whole line: 17 of timestamp, "=", 11 of text, CR LF.
    sections[Breaks].reserve(qsizetype(entries) * 31);

    // A working day: started before nine, a break prompt every half hour, about one in eight of
    // them cancelled, stopped after five. Weekends are skipped.
    QRandomGenerator random(19981219);
    QDate day(2000, 1, 3);
    int written = 0;
    auto add = [&](Section section, const QDateTime &at, const char *value) {
        if (written == entries)
            return false;
        QByteArray &s = sections[section];
        s += text::logTimestamp(at).toLatin1();
        s += '=';
        s += value;
        s += "\r\n";
        if (!log.last.isValid() || at > log.last)
            log.last = at;
        ++written;
        return true;
    };
    const int middle = entries / 2;
    while (written < entries) {
        if (day.dayOfWeek() <= 5) {
            // The first working day to begin with half the entries written: with 4500 entries, the
            // 126th, after 125 days of 18. Both strings stay empty if the log fills up before such
            // a day.
            if (log.someDay.isEmpty() && written >= middle) {
                log.someDay = text::dateDdMmYy(day);
                log.someMonth = log.someDay.mid(2);
            }
            QDateTime at(day, QTime(8, 40 + int(random.bounded(20)), int(random.bounded(60))));
            add(Started, at, "Start");
            for (int i = 0; i < 16; ++i) {
                at = at.addSecs(30 * 60 + int(random.bounded(-5, 6)));
                // Either branch adds one entry, so a full day has 1 + 16 + 1 = 18.
                if (random.bounded(8) == 0)
                    add(Cancels, at.addSecs(20), "Cancel");
                else
                    add(Breaks, at, "5 min break");
            }
            add(Stopped, at.addSecs(15 * 60 + int(random.bounded(600))), "Stop");
        }
        day = day.addDays(1);
    }

    for (int s = 0; s < SectionCount; ++s) {
        log.data += Headers[s];
        log.data += sections[s];
    }
    log.lines = written + SectionCount;
    return log;
}

} // namespace pausaro::bench
