// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace pausaro::test {

// Gives tests clean folders and plain file access, with locations taken from environment variables
// that must be set before the call.
void resetHome()
{
    const QStringList vars = {QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_DATA_HOME"),
                              QStringLiteral("XDG_CACHE_HOME")};
    for (const QString &var : vars) {
        const QString path = qEnvironmentVariable(var.toLatin1().constData());
        // Only folders ctest gave this test (under the build tree's testhome) are emptied.
        if (path.isEmpty() || !path.contains(QStringLiteral("/testhome/")))
            continue;
        QDir dir(path);
        // This deletes the folder itself too, so mkpath has to create it again.
        dir.removeRecursively();
        QDir().mkpath(path);
    }
}

QString fixture(const QString &name)
{
    return qEnvironmentVariable("PAUSARO_FIXTURES") + QLatin1Char('/') + name;
}

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // A file that can't be opened gives the same empty result as an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeBytes(const QString &path, const QByteArray &data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A failed write returns -1, which never equals a size.
    return f.write(data) == data.size();
}

} // namespace pausaro::test
