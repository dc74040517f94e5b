// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight exercises of the exercise window, their places and help topics.

#include <QString>
#include <QtGlobal>
#include <array>

namespace pausaro::exercises {

struct Exercise
{
    const char *name;    // the caption of Label14(i), in English (exerciseName() gives it translated)
    int row;             // 0 top, 1 bottom
    int column;          // 0..3 from the left
    int helpContext;     // context number of its help topic
    const char *picture; // file under :/assets/exercises, without ".svg"
};

// Index shared by Picture1, Label14 and Shape1.
inline constexpr std::array<Exercise, 8> Exercises{{
    {QT_TRANSLATE_NOOP("pausaro::exercises", "Good posture"), 1, 0, 9, "posture"},
    {QT_TRANSLATE_NOOP("pausaro::exercises", "Finger stretches"), 0, 2, 6, "fingers"},
    {QT_TRANSLATE_NOOP("pausaro::exercises", "Wrist stretches"), 0, 3, 6, "wrists"},
    {QT_TRANSLATE_NOOP("pausaro::exercises", "Eye relaxation"), 0, 1, 2, "eyes"},
    {QT_TRANSLATE_NOOP("pausaro::exercises", "Back exercises"), 0, 0, 3, "back"},
    {QT_TRANSLATE_NOOP("pausaro::exercises", "Neck stretches"), 1, 2, 4, "neck"},
    {QT_TRANSLATE_NOOP("pausaro::exercises", "Shoulder rolls"), 1, 1, 5, "shoulders"},
    {QT_TRANSLATE_NOOP("pausaro::exercises", "Short walk"), 1, 3, 8, "walk"},
}};

// The caption of an exercise in the user's language.
QString exerciseName(const Exercise &exercise);

// The help context of exercise `index`; 1 (the general page) for any other index.
int helpContextOf(int index);

// The help page (without extension) that a context number opens; the general page for a number
// without a page of its own.
QString helpTopicOf(int context);

// The page "More exercise details" opens.
QString helpContentsTopic();

} // namespace pausaro::exercises
