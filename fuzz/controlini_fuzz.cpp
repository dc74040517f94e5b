// SPDX-License-Identifier: GPL-3.0-or-later
// The saver password in CONTROL.INI: readStoredPassword() of arbitrary bytes, then the saver's write
// of what it read, as the password dialog's OK does when nothing was changed.
//
// Input: byte 0 = flags (bit 0: no file at all); the rest is the file.

#include "fuzzcheck.h"

#include "psaroscr/core/password.h"

#include "platform/profile/profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sodium.h>
#include <sys/stat.h>

using namespace pausaro;
using saver::StoredPassword;

namespace {

void check(bool ok, const char *rule)
{
    fuzz::check(ok, "controlini_fuzz", rule);
}

const QString &controlIni()
{
    static QTemporaryDir tmp(QDir::tempPath() + QStringLiteral("/controlini_fuzz-XXXXXX"));
    static const QString path = tmp.path() + QStringLiteral("/CONTROL.INI");
    check(tmp.isValid(), "a fuzz folder can be made");
    return path;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString ini = controlIni();
    QFile::remove(ini);
    const QByteArray before(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (!(data[0] & 1)) {
        QFile f(ini);
        check(f.open(QIODevice::WriteOnly), "the fuzz folder takes a file");
        f.write(before);
    }

    const StoredPassword read = saver::readStoredPassword(ini);
    // The value as the INI rules give it with a buffer that holds one hash whole, cut at a NUL.
    QString value = (data[0] & 1)
        ? QString()
        : profile::readStringFromData(before, saver::PasswordSection, saver::PasswordKey, int(crypto_pwhash_STRBYTES));
    if (value.contains(QChar(0)))
        value.truncate(value.indexOf(QChar(0)));
    check(read.stored() == value, "the stored text is the value read");
    check((read.kind() == StoredPassword::Kind::None) == value.isEmpty(), "only an empty value is no password");
    check(read.isSet() == !value.isEmpty(), "a value is a password");
    if (read.kind() == StoredPassword::Kind::Hash) {
        check(value.size() < qsizetype(crypto_pwhash_STRBYTES), "a hash fits the buffer");
        check(value.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)), "a hash is an Argon2id string");
    }
    // Checking a typed text against a hash costs a tenth of a second; the other kinds are checked.
    if (read.kind() == StoredPassword::Kind::None) {
        check(read.matches(QString()), "no password matches the empty text");
        check(!read.matches(QStringLiteral("a")), "no password matches nothing typed");
    } else if (read.kind() == StoredPassword::Kind::Unknown) {
        check(!read.matches(QString()) && !read.matches(value), "a password nobody knows matches nothing");
    }

    // Writing back what was read: an unknown value leaves the file alone; otherwise only the
    // password line is written, the file is private, and the value reads back the same.
    const bool existed = !(data[0] & 1);
    check(saver::writeStoredPassword(read, ini), "the password file can be written");
    const QByteArray after = fileBytes(ini);
    if (read.kind() == StoredPassword::Kind::Unknown) {
        check(after == before, "an unknown password is never written back");
        return 0;
    }
    check(after
              == profile::applyWrite(existed ? before : QByteArray(), saver::PasswordSection, saver::PasswordKey,
                                     read.stored()),
          "the write changes the password entry only");
    struct stat st = {};
    check(::stat(QFile::encodeName(ini).constData(), &st) == 0 && (st.st_mode & 077) == 0,
          "the password file is readable by the user only");
    const StoredPassword again = saver::readStoredPassword(ini);
    check(again.kind() == read.kind() && again.stored() == read.stored(), "a written password reads back the same");
    check(saver::writeStoredPassword(again, ini) && fileBytes(ini) == after, "writing it again changes nothing");
    return 0;
}
