// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the X server and its window manager say of windows, read with xprop, for the tests that run
// under Xvfb with openbox.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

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

// Waits until a window manager that has just started maps windows: it announces itself before it
// manages its first window, and the first window shown in that moment may never be exposed.
inline bool windowManagerReady()
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        QWidget probe;
        probe.resize(50, 50);
        probe.show();
        if (QTest::qWaitForWindowExposed(&probe, 3000))
            return true;
    }
    return false;
}

} // namespace pausaro::test
