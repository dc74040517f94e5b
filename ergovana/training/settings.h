// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The administrator's settings of the training, from the "Training" section of PSARO.INI beside
// the program, and the command line's choice of mode.
//
//   const TrainingSettings s = ReadInSettings(desktop::programDir());
//   const Mode mode = modeFromArguments(QCoreApplication::arguments());

#include <QString>
#include <QStringList>

namespace pausaro::training {

enum class Mode { Browse, Register };

// Registration mode when the command line (the arguments after the program, joined by spaces)
// holds "/register" anywhere, in exactly that case.
Mode modeFromArguments(const QStringList &arguments);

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
    QStringList groups;
    QString RegistrationFile;
    QString ContactName;
    QString ContactNumber;
};

// Reads PSARO.INI in programDir; a missing, unreadable or odd file gives the defaults.
TrainingSettings ReadInSettings(const QString &programDir);

// A value that is not an absolute path is taken inside the program folder.
QString registrationPath(const QString &value, const QString &programDir);

} // namespace pausaro::training
