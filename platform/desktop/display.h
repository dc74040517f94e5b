// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the programs' windows have a display to go to, asked before the application object is
// made: without one Qt's xcb plugin aborts the program with a page of text. The check opens the X
// display Qt will open and keeps it open while the probe lives, so that Qt's own connection is not
// the first after an X server that resets itself when its last client leaves.
//
//   desktop::preferX11OnWayland();
//   const desktop::DisplayProbe display(arguments);
//   if (!display.missing().isEmpty()) { print it; return desktop::ExitNoDisplay; }
//   QApplication application(argc, argv);

#include <QString>
#include <QStringList>

namespace pausaro::desktop {

// The exit status of a program that found no display (besides 2 wrong usage and 3 refused or busy).
constexpr int ExitNoDisplay = 4;

class DisplayProbe
{
public:
    // `arguments` is the command line with the program first; Qt's -platform and -display are
    // taken as Qt takes them.
    explicit DisplayProbe(const QStringList &arguments);
    ~DisplayProbe();
    DisplayProbe(const DisplayProbe &) = delete;
    DisplayProbe &operator=(const DisplayProbe &) = delete;

    // One line (no program name, no newline) saying what is missing, empty when the display opened
    // or when Qt is to use another platform than xcb (offscreen, a Wayland one), which Qt checks.
    QString missing() const { return m_missing; }

private:
    QString m_missing;
    void *m_connection = nullptr;
};

} // namespace pausaro::desktop
