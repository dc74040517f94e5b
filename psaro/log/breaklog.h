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

// The log file that a FileForRecording value names, whoever reads the setting. Trimmed; empty, or
// the old default "C:\PSARO.LOG" (any case, either slash), is the default file. An absolute path is
// kept as it is. Anything else (a relative path, or a drive-letter path carried over from an old
// administrator file) lies in the default file's folder: backslashes are taken as separators and a
// leading drive letter is dropped, so "D:\logs\my.log" is "<data folder>/logs/my.log". A "~" is a
// plain name here, not the home folder.
QString logFileFromSetting(const QString &value);

// Writes one entry of `kind` into the file that `logFile` names (logFileFromSetting); any other kind
// writes nothing. Failures are silent. Missing folders inside the default file's folder are created,
// so entries are never lost for lack of them; a path elsewhere whose folder is missing simply fails.
void WriteLogEntry(qint16 kind, const QString &logFile, qint16 breakMinutes, const QDateTime &now);

} // namespace pausaro::log
