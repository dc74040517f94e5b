// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercisetable.h"

#include <QCoreApplication>

namespace pausaro::exercises {

namespace {

struct HelpPage
{
    int context;
    const char *topic;
};

// The pages of the exercise help (help/exercise/*.html) by context number.
constexpr HelpPage HelpPages[] = {
    {1, "general"}, {2, "eyes"}, {3, "back"}, {4, "neck"}, {5, "shoulders"}, {6, "hands"}, {8, "walk"}, {9, "posture"},
};

} // namespace

QString exerciseName(const Exercise &exercise)
{
    return QCoreApplication::translate("pausaro::exercises", exercise.name);
}

int helpContextOf(int index)
{
    // Checked before the cast: a negative index would turn into a huge size_t and read far outside
    // the table. With eight exercises 7 is the last valid index, so 8 gives 1.
    if (index < 0 || index >= int(Exercises.size()))
        return 1;
    return Exercises[size_t(index)].helpContext;
}

QString helpTopicOf(int context)
{
    for (const HelpPage &page : HelpPages) {
        // Contexts need not be consecutive, so the number is compared, not used as an index.
        // Context 7 has no row and falls through to "general".
        if (page.context == context)
            return QLatin1String(page.topic);
    }
    return QStringLiteral("general");
}

QString helpContentsTopic()
{
    return QStringLiteral("contents");
}

} // namespace pausaro::exercises
