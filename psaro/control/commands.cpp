// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include "platform/text/text.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace pausaro::control {

// Takes a snapshot of the cycle and its settings, carries it between processes as text, and
// applies suspend commands to the cycle. On the running side report() fills a Report and
// statusJson() writes it out; on the asking side parseStatusJson() rebuilds it and statusLine()
// words it for people. suspendCommand() and parseSuspendCommand() are a matching pair, and the
// minutes they carry go to suspend(), which checks them against the settings before touching the
// cycle. Nothing is kept here between calls.
Report report(const core::BreakCycle &cycle, const core::SettingsModel &settings)
{
    Report r;
    r.status = cycle.status();
    r.suspendMinutes = text::int16Value(settings.txtPause.text).value_or(0);
    r.suspendLengthLocked = !settings.txtPause.enabled;
    return r;
}

QString statusJson(const Report &r)
{
    const QJsonObject o{
        {QStringLiteral("minutesToBreak"), r.status.minutesToBreak},
        {QStringLiteral("breakOn"), r.status.breakOn},
        {QStringLiteral("suspended"), r.status.suspended},
        {QStringLiteral("suspendedMinutesLeft"), r.status.suspendedMinutesLeft},
        {QStringLiteral("suspendMinutes"), r.suspendMinutes},
        {QStringLiteral("suspendLengthLocked"), r.suspendLengthLocked},
    };
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<Report> parseStatusJson(const QString &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const auto number = [&o](const char *key) { return o.value(QLatin1String(key)).toInt(); };
    const auto flag = [&o](const char *key) { return o.value(QLatin1String(key)).toBool(); };
    // The one member that must be present as a number. The rest fall back to 0 or false, so
    // {"minutesToBreak":12} reads as not suspended with no break on, while {} is refused.
    if (!o.value(QLatin1String("minutesToBreak")).isDouble())
        return std::nullopt;
    Report r;
    r.status.minutesToBreak = number("minutesToBreak");
    r.status.breakOn = flag("breakOn");
    r.status.suspended = flag("suspended");
    r.status.suspendedMinutesLeft = number("suspendedMinutesLeft");
    r.suspendMinutes = number("suspendMinutes");
    r.suspendLengthLocked = flag("suspendLengthLocked");
    return r;
}

namespace {

// Callers mark their text with QT_TRANSLATE_NOOP so that Qt's tools can collect it; the context
// named there must equal the one used here, or the lookup finds no translation.
QString said(const char *text)
{
    return QCoreApplication::translate("pausaro::control", text);
}

} // namespace

QString statusLine(const Report &r)
{
    const core::BreakCycle::Status &s = r.status;
    QString line = s.minutesToBreak == 1
        ? said(QT_TRANSLATE_NOOP("pausaro::control", "next break in 1 minute"))
        : said(QT_TRANSLATE_NOOP("pausaro::control", "next break in %1 minutes")).arg(s.minutesToBreak);
    // While suspended the minutes stand still, hence "next break in 12 minutes of counting".
    if (s.suspended)
        line += said(QT_TRANSLATE_NOOP("pausaro::control", " of counting"));
    line += s.breakOn ? said(QT_TRANSLATE_NOOP("pausaro::control", ", a break is on"))
                      : said(QT_TRANSLATE_NOOP("pausaro::control", ", no break on"));
    if (!s.suspended)
        line += said(QT_TRANSLATE_NOOP("pausaro::control", ", not suspended"));
    else if (s.suspendedMinutesLeft == 1)
        line += said(QT_TRANSLATE_NOOP("pausaro::control", ", suspended for 1 more minute"));
    else
        line += said(QT_TRANSLATE_NOOP("pausaro::control", ", suspended for %1 more minutes"))
                    .arg(s.suspendedMinutesLeft);
    return line;
}

SuspendResult suspend(core::BreakCycle &cycle, const core::SettingsModel &settings, std::optional<int> minutes)
{
    // Must come first: cycle.suspend() is a toggle, so calling it on a suspended cycle would
    // resume counting.
    if (cycle.suspended())
        return SuspendResult::AlreadySuspended;
    const int stored = text::int16Value(settings.txtPause.text).value_or(0);
    // Naming the fixed length itself is allowed: with 30 stored and locked, 30 goes on and 45 is
    // refused.
    if (minutes && *minutes != stored && !settings.txtPause.enabled)
        return SuspendResult::Locked;
    const int length = minutes.value_or(stored);
    // The upper bound also keeps the cast to qint16 below from changing the value.
    if (length <= 0 || length > MaxSuspendMinutes)
        return SuspendResult::NoMinutes;
    if (minutes) {
        if (!cycle.suspendFor(qint16(length)))
            return SuspendResult::NoMinutes;
    } else {
        cycle.suspend();
    }
    // suspend() returns nothing, so the outcome is read back from the cycle.
    return cycle.suspended() ? SuspendResult::Suspended : SuspendResult::NoMinutes;
}

bool parseSuspendCommand(const QString &command, std::optional<int> &minutes)
{
    // Cleared first, so a refused command leaves no old minutes behind.
    minutes.reset();
    if (command == SuspendCommand)
        return true;
    if (!command.startsWith(SuspendCommand + QLatin1Char(' ')))
        return false;
    bool ok = false;
    const int n = command.mid(SuspendCommand.size() + 1).toInt(&ok);
    // "Suspend 15" gives 15; "Suspend 0", "Suspend 32768" and "Suspend x" are refused.
    if (!ok || n < 1 || n > MaxSuspendMinutes)
        return false;
    minutes = n;
    return true;
}

QString suspendCommand(std::optional<int> minutes)
{
    return minutes ? SuspendCommand + QLatin1Char(' ') + QString::number(*minutes) : SuspendCommand;
}

} // namespace pausaro::control
