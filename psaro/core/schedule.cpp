// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule.h"

#include "platform/text/text.h"

#include <QCoreApplication>

namespace pausaro::core {

// Boxes are tried from the shortest period up, so the first non-zero length wins: lengths 0, 0, 5,
// 10 give 120. Reminder::startCounting uses the result only for the captions; its countdown stays
// at 20.
qint16 hierarchyTimerMinutes(const SettingsModel &settings)
{
    for (size_t i = 0; i < HierarchyPeriods.size(); ++i) {
        if (text::val(settings.txtHierarchy[i].text) != 0)
            return HierarchyPeriods[i];
    }
    return 20;
}

// Cycles Normal, StripLeft, StripRight and back to Normal, so three calls return to the starting
// shape.
Shape nextShape(Shape shape)
{
    switch (shape) {
    case Shape::Normal:
        return Shape::StripLeft;
    case Shape::StripLeft:
        return Shape::StripRight;
    case Shape::StripRight:
        return Shape::Normal;
    }
    return Shape::Normal;
}

// The caption names the shape that nextShape would return, not the current one, so the two
// switches must change together.
QString shapeMenuCaption(Shape shape)
{
    switch (shape) {
    case Shape::Normal:
        return QCoreApplication::translate("pausaro::core", "Align on left");
    case Shape::StripLeft:
        return QCoreApplication::translate("pausaro::core", "Align on right");
    case Shape::StripRight:
        return QCoreApplication::translate("pausaro::core", "Normal shape");
    }
    return {};
}

// These words are a storage format and stay untranslated: applyUserSettings compares the stored
// text with each of them, and an empty value matches Normal.
QString shapeAlignValue(Shape shape)
{
    switch (shape) {
    case Shape::Normal:
        return QString();
    case Shape::StripLeft:
        return QStringLiteral("Left");
    case Shape::StripRight:
        return QStringLiteral("Right");
    }
    return {};
}

namespace texts {

QString product()
{
    return QCoreApplication::translate("pausaro::core::texts", "Pausaro");
}

QString paused()
{
    return QCoreApplication::translate("pausaro::core::texts", "Pausaro is paused");
}

QString breakOver()
{
    return QCoreApplication::translate("pausaro::core::texts", "Your break is now over");
}

QString suspendCaption()
{
    return QCoreApplication::translate("pausaro::core::texts", "S&uspend");
}

QString resumeCaption()
{
    return QCoreApplication::translate("pausaro::core::texts", "&Restart");
}

QString takeABreak(int minutes)
{
    return QCoreApplication::translate("pausaro::core::texts", "Take a %1 minute break").arg(minutes);
}

QString timerSetMinutes(int minutes, bool singular)
{
    // Regular mode passes singular because its timer can be 1; the hierarchy periods start at 20,
    // so that mode leaves it out.
    if (singular && minutes == 1)
        return QCoreApplication::translate("pausaro::core::texts", "Timer set to 1 minute");
    return QCoreApplication::translate("pausaro::core::texts", "Timer set to %1 minutes").arg(minutes);
}

QString timerSetMins(int minutes)
{
    return QCoreApplication::translate("pausaro::core::texts", "Timer set to %1 mins").arg(minutes);
}

} // namespace texts

} // namespace pausaro::core
