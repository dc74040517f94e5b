// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An in-memory per-user store for tests.

#include "platform/store/store.h"

#include <QHash>

namespace pausaro::test {

// Keeps settings in one hash under the joined name "application/section/key", so the overrides and
// the shortcuts set(), get() and has() work on the same entries.
class FakeStore : public store::SettingsStore
{
public:
    QString read(const QString &application, const QString &section, const QString &key) const override
    {
        // A missing entry reads as a null string; only has() tells it from a stored empty one.
        return values.value(application + QLatin1Char('/') + section + QLatin1Char('/') + key);
    }
    void write(const QString &application, const QString &section, const QString &key, const QString &value) override
    {
        values.insert(application + QLatin1Char('/') + section + QLatin1Char('/') + key, value);
        // Counts calls, even those that store an unchanged value; set() leaves the count alone.
        ++writes;
    }
    // Convenience for the main program's section.
    void set(const QString &key, const QString &value)
    {
        // Same entry as write("PSARO.INI", "Psaro", key, value) fills.
        values.insert(QStringLiteral("PSARO.INI/Psaro/") + key, value);
    }
    QString get(const QString &key) const { return values.value(QStringLiteral("PSARO.INI/Psaro/") + key); }
    bool has(const QString &key) const { return values.contains(QStringLiteral("PSARO.INI/Psaro/") + key); }

    QHash<QString, QString> values;
    int writes = 0;
};

} // namespace pausaro::test
