// SPDX-License-Identifier: GPL-3.0-or-later
#include "breaklog.h"

#include "platform/profile/profile.h"
#include "platform/text/text.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pausaro::log {

QString defaultLogFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pausaro/PSARO.LOG");
}

void WriteLogEntry(qint16 kind, const QString &logFile, qint16 breakMinutes, const QDateTime &now)
{
    QString section;
    QString value;
    switch (kind) {
    case ProgramStarted:
        section = QStringLiteral("Program Started");
        value = QStringLiteral("Start");
        break;
    case BreakStarted:
        section = QStringLiteral("Break started");
        value = QString::number(breakMinutes) + QStringLiteral(" min break");
        break;
    case BreakCancelled:
        section = QStringLiteral("Break cancelled");
        value = QStringLiteral("Cancel");
        break;
    case ProgramStopped:
        section = QStringLiteral("Program Stopped");
        value = QStringLiteral("Stop");
        break;
    default:
        return;
    }

    QString file = logFile.trimmed();
    const QString fallback = defaultLogFile();
    if (file.isEmpty())
        file = fallback;
    if (file == fallback)
        QDir().mkpath(QFileInfo(file).absolutePath());

    profile::writeString(section, text::logTimestamp(now), value, file);
}

} // namespace pausaro::log
