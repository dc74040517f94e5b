// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The size of a window of another program on the X display, and its changes, for drawing inside
// it (XScreenSaver's window, or the one -window-id names).
//
//   const QSize size = widgets::x11WindowSize(id);       // empty when there is no such window
//   widgets::X11SizeWatch watch(id);
//   QObject::connect(&watch, &widgets::X11SizeWatch::resized, &w, [&](QSize s) { w.resize(s); });
//
// The watch asks the server for the window's structure events (adding to what this program
// already asks of that window) and hears its ConfigureNotify among Qt's events: nothing is polled.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>

namespace pausaro::widgets {

QSize x11WindowSize(unsigned long windowId);

class X11SizeWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit X11SizeWatch(unsigned long windowId, QObject *parent = nullptr);
    ~X11SizeWatch() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void resized(QSize size);

private:
    unsigned long m_window;
    QSize m_size;
};

} // namespace pausaro::widgets
