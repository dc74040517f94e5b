// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names the programs speak to the running reminder with: the screen saver pokes "On"/"Off" into
// item Text1 of topic "Form1"; a second copy of the reminder executes "Activate" on topic "System".

#include <QString>

namespace pausaro::link::names {

inline const QString ReminderService = QStringLiteral("Psaro");
inline const QString FormTopic = QStringLiteral("Form1");
inline const QString SystemTopic = QStringLiteral("System");
inline const QString LinkItem = QStringLiteral("Text1");
inline const QString ActivateCommand = QStringLiteral("Activate");
// What the screen saver pokes into LinkItem when it starts and when it ends.
inline const QString SaverOn = QStringLiteral("On");
inline const QString SaverOff = QStringLiteral("Off");

} // namespace pausaro::link::names
