// SPDX-License-Identifier: GPL-3.0-or-later
#include "saverfiles.h"

#include "random.h"

#include "platform/desktop/desktop.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

#include <QFileInfo>

namespace pausaro::saver {

namespace {

constexpr qint64 MaxIniBytes = 1024 * 1024;
const QString SettingsFile = QStringLiteral("SCRNSVR.INI");
const QString DefaultMessages = QStringLiteral("MESSAGES.INI");
const QString ReplacementPicture = QStringLiteral("SCRNSVR.BMP");
const QString MessageSection = QStringLiteral("Message");

} // namespace

QString readSaverValue(const QString &file, const QString &section, const QString &key)
{
    // An unreadable file and an absent value both come back empty, so callers need only one test
    // for falling back.
    const std::optional<QByteArray> data = desktop::readRegularFile(file, MaxIniBytes);
    if (!data)
        return QString();
    return profile::readValueFromData(*data, section, key);
}

namespace {

// MESSAGES.de.INI beside a MESSAGES.INI, when it is a file.
QString messagesInLanguage(const QString &messages, const QString &language)
{
    // An empty path has to be returned as it is, because readSaverFiles() tests for it to choose
    // its last fallback.
    if (language.isEmpty() || messages.isEmpty())
        return messages;
    const QFileInfo english(messages);
    const QString translated = english.path() + QStringLiteral("/MESSAGES.") + language + QStringLiteral(".INI");
    return QFileInfo(translated).isFile() ? translated : messages;
}

} // namespace

SaverFiles readSaverFiles(const QString &programDir, const QString &language)
{
    SaverFiles files;
    const QString settings = desktop::administratorFile(programDir, SettingsFile);

    files.messageFile = readSaverValue(settings, QStringLiteral("Message Filename"), QStringLiteral("Filename"));
    // A file named in the settings is used only if it exists, and then without looking for a
    // translation; the language matters for the default file alone.
    if (files.messageFile.isEmpty() || !QFileInfo(files.messageFile).isFile())
        files.messageFile = messagesInLanguage(desktop::administratorFile(programDir, DefaultMessages), language);
    // Keeps the path from being empty even when no message file was found. Reading from a file
    // that does not exist then gives a count of 0 and empty messages.
    if (files.messageFile.isEmpty())
        files.messageFile = programDir + QLatin1Char('/') + DefaultMessages;
    // Out of range (the original's overflow) leaves the count at 0.
    files.messageCount = text::int16Value(readSaverValue(files.messageFile, MessageSection, QStringLiteral("Number")))
                             .value_or(0);

    QString dir = readSaverValue(settings, QStringLiteral("Picture Directory"), QStringLiteral("Directory"));
    // Only one separator is removed, so "pics//" becomes "pics/".
    if (dir.endsWith(QLatin1Char('\\')) || dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    files.pictureDir = dir.isEmpty() ? programDir : dir;
    if (desktop::hasExactFile(files.pictureDir, ReplacementPicture))
        files.replacementPicture = files.pictureDir + QLatin1Char('/') + ReplacementPicture;
    return files;
}

MessageSource::MessageSource(const QString &messageFile, int messageCount, Random &random)
    : m_file(messageFile)
    , m_count(messageCount)
    , m_random(random)
{
}

QString MessageSource::readMessage(int index) const
{
    return readSaverValue(m_file, MessageSection, QString::number(index));
}

QString MessageSource::NextMessage()
{
    // A positive count picks messages at random; zero or a negative one reads them in order.
    if (m_count > 0) {
        const int previous = m_index;
        // The result runs from 1 to m_count + 1. With a count of 5, a draw of 0.9 gives 5.5, which
        // rounds to 6; if key 6 is empty, the fallback below shows message 1.
        const auto draw = [this] { return roundHalfEven(m_random.next() * m_count + 1); };
        m_index = draw();
        // Drawn again only once, so a message can still follow itself. The index starts at 0,
        // which no draw gives, so the first call never redraws.
        if (m_index == previous)
            m_index = draw();
    } else {
        // Keys are read in order until the first empty one; a count never reaches the end of int.
        m_index = m_index < 32767 ? m_index + 1 : 1;
    }
    QString text = readMessage(m_index);
    // This also ends a round of the ordered reading: with keys 1 to 3 filled, the fourth call
    // finds key 4 empty and returns message 1, and the fifth goes on with 2. If key 1 is empty
    // too, the result is empty.
    if (text.isEmpty()) {
        m_index = 1;
        text = readMessage(1);
    }
    return text;
}

} // namespace pausaro::saver
