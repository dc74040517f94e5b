// SPDX-License-Identifier: GPL-3.0-or-later
#include "password.h"

#include "platform/profile/profile.h"
#include "platform/store/names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringView>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pausaro::saver {

namespace {

// libsodium's interactive limits: about a tenth of a second and 64 MiB per check.
constexpr unsigned long long OpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t MemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Only a hash of our own making is trusted: other limits could make a check take gigabytes.
bool isOurHash(const QByteArray &value)
{
    return value.size() < qsizetype(crypto_pwhash_STRBYTES) && !value.contains('\0')
        && value.startsWith(crypto_pwhash_argon2id_STRPREFIX)
        && crypto_pwhash_argon2id_str_needs_rehash(value.constData(), OpsLimit, MemLimit) == 0;
}

} // namespace

StoredPassword StoredPassword::fromStored(const QString &value)
{
    StoredPassword p;
    if (value.isEmpty())
        return p;
    p.m_stored = value;
    p.m_kind = sodiumReady() && isOurHash(value.toUtf8()) ? Kind::Hash : Kind::Unknown;
    return p;
}

StoredPassword StoredPassword::fromText(const QString &normalised)
{
    StoredPassword p;
    if (normalised.isEmpty())
        return p;
    const QByteArray text = normalised.toUtf8();
    char hash[crypto_pwhash_STRBYTES] = {};
    if (!sodiumReady()
        || crypto_pwhash_str_alg(hash, text.constData(), quint64(text.size()), OpsLimit, MemLimit,
                                 crypto_pwhash_ALG_ARGON2ID13)
            != 0) {
        // Out of memory: a password was asked for, so none would be wrong; nobody knows this one.
        p.m_kind = Kind::Unknown;
        return p;
    }
    p.m_kind = Kind::Hash;
    p.m_stored = QString::fromLatin1(hash);
    return p;
}

bool StoredPassword::matches(const QString &normalised) const
{
    switch (m_kind) {
    case Kind::None:
        return normalised.isEmpty();
    case Kind::Unknown:
        return false;
    case Kind::Hash:
        break;
    }
    const QByteArray hash = m_stored.toLatin1();
    const QByteArray text = normalised.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), text.constData(), quint64(text.size())) == 0;
}

QString controlIniPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + store::names::Organisation + QStringLiteral("/CONTROL.INI");
}

StoredPassword readStoredPassword(const QString &controlIni)
{
    // A buffer that holds one of our hashes whole; anything longer is cut and so no hash.
    QString value = profile::readString(PasswordSection, PasswordKey, controlIni, int(crypto_pwhash_STRBYTES));
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    return StoredPassword::fromStored(value);
}

bool writeStoredPassword(const StoredPassword &password, const QString &controlIni)
{
    if (password.kind() == StoredPassword::Kind::Unknown)
        return true;
    const QFileInfo info(controlIni);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // Made private before the first byte goes in; the atomic rewrite keeps the mode it finds.
    const QByteArray native = QFile::encodeName(controlIni);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    struct stat st = {};
    if (::lstat(native.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & 077) != 0)
        ::chmod(native.constData(), 0600);
    return profile::writeString(PasswordSection, PasswordKey, password.stored(), controlIni);
}

ChangeOutcome checkPasswordChange(const StoredPassword &current, const QString &oldText, const QString &newText,
                                  const QString &retyped)
{
    if (!current.matches(oldText))
        return ChangeOutcome::OldIncorrect;
    if (newText != retyped)
        return ChangeOutcome::RetypeMismatch;
    if (QStringView(newText).toUcs4().size() > MaxPasswordLength)
        return ChangeOutcome::TooLong;
    return ChangeOutcome::Accepted;
}

QString changeMessage(ChangeOutcome outcome)
{
    switch (outcome) {
    case ChangeOutcome::OldIncorrect:
        return QStringLiteral("Old password incorrect");
    case ChangeOutcome::RetypeMismatch:
        return QStringLiteral("New password failed retype verify");
    case ChangeOutcome::TooLong:
        // "Maximum length " and the number with the one leading blank it is written with.
        return QStringLiteral("New password too long") + QChar(10) + QStringLiteral("Maximum length ")
            + QStringLiteral(" %1").arg(MaxPasswordLength) + QStringLiteral(" chars");
    case ChangeOutcome::Accepted:
        break;
    }
    return QString();
}

} // namespace pausaro::saver
