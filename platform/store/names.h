// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names under which the three programs keep their per-user settings, and the administrator's
// file beside the programs. The reminder, the training and the screen saver read each other's values,
// so the names live here once.

#include <QString>

namespace pausaro::store::names {

// QSettings organisation: ~/.config/Pausaro/ on Linux.
inline const QString Organisation = QStringLiteral("Pausaro");
// The application of the per-user store, with the reminder's section in it.
inline const QString Application = QStringLiteral("PSARO.INI");
inline const QString ReminderSection = QStringLiteral("Psaro");
// The administrator file in the program folder, read by every program.
inline const QString AdministratorFile = QStringLiteral("PSARO.INI");

} // namespace pausaro::store::names
