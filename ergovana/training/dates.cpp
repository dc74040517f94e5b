// SPDX-License-Identifier: GPL-3.0-or-later
#include "dates.h"

#include "platform/text/text.h"

namespace pausaro::training::dates {

namespace {

// Stored dates are short; a longer text is no date and is not handed to the parser.
constexpr qsizetype MaxDateText = 64;

// Whether the format's year field has two digits only ("yy" but not "yyyy"), outside quoted text.
bool hasTwoDigitYear(const QString &format)
{
    bool quoted = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        if (!quoted && c == QLatin1Char('y'))
            return run == 2;
        i += run;
    }
    return false;
}

} // namespace

QString dateText(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, locale.dateFormat(QLocale::ShortFormat));
}

std::optional<QDate> parseDateText(const QString &text, const QLocale &locale, const QDate &today)
{
    if (text.isEmpty() || text.size() > MaxDateText)
        return std::nullopt;
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QDate date = locale.toDate(text, format);
    if (!date.isValid())
        return std::nullopt;
    if (hasTwoDigitYear(format)) {
        // The parser reads "yy" as 19yy; move it into the window around today. (29 February of a
        // year ending in 00 does not parse as 1900, which only matters for the year 2000.)
        int year = today.year() - today.year() % 100 + date.year() % 100;
        if (year > today.year() + 20)
            year -= 100;
        else if (year <= today.year() - 80)
            year += 100;
        date = QDate(year, date.month(), date.day());
        if (!date.isValid())
            return std::nullopt;
    }
    return date;
}

qint64 dayBoundaries(const QDate &from, const QDate &to)
{
    return from.daysTo(to);
}

QString recordDate(const QDate &date, const QLocale &locale)
{
    // The separator is the first character of the short format that is not a field letter, a quote,
    // a blank or a direction mark (U+200E, U+200F and U+061C stand beside the "/" of right-to-left
    // locales); a comma would split the record. "/" when the format has no such character.
    QChar separator = QLatin1Char('/');
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    for (const QChar c : format) {
        if (!c.isLetter() && c != QLatin1Char('\'') && c != QLatin1Char(',') && !c.isSpace()
            && c.category() != QChar::Other_Format) {
            separator = c;
            break;
        }
    }
    QString text = text::dateDdMmYy(date);
    text.replace(QLatin1Char('/'), separator);
    return text;
}

} // namespace pausaro::training::dates
