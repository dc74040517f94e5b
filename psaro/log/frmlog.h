// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The statistics window: recording on or off, the log file, and the figures and chart of a day, a
// month or a year. A thin window over the statistics computation; made at its first opening and
// kept, hidden, after Exit. Each opening starts again from "1 Day", "Today".
//
// The working lists the design keeps outside the visible area are plain data here: the current log
// file name and the "Your log file:" caption. The run entries live inside the computation.

#include "statistics.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pausaro::core {
class Reminder;
}
namespace pausaro::desktop {
class Messages;
}

namespace pausaro::log {

class UsageChart;

class frmLog : public QWidget
{
    Q_OBJECT
public:
    frmLog(core::Reminder &reminder, desktop::Messages &messages, QWidget *parent = nullptr);

    // The main window's opening steps: load ("1 Day", "Today"), the log file box set to LogFile,
    // recording ticked when on, shown centred, raised and active; top-most with a top-most main
    // window, so that it does not open behind it.
    void open(bool stayOnTop = false);

    Length length() const { return m_length; }

    QCheckBox *chkRecord = nullptr;
    QLineEdit *txtLogFile = nullptr;
    QPushButton *cmdExit = nullptr;
    QGroupBox *fmeSearch = nullptr;
    std::array<QLabel *, 2> Label3{};
    std::array<QRadioButton *, 3> optLength{};
    QLineEdit *txtDate = nullptr;
    std::array<QRadioButton *, 3> optPeriod{};
    QComboBox *cboDay = nullptr;
    QComboBox *cboMonth = nullptr;
    QComboBox *cboYear = nullptr;
    QGroupBox *fmeResults = nullptr;
    std::array<QLabel *, 2> Label1{};
    std::array<QLabel *, 2> Label2{};
    QLabel *lblBreaks = nullptr;
    QLabel *lblCancel = nullptr;
    QLabel *lblDailyAverage = nullptr;
    QLabel *lblNumberDays = nullptr;
    UsageChart *chtUsage = nullptr;

    // Outside the visible area in the design: the current log file and the caption above it.
    QStringList lstLogFiles;
    QString Label5 = QCoreApplication::translate("pausaro::log::frmLog",
                                                 "Log files which are above your danger levels:");

signals:
    void helpRequested(const QString &topic);
    // The figures and the chart were computed anew.
    void statisticsComputed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void createControls();
    void load();
    void chooseLength(int n);
    void choosePeriod(int n);
    void chooseDateItem();
    void setLists(const DateSelection &selection);
    DateSelection selection() const;
    void buildCriterion();
    void computeStats();
    void recordingSwitch();
    void logFileChanged();
    void applyScreenColour();

    core::Reminder &m_reminder;
    desktop::Messages &m_messages;
    Length m_length = Length::Day;
    QButtonGroup *m_lengthGroup = nullptr;
    QButtonGroup *m_periodGroup = nullptr;
    bool m_releasedByMouse = false;
    bool m_pressedWasChosen = false; // the option being clicked was chosen already
};

} // namespace pausaro::log
