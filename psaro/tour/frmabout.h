// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: the product name, the version and the maker's notices. Not modal; each time it
// becomes the active window it is raised as the program raises its windows and painted with the
// screen colour.
//
//   auto *about = new frmAbout(reminder.state, &mainWindow);   // deletes itself on "OK"
//   about->move(...); about->show();

#include "tourlogic.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QLabel;
class QPushButton;

namespace pausaro::core {
struct RuntimeState;
}

namespace pausaro::tour {

class frmAbout : public QDialog
{
    Q_OBJECT
public:
    // mainWindow is kept visible when the box is raised; the box is a window of its own.
    frmAbout(const core::RuntimeState &state, QWidget *mainWindow);

    QLabel *lblPausaro = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Image1 = nullptr;
    std::array<QLabel *, 2> Label1{};
    std::array<QLabel *, 1> lblTrademark{};
    QLabel *lblVersion = nullptr;
    QPushButton *cmdOK = nullptr;

signals:
    void helpRequested();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void activated();

    const core::RuntimeState &m_state;
    QPointer<QWidget> m_mainWindow;
    bool m_activating = false;
};

} // namespace pausaro::tour
