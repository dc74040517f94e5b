// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Private INI files with the observable rules of the Windows profile functions.
//
//   QString v = profile::readString("Training", "Days", iniPath);     // "" when missing
//   bool ok   = profile::writeString("Break started", key, "5 min break", logPath);
//
// Reads are case-insensitive on section and key, trim the value, strip one pair of matching quotes and
// cut to bufferSize - 1 characters. Writes replace a key in place and keep every other byte of the file,
// add new keys at the end of their section and new sections at the end of the file, with CR LF endings.
// A write holds a flock() lock on the file itself for its whole read-modify-write, so every writer of
// one file shares one lock whatever path it came by, and a writer that dies leaves no lock behind.
// It reads the file as a stream, so a file of any size or with lines of any length costs a bounded
// amount of memory. Where it may, it writes a new copy beside the file and renames it over (readers
// and a crash see the old or the new file whole); where the folder does not allow that or the file
// belongs to another user (a log shared in a group or sticky folder), it rewrites the file in place,
// keeping its owner, group and mode, with the bytes it overwrites kept first in a journal beside the
// file (`.<name>.journal-<hex>`) that the next writer puts back if the rewrite was cut short; a journal
// whose owner may not write the file, or that others may change, is never applied. Symlinks on the way are followed
// only when they belong to the user or to the owner of their folder; the file must be a regular file.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pausaro::profile {

// The buffer size the callers use; a read returns at most bufferSize - 1 characters.
constexpr int DefaultBufferSize = 255;

QString readString(const QString &section, const QString &key, const QString &fileName,
                   int bufferSize = DefaultBufferSize);

// Same rules over text already in memory (used by the file reader and the fuzz target).
QString readStringFromData(const QByteArray &data, const QString &section, const QString &key,
                           int bufferSize = DefaultBufferSize);

// A value as the training and the saver read it: through the 255-character buffer, cut at the first
// NUL, trailing blanks removed.
QString readValueFromData(const QByteArray &data, const QString &section, const QString &key);

// Whether an entry can be written so that it reads back under the same names: section and key not
// empty after trimming, no line break or NUL anywhere, no "]" in the section, no "=" in the key and no
// key starting with ";" or "[".
bool isStorable(const QString &section, const QString &key, const QString &value);

// Returns false when the file could not be written (missing folder, read-only file or folder, lock
// not obtained within a few seconds, a symlink refused, not a regular file, an entry that isStorable()
// refuses); the file is then unchanged.
bool writeString(const QString &section, const QString &key, const QString &value, const QString &fileName);

// Adds a new entry without replacing any: the value goes under the first of `keys` (ASCII, tried in
// order, at most the first 4096) that the section does not hold yet. Returns the key used, or an
// empty string when nothing was written (every key taken, or as writeString fails).
QString writeNewString(const QString &section, const QStringList &keys, const QString &value, const QString &fileName);

// Adds a record under the lowest decimal key ("0", "1", ...) of the section whose value reads empty
// (with a buffer of bufferSize characters, cut at the first NUL, trailing spaces removed); a key whose
// value was emptied is written over in place. Finding the key and writing it happen under one lock,
// so writers from several processes at once get different keys. Returns the key used, or an empty
// string when nothing was written (as writeString fails).
QString writeAtFirstEmptyNumber(const QString &section, const QString &value, const QString &fileName,
                                int bufferSize = DefaultBufferSize);

// For a reader of a file others write in place (a shared log): takes the write lock and puts back
// what a writer killed in the middle of a rewrite was overwriting, so the file reads whole. Returns
// false when that could not be done (the file not writable for us, the lock not obtained); true when
// the file is missing or holds nothing to put back. It never creates the file.
bool putBack(const QString &fileName);

// The edit a write makes, over text in memory: returns the new file contents (the data unchanged for an
// entry that isStorable() refuses).
QByteArray applyWrite(const QByteArray &data, const QString &section, const QString &key, const QString &value);

} // namespace pausaro::profile
