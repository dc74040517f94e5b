// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The two sources of settings merged at start-up: the administrator file PSARO.INI beside the
// programs (which fixes and locks values for everybody), then the user's own stored values, which
// never override a locked setting.

#include "runtimestate.h"
#include "settingsmodel.h"

#include <QByteArray>
#include <QString>

namespace pausaro::store {
class SettingsStore;
}

namespace pausaro::core {

// The administrator file's own line reader. For every line that begins with Entry (case-sensitive,
// at the first character) the result becomes the rest of the line from the second character after
// Entry; the last such line wins; Section is not looked at. A missing or unreadable file gives what
// was found so far. Values are cut at MaxAdminValueLength characters. Only the lines within the
// first MaxAdministratorFileBytes of the file are read, and a FIFO, a device or anything else that is
// not a regular file reads as a missing file.
QString ReadGlobalINIFile(const QString &Section, const QString &Entry, const QString &INIFile);
QString ReadGlobalINIFileFromData(const QByteArray &data, const QString &Entry);

constexpr int MaxAdminValueLength = 4096;
// An administrator file holds a few dozen short lines; past 4 MiB the rest is ignored (and said once
// on standard error at start-up).
constexpr qint64 MaxAdministratorFileBytes = 4 * 1024 * 1024;

// Loads the administrator's pictures into the main window; false when a file is not a usable picture.
class PictureLoader
{
public:
    virtual ~PictureLoader() = default;
    virtual bool loadLogo(const QString &path) = 0;
    virtual bool loadAdvert(const QString &path) = 0;
};

struct LoadTarget
{
    SettingsModel &settings;
    RuntimeState &state;
    MainWindowState &window;
};

// The default screen colour the settings dialog sets when it loads, from the display's colour count.
qint32 defaultScreenColour(qint64 numberOfColours);

void applyAdministratorFile(const QString &programDir, LoadTarget target, PictureLoader *pictures);
void applyUserSettings(const QString &programDir, const store::SettingsStore &store, LoadTarget target);

} // namespace pausaro::core
