// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The training window: start screen, content pages, gauge, navigation, and the end page (the
// registration frame in registration mode, the finish frame in browse mode). The rules are the
// session's; this class owns the controls and the layout and forwards every event to it.
//
//   frmTraining window(session);
//   QObject::connect(&window, &frmTraining::programEnded, qApp, &QCoreApplication::quit);
//   window.load();   // colours, frames, captions; shown top-most

#include "ergovana/training/session.h"

#include <QColor>
#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pausaro::viewer {

class frmTraining : public QWidget
{
    Q_OBJECT
public:
    explicit frmTraining(training::TrainingSession &session, QWidget *parent = nullptr);

    // The start-up's window steps: panel colour, frames, start screen, captions, then shown
    // top-most.
    void load();

    // The panel colour for a display of 2^bitsPerPixel colours.
    static QColor panelColour(int bitsPerPixel);
    // 2 raised to the display's bits per pixel.
    int GetNumberOfColors() const;
    void FillWithRightColours(int bitsPerPixel);

    // The log-out or SIGTERM: the window closes whatever the close rule, recording nothing.
    void endSession();

    // cmdNext's click with its index (0 Previous, 1 Next).
    void cmdNextClick(int index);

    QLabel *Label2[2]{};
    QWidget *fmeAll = nullptr;
    QGroupBox *fmeStart = nullptr;
    QGroupBox *fmeFinish = nullptr;
    QGroupBox *fmeRegister = nullptr;
    QLabel *MainPicture = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QPushButton *cmdStart = nullptr;
    QPushButton *Command1 = nullptr;
    QLabel *lblMainTitle = nullptr;
    QLabel *lblTitle = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    std::array<QLabel *, 9> Picture1{}; // 1..8
    std::array<QLabel *, 4> lblFrame{};
    QLabel *lblAdvert = nullptr;
    std::array<QPushButton *, 2> cmdNext{};
    QPushButton *cmdExit = nullptr;
    QLabel *lblGoto = nullptr;
    QComboBox *cboGoto = nullptr;
    QLabel *lblGaugeBack = nullptr;
    QLabel *lblGauge = nullptr;
    QLabel *lblPerCent = nullptr;
    std::array<QLabel *, 2> Picture2{};
    std::array<QLabel *, 2> lblContact{};
    QLabel *lblVersion = nullptr;
    QLabel *lblEnd = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *lblYourName = nullptr;
    QLabel *lblName = nullptr;
    QLineEdit *txtYourName = nullptr;
    QLabel *lblUserName = nullptr;
    QLineEdit *txtUserName = nullptr;
    QLabel *lblGroup = nullptr;
    QComboBox *cboGroup = nullptr;
    QPushButton *cmdRegister = nullptr;

signals:
    // The program ends (the window closed, the training registered, or exited).
    void programEnded();
    void helpRequested();

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStart();
    void buildContent();
    void buildFinish();
    void buildRegister();
    void showPage();
    void showProgress();
    void UpdateRegisterButton();
    void cmdExitClick();
    void cmdRegisterClick();
    void focusIfEnabled(QWidget *w);
    void endProgram();
    // The fifth day: the window may not be minimised away.
    bool mustStayShown() const;
    void restoreFromMinimised();

    training::TrainingSession &m_session;
    bool m_closing = false;
};

} // namespace pausaro::viewer
