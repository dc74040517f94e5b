// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmabout.h"

#include "psaro/core/runtimestate.h"

#include "platform/widgets/colours.h"
#include "platform/widgets/pictures.h"
#include "platform/widgets/raise.h"
#include "platform/widgets/twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace pausaro::tour {

using widgets::twips;
using widgets::twipsRect;

namespace {
// Builds the About box and keeps its look in step with the running program. The constructor lays
// out fixed-size children in twips, making its text labels through this helper. Each window
// activation then passes from event() to activated(), which reads the shared state afresh, so a
// changed colour or top-most setting shows at the next activation. F1 leaves the box as a signal,
// and its owner decides what help to open.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    l->setWordWrap(true);
    l->setAutoFillBackground(true);
    return l;
}
} // namespace

// The state is held by reference and must outlive the box. The main window sits in a QPointer,
// which turns null if that window is destroyed first.
frmAbout::frmAbout(const core::RuntimeState &state, QWidget *mainWindow)
    : QDialog(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_state(state)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Pausaro"));
    // Qt deletes the box once it has closed, so it must be created with new, and a plain pointer
    // to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(3480), twips(4080));
    // The layout's measures are made for an 8-point font: the desktop's size would cut the lines.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    lblPausaro = label(this, "lblPausaro", tr("Pausaro"), twipsRect(135, 105, 3000, 270));
    QFont bold = lblPausaro->font();
    bold.setBold(true);
    lblPausaro->setFont(bold);
    Label2 = label(this, "Label2", tr("Guarding your health at work"), twipsRect(135, 410, 3000, 285));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Pausaro logo"));
    Image1->setGeometry(twipsRect(540, 540, 767, 638));
    {
        // The logo is drawn square: of the 767 × 638 twips box the shorter side, the height, sets
        // both measures.
        const int side = qMin(Image1->width(), Image1->height());
        Image1->setPixmap(
            widgets::svgPixmap(QStringLiteral(":/tour/logo.svg"), QSize(side, side), devicePixelRatioF()));
    }

    // The address line stands beside the logo's lower edge: bottom-aligned, it keeps clear of it.
    Label1[0] = label(this, "Label1_0", tr("The Pausaro developers"), twipsRect(960, 960, 2445, 960));
    Label1[0]->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lblTrademark[0] = label(this, "lblTrademark_0", QStringLiteral("\u2122"), twipsRect(720, 1080, 210, 195));
    lblTrademark[0]->setAutoFillBackground(false);
    lblTrademark[0]->setAccessibleName(tr("Trademark"));
    lblVersion = label(this, "lblVersion", versionText(version::current), twipsRect(240, 2040, 3015, 255));

    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setAccessibleName(tr("OK"));
    cmdOK->setGeometry(twipsRect(960, 2760, 1575, 555));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);

    Label1[1] = label(this, "Label1_1", tr("Licence: GNU GPL, version 3 or later"), twipsRect(360, 3480, 2805, 420));
    Label1[1]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel *l : {lblPausaro, Label2, lblVersion})
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The sign's box starts at 1080 twips down while the logo's ends at 638 + 540 = 1178, so the
    // two overlap and the sign has to be stacked on top.
    lblTrademark[0]->raise();
}

bool frmAbout::event(QEvent *e)
{
    // QDialog handles the event first and its result is returned unchanged; the repainting only
    // adds to it.
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        activated();
    return handled;
}

void frmAbout::activated()
{
    // Raising activates the window again, and a changed top-most flag re-creates it: one pass.
    if (m_activating)
        return;
    m_activating = true;
    widgets::raiseWindow(this, m_mainWindow, m_state.StayOnTop);
    const QColor colour = widgets::colourFromRef(m_state.CurrentColour);
    widgets::paintBackground(this, colour);
    // These labels are coloured one by one because label() makes a label fill its own background,
    // which would hide the dialog's colour.
    for (QLabel *l : {Label1[0], Label1[1], Label2, lblPausaro, lblVersion, lblTrademark[0]})
        widgets::paintBackground(l, colour);
    // Cleared only after the painting, so activations caused by the raising return early; left
    // set, it would block all later ones.
    m_activating = false;
}

void frmAbout::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace pausaro::tour
