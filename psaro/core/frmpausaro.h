#pragma once
// The main window: the small panel with the status heading, the interval, the warning and
// "Restart Timer", its menus, the tray icon and the start-up and shut-down steps that are window
// operations. The settings and their merge live in Reminder; this class shows what it holds.

#include "reminder.h"

#include <QMainWindow>
#include <QPixmap>
#include <array>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSystemTrayIcon;
class QTimer;

namespace pausaro::desktop {
class Messages;
}

namespace pausaro::core {

class frmPausaro : public QMainWindow, public PictureLoader
{
    Q_OBJECT
public:
    frmPausaro(Reminder &reminder, desktop::Messages &messages, QWidget *parent = nullptr);
    ~frmPausaro() override;

    // The start-up order after the single-instance check: settings, countdown, show, log, colour,
    // first-run tour, tray icon.
    void load();

    // A close asked for by the program ("Exit"): the same questions as the close box.
    void requestExit();
    // The desktop session ends or the process is asked to stop: no question, the stop is logged.
    void endSession();
    // A second copy asked this one to come forward.
    void comeForward();

    void applyShape();
    void applyScreenColour();

    bool loadLogo(const QString &path) override;
    bool loadAdvert(const QString &path) override;

    Reminder &reminder() { return m_reminder; }

    // Controls, named as the rest of the program refers to them.
    QLineEdit *Text1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *Timer3 = nullptr;
    QFrame *fmeMain = nullptr;
    QPushButton *cmdReset = nullptr;
    QPushButton *cmdPolicy = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *lblWarning = nullptr;
    std::array<QLabel *, 2> lblTrademark{};
    QLabel *lblSetTime = nullptr;
    QLabel *lblHelp = nullptr;
    std::array<QLabel *, 1> imgLogo{};
    QLabel *Label2 = nullptr;
    QLabel *lblCopyright = nullptr;
    QLabel *lblPausaro = nullptr;
    QLabel *imgAdvert = nullptr;

    QMenu *mnuFile = nullptr;
    QAction *mnuMinimise = nullptr;
    QAction *mnuRestart = nullptr;
    QAction *Spacer3 = nullptr;
    QAction *mnuTrainingFile = nullptr;
    QAction *AlignSpacer = nullptr;
    QAction *mnuStrip = nullptr;
    QAction *mnuStretchStrip = nullptr;
    QAction *mnuspace3 = nullptr;
    QAction *mnuExit = nullptr;
    QMenu *mnuSettingTop = nullptr;
    QAction *mnuSettings = nullptr;
    QAction *mnuLogging = nullptr;
    QAction *mnuSpacerTraining = nullptr;
    QAction *mnuTrainingSettings = nullptr;
    QAction *mnuStretch = nullptr;
    QAction *mnuPause = nullptr;
    QMenu *mnuHelp = nullptr;
    QAction *mnuHelp2 = nullptr;
    QAction *mnuTraining = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuSpacerTour = nullptr;
    QAction *mnuQuickTour = nullptr;

    QSystemTrayIcon *trayIcon() const { return m_tray; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void createMenus();
    void addTrayIcon();
    void removeTrayIcon();
    void startTraining();
    void runQuickTour(bool firstRun);
    bool confirmClose();
    void shutDown();
    void layOutNormal(bool centre);
    void layOutStrip();
    QSize outerToClient(int outerWidthTwips, int outerHeightTwips) const;

    Reminder &m_reminder;
    desktop::Messages &m_messages;
    QWidget *m_panel = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    bool m_ended = false;
    bool m_programClose = false;
    bool m_placed = false;
};

} // namespace pausaro::core
