// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saver's files beside the program: SCRNSVR.INI (which message file, which picture folder),
// the message file and the replacement picture SCRNSVR.BMP.
//
//   const saver::SaverFiles files = saver::readSaverFiles(desktop::programDir());
//   saver::MessageSource messages(files.messageFile, files.messageCount, random);
//   lblMessage->setText(messages.NextMessage());

#include "platform/text/translation.h"

#include <QString>

namespace pausaro::saver {

class Random;

struct SaverFiles
{
    QString messageFile;        // MessageFile
    int messageCount = 0;       // MessageCount: the leading number of "Number", 0 when none or out of range
    QString pictureDir;         // the "Picture Directory" setting without one trailing separator, or the program folder
    QString replacementPicture; // SCRNSVR.BMP in pictureDir when a file of exactly that name is there, else ""
};

// The default message file (no "Message Filename" in SCRNSVR.INI, or none at the path it names) comes in
// the user's language: MESSAGES.<language>.INI beside the MESSAGES.INI found (MESSAGES.de.INI), when
// there is one; else MESSAGES.INI itself.
SaverFiles readSaverFiles(const QString &programDir, const QString &language = text::currentLanguage());

// A value of an INI file beside the saver: the INI reading rule with a 255-character buffer, cut at
// the first NUL, trailing blanks removed. A file that is missing, not a regular file or over 1 MiB
// (only its first MiB is read) never blocks or stalls the saver.
QString readSaverValue(const QString &file, const QString &section, const QString &key);

class MessageSource
{
public:
    MessageSource(const QString &messageFile, int messageCount, Random &random);

    // The text of the next message: "" when the file holds nothing.
    QString NextMessage();
    int index() const { return m_index; }

private:
    QString readMessage(int index) const;

    QString m_file;
    int m_count;
    Random &m_random;
    int m_index = 0;
};

} // namespace pausaro::saver
