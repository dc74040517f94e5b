// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server and its window manager say of windows, read with xprop, for the tests that run
// under Xvfb with openbox.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace pausaro::test {

inline QString xprop(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), args);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The window at the top of the window manager's stacking order.
inline quint64 topOfStack()
{
    const QString list = xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    return list.section(QLatin1Char(','), -1).trimmed().section(QLatin1Char(' '), -1).toULongLong(nullptr, 16);
}

// One property of a window, as xprop prints it.
inline QString property(quint64 id, const QString &name)
{
    return xprop({QStringLiteral("-id"), QStringLiteral("0x%1").arg(id, 0, 16), name});
}

// The window this one is transient for ("window id # 0x…"); 0 for none.
inline quint64 transientFor(quint64 id)
{
    return property(id, QStringLiteral("WM_TRANSIENT_FOR"))
        .section(QLatin1Char(' '), -1)
        .trimmed()
        .toULongLong(nullptr, 16);
}

// Whether a window manager runs on the display.
inline bool windowManagerRunning()
{
    return xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
        .contains(QLatin1String("window id"));
}

} // namespace pausaro::test
