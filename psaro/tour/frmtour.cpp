// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmtour.h"

#include "platform/widgets/pictures.h"
#include "platform/widgets/twips.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <array>

namespace pausaro::tour {

using widgets::twips;
using widgets::twipsRect;

namespace {
// The arrow pictures are 32 × 32 at the usual resolution, as icons were.
constexpr int ArrowTwips = 480;

QPixmap arrowPixmap(int picture, const QWidget *on)
{
    const int side = twips(ArrowTwips);
    return widgets::svgPixmap(QStringLiteral(":/tour/arrow%1.svg").arg(picture), QSize(side, side),
                              on ? on->devicePixelRatioF() : 1.0);
}
} // namespace

frmTour::frmTour(qint16 &TourSection, bool stayOnTop, PlaceFunction place, QWidget *explained)
    : QDialog(explained,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint)
    , m_pages(TourSection)
    , m_place(std::move(place))
    , m_stayOnTop(stayOnTop)
{
    setObjectName(QStringLiteral("frmTour"));
    setWindowTitle(tr("Quick Tour of Pausaro"));
    setFixedSize(twips(4245), twips(3690));
    // The layout's measures are made for an 8-point font: the desktop's size would cut the words.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    lblTitle = new QLabel(QStringLiteral("Title"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setGeometry(twipsRect(520, 105, 3200, 375));
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    lblTitle->setFont(titleFont);

    lblWords = new QLabel(this);
    lblWords->setObjectName(QStringLiteral("lblWords"));
    lblWords->setGeometry(twipsRect(45, 570, 4170, 2265));
    lblWords->setWordWrap(true);
    lblWords->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblWords->setTextFormat(Qt::PlainText);

    cmdBack = new QPushButton(tr("<< &Back"), this);
    cmdBack->setObjectName(QStringLiteral("cmdBack"));
    cmdBack->setGeometry(twipsRect(555, 3000, 1170, 600));
    cmdCancel = new QPushButton(tr("C&ancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(1785, 3000, 750, 600));
    cmdOK = new QPushButton(tr("&Continue >>"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(2580, 3000, 1170, 600));
    cmdOK->setDefault(true);
    for (QPushButton *b : {cmdBack, cmdCancel, cmdOK})
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
    fitButtons();

    imgArrow = new QLabel(this);
    imgArrow->setObjectName(QStringLiteral("imgArrow"));
    imgArrow->setAccessibleName(tr("Arrow"));
    imgArrow->resize(twips(ArrowTwips), twips(ArrowTwips));
    imgArrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    imgArrow->hide();

    tmrArrow = new QTimer(this);
    tmrArrow->setObjectName(QStringLiteral("tmrArrow"));
    tmrArrow->setInterval(300);
    connect(tmrArrow, &QTimer::timeout, this, &frmTour::arrowTick);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (m_pages.continuePressed())
            unload();
        else
            ShowPage();
    });
    connect(cmdBack, &QPushButton::clicked, this, [this] {
        if (m_pages.backPressed())
            unload();
        else
            ShowPage();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_pages.cancelPressed();
        unload();
    });

    // Load.
    if (m_stayOnTop)
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_pages.load();
    ShowPage();
}

void frmTour::fitButtons()
{
    // A caption wider than its button (a wide desktop font) widens it, with room for the button's
    // edges; the row keeps its gaps and stays inside the window.
    const std::array<QPushButton *, 3> row{cmdBack, cmdCancel, cmdOK};
    // The gaps of the designed row, taken before any button moves or widens.
    std::array<int, 3> gaps{};
    for (size_t i = 1; i < row.size(); ++i)
        gaps[i] = row[i]->x() - (row[i - 1]->x() + row[i - 1]->width());
    int right = row.front()->x();
    for (size_t i = 0; i < row.size(); ++i) {
        QPushButton *b = row[i];
        const int need = widgets::captionWidth(b);
        const int left = qMax(b->x(), right + gaps[i]);
        b->setGeometry(left, b->y(), qMax(b->width(), need), b->height());
        right = b->geometry().right() + 1;
    }
    const int over = right - (width() - twips(45));
    if (over > 0) {
        for (QPushButton *b : row)
            b->move(qMax(0, b->x() - over), b->y());
    }
}

void frmTour::ShowPage()
{
    const PageContent *page = m_pages.page();
    if (!page)
        return;
    lblTitle->setText(page->title);
    lblWords->setText(page->words);
    if (m_place)
        move(m_place(page->placement));
    SetArrow(page->arrowPosition, page->arrowPicture);
}

void frmTour::SetArrow(int position, int picture)
{
    // The blink counts from each placing, and a hidden arrow stops it, so a page without an arrow
    // never shows one left blinking from the page before.
    m_blink.reset();
    const std::optional<QPoint> corner = arrowCorner(position);
    if (!corner) {
        tmrArrow->stop();
        imgArrow->hide();
        return;
    }
    imgArrow->move(twips(corner->x()), twips(corner->y()));
    if (picture >= 1 && picture <= 4) {
        imgArrow->setPixmap(arrowPixmap(picture, this));
        m_picture = picture;
    }
    imgArrow->raise();
    imgArrow->show();
    tmrArrow->start();
}

void frmTour::arrowTick()
{
    const ArrowBlink::Step step = m_blink.tick();
    imgArrow->setVisible(step.visible);
    if (step.stopTimer)
        tmrArrow->stop();
}

void frmTour::run()
{
    if (m_unloaded)
        return;
    show();
    raise();
    activateWindow();
    if (m_stayOnTop)
        QCoreApplication::processEvents();
    if (!m_unloaded) {
        QEventLoop loop;
        connect(this, &frmTour::unloadedSignal, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // The loop also ends when the program quits: nothing more of the tour is shown then.
    if (!m_unloaded) {
        m_pages.cancelPressed();
        unload();
    }
}

void frmTour::unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    tmrArrow->stop();
    hide();
    emit unloadedSignal();
}

void frmTour::reject()
{
    // The close box and Escape.
    if (!m_unloaded) {
        m_pages.cancelPressed();
        unload();
    }
}

void frmTour::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace pausaro::tour
