// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <QCoreApplication>

namespace pausaro::saver {

// Takes hexadecimal after 0x and decimal otherwise, so "0x1A" and "26" both give 26. Empty or
// unreadable text, zero and ids above the limit give no value.
std::optional<unsigned long> parseWindowId(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qulonglong id = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toULongLong(&ok, 16)
                                                                                 : t.toULongLong(&ok, 10);
    // X ids are 29 bits.
    if (!ok || id == 0 || id > 0x1FFFFFFFull)
        return std::nullopt;
    // The range check above makes this cast lossless even where unsigned long has 32 bits.
    return static_cast<unsigned long>(id);
}

Command decideCommandLine(const QStringList &arguments, const QString &xscreensaverWindow)
{
    // The search runs over the joined line, so "/config" counts as /c too, and /c wins when both
    // are present.
    const QString line = arguments.join(QLatin1Char(' '));
    if (line.contains(QLatin1String("/c")))
        return {Mode::Configure, std::nullopt};
    if (line.contains(QLatin1String("/s")))
        return {Mode::Saver, std::nullopt};

    // XScreenSaver 6 passes its hacks' options with two dashes ("--root"), older ones with one.
    qsizetype idAt = arguments.indexOf(QLatin1String("-window-id"));
    if (idAt < 0)
        idAt = arguments.indexOf(QLatin1String("--window-id"));
    // An explicit id goes before -root and its environment value. When the option is the last
    // argument, value() yields an empty string, which parses to no id.
    if (idAt >= 0) {
        // An id that cannot be read leaves nothing to draw into.
        const std::optional<unsigned long> id = parseWindowId(arguments.value(idAt + 1));
        return id ? Command{Mode::Embedded, id} : Command{};
    }
    // The mode stays Embedded even without a readable id; SaverApp then sees the empty windowId
    // and refuses with a message.
    if (arguments.contains(QLatin1String("-root")) || arguments.contains(QLatin1String("--root")))
        return {Mode::Embedded, parseWindowId(xscreensaverWindow)};
    return {};
}

QString usageText()
{
    return QCoreApplication::translate(
        "Saver",
        "Usage: psaroscr /s | /c | -root [-window-id ID]\n"
        "Pausaro's screen saver of moving exercise pictures.\n"
        "\n"
        "  /s             run the saver over every monitor, the pictures on the pointer's\n"
        "                 monitor\n"
        "  /c             the saver's settings (its password)\n"
        "  -root          draw into the window XScreenSaver gives ($XSCREENSAVER_WINDOW, or\n"
        "                 -window-id ID); without either it refuses\n"
        "  -h, --help     show this help\n"
        "  -v, --version  show the version\n"
        "\n"
        "Anything else ends at once.\n");
}

} // namespace pausaro::saver
