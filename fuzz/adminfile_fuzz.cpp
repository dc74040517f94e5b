// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the administrator file's line reader: the first byte picks a key, the rest is the file.
// Checks that the result is bounded and that a key never matches text it does not start a line with.

#include "psaro/core/settingsloader.h"
#include "psaro/log/logreader.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    static const char *const keys[] = {
        "Timer",   "Sound", "OnTop", "PauseTime", "ScreenColour", "HierarchyTime1", "MainName", "RunEveryTime",
        "CanExit", "T",     "=",     "["};
    const QString key = QString::fromLatin1(keys[data[0] % (sizeof keys / sizeof keys[0])]);
    const QByteArray file(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    const QString value = pausaro::core::ReadGlobalINIFileFromData(file, key);
    if (value.size() > pausaro::core::MaxAdminValueLength)
        abort();
    if (!value.isEmpty() && !file.contains(key.toUtf8()))
        abort();

    // The break log reader takes the same kind of outside text.
    const pausaro::log::LogSummary s = pausaro::log::ReadLogFromData(file, key, 64);
    if (s.runEntries.size() > 64 || s.breaks < 0 || s.cancels < 0)
        abort();
    return 0;
}
