// SPDX-License-Identifier: GPL-3.0-or-later
// The training's settings and its record: the "Training" section of PSARO.INI through
// ReadInSettings(), and the schedule's reading of the dates it keeps in the per-user store, in the
// short date format of many locales.
//
// Input: byte 0 = the locale; bytes 1-2 = today, days after 1 January 1990; byte 3 = flags (bit 0:
// demo mode forced off); then, cut at "%%%\n" lines, the text of PSARO.INI, the stored date of the
// last training, and the four postponement slots, one a line.

#include "fuzzcheck.h"

#include "ergovana/training/dates.h"
#include "ergovana/training/schedule.h"
#include "ergovana/training/settings.h"

#include "platform/profile/profile.h"
#include "platform/store/names.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>

using namespace pausaro;
using namespace pausaro::training;

namespace {

void check(bool ok, const char *rule)
{
    fuzz::check(ok, "training_fuzz", rule);
}

// Short formats of every kind: day or month first, two- and four-digit years, dots, dashes, blanks,
// quoted text, native digits and right-to-left scripts.
const char *const LocaleNames[] = {"C",     "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "zh_CN", "ko_KR",
                                   "hu_HU", "bg_BG", "ar_EG", "fa_IR", "hi_IN", "th_TH", "he_IL", "fi_FI",
                                   "nl_NL", "pl_PL", "ru_RU", "pt_BR", "sv_SE", "tr_TR", "my_MM", "bn_BD",
                                   "mr_IN", "ur_PK", "lt_LT", "kk_KZ", "sr_RS", "ka_GE", "vi_VN", "en_ZA"};

const QList<QLocale> &locales()
{
    static const QList<QLocale> list = [] {
        QList<QLocale> l;
        for (const char *name : LocaleNames)
            l.append(QLocale(QLatin1String(name)));
        return l;
    }();
    return list;
}

const QString &programDir()
{
    static QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/training_fuzz-XXXXXX"));
    static const QString dir = tmp.path();
    check(tmp.isValid(), "a fuzz folder can be made");
    return dir;
}

bool hasTwoDigitYear(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    return format.contains(QLatin1String("yy")) && !format.contains(QLatin1String("yyyy"));
}

// 29 February 2000 written with a two-digit year reads as 1900, which has no such day.
bool knownUnreadable(const QDate &date, const QLocale &locale)
{
    return hasTwoDigitYear(locale) && date.year() % 100 == 0 && date.month() == 2 && date.day() == 29;
}

void checkValue(const QString &v)
{
    check(v.size() <= profile::DefaultBufferSize - 1, "a value fits the 255-character buffer");
    check(!v.contains(QChar(0)), "a value is cut at the first NUL");
    check(!v.endsWith(QLatin1Char(' ')) && !v.endsWith(QLatin1Char('\t')), "a value has no trailing blank");
}

void checkSettings(const TrainingSettings &s, const QString &dir)
{
    check(!std::isnan(s.MinBetweenTraining), "the days between trainings are a number");
    check(s.UseGroups || s.groups.isEmpty(), "groups only when they are used");
    for (const QString &g : s.groups) {
        check(!g.isEmpty(), "no group is empty");
        checkValue(g);
    }
    check(QDir::isAbsolutePath(s.RegistrationFile), "the registration file has a full path");
    check(s.RegistrationFile.startsWith(dir + QLatin1Char('/')) || !s.RegistrationFile.startsWith(dir),
          "a relative registration file lies in the program folder");
    checkValue(s.ContactName);
    checkValue(s.ContactNumber);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const QLocale &locale = locales().at(data[0] % locales().size());
    const QDate today = QDate(1990, 1, 1).addDays((data[1] << 8) | data[2]);
    const bool demoOff = data[3] & 1;
    const QList<QByteArray> parts = fuzz::splitParts(data + 4, size - 4, 3);

    const QString dir = programDir();
    {
        QFile ini(dir + QLatin1Char('/') + store::names::AdministratorFile);
        check(ini.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fuzz folder takes a file");
        ini.write(parts[0]);
    }
    TrainingSettings settings = ReadInSettings(dir);
    checkSettings(settings, dir);
    if (profile::readValueFromData(parts[0], keys::Section, keys::MinBetweenTraining).isEmpty())
        check(settings.MinBetweenTraining == 30, "30 days when none are set");
    if (demoOff)
        settings.DemoMode = false;

    // A stored date that parses lies in the window around today and writes back as itself.
    const QString stored = QString::fromUtf8(parts[1]);
    const std::optional<QDate> last = dates::parseDateText(stored, locale, today);
    if (last) {
        check(last->isValid(), "a parsed date is a date");
        if (hasTwoDigitYear(locale))
            check(last->year() > today.year() - 80 && last->year() <= today.year() + 20,
                  "a two-digit year lies within 80 years before and 20 after today");
        if (!knownUnreadable(*last, locale) && last->year() >= 1 && last->year() <= 9999)
            check(dates::parseDateText(dates::dateText(*last, locale), locale, today) == last,
                  "a parsed date written again reads back the same");
    }
    const QString record = dates::recordDate(today, locale);
    check(record.size() == 8 && record.at(2) == record.at(5) && !record.at(2).isDigit(),
          "the completion file's date is dd?mm?yy with one separator");

    test::FakeStore store;
    test::FakeClock clock(QDateTime(today, QTime(12, 0)));
    const auto key = [](const QString &section, const QString &k) {
        return store::names::Application + QLatin1Char('/') + section + QLatin1Char('/') + k;
    };
    const auto slot = [](int n) { return record::SlotPrefix + QString::number(n); };
    store.values.insert(key(record::LastTrainingSection, record::DateKey), stored);
    const QList<QByteArray> slotLines = parts[2].split('\n');
    for (int n = 1; n <= record::Slots && n <= slotLines.size(); ++n)
        store.values.insert(key(record::CancelledSection, slot(n)), QString::fromUtf8(slotLines.at(n - 1)));

    Schedule schedule(store, clock, locale);
    const QString todayText = schedule.todayText();
    const std::optional<CloseRule> due = schedule.dueCheck(settings);
    if (settings.DemoMode) {
        check(due == CloseRule::Ordinary, "the demonstration is always shown with an ordinary close");
    } else if (!due) {
        check(last && *last <= today && double(last->daysTo(today)) <= settings.MinBetweenTraining,
              "not due only within the days after a completion");
    } else if (*due == CloseRule::Forced) {
        const QString fourth = store.read(store::names::Application, record::CancelledSection, slot(record::Slots));
        check(!fourth.isEmpty() && fourth != todayText, "forced only after four postponements on other days");
    }

    // A postponement takes the first free slot once a day.
    const QHash<QString, QString> beforePostponing = store.values;
    schedule.recordPostponement();
    const int writes = store.writes;
    check(writes <= 1, "a postponement writes at most one slot");
    schedule.recordPostponement();
    check(store.writes == writes, "a second postponement on the same day writes nothing");
    bool heldToday = false;
    for (int n = 1; n <= record::Slots; ++n)
        heldToday = heldToday || store.read(store::names::Application, record::CancelledSection, slot(n)) == todayText;
    check(heldToday || writes == 0, "a written postponement holds today");
    if (writes == 0)
        check(store.values == beforePostponing, "a postponement that writes nothing changes nothing");

    // Right after a completion the training is not due, whatever the locale.
    schedule.resetAfterCompletion();
    if (!settings.DemoMode && settings.MinBetweenTraining >= 0 && !knownUnreadable(today, locale))
        check(!schedule.dueCheck(settings), "a training just completed is not due");
    return 0;
}
