// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli.h"

#include "commands.h"

#include "platform/link/link.h"
#include "platform/link/names.h"
#include "platform/version/version.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace pausaro::control {

namespace {

const QStringList &commandOptions()
{
    static const QStringList names{QStringLiteral("status"),  QStringLiteral("json"), QStringLiteral("restart-timer"),
                                   QStringLiteral("suspend"), QStringLiteral("show"), QStringLiteral("help"),
                                   QStringLiteral("version"), QStringLiteral("h"),    QStringLiteral("v"),
                                   QStringLiteral("help-all")};
    return names;
}

// The option an argument names ("--suspend", "-h"), or "" for one that is no option.
QString optionName(const QString &argument)
{
    if (argument.startsWith(QLatin1String("--")))
        return argument.mid(2).section(QLatin1Char('='), 0, 0);
    if (argument.size() == 2 && argument.startsWith(QLatin1Char('-')))
        return argument.mid(1);
    return {};
}

const QString NotRunning = QStringLiteral("Pausaro is not running (start it with \"psaro\").");

} // namespace

bool wantsCommandLine(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString name = optionName(arguments[i]);
        if (!name.isEmpty() && commandOptions().contains(name))
            return true;
    }
    return false;
}

std::optional<int> runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (!wantsCommandLine(arguments))
        return std::nullopt;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Pausaro break reminder. Without options it starts the reminder; the options below\n"
                       "control a copy that is already running for this user.\n"
                       "Exit status: 0 done, 1 Pausaro is not running, 2 wrong usage, 3 refused."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption versionOption({QStringLiteral("v"), QStringLiteral("version")},
                                           QStringLiteral("Show the version."));
    const QCommandLineOption status(QStringLiteral("status"),
                                    QStringLiteral("Print the minutes to the next break, whether a break is on and "
                                                   "whether the reminder is suspended."));
    const QCommandLineOption json(QStringLiteral("json"), QStringLiteral("With --status: print it as JSON."));
    const QCommandLineOption restart(QStringLiteral("restart-timer"),
                                     QStringLiteral("Restart the timer, as \"Restart Timer\" does."));
    const QCommandLineOption suspend(QStringLiteral("suspend"),
                                     QStringLiteral("Suspend the reminder for MINUTES (the settings' suspend "
                                                    "minutes when none are given), as \"Suspend\" does."));
    const QCommandLineOption show(QStringLiteral("show"), QStringLiteral("Bring the reminder's window to the front."));
    parser.addOptions({help, versionOption, status, json, restart, suspend, show});
    parser.addPositionalArgument(QStringLiteral("MINUTES"), QStringLiteral("With --suspend: the minutes."),
                                 QStringLiteral("[MINUTES]"));

    if (!parser.parse(arguments)) {
        err << QStringLiteral("psaro: ") << parser.errorText() << QStringLiteral("\nTry \"psaro --help\".\n");
        return ExitUsage;
    }
    if (parser.isSet(help)) {
        // The usage line names the program as people type it, not the path it was started by.
        QString text = parser.helpText();
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        const QString usage = text.left(end);
        text.replace(0, end, QStringLiteral("Usage: psaro") + usage.mid(usage.indexOf(QLatin1String(" ["))));
        out << text;
        return ExitOk;
    }
    if (parser.isSet(versionOption)) {
        out << QStringLiteral("psaro ") << version::text() << QLatin1Char('\n');
        return ExitOk;
    }

    const int commands = int(parser.isSet(status)) + int(parser.isSet(restart)) + int(parser.isSet(suspend))
        + int(parser.isSet(show));
    const QStringList positional = parser.positionalArguments();
    std::optional<int> minutes;
    if (parser.isSet(suspend) && positional.size() == 1) {
        bool ok = false;
        minutes = positional[0].toInt(&ok);
        if (!ok || *minutes < 1 || *minutes > MaxSuspendMinutes) {
            err << QStringLiteral("psaro: MINUTES must be a whole number from 1 to ") << MaxSuspendMinutes
                << QStringLiteral(".\n");
            return ExitUsage;
        }
    }
    const bool extraArguments = positional.size() > (parser.isSet(suspend) ? 1 : 0);
    if (commands != 1 || extraArguments || (parser.isSet(json) && !parser.isSet(status))) {
        err << QStringLiteral("psaro: give one of --status, --restart-timer, --suspend [MINUTES] or --show.\n"
                              "Try \"psaro --help\".\n");
        return ExitUsage;
    }

    link::LinkClient client;
    if (!client.initiate(link::names::ReminderService, link::names::SystemTopic)) {
        err << NotRunning << QLatin1Char('\n');
        return ExitNotRunning;
    }
    const auto currentReport = [&client]() -> std::optional<Report> {
        const std::optional<QString> text = client.request(StatusItem);
        return text ? parseStatusJson(*text) : std::nullopt;
    };

    if (parser.isSet(status)) {
        const std::optional<QString> text = client.request(StatusItem);
        const std::optional<Report> r = text ? parseStatusJson(*text) : std::nullopt;
        if (!r) {
            err << QStringLiteral("psaro: the running copy gave no status.\n");
            return ExitRefused;
        }
        out << (parser.isSet(json) ? *text : statusLine(*r)) << QLatin1Char('\n');
        return ExitOk;
    }
    if (parser.isSet(show)) {
        if (!client.execute(link::names::ActivateCommand)) {
            err << NotRunning << QLatin1Char('\n');
            return ExitNotRunning;
        }
        return ExitOk;
    }
    if (parser.isSet(restart)) {
        if (client.execute(RestartTimerCommand))
            return ExitOk;
        if (!client.isConnected()) {
            err << NotRunning << QLatin1Char('\n');
            return ExitNotRunning;
        }
        err << QStringLiteral("psaro: \"Restart Timer\" is not available at the moment (a break is just "
                              "starting); try again in a few seconds.\n");
        return ExitRefused;
    }
    // --suspend
    if (client.execute(suspendCommand(minutes)))
        return ExitOk;
    if (!client.isConnected()) {
        err << NotRunning << QLatin1Char('\n');
        return ExitNotRunning;
    }
    const std::optional<Report> r = currentReport();
    if (r && r->status.suspended)
        err << QStringLiteral("psaro: Pausaro is already suspended.\n");
    else if (r && minutes && r->suspendLengthLocked)
        err << QStringLiteral("psaro: the administrator has fixed the suspend time at ") << r->suspendMinutes
            << QStringLiteral(" minutes; run \"psaro --suspend\" without minutes.\n");
    else
        err << QStringLiteral("psaro: the suspend time is 0 minutes, so there is nothing to suspend.\n");
    return ExitRefused;
}

} // namespace pausaro::control
