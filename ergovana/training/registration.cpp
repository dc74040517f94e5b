// SPDX-License-Identifier: GPL-3.0-or-later
#include "registration.h"

#include "platform/profile/profile.h"

namespace pausaro::training::registration {

bool nameAccepts(QChar c)
{
    // A comma would split the record. Control characters (C0 and C1: tab, vertical tab, form feed
    // and U+0085 among them) and the line and paragraph separators cannot be typed into a line but
    // can be pasted, and the file's readers, scripts and editors take several of them for a new line.
    const char16_t u = c.unicode();
    return c != QLatin1Char(',') && u >= 0x20 && !(u >= 0x7F && u <= 0x9F) && u != 0x2028 && u != 0x2029;
}

bool userIdAccepts(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9');
}

QString filterName(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (nameAccepts(c))
            out.append(c);
    }
    return out;
}

QString filterUserId(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (userIdAccepts(c))
            out.append(c);
    }
    return out;
}

bool UpdateRegisterButton(const QString &name, const QString &userId, bool groupShown, bool groupChosen)
{
    return !name.isEmpty() && !userId.isEmpty() && !(groupShown && !groupChosen);
}

QString recordText(const QString &name, const QString &userId, const QString &date)
{
    return name + QLatin1Char(',') + userId + QLatin1Char(',') + date;
}

bool SaveRegistration(const QString &file, const QString &group, const QString &name, const QString &userId,
                      const QString &date)
{
    const QString section = group.isEmpty() ? DefaultSection : group;
    // The rules again here, so no caller can hand over a value that adds lines or fields.
    const QString value = recordText(filterName(name), filterUserId(userId), date);
    return !profile::writeAtFirstEmptyNumber(section, value, file, profile::DefaultBufferSize).isEmpty();
}

} // namespace pausaro::training::registration
