// SPDX-License-Identifier: GPL-3.0-or-later
// The status a running reminder reports over the link: parseStatusJson() of arbitrary text, and the
// round trip of a report through statusJson().
//
// Input: the whole input is the text the running copy sent (UTF-8). Its first 14 bytes also make a
// report (three 32-bit numbers and two bytes of flags) that must survive statusJson() and back.

#include "fuzzcheck.h"

#include "psaro/control/commands.h"

#include <cstring>

using namespace pausaro;
using control::Report;

namespace {

void check(bool ok, const char *rule)
{
    fuzz::check(ok, "statusjson_fuzz", rule);
}

bool same(const Report &a, const Report &b)
{
    return a.status.minutesToBreak == b.status.minutesToBreak && a.status.breakOn == b.status.breakOn
        && a.status.suspended == b.status.suspended && a.status.suspendedMinutesLeft == b.status.suspendedMinutesLeft
        && a.suspendMinutes == b.suspendMinutes && a.suspendLengthLocked == b.suspendLengthLocked;
}

void checkReport(const Report &r)
{
    const QString json = control::statusJson(r);
    const std::optional<Report> back = control::parseStatusJson(json);
    check(back && same(*back, r), "a report reads back from its JSON as it was");
    check(control::statusJson(*back) == json, "the JSON of a report is always the same text");
    check(!json.contains(QLatin1Char('\n')), "the JSON is one line");
    const QString line = control::statusLine(r);
    check(line.startsWith(QLatin1String("next break in ")) && !line.contains(QLatin1Char('\n')),
          "the status line is one line that starts with the next break");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Report> r = control::parseStatusJson(text);
    if (r)
        checkReport(*r);

    if (size >= 14) {
        qint32 n[3];
        std::memcpy(n, data, sizeof n);
        Report made;
        made.status.minutesToBreak = n[0];
        made.status.suspendedMinutesLeft = n[1];
        made.suspendMinutes = n[2];
        made.status.breakOn = data[12] & 1;
        made.status.suspended = data[12] & 2;
        made.suspendLengthLocked = data[13] & 1;
        checkReport(made);
    }
    return 0;
}
