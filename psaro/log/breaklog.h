// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The break log: an INI-layout file with one section per kind of event and one line per event,
// keyed by the moment ("dd/mm/yy HH:MM:SS"). Written through the private-INI writer. A second event
// of one kind within the same second of one run replaces the first; an entry never replaces one
// written at another moment (another run, or before the clock was set back): its key moves on to the
// next second its section does not hold yet, so the key keeps its layout and the time it shows is off
// by the seconds it moved.

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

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

// The log writer of one run of the program.
class LogWriter
{
public:
    // Entries kept while their file cannot be written; past this the oldest are dropped.
    static constexpr qsizetype MaxPending = 1000;

    // `monotonicMs` tells real time apart from the wall clock (a clock set back); by default a
    // steady clock.
    explicit LogWriter(std::function<qint64()> monotonicMs = {});

    // Writes one entry of `kind` into the file that `logFile` names (logFileFromSetting); any other
    // kind writes nothing. An entry that cannot be written (full disk, read-only file, missing
    // folder) is kept and written, in order, before the next entry for the same file; the first
    // failure of a spell is said once on standard error. Missing folders inside the default file's
    // folder are created; a path elsewhere whose folder is missing fails. Returns false when the
    // entry is kept for later.
    bool write(qint16 kind, const QString &logFile, qint16 breakMinutes, const QDateTime &now);

    qsizetype pendingCount() const { return m_pending.size(); }

    // The key ("dd/mm/yy HH:MM:SS") under which this writer wrote its last "Start" into the file
    // that `logFile` names, when it wrote no "Stop" there since; empty otherwise. The key is the one
    // in the file, which may lie a few seconds after the moment of the entry.
    QString openStartKey(const QString &logFile) const;

private:
    struct Entry
    {
        QString file;
        QString section;
        QString value;
        QDateTime at;
        qint64 monotonicMs = 0;
    };
    // The last entry of a section this run wrote into a file, and the key it went under.
    struct Written
    {
        QString file;
        QString section;
        QString key;
        QString writtenKey;
        qint64 monotonicMs = 0;
    };

    bool writeOne(const Entry &entry);
    void keep(const Entry &entry);

    std::function<qint64()> m_monotonicMs;
    QList<Entry> m_pending;
    QList<Written> m_written;
    bool m_reported = false;
};

// One entry through the program's one LogWriter.
void WriteLogEntry(qint16 kind, const QString &logFile, qint16 breakMinutes, const QDateTime &now);

// The program's one LogWriter's openStartKey: the Start of this program's own run in that file.
QString OwnRunStartKey(const QString &logFile);

} // namespace pausaro::log
