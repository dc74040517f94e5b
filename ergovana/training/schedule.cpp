// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule.h"

#include "dates.h"
#include "settings.h"

#include "platform/clock/clock.h"
#include "platform/store/names.h"
#include "platform/store/store.h"

namespace pausaro::training {

Schedule::Schedule(store::SettingsStore &store, const Clock &clock, const QLocale &locale)
    : m_store(store)
    , m_clock(clock)
    , m_locale(locale)
{
}

QDate Schedule::today() const
{
    return m_clock.now().date();
}

QString Schedule::todayText() const
{
    return dates::dateText(m_clock.now().date(), m_locale);
}

QString Schedule::read(const QString &section, const QString &key) const
{
    return m_store.read(store::names::Application, section, key);
}

void Schedule::write(const QString &section, const QString &key, const QString &value)
{
    m_store.write(store::names::Application, section, key, value);
}

// Slots count from 1, so the keys run from "NumberOfTimes1" to "NumberOfTimes4".
QString Schedule::slotKey(int slot)
{
    return record::SlotPrefix + QString::number(slot);
}

std::optional<CloseRule> Schedule::dueCheck(const TrainingSettings &settings) const
{
    // Demo mode passes over both the last date and the slots, so the training is shown each time
    // and can be closed.
    if (settings.DemoMode)
        return CloseRule::Ordinary;

    const QDate today = m_clock.now().date();
    const std::optional<QDate> last = dates::parseDateText(read(record::LastTrainingSection, record::DateKey), m_locale,
                                                           today);
    // A date after today was written under a wrong clock; it would hold the training off for as
    // long as the clock was wrong, so it counts as no date.
    if (last && *last <= today && double(dates::dayBoundaries(*last, today)) <= settings.MinBetweenTraining)
        return std::nullopt;

    // Slots fill in order, so a value in the fourth means four days were postponed. On that fourth
    // day itself the close stays ordinary: with postponements on Monday to Thursday, Thursday can
    // still be closed and Friday is forced.
    const QString fourth = read(record::CancelledSection, slotKey(record::Slots));
    if (!fourth.isEmpty() && fourth != todayText())
        return CloseRule::Forced;
    return CloseRule::Ordinary;
}

void Schedule::recordPostponement()
{
    const QString today = todayText();
    // A second close on the same day finds today's text and uses no further slot. When all four
    // slots hold other days, nothing is written.
    for (int slot = 1; slot <= record::Slots; ++slot) {
        const QString held = read(record::CancelledSection, slotKey(slot));
        if (held == today)
            return;
        if (held.isEmpty()) {
            write(record::CancelledSection, slotKey(slot), today);
            return;
        }
    }
}

// An empty value is what recordPostponement() and dueCheck() read as a free slot, so clearing
// restarts the count of days.
void Schedule::resetAfterCompletion()
{
    write(record::LastTrainingSection, record::DateKey, todayText());
    for (int slot = 1; slot <= record::Slots; ++slot)
        write(record::CancelledSection, slotKey(slot), QString());
}

} // namespace pausaro::training
