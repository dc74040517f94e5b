// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the two timing modes that more than one part of the reminder needs, and the texts
// they show.

#include "settingsmodel.h"

#include <QString>
#include <array>

namespace pausaro::core {

// Increasingly long breaks: the length in txtHierarchy[i] is due every HierarchyPeriods[i] minutes.
inline constexpr std::array<qint16, 4> HierarchyPeriods = {20, 60, 120, 240};

// The timer minutes of the increasingly-long mode: the shortest period whose box holds a length
// other than 0; 20 when no box does.
qint16 hierarchyTimerMinutes(const SettingsModel &settings);

// The main window's shapes and the caption "Align on left" / "Align on right" / "Normal shape" of the
// menu item that moves to the next one.
enum class Shape { Normal, StripLeft, StripRight };
Shape nextShape(Shape shape);
QString shapeMenuCaption(Shape shape);
// The stored "Align" value of a shape: "", "Left", "Right".
QString shapeAlignValue(Shape shape);

namespace texts {
// In the user's language, so asked for each time they are shown.
QString product();        // "Pausaro"
QString paused();         // "Pausaro is paused"
QString breakOver();      // "Your break is now over"
QString suspendCaption(); // "S&uspend"
QString resumeCaption();  // "&Restart"
// "Take a 5 minute break".
QString takeABreak(int minutes);
// "Timer set to 30 minutes" ("Timer set to 1 minute" for one minute when singular is set).
QString timerSetMinutes(int minutes, bool singular = false);
// "Timer set to 30 mins", as the settings dialog words it.
QString timerSetMins(int minutes);
} // namespace texts

} // namespace pausaro::core
