// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the compulsory training is due, and the user's record of postponements and completion in the
// per-user store.
//
//   Schedule schedule(store, clock, QLocale::system());
//   const CloseRule rule = schedule.dueCheck(settings);   // nullopt: not due, end at once
//   schedule.recordPostponement();                        // an ordinary close
//   schedule.resetAfterCompletion();                      // after the completion was written

#include <QLocale>
#include <QString>

#include <optional>

namespace pausaro {
class Clock;
namespace store {
class SettingsStore;
}
} // namespace pausaro

namespace pausaro::training {

struct TrainingSettings;

enum class CloseRule { None, Ordinary, Forced };

namespace record {
inline const QString LastTrainingSection = QStringLiteral("LastTraining");
inline const QString DateKey = QStringLiteral("Date");
inline const QString CancelledSection = QStringLiteral("Cancelled");
inline const QString SlotPrefix = QStringLiteral("NumberOfTimes");
constexpr int Slots = 4;
} // namespace record

class Schedule
{
public:
    Schedule(store::SettingsStore &store, const Clock &clock, const QLocale &locale);

    QDate today() const;
    // Today's date text in the locale's short format.
    QString todayText() const;

    // Registration mode's check: nullopt when the last completion lies within MinBetweenTraining
    // days (the program ends without a window); otherwise the close rule the window starts with.
    std::optional<CloseRule> dueCheck(const TrainingSettings &settings) const;

    // Today into the first free postponement slot, unless a slot already holds today.
    void recordPostponement();

    // A fresh last-training date and four free slots.
    void resetAfterCompletion();

private:
    QString read(const QString &section, const QString &key) const;
    void write(const QString &section, const QString &key, const QString &value);
    static QString slotKey(int slot);

    store::SettingsStore &m_store;
    const Clock &m_clock;
    QLocale m_locale;
};

} // namespace pausaro::training
