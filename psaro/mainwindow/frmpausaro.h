// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the small panel with the status heading, the interval, the warning and
// "Restart Timer", its menus, the tray icon and the start-up and shut-down steps that are window
// operations. The settings and their merge live in Reminder, the break cycle drives the heading and
// the timers; this class shows what they hold. Both are given to it by the program's composition root.

#include "psaro/core/breakcycle.h"
#include "psaro/core/breakview.h"
#include "psaro/core/reminder.h"

#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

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

namespace pausaro::mainwindow {

using core::BreakCycle;
using core::CycleTimer;
using core::MainWindowState;
using core::Reminder;

class StatusNotifier;
class TrayWatch;

class frmPausaro : public QMainWindow, public core::PictureLoader, public core::BreakView
{
    Q_OBJECT
public:
    // Attaches itself to the cycle as its view.
    frmPausaro(Reminder &reminder, BreakCycle &cycle, desktop::Messages &messages, QWidget *parent = nullptr);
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

    // The layout of the current shape; centre places the normal shape in the middle of the screen.
    void applyShape(bool centre = false);
    // The program has placed the window (the Quick Tour): the start-up's centring, still to come,
    // keeps that place instead, and a window manager that places the window as it frames it later
    // is overruled.
    void keepPlace();
    void applyScreenColour() override;

    // The link item Text1: a poke replaces its text. False for any other item.
    bool poke(const QString &item, const QString &text);
    // A conversation on the link ended. A screen saver that said "On" and went without "Off" (it
    // crashed or was killed) counts as having said "Off", or no break would be prompted again.
    void conversationEnded(const QString &item, const QString &lastText);
    // "Hide Me": bottom of the order, normal, minimised (hidden to the tray).
    void hideMe();
    // The shape cycle of "Align on left" / "Align on right" / "Normal shape".
    void cycleShape();
    // F1: the help page of the active window or control.
    void showHelp();
    // The code typed on the focused "Restart Timer" button that lets the user exit anyway.
    QString exitCode() const { return m_exitCode; }

    BreakCycle &cycle() { return m_cycle; }

    // Label2's text.
    QString heading() const;

    // BreakView.
    void setHeading(const QString &text) override;
    void setWarning(const QString &text) override;
    bool resetEnabled() const override;
    bool resetVisible() const override;
    void setResetEnabled(bool enabled) override;
    void focusReset() override;
    bool policyVisible() const override;
    void setPolicyEnabled(bool enabled) override;
    void showAdvert(bool shown) override;
    void startTimer(CycleTimer timer) override;
    void stopTimer(CycleTimer timer) override;
    void raiseMain() override;
    void maximiseMain() override;
    void sendToTray() override;
    void minimiseMain() override;
    bool isMinimised() const override;
    void letEventsRun() override;
    void beep() override;
    void openExercises(const QString &timeLabel, bool onTop) override;
    QString linkText() const override;
    void setLinkText(const QString &text) override;
    void setPauseCaption(const QString &caption) override;
    bool runCommand(const QString &commandLine) override;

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
    QAction *mnuNaturalBreaks = nullptr;
    // The same option in the File menu, where the strip shape reaches it.
    QAction *mnuNaturalBreaksStrip = nullptr;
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

    // The tray icon's menu on a StatusNotifierItem host: the File menu's actions under its rules.
    QMenu *trayMenu = nullptr;
    QAction *trayShow = nullptr;
    QAction *trayPause = nullptr;

    // The icon docked in an XEmbed tray, and the one offered to a StatusNotifierItem host.
    QSystemTrayIcon *trayIcon() const { return m_tray; }
    StatusNotifier *statusNotifier() const { return m_notifier; }

signals:
    // The other windows (settings, statistics, About, exercises, help) hook in here.
    void settingsRequested();
    void statisticsRequested();
    void aboutRequested();
    // The Quick Tour is due (its start condition held); forced from the menu, not on a first run.
    void quickTourRequested(bool forced);
    void exercisesRequested(const QString &timeLabel, bool onTop);
    void helpRequested(const QString &topic);
    // The user switched "Count time away as a break"; the value is already stored.
    void naturalBreaksToggled(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createMenus();
    // The monitor the window is laid out on: the one chosen when it was last placed, else the
    // monitor the user works on.
    QScreen *placeScreen() const;
    // The bar's font and padding, so that every visible menu fits its width.
    void fitMenuBar();
    void createTrayMenu();
    void addTrayIcon();
    void removeTrayIcon();
    // An icon is in a tray, so minimising may hide the window.
    bool trayIconShown() const;
    // The minutes to the next break in the tray icon's tool tip, at once or after the current step.
    void setTrayToolTip();
    void updateTrayToolTip();
    void startTraining();
    void setNaturalBreaks(bool on);
    void runQuickTour(bool firstRun);
    bool confirmClose();
    void shutDown();
    void layOutNormal(bool centre, bool sizeWindow = true);
    void layOutMaximised();
    // The five panel elements at their home places, moved by dx, dy twips.
    void movePanel(int dx, int dy);
    QTimer *timer(CycleTimer t) const;
    void layOutStrip();
    // Frame size the window manager adds around the client area (0 × 0 while unknown).
    QSize frameExtra() const;
    QSize outerToClient(int outerWidthTwips, int outerHeightTwips);
    // Lays the shape out again when the frame differs from the one its sizes were computed with.
    void fitToFrame();

    Reminder &m_reminder;
    desktop::Messages &m_messages;
    QWidget *m_panel = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    TrayWatch *m_trayWatch = nullptr;
    StatusNotifier *m_notifier = nullptr;
    bool m_toolTipPending = false;
    bool m_ended = false;
    bool m_placed = false;
    // From the first show until the window manager's frame is known: the placement still centres.
    QPointer<QScreen> m_screen;
    bool m_placing = false;
    bool m_keepPlace = false;
    std::optional<QPoint> m_keptPlace;
    QSize m_frameUsed{0, 0};
    QString m_exitCode;
    QString m_typedCode; // the tag of lblHelp: the exit code typed so far
    BreakCycle &m_cycle;
};

} // namespace pausaro::mainwindow
