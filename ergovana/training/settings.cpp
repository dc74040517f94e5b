// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include "platform/desktop/desktop.h"
#include "platform/profile/profile.h"
#include "platform/store/names.h"
#include "platform/text/text.h"

#include <QDir>

namespace pausaro::training {

namespace {

// PSARO.INI is a small hand-written file; reading more than this of it would only slow the start.
constexpr qint64 MaxIniBytes = 4 * 1024 * 1024;

} // namespace

Mode modeFromArguments(const QStringList &arguments)
{
    const QString line = arguments.mid(1).join(QLatin1Char(' '));
    return line.contains(QLatin1String("/register"), Qt::CaseSensitive) ? Mode::Register : Mode::Browse;
}

QString usageText()
{
    return QStringLiteral("Usage: ergovana [/register]\n"
                          "Pausaro's computer-safety training.\n"
                          "\n"
                          "Without arguments the training is shown to browse; nothing is recorded.\n"
                          "  /register      the compulsory training for a log-on entry: shown only when it is due,\n"
                          "                 put off on at most four days, and recorded in the completion file\n"
                          "  -h, --help     show this help\n"
                          "  -v, --version  show the version\n"
                          "\n"
                          "The \"Training\" section of PSARO.INI beside the program sets how often it is due.\n");
}

QString registrationPath(const QString &value, const QString &programDir)
{
    if (value.isEmpty())
        return QDir(programDir).filePath(keys::DefaultRegistrationFile);
    if (QDir::isAbsolutePath(value))
        return value;
    return QDir(programDir).filePath(value);
}

TrainingSettings ReadInSettings(const QString &programDir)
{
    // Read once, through the reader that never blocks on a FIFO put at the file's place.
    const QByteArray data = desktop::readRegularFile(QDir(programDir).filePath(store::names::AdministratorFile),
                                                     MaxIniBytes)
                                .value_or(QByteArray());
    const auto value = [&data](const QString &key) { return profile::readValueFromData(data, keys::Section, key); };

    TrainingSettings s;
    QString days = value(keys::MinBetweenTraining);
    if (days.isEmpty())
        days = keys::DefaultMinBetweenTraining;
    bool outOfRange = false;
    s.MinBetweenTraining = text::val(days, &outOfRange);
    if (outOfRange)
        s.MinBetweenTraining = 0;
    s.DemoMode = value(keys::DemoFlag) == keys::Yes;
    s.UseGroups = value(keys::UseGroups) == keys::Yes;
    // Groups are offered only when the administrator asks for them.
    if (s.UseGroups) {
        for (int k = 1;; ++k) {
            const QString group = value(keys::GroupPrefix + QString::number(k));
            if (group.isEmpty())
                break;
            s.groups.append(group);
        }
    }
    s.RegistrationFile = registrationPath(value(keys::RegistrationFile), programDir);
    s.ContactName = value(keys::ContactName);
    s.ContactNumber = value(keys::ContactNumber);
    return s;
}

} // namespace pausaro::training
