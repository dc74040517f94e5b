// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A black window over one monitor other than the saver window's, so every monitor is covered
// while the pictures move on the one the pointer was on. What it hears goes to the saver window:
// key strokes as they are, mouse moves in the saver window's own coordinates, so a move on any
// monitor ends the saver (or shows its prompt) by the same rules.
//
//   saver::BlankScreen cover(mosaiko, screen->geometry());   // shown, in front, without the pointer

#include <QPointer>
#include <QWidget>

namespace pausaro::saver {

class BlankScreen : public QWidget
{
    Q_OBJECT
public:
    BlankScreen(QWidget *saverWindow, const QRect &area);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> m_saver;
};

} // namespace pausaro::saver
