// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The completion record: the form's rules and the write into the shared completion file.
//
//   txtUserName text: registration::filterUserId(pasted)
//   cmdRegister enabled: registration::UpdateRegisterButton(name, id, groupShown, groupChosen)
//   const bool ok = registration::SaveRegistration(file, group, name, id, "05/03/99");

#include <QChar>
#include <QString>

namespace pausaro::training::registration {

inline const QString DefaultSection = QStringLiteral("Register");

// What typing keeps: in the name every character but a comma, a C0 or C1 control character and
// U+2028 and U+2029; A-Z, a-z and 0-9 in the user id.
bool nameAccepts(QChar c);
bool userIdAccepts(QChar c);
// The same rules over pasted or dropped text, so that a record never gains fields, lines or sections
// for any tool that reads the file.
QString filterName(const QString &text);
QString filterUserId(const QString &text);

// cmdRegister's state: a name and a user id (spaces count), and a group when the list is shown.
bool UpdateRegisterButton(const QString &name, const QString &userId, bool groupShown, bool groupChosen);

// name + "," + user id + "," + date.
QString recordText(const QString &name, const QString &userId, const QString &date);

// Appends the record under the lowest key of the group's section ("Register" when the group is
// empty) whose value reads empty; false when the file could not be written.
bool SaveRegistration(const QString &file, const QString &group, const QString &name, const QString &userId,
                      const QString &date);

} // namespace pausaro::training::registration
