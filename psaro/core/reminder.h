// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reminder's state for the whole run and the start-up steps that are not window operations:
// the merge of the administrator file and the user's settings, the derived countdown, the warnings,
// the break log and the first-run tour rule. The main window owns one and drives it.

#include "platform/clock/clock.h"
#include "runtimestate.h"
#include "settingsloader.h"
#include "settingsmodel.h"

#include <QString>

namespace pausaro::store {
class SettingsStore;
}

namespace pausaro::core {

class Reminder
{
public:
    Reminder(store::SettingsStore &store, const Clock &clock, QString programDir);

    // Start-up steps 2 and 4 to 7: break length, application name, administrator file, the user's
    // settings, the countdown with its captions, the warning texts.
    void loadSettings(qint64 numberOfColours, PictureLoader *pictures);

    // Start of counting: TimerMinutes from the timing settings and the "Timer set to" captions.
    void startCounting();

    // The timing-mode handler of the option group (0 regular, 1 increasingly long): enables the
    // boxes of the mode and stores it; nothing when the timings are locked.
    void selectTimingMode(int index);

    // Writes a break-log entry when recording is on, stamped `at` (now when not valid).
    void logEvent(qint16 kind, const QDateTime &at = {});

    // First run (the administrator did not set "IgnoreTour" and "UsedBefore" is empty) or forced:
    // the tour is due. Marks the first-run tour as shown before it runs.
    bool tourDue(bool forced);

    QString administratorValue(const QString &key) const;
    QString storedValue(const QString &key) const;
    void storeValue(const QString &key, const QString &value);

    const QString &programDir() const { return m_programDir; }
    const Clock &clock() const { return m_clock; }

    SettingsModel settings;
    RuntimeState state;
    MainWindowState window;

private:
    // The mode's option selected and its boxes enabled, the other mode's disabled; nothing stored.
    void showTimingMode(int index);

    store::SettingsStore &m_store;
    const Clock &m_clock;
    QString m_programDir;
};

} // namespace pausaro::core
