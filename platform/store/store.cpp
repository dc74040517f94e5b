// SPDX-License-Identifier: GPL-3.0-or-later
#include "store.h"

#include "names.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace pausaro::store {

QString QSettingsStore::read(const QString &application, const QString &section, const QString &key) const
{
    if (key.isEmpty())
        return QString();
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, names::Organisation, application);
    if (settings.status() != QSettings::NoError)
        return QString();
    settings.beginGroup(section);
    const QVariant value = settings.value(key);
    // A value typed by hand with commas ("1, 2") comes back from the INI format as a list.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QStringLiteral(", "));
    return value.toString();
}

void QSettingsStore::write(const QString &application, const QString &section, const QString &key, const QString &value)
{
    if (key.isEmpty())
        return;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, names::Organisation, application);
    settings.beginGroup(section);
    settings.setValue(key, value);
    // Written through at once so the other programs, which read the same store, see it.
    settings.sync();
}

} // namespace pausaro::store
