// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SetupForm, the saver's configuration dialog: its one setting is the password, changed in the
// Password dialog. OK saves it to CONTROL.INI and ends; the close box ends without saving.
//
//   saver::SetupForm form(password, layout, messages);
//   if (form.exec() == QDialog::Accepted) saver::writeStoredPassword(form.password(), path);

#include "psaroscr/core/password.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace pausaro::desktop {
class KeyboardLayout;
class Messages;
} // namespace pausaro::desktop

namespace pausaro::saver {

class SetupForm : public QDialog
{
    Q_OBJECT
public:
    SetupForm(const StoredPassword &password, const desktop::KeyboardLayout &layout, desktop::Messages &messages,
              QWidget *parent = nullptr);

    // SaverPassword: what the Password dialog left.
    const StoredPassword &password() const { return m_password; }

    QLabel *Label2;
    QLabel *Label1;
    QLabel *Image1;
    QPushButton *Password_Button;
    QPushButton *cmdOK;

private:
    void changePassword();

    StoredPassword m_password;
    const desktop::KeyboardLayout &m_layout;
    desktop::Messages &m_messages;
};

} // namespace pausaro::saver
