// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli.h"

#include "commands.h"
#include "logreport.h"

#include "platform/link/link.h"
#include "platform/link/names.h"
#include "platform/version/version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

namespace pausaro::control {

namespace {

// Turns the arguments into either a normal start or one command. parseCommandLine drops Qt's own
// options, lets QCommandLineParser read the rest and checks the combination; the outcome is a
// CommandLine value. runCommandLine acts on it: it returns nullopt for a normal start, handles
// help, version, usage errors and --report without a running copy, and sends the other commands
// through a LinkClient, turning each outcome into an exit status. wantsCommandLine uses the same
// parse, so the two agree on what counts as a command.
QString notRunning()
{
    return QCoreApplication::translate("pausaro::control", "Pausaro is not running (start it with \"psaro\").");
}

QString usageLine()
{
    return QCoreApplication::translate("pausaro::control", "Usage: psaro [options] [MINUTES]");
}

// Qt's own options, which QGuiApplication and QApplication take from the command line themselves;
// the ones that take a value take the next argument (or "=value").
struct QtOption
{
    const char *name;
    bool takesValue;
};
// Names stand without dashes, because qtOption strips them before comparing. takesValue decides
// whether the next argument is dropped too: were it false for "platform", "psaro -platform xcb
// --status" would keep "xcb" as a stray argument and be refused.
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"visual", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
    {"widgetcount", false},
    {"testability", false},
};

// The Qt option an argument names ("-platform", "--style=fusion"), or nullptr.
const QtOption *qtOption(const QString &argument, bool *hasInlineValue)
{
    if (!argument.startsWith(QLatin1Char('-')))
        return nullptr;
    const QString body = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    // Without "=" the index is -1 and the whole body is the name. "-platform=xcb" gives the name
    // "platform" with an inline value, so the caller must not skip a further argument.
    const qsizetype equals = body.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? body : body.left(equals);
    for (const QtOption &option : QtOptions) {
        // The match is exact and case-sensitive. hasInlineValue is written only on a match, so the
        // caller sets it beforehand.
        if (name == QLatin1String(option.name)) {
            *hasInlineValue = equals >= 0;
            return &option;
        }
    }
    return nullptr;
}

// The arguments without Qt's own options and their values; "--" ends the options, as it does for
// QCommandLineParser.
QStringList withoutQtOptions(const QStringList &arguments)
{
    // arguments[0] is the program, whatever its name.
    QStringList rest = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--")) {
            // "--" is copied along with what follows, so the parser still sees it and takes the
            // rest as positional, dashes or not.
            rest += arguments.mid(i);
            break;
        }
        bool hasInlineValue = false;
        const QtOption *option = qtOption(argument, &hasInlineValue);
        if (!option) {
            rest.append(argument);
            continue;
        }
        // Skips a value given as its own argument. In "psaro -platform xcb --status" i goes from 1
        // to 2 here and to 3 by the loop, leaving "psaro --status". If the option comes last, i
        // runs past the end and the loop simply stops.
        if (option->takesValue && !hasInlineValue)
            ++i;
    }
    return rest;
}

// setUp registers these objects and parseCommandLine queries the same ones, so each option name is
// spelled once. The texts are translated when an instance is made, so a translator has to be
// installed before that to take effect.
struct Options
{
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("pausaro::control", "Show this help.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("pausaro::control", "Show the version.")};
    QCommandLineOption status{
        QStringLiteral("status"),
        QCoreApplication::translate("pausaro::control",
                                    "Print the minutes to the next break, whether a break is on and "
                                    "whether the reminder is suspended.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QCoreApplication::translate("pausaro::control", "With --status: print it as JSON.")};
    QCommandLineOption restart{QStringLiteral("restart-timer"),
                               QCoreApplication::translate("pausaro::control",
                                                           "Restart the timer, as \"Restart Timer\" does.")};
    // Has no value name because its minutes are optional, which QCommandLineParser cannot express
    // for an option. In "--suspend 15" the 15 therefore arrives as a positional argument.
    QCommandLineOption suspend{QStringLiteral("suspend"),
                               QCoreApplication::translate("pausaro::control",
                                                           "Suspend the reminder for MINUTES (the settings' suspend "
                                                           "minutes when none are given), as \"Suspend\" does.")};
    QCommandLineOption show{QStringLiteral("show"),
                            QCoreApplication::translate("pausaro::control",
                                                        "Bring the reminder's window to the front.")};
    // The value name at the end makes the option take the next argument, so the folder does not
    // appear among the positional ones.
    QCommandLineOption report{
        QStringLiteral("report"),
        QCoreApplication::translate("pausaro::control",
                                    "Print, for each break log in FOLDER (one per user), the breaks taken "
                                    "and cancelled, the per cent cancelled and the days used per month. "
                                    "Needs no running copy."),
        QStringLiteral("FOLDER")};
    QCommandLineOption csv{QStringLiteral("csv"),
                           QCoreApplication::translate("pausaro::control", "With --report: print it as CSV.")};
};

// Shared by the parse and the help text, so --help lists the same options that are accepted.
void setUp(QCommandLineParser &parser, const Options &o)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "pausaro::control",
        "Pausaro break reminder. Without options it starts the reminder; the options below\n"
        "control a copy that is already running for this user, and --report reads a\n"
        "folder of break logs.\n"
        "Exit status: 0 done, 1 Pausaro is not running, 2 wrong usage or a folder that cannot\n"
        "be read, 3 refused or busy, 4 no display."));
    parser.addOptions({o.help, o.version, o.status, o.json, o.restart, o.suspend, o.show, o.report, o.csv});
    // This only feeds the help text; the parser does not limit the number of positional arguments,
    // so parseCommandLine counts them itself.
    parser.addPositionalArgument(QStringLiteral("MINUTES"),
                                 QCoreApplication::translate("pausaro::control", "With --suspend: the minutes."),
                                 QStringLiteral("[MINUTES]"));
}

// The parser quotes a wrong argument as it was typed; a line break or other control character in
// it would break the one line of the message, so each is shown as "?".
CommandLine wrongUsage(const QString &error)
{
    CommandLine c;
    c.action = CommandLine::WrongUsage;
    c.error = error;
    for (QChar &ch : c.error) {
        // The ranges are the control characters below U+0020 and from U+007F to U+009F, plus the
        // line and paragraph separators. A tab (0x09) turns into "?", while "é" (0xE9) stays.
        const char16_t u = ch.unicode();
        if (u < 0x20 || (u >= 0x7f && u < 0xa0) || u == 0x2028 || u == 0x2029)
            ch = QLatin1Char('?');
    }
    return c;
}

} // namespace

// The order of the checks decides which answer wins: no option at all, parser errors, help,
// version, --report, then the commands for a running copy. An empty CommandLine stands for the
// normal start.
CommandLine parseCommandLine(const QStringList &arguments)
{
    // The program name stays at index 0, so the search below begins at 1, or at 0 for an empty
    // list, where one step further would pass the end. "psaro -platform xcb" has no option left
    // here and starts the reminder.
    const QStringList rest = withoutQtOptions(arguments);
    // Without any option the reminder starts; other arguments are ignored, as they always were.
    const bool anyOption = std::any_of(rest.begin() + std::min<qsizetype>(1, rest.size()), rest.end(),
                                       [](const QString &a) { return a.startsWith(QLatin1Char('-')); });
    if (!anyOption)
        return {};

    const Options o;
    QCommandLineParser parser;
    setUp(parser, o);
    QStringList toParse = rest;
    if (toParse.isEmpty())
        toParse.append(QStringLiteral("psaro"));
    // Unlike process(), parse() neither prints nor exits, which leaves the stream and exit status
    // to runCommandLine. An unknown option or a --report without its value fails here, even beside
    // --help.
    if (!parser.parse(toParse))
        return wrongUsage(parser.errorText());

    CommandLine c;
    // Tested before the combination rules, so "--help --status --show" shows the help instead of
    // an error.
    if (parser.isSet(o.help)) {
        c.action = CommandLine::Help;
        return c;
    }
    if (parser.isSet(o.version)) {
        c.action = CommandLine::Version;
        return c;
    }
    // Counts different commands, not occurrences: "--show --show" gives 1, "--status --show" gives
    // 2 and is refused below. --json and --csv only modify a command and are left out.
    const int commands = int(parser.isSet(o.status)) + int(parser.isSet(o.restart)) + int(parser.isSet(o.suspend))
        + int(parser.isSet(o.show)) + int(parser.isSet(o.report));
    // "psaro -- file": no option but the end of options, so the reminder starts as without it.
    if (commands == 0 && !parser.isSet(o.json) && !parser.isSet(o.csv))
        return {};

    const QStringList positional = parser.positionalArguments();
    // --csv alone enters here as well, so its error message names --report, the option it belongs
    // to.
    if (parser.isSet(o.report) || parser.isSet(o.csv)) {
        const QStringList folders = parser.values(o.report);
        // "--report a --report b" still counts as one command; the second folder is caught by the
        // size of the list.
        if (commands != 1 || !parser.isSet(o.report) || folders.size() != 1 || !positional.isEmpty()
            || parser.isSet(o.json))
            return wrongUsage(
                QCoreApplication::translate("pausaro::control", "give --report FOLDER, with --csv at most."));
        // The parser accepts an empty value, as in --report "", so it has to be refused here.
        if (folders.first().isEmpty())
            return wrongUsage(QCoreApplication::translate("pausaro::control", "--report needs a folder."));
        c.action = CommandLine::Report;
        c.folder = folders.first();
        c.csv = parser.isSet(o.csv);
        return c;
    }
    // With no positional argument c.minutes stays empty, which asks for the settings' suspend
    // minutes. Two or more are left to the extraArguments check.
    if (parser.isSet(o.suspend) && positional.size() == 1) {
        bool ok = false;
        const int minutes = positional[0].toInt(&ok);
        // toInt clears ok for "abc", "1.5" or a number too large for int. 0 is refused as well,
        // although the bus call Suspend takes it to mean the settings' minutes.
        if (!ok || minutes < 1 || minutes > MaxSuspendMinutes)
            return wrongUsage(
                QCoreApplication::translate("pausaro::control", "MINUTES must be a whole number from 1 to %1.")
                    .arg(MaxSuspendMinutes));
        c.minutes = minutes;
    }
    // "--suspend 15" has one positional argument where one is allowed; "--show 5" has one where
    // none is, and is refused.
    const bool extraArguments = positional.size() > (parser.isSet(o.suspend) ? 1 : 0);
    // --json alone also ends here, with commands at 0.
    if (commands != 1 || extraArguments || (parser.isSet(o.json) && !parser.isSet(o.status)))
        return wrongUsage(
            QCoreApplication::translate("pausaro::control",
                                        "give one of --status, --restart-timer, --suspend [MINUTES] or --show."));

    c.json = parser.isSet(o.json);
    // Exactly one command is set by now and --report has returned already, so the last branch can
    // only be --show.
    c.action = parser.isSet(o.status) ? CommandLine::Status
        : parser.isSet(o.restart)     ? CommandLine::RestartTimer
        : parser.isSet(o.suspend)     ? CommandLine::Suspend
                                      : CommandLine::Show;
    return c;
}

// True for wrong usage too, so that runCommandLine gets to print the message. Nothing is printed
// or connected here.
bool wantsCommandLine(const QStringList &arguments)
{
    return parseCommandLine(arguments).action != CommandLine::RunReminder;
}

// An empty result tells the caller to start the reminder; a number is the exit status. Status text
// goes to out and its failure message to err, so the JSON can be piped on its own.
std::optional<int> runCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const CommandLine c = parseCommandLine(arguments);
    switch (c.action) {
    case CommandLine::RunReminder:
        return std::nullopt;
    case CommandLine::WrongUsage:
        err << QStringLiteral("psaro: ") << c.error << QLatin1Char('\n') << usageLine()
            << QCoreApplication::translate("pausaro::control", "\nTry \"psaro --help\".\n");
        return ExitUsage;
    case CommandLine::Help: {
        const Options o;
        QCommandLineParser parser;
        setUp(parser, o);
        // The usage line names the program as people type it, not the path it was started by.
        QString text = parser.helpText();
        // The first line of the help text is the parser's own usage line; it is replaced up to its
        // line break, which stays.
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        text.replace(0, end, usageLine());
        out << text;
        return ExitOk;
    }
    case CommandLine::Version:
        out << QStringLiteral("psaro ") << version::text() << QLatin1Char('\n');
        return ExitOk;
    case CommandLine::Report:
        return logreport::run(c.folder, c.csv, out, err);
    // The remaining actions need a running copy and share the connection made below.
    default:
        break;
    }
    const std::optional<int> minutes = c.minutes;

    link::LinkClient client;
    if (!client.initiate(link::names::ReminderService, link::names::SystemTopic)) {
        // A running copy at its limit of connections is not "not running".
        if (client.wasBusy()) {
            err << QCoreApplication::translate("pausaro::control", "psaro: Pausaro is busy; try again in a moment.\n");
            return ExitRefused;
        }
        err << notRunning() << QLatin1Char('\n');
        return ExitNotRunning;
    }
    // Empty both when no answer comes and when the answer cannot be parsed.
    const auto currentReport = [&client]() -> std::optional<Report> {
        const std::optional<QString> text = client.request(StatusItem);
        return text ? parseStatusJson(*text) : std::nullopt;
    };

    if (c.action == CommandLine::Status) {
        // The text is kept beside the parsed report because --json prints it unchanged, though
        // only once parsing has shown that it is a status.
        const std::optional<QString> text = client.request(StatusItem);
        const std::optional<Report> r = text ? parseStatusJson(*text) : std::nullopt;
        if (!r) {
            err << QCoreApplication::translate("pausaro::control", "psaro: the running copy gave no status.\n");
            return ExitRefused;
        }
        out << (c.json ? *text : statusLine(*r)) << QLatin1Char('\n');
        return ExitOk;
    }
    if (c.action == CommandLine::Show) {
        // The reminder's execute handler accepts this command unconditionally, so a failure is
        // taken as a lost copy, not as a refusal.
        if (!client.execute(link::names::ActivateCommand)) {
            err << notRunning() << QLatin1Char('\n');
            return ExitNotRunning;
        }
        return ExitOk;
    }
    if (c.action == CommandLine::RestartTimer) {
        if (client.execute(RestartTimerCommand))
            return ExitOk;
        // execute() gives the same false for a refusal and for a broken connection; the connection
        // state tells them apart.
        if (!client.isConnected()) {
            err << notRunning() << QLatin1Char('\n');
            return ExitNotRunning;
        }
        err << QCoreApplication::translate("pausaro::control",
                                           "psaro: \"Restart Timer\" is not available at the moment (a break is just "
                                           "starting); try again in a few seconds.\n");
        return ExitRefused;
    }
    // --suspend
    if (client.execute(suspendCommand(minutes)))
        return ExitOk;
    if (!client.isConnected()) {
        err << notRunning() << QLatin1Char('\n');
        return ExitNotRunning;
    }
    // The refusal carries no reason, so the status is fetched to find one. An existing suspension
    // is tested first; a fixed suspend time matters only when minutes were given.
    const std::optional<Report> r = currentReport();
    if (r && r->status.suspended)
        err << QCoreApplication::translate("pausaro::control", "psaro: Pausaro is already suspended.\n");
    else if (r && minutes && r->suspendLengthLocked)
        err << QCoreApplication::translate("pausaro::control",
                                           "psaro: the administrator has fixed the suspend time at %1 "
                                           "minutes; run \"psaro --suspend\" without minutes.\n")
                   .arg(r->suspendMinutes);
    else
        err << QCoreApplication::translate("pausaro::control",
                                           "psaro: the suspend time is 0 minutes, so there is nothing to suspend.\n");
    return ExitRefused;
}

} // namespace pausaro::control
