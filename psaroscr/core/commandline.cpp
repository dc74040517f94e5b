// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

namespace pausaro::saver {

std::optional<unsigned long> parseWindowId(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    const qulonglong id = t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? t.mid(2).toULongLong(&ok, 16)
                                                                                 : t.toULongLong(&ok, 10);
    // X ids are 29 bits.
    if (!ok || id == 0 || id > 0x1FFFFFFFull)
        return std::nullopt;
    return static_cast<unsigned long>(id);
}

Command decideCommandLine(const QStringList &arguments, const QString &xscreensaverWindow)
{
    const QString line = arguments.join(QLatin1Char(' '));
    if (line.contains(QLatin1String("/c")))
        return {Mode::Configure, std::nullopt};
    if (line.contains(QLatin1String("/s")))
        return {Mode::Saver, std::nullopt};

    const qsizetype idAt = arguments.indexOf(QLatin1String("-window-id"));
    if (idAt >= 0) {
        // An id that cannot be read leaves nothing to draw into.
        const std::optional<unsigned long> id = parseWindowId(arguments.value(idAt + 1));
        return id ? Command{Mode::Embedded, id} : Command{};
    }
    if (arguments.contains(QLatin1String("-root")))
        return {Mode::Embedded, parseWindowId(xscreensaverWindow)};
    return {};
}

} // namespace pausaro::saver
