// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message boxes shown with QMessageBox.
//
//   widgets::QtMessages messages(&dialog);   // one per window: its boxes belong to that window
//   messages.show(text, title, desktop::MessageIcon::Warning);
//
// A box opens above the window given as its parent (the window manager keeps it with that window) and
// is top-most when that window is, or when another top-most window of the program is visible, which
// would otherwise cover it: a modal box nobody can see leaves the program looking frozen.
//
// In a build with the test seams (CMake option PAUSARO_TEST_SEAMS, on where tests are built, off in
// release builds): when PAUSARO_MESSAGE_LOG names a file, boxes are not shown: each is appended to
// that file as "title|text" and answered with its first button's natural answer. The end-to-end tests
// and benchmarks use this to run the real programs without a person at the screen. Without the seams
// the variable is not read at all.

#include "platform/desktop/messages.h"

class QWidget;

namespace pausaro::widgets {

class QtMessages : public desktop::Messages
{
public:
    explicit QtMessages(QWidget *parent = nullptr);
    void setParent(QWidget *parent) { m_parent = parent; }
    desktop::MessageAnswer show(const QString &text, const QString &title, desktop::MessageIcon icon,
                                desktop::MessageButtons buttons = desktop::MessageButtons::Ok) override;

private:
    QWidget *m_parent;
};

} // namespace pausaro::widgets
