// SPDX-License-Identifier: GPL-3.0-or-later
// The saver's files beside the program: SCRNSVR.INI through readSaverFiles() and the message file
// through MessageSource, as the saver window takes its messages.
//
// Input: byte 0 = flags (bit 0: a file SCRNSVR.BMP in the program folder, bit 1: one named
// scrnsvr.bmp, bits 2-4: how many messages are taken, 1 to 8); then, cut at "%%%\n" lines, the text
// of SCRNSVR.INI, the text of MESSAGES.INI and the random numbers (one byte each, b / 256).
// The program folder is a fresh folder; "$DIR" in SCRNSVR.INI stands for its path, and OTHER.INI there
// holds the same text as MESSAGES.INI, so "Filename=$DIR/OTHER.INI" names a message file that exists.

#include "fuzzcheck.h"

#include "psaroscr/core/random.h"
#include "psaroscr/core/saverfiles.h"

#include "platform/profile/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace pausaro;

namespace {

void check(bool ok, const char *rule)
{
    fuzz::check(ok, "saverfiles_fuzz", rule);
}

class ScriptedRandom : public saver::Random
{
public:
    explicit ScriptedRandom(QByteArray bytes)
        : m_bytes(std::move(bytes))
    {
    }
    double next() override
    {
        if (m_bytes.isEmpty())
            return 0.0;
        const double r = quint8(m_bytes.at(m_at % m_bytes.size())) / 256.0;
        ++m_at;
        return r;
    }

private:
    QByteArray m_bytes;
    qsizetype m_at = 0;
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    check(f.open(QIODevice::WriteOnly | QIODevice::Truncate), "the fuzz folder takes a file");
    f.write(bytes);
}

const QString &programDir()
{
    static const QString dir = [] {
        static QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/saverfiles_fuzz-XXXXXX"));
        check(tmp.isValid(), "a fuzz folder can be made");
        return tmp.path();
    }();
    return dir;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// What every value read from the saver's files keeps to.
void checkValue(const QString &v)
{
    check(v.size() <= profile::DefaultBufferSize - 1, "a value fits the 255-character buffer");
    check(!v.contains(QChar(0)), "a value is cut at the first NUL");
    check(v.isEmpty() || !isBlank(v.back()), "a value has no trailing blank");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString dir = programDir();
    const quint8 flags = data[0];
    const QList<QByteArray> parts = fuzz::splitParts(data + 1, size - 1, 3);
    const QString settingsIni = dir + QStringLiteral("/SCRNSVR.INI");
    const QString messagesIni = dir + QStringLiteral("/MESSAGES.INI");
    writeFile(settingsIni, QByteArray(parts[0]).replace("$DIR", QFile::encodeName(dir)));
    writeFile(messagesIni, parts[1]);
    writeFile(dir + QStringLiteral("/OTHER.INI"), parts[1]);
    QFile::remove(dir + QStringLiteral("/SCRNSVR.BMP"));
    QFile::remove(dir + QStringLiteral("/scrnsvr.bmp"));
    if (flags & 1)
        writeFile(dir + QStringLiteral("/SCRNSVR.BMP"), "BM");
    if (flags & 2)
        writeFile(dir + QStringLiteral("/scrnsvr.bmp"), "BM");

    const saver::SaverFiles files = saver::readSaverFiles(dir);

    // The message file: the one named when it exists, else MESSAGES.INI in the program folder.
    const QString named = saver::readSaverValue(settingsIni, QStringLiteral("Message Filename"),
                                                QStringLiteral("Filename"));
    checkValue(named);
    if (!named.isEmpty() && QFileInfo(named).isFile())
        check(files.messageFile == named, "a message file that exists is the one used");
    else
        check(files.messageFile == messagesIni, "MESSAGES.INI beside the program when none is named or found");
    check(files.messageCount >= -32768 && files.messageCount <= 32767, "the message count is a 16-bit number");
    if (saver::readSaverValue(files.messageFile, QStringLiteral("Message"), QStringLiteral("Number")).isEmpty())
        check(files.messageCount == 0, "no Number is a count of 0");

    // The picture folder: the setting without one trailing separator, or the program folder.
    QString pictures = saver::readSaverValue(settingsIni, QStringLiteral("Picture Directory"),
                                             QStringLiteral("Directory"));
    checkValue(pictures);
    if (pictures.endsWith(QLatin1Char('\\')) || pictures.endsWith(QLatin1Char('/')))
        pictures.chop(1);
    check(files.pictureDir == (pictures.isEmpty() ? dir : pictures),
          "the picture folder is the setting or the program's");
    const QString replacement = files.pictureDir + QStringLiteral("/SCRNSVR.BMP");
    const bool exact = QFileInfo(replacement).isFile();
    check(files.replacementPicture == (exact ? replacement : QString()),
          "the replacement picture is SCRNSVR.BMP in that folder, in exactly that case");
    if (files.pictureDir == dir)
        check(exact == bool(flags & 1), "only the upper-case file is the replacement picture");

    // The messages as the window takes them.
    ScriptedRandom random(parts[2]);
    saver::MessageSource messages(files.messageFile, files.messageCount, random);
    const int takes = 1 + ((flags >> 2) & 7);
    int previous = 0;
    for (int i = 0; i < takes; ++i) {
        const QString text = messages.NextMessage();
        checkValue(text);
        const int index = messages.index();
        const QString atIndex = saver::readSaverValue(files.messageFile, QStringLiteral("Message"),
                                                      QString::number(index));
        check(text == atIndex, "the message is the text of the key its index names");
        if (text.isEmpty())
            check(index == 1, "an empty message leaves the index at 1");
        if (files.messageCount > 0)
            check(index >= 1 && index <= files.messageCount + 1, "a drawn index lies in 1 to N + 1");
        else if (!text.isEmpty())
            check(index == previous + 1 || index == 1, "without a count the messages go in order");
        previous = index;
    }
    return 0;
}
