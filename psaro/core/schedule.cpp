// SPDX-License-Identifier: GPL-3.0-or-later
#include "schedule.h"

#include "platform/text/text.h"

namespace pausaro::core {

qint16 hierarchyTimerMinutes(const SettingsModel &settings)
{
    for (size_t i = 0; i < HierarchyPeriods.size(); ++i) {
        if (text::val(settings.txtHierarchy[i].text) != 0)
            return HierarchyPeriods[i];
    }
    return 20;
}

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

QString shapeMenuCaption(Shape shape)
{
    switch (shape) {
    case Shape::Normal:
        return QStringLiteral("Align on left");
    case Shape::StripLeft:
        return QStringLiteral("Align on right");
    case Shape::StripRight:
        return QStringLiteral("Normal shape");
    }
    return {};
}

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

QString takeABreak(int minutes)
{
    return QStringLiteral("Take a %1 minute break").arg(minutes);
}

QString timerSetMinutes(int minutes, bool singular)
{
    if (singular && minutes == 1)
        return QStringLiteral("Timer set to 1 minute");
    return QStringLiteral("Timer set to %1 minutes").arg(minutes);
}

QString timerSetMins(int minutes)
{
    return QStringLiteral("Timer set to %1 mins").arg(minutes);
}

} // namespace texts

} // namespace pausaro::core
