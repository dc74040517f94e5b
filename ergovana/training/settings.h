// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The administrator's settings of the training, from the "Training" section of PSARO.INI beside
// the program, and the command line's choice of mode.
//
//   const TrainingSettings s = ReadInSettings(desktop::programDir());
//   const Mode mode = modeFromArguments(QCoreApplication::arguments());

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pausaro::training {

enum class Mode { Browse, Register };

// Registration mode when the command line (the arguments after the program, joined by spaces)
// holds "/register" anywhere, in exactly that case.
Mode modeFromArguments(const QStringList &arguments);

// The log-on name of the account the program runs as, with what a record cannot hold (a comma, control
// characters, line separators) left out; empty when the system does not know the account.
QString logOnName();

// What "ergovana --help" prints.
QString usageText();

// The section and keys, once.
namespace keys {
inline const QString Section = QStringLiteral("Training");
inline const QString MinBetweenTraining = QStringLiteral("MinBetweenTraining");
inline const QString DemoFlag = QStringLiteral("DemoFlag");
inline const QString UseGroups = QStringLiteral("UseGroups");
inline const QString GroupPrefix = QStringLiteral("Group");
inline const QString RegistrationFile = QStringLiteral("RegistrationFile");
inline const QString ContactName = QStringLiteral("ContactName");
inline const QString ContactNumber = QStringLiteral("ContactNumber");
// Administrator's keys beyond the form's: the user id is the log-on name (Yes), the record's date is
// yyyy-mm-dd in every locale (ISO).
inline const QString UserIdFromAccount = QStringLiteral("UserIdFromAccount");
inline const QString RecordDate = QStringLiteral("RecordDate");
inline const QString Iso = QStringLiteral("ISO");
inline const QString DefaultRegistrationFile = QStringLiteral("REGISTER.TXT");
inline const QString DefaultMinBetweenTraining = QStringLiteral("30");
inline const QString Yes = QStringLiteral("Yes");
} // namespace keys

struct TrainingSettings
{
    // Days after a completion during which registration mode ends at once; the leading number of
    // the text, 0 without one.
    double MinBetweenTraining = 30;
    bool DemoMode = false;
    bool UseGroups = false;
    // The groups offered, once loadGroups() has read them from groupSection (the section's text,
    // kept unread so that a due check that ends the program reads no group).
    QStringList groups;
    QByteArray groupSection;
    QString RegistrationFile;
    QString ContactName;
    QString ContactNumber;
    bool UserIdFromAccount = false;
    bool RecordDateIso = false;
};

// Reads PSARO.INI in programDir, in one pass over its "Training" section; a missing, unreadable or
// odd file gives the defaults. The groups are left in groupSection for loadGroups().
TrainingSettings readSettingsForDueCheck(const QString &programDir);

// Whether a group name can be a section of the completion file that every tool reads back as the
// same name: no "]", no control character and no line or paragraph separator.
bool groupNameAccepted(const QString &group);

// Fills `groups` from groupSection in one pass over it, up to the first "Group<n>" that reads empty. A name that
// groupNameAccepted() refuses is left out, with one line on standard error naming it.
void loadGroups(TrainingSettings &s);

// readSettingsForDueCheck() and loadGroups() at once.
TrainingSettings ReadInSettings(const QString &programDir);

// A value that is not an absolute path is taken inside the program folder. With no value the completion file is
// REGISTER.TXT beside the programs, or in desktop::sharedStateDir() when that folder exists and there is no
// REGISTER.TXT beside the programs.
QString registrationPath(const QString &value, const QString &programDir);

} // namespace pausaro::training
