// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The eight exercises of the exercise window, their places and help topics.

#include <QString>
#include <array>

namespace pausaro::exercises {

struct Exercise
{
    const char *name;    // the caption of Label14(i)
    int row;             // 0 top, 1 bottom
    int column;          // 0..3 from the left
    int helpContext;     // context number of its help topic
    const char *picture; // file under :/assets/exercises, without ".svg"
};

// Index shared by Picture1, Label14 and Shape1.
inline constexpr std::array<Exercise, 8> Exercises{{
    {"Good posture", 1, 0, 9, "posture"},
    {"Finger stretches", 0, 2, 6, "fingers"},
    {"Wrist stretches", 0, 3, 6, "wrists"},
    {"Eye relaxation", 0, 1, 2, "eyes"},
    {"Back exercises", 0, 0, 3, "back"},
    {"Neck stretches", 1, 2, 4, "neck"},
    {"Shoulder rolls", 1, 1, 5, "shoulders"},
    {"Short walk", 1, 3, 8, "walk"},
}};

// The help context of exercise `index`; 1 (the general page) for any other index.
int helpContextOf(int index);

// The help page (without extension) that a context number opens; the general page for a number
// without a page of its own.
QString helpTopicOf(int context);

// The page "More exercise details" opens.
QString helpContentsTopic();

} // namespace pausaro::exercises
