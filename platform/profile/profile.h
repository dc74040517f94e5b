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
// A write holds a lock file beside the INI file for its whole read-modify-write and replaces the file
// atomically, so concurrent writers from several processes all land and a crash never tears the file.

#include <QByteArray>
#include <QString>

namespace pausaro::profile {

// The buffer size the callers use; a read returns at most bufferSize - 1 characters.
constexpr int DefaultBufferSize = 255;

QString readString(const QString &section, const QString &key, const QString &fileName,
                   int bufferSize = DefaultBufferSize);

// Same rules over text already in memory (used by the file reader and the fuzz target).
QString readStringFromData(const QByteArray &data, const QString &section, const QString &key,
                           int bufferSize = DefaultBufferSize);

// Whether an entry can be written so that it reads back under the same names: section and key not
// empty after trimming, no line break or NUL anywhere, no "]" in the section, no "=" in the key and no
// key starting with ";" or "[".
bool isStorable(const QString &section, const QString &key, const QString &value);

// Returns false when the file could not be written (missing folder, read-only file or folder, lock
// not obtained, an entry that isStorable() refuses); the file is then unchanged.
bool writeString(const QString &section, const QString &key, const QString &value, const QString &fileName);

// The lock file a write holds beside fileName.
QString lockFileName(const QString &fileName);

// The edit a write makes, over text in memory: returns the new file contents (the data unchanged for an
// entry that isStorable() refuses).
QByteArray applyWrite(const QByteArray &data, const QString &section, const QString &key, const QString &value);

} // namespace pausaro::profile
