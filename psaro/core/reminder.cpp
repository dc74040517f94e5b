// SPDX-License-Identifier: GPL-3.0-or-later
#include "reminder.h"

#include "settingskeys.h"

#include "psaro/log/breaklog.h"

#include "platform/desktop/desktop.h"
#include "platform/store/store.h"
#include "platform/text/text.h"

#include <QCoreApplication>

namespace pausaro::core {

Reminder::Reminder(store::SettingsStore &store, const Clock &clock, QString programDir)
    : m_store(store)
    , m_clock(clock)
    , m_programDir(std::move(programDir))
{
}

void Reminder::loadSettings(qint64 numberOfColours, PictureLoader *pictures)
{
    state.BreakMinutes = 5;
    // The settings dialog sets the default colour when it loads, before the stored one is read.
    state.CurrentColour = defaultScreenColour(numberOfColours);
    // Design-time check boxes: sounds on, on top on.
    state.BeepCount = settings.chkBeep.checked ? 0 : 100;
    state.StayOnTop = settings.chkOnTop.checked;
    state.SettingsAppName = keys::Application;

    LoadTarget target{settings, state, window};
    applyAdministratorFile(m_programDir, target, pictures);
    applyUserSettings(m_programDir, m_store, target);

    // Selecting an option runs the timing-mode handler, which enables the boxes of the mode. When no
    // mode was ever chosen (a first run, or one whose tour was closed before the timings were saved)
    // the reminder counts in regular mode: the dialog shows that mode and checks its timings, and
    // nothing is stored until the user chooses.
    if (settings.optHierarchySelected >= 0)
        selectTimingMode(settings.optHierarchySelected);
    else if (settings.optHierarchy[0].enabled)
        showTimingMode(0);

    startCounting();

    state.WarningTexts = {QCoreApplication::translate("pausaro::core::Reminder", "Beware of over-use injuries"),
                          QCoreApplication::translate("pausaro::core::Reminder", "Look away and rest your eyes"),
                          QCoreApplication::translate("pausaro::core::Reminder", "Stretching is good for you"),
                          QCoreApplication::translate("pausaro::core::Reminder", "Sitting still for too long can hurt"),
                          QCoreApplication::translate("pausaro::core::Reminder", "Taking breaks protects from injury")};
}

void Reminder::startCounting()
{
    if (state.HierarchyOn) {
        window.lblSetTime = texts::timerSetMinutes(hierarchyTimerMinutes(settings));
        window.Label2 = window.lblSetTime;
        // The minute tick decides every 20 minutes which length is due.
        state.TimerMinutes = 20;
    } else {
        // A value that does not fit the 16-bit counter is treated as no value.
        state.TimerMinutes = text::int16Value(settings.TimeSelect.text).value_or(0);
        if (state.TimerMinutes == 0)
            state.TimerMinutes = 20;
        window.lblSetTime = texts::timerSetMinutes(state.TimerMinutes, true);
        window.Label2 = window.lblSetTime;
        settings.TimeSelect.text = QString::number(state.TimerMinutes);
    }
    state.HierarchyMinute = 0;
}

void Reminder::selectTimingMode(int index)
{
    if (!settings.optHierarchy[0].enabled || index < 0 || index > 1)
        return;
    showTimingMode(index);
    storeValue(keys::UseHierarchy, index == 1 ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void Reminder::showTimingMode(int index)
{
    SettingsModel &s = settings;
    s.optHierarchySelected = index;
    const bool hierarchy = index == 1;
    state.HierarchyOn = hierarchy;
    for (ControlState *c : {static_cast<ControlState *>(&s.TimeSelect), static_cast<ControlState *>(&s.txtTime),
                            &s.lblRecoTime, &s.lblOwnValue, &s.lblDuration})
        c->enabled = !hierarchy;
    for (auto &c : s.txtHierarchy)
        c.enabled = hierarchy;
    for (auto &c : s.lblHierarchy)
        c.enabled = hierarchy;
    for (auto &c : s.Label1)
        c.enabled = hierarchy;
}

void Reminder::logEvent(qint16 kind, const QDateTime &at)
{
    if (state.Recording)
        log::WriteLogEntry(kind, state.LogFile, state.BreakMinutes, at.isValid() ? at : m_clock.now());
}

bool Reminder::tourDue(bool forced)
{
    if (!forced && !administratorValue(keys::IgnoreTour).isEmpty())
        return false;
    const bool firstRun = storedValue(keys::UsedBefore).isEmpty();
    if (!firstRun && !forced)
        return false;
    if (firstRun)
        storeValue(keys::UsedBefore, QStringLiteral("Yes"));
    return true;
}

QString Reminder::administratorValue(const QString &key) const
{
    return ReadGlobalINIFile(QStringLiteral("Psaro"), key,
                             desktop::administratorFile(m_programDir, keys::AdministratorFile));
}

QString Reminder::storedValue(const QString &key) const
{
    return m_store.read(state.SettingsAppName.isEmpty() ? keys::Application : state.SettingsAppName, keys::Section,
                        key);
}

void Reminder::storeValue(const QString &key, const QString &value)
{
    m_store.write(state.SettingsAppName.isEmpty() ? keys::Application : state.SettingsAppName, keys::Section, key,
                  value);
}

} // namespace pausaro::core
