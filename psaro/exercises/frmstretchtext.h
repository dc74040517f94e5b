// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The exercise window: eight exercise pictures with their names, the remaining exercise time and,
// when the time is up, the question whether to stop. The countdown and the hand-back to the main
// window are ExerciseCountdown's; this class owns the controls, Timer3 and the layout.
//
//   exercises::BreakCycleHost host(reminder, cycle, mainWindow);   // in the composition root
//   exercises::frmStretchText stretch(reminder, host, &mainWindow);
//   connect(&mainWindow, &frmPausaro::exercisesRequested, &stretch, &frmStretchText::open);

#include "exercisecountdown.h"

#include <QFrame>
#include <QPointer>
#include <QWidget>
#include <array>

class QLabel;
class QPushButton;
class QSvgRenderer;
class QTimer;

namespace pausaro::core {
class Reminder;
}

namespace pausaro::exercises {

// A rectangle drawn around other controls; never takes the mouse or the focus. Border style 1 is
// the plain line, 3 the thick line that marks the focused exercise.
class RectangleShape : public QWidget
{
    Q_OBJECT
public:
    explicit RectangleShape(QWidget *parent);
    int borderStyle() const { return m_borderStyle; }
    void setBorderStyle(int style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_borderStyle = 1;
};

// A picture box showing one exercise picture; takes the focus by Tab or click.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    PictureBox(const QString &resource, QWidget *parent);

signals:
    void focusChanged(bool focused);
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QSvgRenderer *m_renderer;
};

class frmStretchText : public QWidget, public ExerciseView
{
    Q_OBJECT
public:
    // mainWindow is made visible and kept below when the window is raised on top of everything.
    frmStretchText(core::Reminder &reminder, ExerciseHost &host, QWidget *mainWindow = nullptr);
    ~frmStretchText() override;

    // Shows the window, loading it when it is closed; its minute counter starts at 0. A non-empty
    // timeLabel replaces the remaining time until the next minute. Raised above all windows when
    // onTop, otherwise brought to the front.
    void open(const QString &timeLabel, bool onTop);

    ExerciseCountdown &countdown() { return m_countdown; }
    bool companyShown() const { return m_companyShown; }

    // Twip places of the frames as the resize rule puts them for a window of this size.
    void placeFrames();

    // Controls, named as the rest of the program refers to them.
    QFrame *fmeSimple = nullptr;
    QLabel *Label15 = nullptr;
    std::array<PictureBox *, 8> Picture1{};
    std::array<QLabel *, 8> Label14{};
    std::array<RectangleShape *, 9> Shape1{};
    RectangleShape *Shape2 = nullptr;
    QLabel *lblDouble = nullptr;
    QLabel *imgCompanyAdvert = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *lblTimeLeft = nullptr;
    QPushButton *cmdMoreExercises = nullptr;
    QPushButton *cmdExit = nullptr;
    QFrame *fmeStop = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Image1 = nullptr;
    std::array<QPushButton *, 2> cmdYesNo{};
    QTimer *Timer3 = nullptr;

    // ExerciseView.
    void setTimeLeft(const QString &text) override;
    void showQuestion() override;
    void hideQuestion() override;
    void startTimer() override;
    void stopTimer() override;
    void closeWindow() override;
    void letEventsRun() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void loadWindow();
    void layOut(bool company);
    bool loadCompanyPicture(const QString &path);
    void applyColour();
    void setTitle(const QString &text);
    void highlight(int index, bool focused);
    void setDefaultButton(QPushButton *button);
    void showHelpContext(int context);
    void showHelpContents();
    void helpKey();
    void finishClose();

    core::Reminder &m_reminder;
    QPointer<QWidget> m_mainWindow;
    ExerciseCountdown m_countdown;
    QPushButton *m_default = nullptr;
    bool m_companyShown = false;
};

} // namespace pausaro::exercises
