// SPDX-License-Identifier: GPL-3.0-or-later
#include "breaklog.h"

#include "platform/profile/profile.h"
#include "platform/text/text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace pausaro::log {

namespace {

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Pausaro");
}

} // namespace

QString defaultLogFile()
{
    return dataFolder() + QStringLiteral("/PSARO.LOG");
}

QString logFileFromSetting(const QString &value)
{
    const QString file = value.trimmed();
    static const QRegularExpression oldDefault(QStringLiteral("^c:[\\\\/]psaro\\.log$"),
                                               QRegularExpression::CaseInsensitiveOption);
    if (file.isEmpty() || oldDefault.match(file).hasMatch())
        return defaultLogFile();
    // Resource paths (":/...") count as absolute to QDir but name no file that can be written.
    if (QDir::isAbsolutePath(file) && !file.startsWith(QLatin1Char(':')))
        return file;

    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    QString relative = file;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/')).remove(driveLetter);
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    if (relative.isEmpty())
        return defaultLogFile();
    return QDir::cleanPath(dataFolder() + QLatin1Char('/') + relative);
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

    const QString file = logFileFromSetting(logFile);
    if (file.startsWith(dataFolder() + QLatin1Char('/')))
        QDir().mkpath(QFileInfo(file).absolutePath());

    profile::writeString(section, text::logTimestamp(now), value, file);
}

} // namespace pausaro::log
