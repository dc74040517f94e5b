// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Holds off the X server's own screen saver and its DPMS blanking while a program shows something
// of its own, as video players do, beside the desktop's D-Bus inhibit; the settings go back as they
// were when it is released.
//
//   widgets::X11BlankingHold blanking;
//   blanking.hold();      // screen saver timeout 0, DPMS disabled (when it was enabled)
//   ...
//   blanking.release();   // timeout, cycle, blanking and exposures as they were, DPMS on again;
//                         // also done by the destructor
//
// Without an X connection both are no-ops; without the DPMS extension (or built without xcb-dpms)
// only the screen saver is held off.

namespace pausaro::widgets {

class X11BlankingHold
{
public:
    X11BlankingHold() = default;
    ~X11BlankingHold();
    X11BlankingHold(const X11BlankingHold &) = delete;
    X11BlankingHold &operator=(const X11BlankingHold &) = delete;

    // True when something was held off.
    bool hold();
    void release();
    bool isHeld() const { return m_saverHeld || m_dpmsHeld; }

private:
    // The server's screen saver settings before hold() (GetScreenSaver).
    int m_timeout = 0;
    int m_interval = 0;
    int m_preferBlanking = 0;
    int m_allowExposures = 0;
    bool m_saverHeld = false;
    bool m_dpmsHeld = false; // DPMS was enabled and is disabled by hold()
};

} // namespace pausaro::widgets
