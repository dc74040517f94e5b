// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of the training and the saver, as their main() takes them: --help and --version
// through helpOrVersion(), then ergovana's modeFromArguments() and the saver's decideCommandLine().
//
// Input: NUL-separated texts; the first is $XSCREENSAVER_WINDOW, the rest are the arguments
// (argv[0] first), each decoded as main() decodes them.

#include "fuzzcheck.h"

#include "ergovana/training/settings.h"
#include "psaroscr/core/commandline.h"

#include "platform/desktop/commandline.h"
#include "platform/version/version.h"

#include <QTextStream>

using namespace pausaro;

namespace {

// Adds this target's name to the shared check, so a broken rule is printed as "cmdline_fuzz: rule"
// before the process aborts.
void check(bool ok, const char *rule)
{
    fuzz::check(ok, "cmdline_fuzz", rule);
}

// --help and --version: only an argument after the program that is exactly one of them is taken.
void checkHelpOrVersion(const QStringList &arguments, const QString &program, const QString &usage)
{
    QString printed;
    QTextStream out(&printed);
    const std::optional<int> status = desktop::helpOrVersion(arguments, program, usage, out);
    out.flush();
    const QStringList rest = arguments.mid(1);
    const bool help = rest.contains(QLatin1String("-h")) || rest.contains(QLatin1String("--help"));
    const bool version = rest.contains(QLatin1String("-v")) || rest.contains(QLatin1String("--version"));
    check(status.has_value() == (help || version), "only -h, --help, -v and --version are taken");
    check(!status || *status == 0, "help and version end with status 0");
    // Help is tested first because it wins when both switches are given: "program -v --help" must
    // print the usage text alone, without the version line.
    if (help)
        check(printed == usage, "help prints the usage");
    else if (version)
        check(printed == program + QLatin1Char(' ') + version::text() + QLatin1Char('\n'), "version prints it");
    else
        check(printed.isEmpty(), "nothing is printed for the program's own switches");
}

// An absent id passes. A present one must survive being printed and parsed again, so 255 has to
// come back from both "255" and "0xff".
void checkWindowId(const std::optional<unsigned long> &id)
{
    if (!id)
        return;
    check(*id >= 1 && *id <= 0x1FFFFFFFul, "a window id is a 29-bit X id other than 0");
    check(saver::parseWindowId(QString::number(*id)) == id, "a window id reads back in decimal");
    check(saver::parseWindowId(QStringLiteral("0x") + QString::number(*id, 16)) == id, "and in hexadecimal");
}

// Restates the saver's choice as an ordered list of cases: /c, /s, a window id switch, root, then
// end. The order matters, since the first case that applies hides the later ones.
void checkSaver(const QStringList &arguments, const QString &environment)
{
    checkHelpOrVersion(arguments, QStringLiteral("psaroscr"), saver::usageText());
    const QStringList rest = arguments.mid(1);
    const saver::Command c = saver::decideCommandLine(rest, environment);
    // The search for /c and /s runs over the joined text, so a match may sit inside a longer
    // argument: "/tmp/config" counts as /c. The joining space keeps "/" followed by "c" from
    // forming a match.
    const QString line = rest.join(QLatin1Char(' '));
    checkWindowId(c.windowId);
    check(!c.windowId || c.mode == saver::Mode::Embedded, "only the embedded display has a window");
    if (line.contains(QLatin1String("/c"))) {
        check(c.mode == saver::Mode::Configure, "/c anywhere opens the settings");
        return;
    }
    if (line.contains(QLatin1String("/s"))) {
        check(c.mode == saver::Mode::Saver, "/s anywhere runs the saver");
        return;
    }
    qsizetype idAt = rest.indexOf(QLatin1String("-window-id"));
    // The double-dash spelling counts only when the single-dash one is absent, whatever their
    // order: "--window-id 5 -window-id 7" must use 7.
    if (idAt < 0)
        idAt = rest.indexOf(QLatin1String("--window-id"));
    const bool root = rest.contains(QLatin1String("-root")) || rest.contains(QLatin1String("--root"));
    if (idAt >= 0) {
        // value() gives an empty text when the switch is the last argument, so nothing is read
        // past the list. An id that does not parse must end the saver, even if -root is also
        // present.
        const std::optional<unsigned long> id = saver::parseWindowId(rest.value(idAt + 1));
        check(c.mode == (id ? saver::Mode::Embedded : saver::Mode::End) && c.windowId == id,
              "-window-id draws into the window it names, or ends");
    } else if (root) {
        check(c.mode == saver::Mode::Embedded && c.windowId == saver::parseWindowId(environment),
              "-root draws into $XSCREENSAVER_WINDOW or the root window");
    } else {
        check(c.mode == saver::Mode::End, "anything else ends at once");
    }
    // The environment text is parsed here even when the chosen mode ignored it, so the id rules
    // are tried on it too.
    checkWindowId(saver::parseWindowId(environment));
}

void checkTraining(const QStringList &arguments)
{
    checkHelpOrVersion(arguments, QStringLiteral("ergovana"), training::usageText());
    const training::Mode mode = training::modeFromArguments(arguments);
    check((mode == training::Mode::Register)
              == arguments.mid(1).join(QLatin1Char(' ')).contains(QLatin1String("/register")),
          "registration exactly when /register is on the command line");
    // The program's own path is no argument, and more arguments never take registration away.
    QStringList renamed = arguments;
    // A program path containing "/register" must not select registration, so element 0 is replaced
    // by exactly that text and the mode has to stay the same.
    if (!renamed.isEmpty())
        renamed[0] = QStringLiteral("/register");
    check(training::modeFromArguments(renamed) == mode, "the program's path is not read");
    check(mode == training::Mode::Browse
              || training::modeFromArguments(arguments + QStringList{QStringLiteral("x")}) == mode,
          "an added argument keeps registration");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray all = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    // Splitting yields at least one part, even for empty input. "5", "p" and "-root" separated by
    // NULs give environment "5" and arguments "p", "-root", which must embed into window 5.
    const QList<QByteArray> texts = all.split('\0');
    const QString environment = QString::fromLocal8Bit(texts.value(0));
    QStringList arguments;
    for (qsizetype i = 1; i < texts.size(); ++i)
        arguments.append(QString::fromLocal8Bit(texts.at(i)));
    // Input without a NUL holds only the environment, so a program name is supplied to keep
    // element 0 present, as the checks skip it.
    if (arguments.isEmpty())
        arguments.append(QStringLiteral("program"));
    checkSaver(arguments, environment);
    checkTraining(arguments);
    return 0;
}
