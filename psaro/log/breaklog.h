// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The break log: an INI-layout file with one section per kind of event and one line per event,
// keyed by the moment ("dd/mm/yy HH:MM:SS"). Written through the private-INI writer, so a second
// event of one kind within the same second replaces the first.

#include <QDateTime>
#include <QString>

namespace pausaro::log {

enum LogKind : qint16 { ProgramStarted = 0, BreakStarted = 1, BreakCancelled = 2, ProgramStopped = 3 };

// PSARO.LOG in the user's data folder for Pausaro: used when no log file is set.
QString defaultLogFile();

// Writes one entry of `kind` into `logFile` (the default file when empty); any other kind writes
// nothing. Failures are silent. The default file's folder is created when missing, so entries are
// never lost for lack of it; a chosen path whose folder is missing simply fails.
void WriteLogEntry(qint16 kind, const QString &logFile, qint16 breakMinutes, const QDateTime &now);

} // namespace pausaro::log
