// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The saver password: how it is kept in CONTROL.INI and how it is checked.
//
// CONTROL.INI (Pausaro's config folder), section "Pausaro screen saver", key "Password", holds a
// salted slow hash (libsodium's Argon2id string) of the normalised password text, never the text
// itself; empty means no password. A value that is not such a hash is a password nobody knows:
// nothing typed matches it, and removing the line removes it.
//
//   saver::StoredPassword password = saver::readStoredPassword(saver::controlIniPath());
//   if (password.matches(typed)) ...
//   saver::writeStoredPassword(saver::StoredPassword::fromText(newText), saver::controlIniPath());

#include <QByteArray>
#include <QString>

namespace pausaro::saver {

inline const QString PasswordSection = QStringLiteral("Pausaro screen saver");
inline const QString PasswordKey = QStringLiteral("Password");
// The longest password the dialog accepts and the saver collects.
constexpr int MaxPasswordLength = 25;

class StoredPassword
{
public:
    enum class Kind { None, Hash, Unknown };

    // No password.
    StoredPassword() = default;
    // What CONTROL.INI holds: "" is no password, a hash made by fromText() is that password,
    // anything else a password nobody knows.
    static StoredPassword fromStored(const QString &value);
    // A password nobody knows (CONTROL.INI there but not to be trusted).
    static StoredPassword unknown();
    // The hash of a normalised text (a fresh salt each time); "" gives no password.
    static StoredPassword fromText(const QString &normalised);

    Kind kind() const { return m_kind; }
    bool isSet() const { return m_kind != Kind::None; }
    // Whether the normalised text is this password. No password matches only "".
    bool matches(const QString &normalised) const;
    // The value to write: "" for none, the hash, or what was read for an unknown one.
    QString stored() const { return m_stored; }

private:
    Kind m_kind = Kind::None;
    QString m_stored;
};

// ~/.config/Pausaro/CONTROL.INI (the folder of Pausaro's per-user settings).
QString controlIniPath();
// No file is no password. A file that cannot be read, is not a regular file (a folder, a FIFO, a
// symbolic link), belongs to another user, may be written by its group or others, or is over 1 MiB
// is a password nobody knows, as a value that is not our hash is. Never blocks.
StoredPassword readStoredPassword(const QString &controlIni);
// Writes atomically and leaves the file readable by the user only (0600), making the folder when
// needed. Anything but a regular file of the user's own at the name (a symbolic link, another
// user's file, a FIFO) is replaced by a new private file holding only the password, never written
// through; a folder there is refused. False when it could not be written. An unknown value is never
// written back: the file is left as it is.
bool writeStoredPassword(const StoredPassword &password, const QString &controlIni);

// The checks of the password dialog's OK, over normalised texts.
enum class ChangeOutcome { Accepted, OldIncorrect, RetypeMismatch, TooLong };
ChangeOutcome checkPasswordChange(const StoredPassword &current, const QString &oldText, const QString &newText,
                                  const QString &retyped);
// The message text and title for an outcome other than Accepted.
QString changeMessage(ChangeOutcome outcome);
// The title of those messages.
QString changeTitle();

} // namespace pausaro::saver
