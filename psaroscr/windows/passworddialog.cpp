// SPDX-License-Identifier: GPL-3.0-or-later
#include "passworddialog.h"

#include "platform/desktop/keyboardlayout.h"
#include "platform/desktop/messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pausaro::saver {

namespace {

// Collects an old and a new password in masked boxes and decides whether OK may close the dialog.
// The constructor builds the widgets and opens the old-password row only when a password is
// stored; okClicked then runs the texts through the keyboard layout and the check, and on
// acceptance keeps the result in m_result. The caller reads that through chosen() once exec() has
// returned Accepted, since the stored password passed in is never changed here. That password, the
// layout and the messages are held by reference, so they must outlive the dialog.
QLineEdit *passwordBox(const QString &name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    // One "*" per character typed.
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return box;
}

} // namespace

Password::Password(const StoredPassword &current, const desktop::KeyboardLayout &layout, desktop::Messages &messages,
                   QWidget *parent)
    : QDialog(parent)
    , m_current(current)
    , m_layout(layout)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("Password"));
    setWindowTitle(tr("Pausaro screen saver password"));

    Label1 = new QLabel(tr("Please enter a password for this screen saver.  This password is specifically "
                           "for this screen saver. Please remember it or you will have to stop using this "
                           "screen saver.  You should use the same password which you use for your other "
                           "screen savers."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    OldPasswordLabel = new QLabel(tr("Old Password:"), this);
    OldPasswordLabel->setObjectName(QStringLiteral("OldPasswordLabel"));
    OldPassword = passwordBox(QStringLiteral("OldPassword"), this);
    Label2 = new QLabel(tr("New Password:"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    NewPassword = passwordBox(QStringLiteral("NewPassword"), this);
    Label3 = new QLabel(tr("New Password Retyped:"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    NewPassword2 = passwordBox(QStringLiteral("NewPassword2"), this);
    // QFormLayout sets buddies only for labels it creates from a text, so these ready-made labels
    // are tied to their boxes by hand; accessibility tools take a box's name from its buddy label.
    OldPasswordLabel->setBuddy(OldPassword);
    Label2->setBuddy(NewPassword);
    Label3->setBuddy(NewPassword2);
    OK = new QPushButton(tr("OK"), this);
    OK->setObjectName(QStringLiteral("OK"));
    OK->setDefault(true);
    Cancel = new QPushButton(tr("Cancel"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));

    auto *form = new QFormLayout;
    form->addRow(OldPasswordLabel, OldPassword);
    form->addRow(Label2, NewPassword);
    form->addRow(Label3, NewPassword2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OK);
    buttons->addWidget(Cancel);
    auto *all = new QVBoxLayout(this);
    all->addWidget(Label1);
    all->addLayout(form);
    all->addLayout(buttons);
    // The design's size, taller when the wrapped text needs more lines (a longer translation, a larger
    // font): a window's layout does not make it as high as its text needs at its width.
    ensurePolished();
    // At a width of 460, text that needs a height of 300 opens the dialog at 300, and text that
    // needs 220 leaves it at 260.
    resize(460, qMax(260, heightForWidth(460)));

    // Opening: three empty boxes; the old one only when there is a password to give.
    OldPassword->clear();
    NewPassword->clear();
    NewPassword2->clear();
    OldPassword->setEnabled(m_current.isSet());
    OldPasswordLabel->setEnabled(m_current.isSet());

    // OK goes to okClicked and not straight to accept(), so that a refused change can keep the
    // dialog open; Cancel leaves m_result as it was constructed.
    connect(OK, &QPushButton::clicked, this, &Password::okClicked);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Password::okClicked()
{
    // After a refused attempt the next OK passes the same texts through normalise again, so it has
    // to leave its own output unchanged.
    for (QLineEdit *box : {OldPassword, NewPassword, NewPassword2})
        box->setText(m_layout.normalise(box->text()));
    const ChangeOutcome outcome = checkPasswordChange(m_current, OldPassword->text(), NewPassword->text(),
                                                      NewPassword2->text());
    if (outcome != ChangeOutcome::Accepted) {
        m_messages.show(changeMessage(outcome), changeTitle(), desktop::MessageIcon::Warning);
        return;
    }
    // Set before accept(), so that whatever reacts to the accepted or finished signal already
    // finds the new password in chosen().
    m_result = StoredPassword::fromText(NewPassword->text());
    accept();
}

} // namespace pausaro::saver
