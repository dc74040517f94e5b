// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings dialog: a thin window over SettingsLogic and the live settings model. Loaded
// hidden at start-up and kept for the whole run; a close request only hides it. It is a window of
// its own, without a parent, so it stays on screen when the main window hides or is minimised; its
// owner deletes it at the end of the run.

#include "settingslogic.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pausaro::settings {

class frmSettings : public QDialog
{
    Q_OBJECT
public:
    frmSettings(core::Reminder &reminder, SettingsHost &host, desktop::Messages &messages);

    SettingsLogic &logic() { return m_logic; }

    // Shows the model's values and locks in the controls.
    void refresh();
    // "&Change Settings": centred, shown, raised, the focus on "O&K".
    void open(bool stayOnTop);
    void applyColour(qint32 colourRef);

    QGroupBox *fmeTiming = nullptr;
    std::array<QRadioButton *, 2> optHierarchy{};
    QLabel *lblRecoTime = nullptr;
    QLabel *lblOwnValue = nullptr;
    QLineEdit *TimeSelect = nullptr;
    QLabel *lblDuration = nullptr;
    QLineEdit *txtTime = nullptr;
    std::array<QLineEdit *, 4> txtHierarchy{};
    std::array<QLabel *, 4> lblHierarchy{};
    std::array<QLabel *, 3> Label1{};
    std::array<QFrame *, 2> Line1{};
    QGroupBox *fmeOptions = nullptr;
    QCheckBox *chkExercise = nullptr;
    QCheckBox *chkBeep = nullptr;
    QCheckBox *chkMinimise = nullptr;
    QCheckBox *chkOnTop = nullptr;
    QCheckBox *chkMaximise = nullptr;
    QCheckBox *chkHoldFullScreen = nullptr;
    QCheckBox *chkNotifications = nullptr;
    QLabel *lblShowColour = nullptr;
    QPushButton *cmdColour = nullptr;
    QLabel *lblPause = nullptr;    // "De-activate for", left of txtPause
    QLabel *lblPauseEnd = nullptr; // the rest of lblPause's sentence, right of txtPause
    QLineEdit *txtPause = nullptr;
    QPushButton *cmdStartUp = nullptr;
    QPushButton *cmdOKSettings = nullptr;
    QGroupBox *fmeColour = nullptr;
    QLabel *Label2 = nullptr;
    std::array<QLabel *, 12> lblColour{};
    QPushButton *cmdColourOK = nullptr;

signals:
    void autoStartRequested();
    void helpRequested(const QString &topic);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void layOutPauseLine();
    void showColourState();
    void confirm();
    QLineEdit *box(Box b) const;
    bool boxOf(QObject *o, Box *b) const;
    core::TextControl &modelBox(Box b);

    core::Reminder &m_reminder;
    SettingsLogic m_logic;
};

} // namespace pausaro::settings
