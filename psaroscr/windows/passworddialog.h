// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Password, the dialog that sets or changes the saver password: old password (when one is set),
// new password, the new one retyped. OK normalises the three texts, writes them back into the boxes
// and checks them; a wrong old password, a mismatched retype or an over-long password leaves the
// dialog open with a message.

#include "psaroscr/core/password.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace pausaro::desktop {
class KeyboardLayout;
class Messages;
} // namespace pausaro::desktop

namespace pausaro::saver {

class Password : public QDialog
{
    Q_OBJECT
public:
    Password(const StoredPassword &current, const desktop::KeyboardLayout &layout, desktop::Messages &messages,
             QWidget *parent = nullptr);

    // After OK: the new password (none when the new text was empty).
    const StoredPassword &chosen() const { return m_result; }

    QLabel *Label1;
    QLabel *OldPasswordLabel;
    QLineEdit *OldPassword;
    QLabel *Label2;
    QLineEdit *NewPassword;
    QLabel *Label3;
    QLineEdit *NewPassword2;
    QPushButton *OK;
    QPushButton *Cancel;

private:
    void okClicked();

    const StoredPassword &m_current;
    const desktop::KeyboardLayout &m_layout;
    desktop::Messages &m_messages;
    StoredPassword m_result;
};

} // namespace pausaro::saver
