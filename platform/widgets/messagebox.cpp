// SPDX-License-Identifier: GPL-3.0-or-later
#include "messagebox.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>

#include <algorithm>

namespace pausaro::widgets {

using desktop::MessageAnswer;
using desktop::MessageButtons;
using desktop::MessageIcon;

namespace {

bool staysOnTop(const QWidget *w)
{
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Whether a box of `parent` is to be top-most.
bool messageBoxOnTop(const QWidget *parent)
{
    if (parent && staysOnTop(parent->window()))
        return true;
    // A visible top-most window of the program lies above any ordinary window of it, so a box kept in
    // the ordinary layer could open under it (the exit question asked while the top-most settings
    // dialog is open) and block the program from where the user cannot see it.
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) {
        const Qt::WindowType type = w->windowType();
        return (type == Qt::Window || type == Qt::Dialog) && w->isVisible() && !w->isMinimized() && staysOnTop(w);
    });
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

    QMessageBox box(m_parent);
    // Set before the box has a native window, so nothing is re-created.
    if (messageBoxOnTop(m_parent))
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
