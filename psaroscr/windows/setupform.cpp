// SPDX-License-Identifier: GPL-3.0-or-later
#include "setupform.h"

#include "passworddialog.h"

#include "platform/widgets/pictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace pausaro::saver {

// Shows the saver's settings and holds a working copy of the password while the dialog is open.
// The constructor copies the given password into m_password, the password button runs a Password
// dialog on that copy, and an accepted change replaces it. A second change before OK is therefore
// checked against the password just chosen, not the one the form was opened with.
SetupForm::SetupForm(const StoredPassword &password, const desktop::KeyboardLayout &layout, desktop::Messages &messages,
                     QWidget *parent)
    : QDialog(parent)
    , m_password(password)
    , m_layout(layout)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("SetupForm"));
    setWindowTitle(tr("Pausaro screen saver"));

    Label2 = new QLabel(tr("Pausaro Exercise Screen Saver"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont heading = Label2->font();
    // Scaled from the label's own font, so that a 10 point font gives a 14 point heading and a
    // larger user font enlarges it too.
    heading.setPointSizeF(heading.pointSizeF() * 1.4);
    heading.setBold(true);
    Label2->setFont(heading);
    Label1 = new QLabel(tr("This screen saver reminds you to do stretching exercises to reduce injuries and stress."),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Pausaro"));
    Image1->setPixmap(widgets::svgPixmap(QStringLiteral(":/psaroscr/logo.svg"), QSize(96, 96)));
    Password_Button = new QPushButton(tr("Set/change Password"), this);
    Password_Button->setObjectName(QStringLiteral("Password_Button"));
    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);

    auto *text = new QVBoxLayout;
    text->addWidget(Label2);
    text->addWidget(Label1);
    text->addStretch();
    auto *top = new QHBoxLayout;
    // Aligned to the top, so the logo stays level with the heading when the text beside it grows;
    // the text column takes the spare width.
    top->addWidget(Image1, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Password_Button);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
    // The design's size, taller when the wrapped text needs more lines (a longer translation, a larger
    // font): a window's layout does not make it as high as its text needs at its width.
    ensurePolished();
    // If the text needs 230 at a width of 440 the form opens 230 high; if it needs 180, the
    // minimum of 200 holds.
    resize(440, qMax(200, heightForWidth(440)));

    connect(Password_Button, &QPushButton::clicked, this, &SetupForm::changePassword);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

void SetupForm::changePassword()
{
    // The dialog refers to m_password while it runs, and chosen() refers into the dialog, so the
    // result is assigned after exec() and before the dialog leaves scope. An accepted empty new
    // password clears the copy.
    Password dialog(m_password, m_layout, m_messages, this);
    if (dialog.exec() == QDialog::Accepted)
        m_password = dialog.chosen();
}

} // namespace pausaro::saver
