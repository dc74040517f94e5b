// SPDX-License-Identifier: GPL-3.0-or-later
#include "illustrations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace pausaro::tour {

IllustrationGuard::IllustrationGuard(std::function<bool(QWidget *)> isIllustration, QObject *parent)
    : QObject(parent)
    , m_isIllustration(std::move(isIllustration))
{
    QCoreApplication::instance()->installEventFilter(this);
}

IllustrationGuard::~IllustrationGuard()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool IllustrationGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    case QEvent::Close:
        // Only the close box; the program's own closing of a window still works.
        if (!event->spontaneous())
            return false;
        break;
    default:
        return false;
    }
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || !m_isIllustration(widget->window()))
        return false;
    // An accepted ShortcutOverride keeps the window's shortcuts (Ctrl+T, Ctrl+X, Alt+F) from firing;
    // an ignored close keeps the window open.
    if (event->type() == QEvent::Close)
        event->ignore();
    else
        event->accept();
    return true;
}

} // namespace pausaro::tour
