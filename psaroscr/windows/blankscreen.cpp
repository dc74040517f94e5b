// SPDX-License-Identifier: GPL-3.0-or-later
#include "blankscreen.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace pausaro::saver {

BlankScreen::BlankScreen(QWidget *saverWindow, const QRect &area)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_saver(saverWindow)
{
    setObjectName(QStringLiteral("BlankScreen"));
    // The same title as the saver window: whichever of them is in front, it is the screen saver.
    setWindowTitle(tr("Pausaro screen saver"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setGeometry(area);
    show();
    raise();
}

void BlankScreen::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
}

void BlankScreen::keyPressEvent(QKeyEvent *event)
{
    if (m_saver)
        QCoreApplication::sendEvent(m_saver, event);
}

void BlankScreen::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_saver)
        return;
    const QPointF global = event->globalPosition();
    QMouseEvent move(QEvent::MouseMove, m_saver->mapFromGlobal(global), global, event->button(), event->buttons(),
                     event->modifiers());
    QCoreApplication::sendEvent(m_saver, &move);
}

void BlankScreen::mousePressEvent(QMouseEvent *event)
{
    // Clicks alone do not end the saver.
    event->accept();
}

// A close request (it bears the saver's title) is the saver window's to answer, as other input is:
// the cover never closes by itself.
void BlankScreen::closeEvent(QCloseEvent *event)
{
    if (m_saver)
        QCoreApplication::sendEvent(m_saver, event);
    event->ignore();
}

} // namespace pausaro::saver
