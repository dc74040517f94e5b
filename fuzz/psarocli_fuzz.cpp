// SPDX-License-Identifier: GPL-3.0-or-later
// The reminder's command line: parseCommandLine() of arbitrary arguments, and runCommandLine() for
// what needs no running copy (help, version, wrong usage, the reminder itself), which never reaches
// the link.
//
// Input: NUL-separated arguments (argv[0] first), each decoded as main() decodes them.

#include "fuzzcheck.h"

#include "psaro/control/cli.h"
#include "psaro/control/commands.h"

#include "platform/version/version.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>

using namespace pausaro;
using control::CommandLine;

namespace {

void check(bool ok, const char *rule)
{
    fuzz::check(ok, "psarocli_fuzz", rule);
}

const QString UsageLine = QStringLiteral("Usage: psaro [options] [MINUTES]");

bool same(const CommandLine &a, const CommandLine &b)
{
    return a.action == b.action && a.json == b.json && a.minutes == b.minutes && a.error == b.error
        && a.folder == b.folder && a.csv == b.csv;
}

void checkRun(const QStringList &arguments, const CommandLine &c)
{
    // --report reads every file of the folder it names, which is no business of the fuzzer.
    if (c.action == CommandLine::Report)
        return;
    QString printed;
    QString errors;
    QTextStream out(&printed);
    QTextStream err(&errors);
    const std::optional<int> status = control::runCommandLine(arguments, out, err);
    out.flush();
    err.flush();
    switch (c.action) {
    case CommandLine::RunReminder:
        check(!status && printed.isEmpty() && errors.isEmpty(), "the reminder itself is left to main()");
        break;
    case CommandLine::Help:
        check(status == control::ExitOk && printed.startsWith(UsageLine + QLatin1Char('\n')) && errors.isEmpty(),
              "help prints the usage");
        break;
    case CommandLine::Version:
        check(status == control::ExitOk && printed == QStringLiteral("psaro ") + version::text() + QLatin1Char('\n')
                  && errors.isEmpty(),
              "version prints the version");
        break;
    case CommandLine::WrongUsage:
        check(status == control::ExitUsage && printed.isEmpty()
                  && errors.startsWith(QStringLiteral("psaro: ") + c.error + QLatin1Char('\n') + UsageLine),
              "wrong usage says what was wrong and the usage on standard error, with status 2");
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // QCommandLineParser's help asks the application object for the program's name.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList arguments;
    for (const QByteArray &text : all.split('\0'))
        arguments.append(QString::fromLocal8Bit(text));

    const CommandLine c = control::parseCommandLine(arguments);
    check(control::wantsCommandLine(arguments) == (c.action != CommandLine::RunReminder),
          "the command line is wanted exactly when it asks for something");
    const bool anyDash = std::any_of(arguments.begin() + 1, arguments.end(),
                                     [](const QString &a) { return a.startsWith(QLatin1Char('-')); });
    if (!anyDash)
        check(c.action == CommandLine::RunReminder, "arguments without \"-\" start the reminder");
    check(!c.json || c.action == CommandLine::Status, "--json only with --status");
    check(c.folder.isEmpty() == (c.action != CommandLine::Report) && (!c.csv || c.action == CommandLine::Report),
          "a folder, and --csv, only for --report");
    check(!c.minutes
              || (c.action == CommandLine::Suspend && *c.minutes >= 1 && *c.minutes <= control::MaxSuspendMinutes),
          "minutes only for --suspend, from 1 to the longest suspension");
    check((c.action == CommandLine::WrongUsage) == !c.error.isEmpty(), "an error exactly for wrong usage");
    check(!c.error.contains(QLatin1Char('\n')) && !c.error.contains(QLatin1Char('\r')), "the error is one line");

    // The program's own path is never read, and Qt's options with their values are left to Qt.
    QStringList renamed = arguments;
    renamed[0] = QStringLiteral("--status");
    check(same(control::parseCommandLine(renamed), c), "the program's path is not read");
    QStringList withQt = arguments;
    withQt.insert(1, QStringLiteral("-platform"));
    withQt.insert(2, QStringLiteral("--status"));
    withQt.insert(3, QStringLiteral("--style=fusion"));
    withQt.insert(4, QStringLiteral("-sync"));
    check(same(control::parseCommandLine(withQt), c), "Qt's options and their values are not read");

    checkRun(arguments, c);
    return 0;
}
