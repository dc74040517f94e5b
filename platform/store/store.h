// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user settings store: (application, section, key) -> text.
//
//   QSettingsStore store;
//   QString t = store.read("PSARO.INI", "Psaro", "Timer");   // "" when missing or on any error
//   store.write("PSARO.INI", "Psaro", "Timer", "30");        // errors are ignored
//
// The real store is QSettings under organisation "Pausaro" with the application name as given, so on
// Linux "PSARO.INI" lives in ~/.config/Pausaro/PSARO.INI.conf with one group per section. Writes hold
// an flock() on PSARO.INI.conf.flock beside it, under which a lock file left there by a crashed
// writer is cleared, so no crash holds up a later write.

#include <QString>

namespace pausaro::store {

class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    virtual QString read(const QString &application, const QString &section, const QString &key) const = 0;
    virtual void write(const QString &application, const QString &section, const QString &key,
                       const QString &value) = 0;
};

class QSettingsStore : public SettingsStore
{
public:
    QString read(const QString &application, const QString &section, const QString &key) const override;
    void write(const QString &application, const QString &section, const QString &key, const QString &value) override;
};

} // namespace pausaro::store
