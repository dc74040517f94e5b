// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include "twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>

namespace pausaro::widgets {

using desktop::MessageAnswer;
using desktop::MessageButtons;
using desktop::MessageIcon;

namespace {

bool staysOnTop(const QWidget *w)
{
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// A visible, not minimised top-most window of the program other than `parent`'s own window.
QWidget *otherTopMostWindow(const QWidget *parent)
{
    const QWidget *own = parent ? parent->window() : nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        const Qt::WindowType type = w->windowType();
        if (w != own && (type == Qt::Window || type == Qt::Dialog) && w->isVisible() && !w->isMinimized()
            && staysOnTop(w))
            return w;
    }
    return nullptr;
}

} // namespace

QtMessages::QtMessages(QWidget *parent)
    : m_parent(parent)
{
}

MessageAnswer QtMessages::show(const QString &text, const QString &title, MessageIcon icon, MessageButtons buttons)
{
#ifdef PAUSARO_TEST_SEAMS
    const QString logPath = qEnvironmentVariable("PAUSARO_MESSAGE_LOG");
    if (!logPath.isEmpty()) {
        QFile log(logPath);
        if (log.open(QIODevice::WriteOnly | QIODevice::Append))
            log.write((title + QLatin1Char('|') + text + QLatin1Char('\n')).toUtf8());
        return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                                    : MessageAnswer::Yes;
    }
#endif

    // A box opens above the window it speaks for, top-most when that window is. When that window is
    // an ordinary one and another window of the program is top-most (the exit question asked while
    // the top-most settings dialog is open), the box opens above the top-most one: under it the box
    // would block the program from where the user cannot see it.
    QWidget *owner = m_parent;
    bool onTop = m_parent && staysOnTop(m_parent->window());
    if (!onTop) {
        if (QWidget *other = otherTopMostWindow(m_parent)) {
            owner = other;
            onTop = true;
        }
    }
    QMessageBox box(owner);
    // Set before the box has a native window, so nothing is re-created.
    if (onTop)
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setText(text);
    box.setWindowTitle(title);
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MessageIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (buttons) {
    case MessageButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MessageButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MessageButtons::YesNoCancelDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    // Each caption keeps a little air at both ends: the style sizes a long translation's button
    // ("Abbrechen" at 144 dots per inch) so that the caption touches its frame.
    for (QAbstractButton *b : box.buttons()) {
        b->ensurePolished();
        b->setMinimumWidth(captionWidth(b));
    }
    switch (box.exec()) {
    case QMessageBox::Ok:
        return MessageAnswer::Ok;
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    default:
        return MessageAnswer::Cancel;
    }
}

} // namespace pausaro::widgets
