// SPDX-License-Identifier: GPL-3.0-or-later
#include "password.h"

#include "platform/profile/profile.h"
#include "platform/store/names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringView>

#include <sodium.h>

#include <cerrno>
#include <cstdlib>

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

StoredPassword StoredPassword::unknown()
{
    StoredPassword p;
    p.m_kind = Kind::Unknown;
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

namespace {

// More than CONTROL.INI ever holds; a longer file might hide the entry past what was read.
constexpr qint64 MaxControlIniBytes = 1024 * 1024;

enum class Found { Missing, Read, Untrusted };

// The bytes of CONTROL.INI, read only when it is a regular file of the user's own that no one else
// may write: anything else there could have been put by another program to set a password it
// knows, or to take the password away. Opened without blocking and not through a symbolic link,
// so a FIFO or a device at the name cannot hold the saver.
Found readControlIni(const QString &controlIni, QByteArray &bytes)
{
    const QByteArray native = QFile::encodeName(controlIni);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? Found::Missing : Found::Untrusted;
    const auto closer = qScopeGuard([fd] { ::close(fd); });
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH))
        || st.st_size > MaxControlIniBytes)
        return Found::Untrusted;
    bytes.resize(qsizetype(st.st_size) + 1);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Found::Untrusted;
        if (n == 0)
            break;
        have += n;
    }
    // Grown past the cap while being read.
    if (have > MaxControlIniBytes)
        return Found::Untrusted;
    bytes.truncate(have);
    return Found::Read;
}

} // namespace

StoredPassword readStoredPassword(const QString &controlIni)
{
    QByteArray bytes;
    switch (readControlIni(controlIni, bytes)) {
    case Found::Missing:
        return StoredPassword();
    case Found::Untrusted:
        return StoredPassword::unknown();
    case Found::Read:
        break;
    }
    // A buffer that holds one of our hashes whole; anything longer is cut and so no hash.
    QString value = profile::readStringFromData(bytes, PasswordSection, PasswordKey, int(crypto_pwhash_STRBYTES));
    const qsizetype nul = value.indexOf(QChar(0));
    if (nul >= 0)
        value.truncate(nul);
    return StoredPassword::fromStored(value);
}

namespace {

// Puts a fresh private file of the user's own with only the password entry in place of whatever
// stands at the name (a symbolic link, another user's file, a FIFO), by renaming it over the
// name, so nothing is written through a link or into a file someone else may change.
bool replaceWithOwnFile(const QByteArray &native, const QString &value)
{
    const QByteArray bytes = profile::applyWrite(QByteArray(), PasswordSection, PasswordKey, value);
    QByteArray temp = native + ".new-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC); // 0600
    if (fd < 0)
        return false;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    const bool written = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temp.constData(), native.constData()) != 0) {
        ::unlink(temp.constData());
        return false;
    }
    return true;
}

} // namespace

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
    if (::lstat(native.constData(), &st) != 0)
        return false;
    if (S_ISDIR(st.st_mode))
        return false;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return replaceWithOwnFile(native, password.stored());
    if ((st.st_mode & 0777) != 0600 && ::chmod(native.constData(), 0600) != 0)
        return false;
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

QString changeTitle()
{
    return QCoreApplication::translate("Saver", "Change Password");
}

QString changeMessage(ChangeOutcome outcome)
{
    switch (outcome) {
    case ChangeOutcome::OldIncorrect:
        return QCoreApplication::translate("Saver", "Old password incorrect");
    case ChangeOutcome::RetypeMismatch:
        return QCoreApplication::translate("Saver", "New password failed retype verify");
    case ChangeOutcome::TooLong:
        // "Maximum length " and the number with the one leading blank it is written with.
        return QCoreApplication::translate("Saver", "New password too long\nMaximum length  %1 chars")
            .arg(MaxPasswordLength);
    case ChangeOutcome::Accepted:
        break;
    }
    return QString();
}

} // namespace pausaro::saver
