// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the window in front fills the screen (a presentation, a video, a game), and when it stops.
//
//   if (widgets::activeWindowFullScreen()) {
//       auto *watch = new widgets::FullScreenWatch(owner);
//       connect(watch, &widgets::FullScreenWatch::ended, ...);
//   }
//
// On X11 the window in front is _NET_ACTIVE_WINDOW, full-screen when its _NET_WM_STATE holds
// _NET_WM_STATE_FULLSCREEN. Elsewhere, or when the window manager does not say, no window is.

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace pausaro::widgets {

bool activeWindowFullScreen();

// Tells when the window in front is no longer full-screen: it left full-screen, closed, or another
// window came in front; once for each full-screen window it saw in front. Watches the property
// changes of the root window and of the window in front (no timer), from when it is made until it
// is destroyed.
class FullScreenWatch : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit FullScreenWatch(QObject *parent = nullptr);
    ~FullScreenWatch() override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void ended();

private:
    // Follows the window now in front and tells ended() when it is not full-screen.
    void look();
    void watchWindow(unsigned long window);

    unsigned long m_root = 0;
    unsigned m_addedRootMask = 0; // the events the watch added to the root window's
    unsigned long m_window = 0;   // the window in front whose state and end are watched
    unsigned m_addedMask = 0;     // the events the watch added to its
    bool m_told = false;          // ended() was told since a full-screen window was last in front
    unsigned m_activeAtom = 0;    // _NET_ACTIVE_WINDOW
    unsigned m_stateAtom = 0;     // _NET_WM_STATE
};

} // namespace pausaro::widgets
