// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmlog.h"

#include "breaklog.h"
#include "usagechart.h"

#include "psaro/core/reminder.h"
#include "psaro/core/settingskeys.h"

#include "platform/desktop/messages.h"
#include "platform/widgets/colours.h"
#include "platform/widgets/raise.h"
#include "platform/widgets/screens.h"
#include "platform/widgets/twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace pausaro::log {

using widgets::twips;
using widgets::twipsRect;

namespace {

// The visible width of the design (its outer 5355 twips less the window's borders), and the chart's
// band under the results frame, by which the window is taller than the design.
constexpr int ClientWidth = 5235;
constexpr int ChartTop = 6540;
constexpr int ChartHeight = 3000;
constexpr int ClientHeight = ChartTop + ChartHeight + 120;

const char *const RecordAdvice = QT_TRANSLATE_NOOP(
    "pausaro::log::frmLog",
    "This file is used to save your break statistics.  If you want to change this please enter a "
    "valid directory and a filename (based on your User ID or name) which must end in '.LOG'");

template<typename T>
T *place(T *w, const char *name, int l, int t, int width, int h)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(twipsRect(l, t, width, h));
    return w;
}

struct PeriodCaptions
{
    const char *captions[3];
};
constexpr PeriodCaptions Periods[3] = {
    {{QT_TRANSLATE_NOOP("pausaro::log::frmLog", "Today"), QT_TRANSLATE_NOOP("pausaro::log::frmLog", "Yesterday"),
      QT_TRANSLATE_NOOP("pausaro::log::frmLog", "A specific day:")}},
    {{QT_TRANSLATE_NOOP("pausaro::log::frmLog", "This month"), QT_TRANSLATE_NOOP("pausaro::log::frmLog", "Last month"),
      QT_TRANSLATE_NOOP("pausaro::log::frmLog", "A specific month:")}},
    {{QT_TRANSLATE_NOOP("pausaro::log::frmLog", "This year"), QT_TRANSLATE_NOOP("pausaro::log::frmLog", "Last year"),
      QT_TRANSLATE_NOOP("pausaro::log::frmLog", "A specific year:")}}};

void selectData(QComboBox *box, int data)
{
    const int i = box->findData(data);
    box->setCurrentIndex(i < 0 ? 0 : i);
}

} // namespace

frmLog::frmLog(core::Reminder &reminder, desktop::Messages &messages, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_reminder(reminder)
    , m_messages(messages)
{
    setObjectName(QStringLiteral("frmLog"));
    setWindowTitle(tr("Logging statistics for Pausaro"));
    // The twips of the layout are made for an 8-point font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);
    setFixedSize(twips(ClientWidth), twips(ClientHeight));
    createControls();
}

void frmLog::createControls()
{
    chkRecord = place(new QCheckBox(tr("Monitor use of Pausaro (uses a log file:)"), this), "chkRecord", 150, 90, 3600,
                      300);
    txtLogFile = place(new QLineEdit(this), "txtLogFile", 300, 525, 2895, 315);
    txtLogFile->setAccessibleName(tr("Log file"));
    txtLogFile->hide();
    cmdExit = place(new QPushButton(tr("E&xit"), this), "cmdExit", 3840, 135, 1275, 765);

    fmeSearch = place(new QGroupBox(tr("Setting the Time Criteria"), this), "fmeSearch", 120, 1005, 5025, 2820);
    Label3[0] = place(new QLabel(tr("Please select a length of time over which to analyse the log record:"), fmeSearch),
                      "Label3[0]", 75, 270, 4875, 375);
    Label3[0]->setWordWrap(true);
    m_lengthGroup = new QButtonGroup(this);
    const std::array<const char *, 3> lengths{QT_TRANSLATE_NOOP("pausaro::log::frmLog", "1 Day"),
                                              QT_TRANSLATE_NOOP("pausaro::log::frmLog", "1 Month"),
                                              QT_TRANSLATE_NOOP("pausaro::log::frmLog", "1 Year")};
    const std::array<int, 3> lengthX{375, 1320, 2385};
    for (int i = 0; i < 3; ++i) {
        optLength[size_t(i)] = place(new QRadioButton(tr(lengths[size_t(i)]), fmeSearch), "", lengthX[size_t(i)], 645,
                                     1000, 300);
        optLength[size_t(i)]->setObjectName(QStringLiteral("optLength[%1]").arg(i));
        m_lengthGroup->addButton(optLength[size_t(i)], i);
    }
    txtDate = place(new QLineEdit(fmeSearch), "txtDate", 3630, 750, 1065, 315);
    txtDate->setAccessibleName(tr("Date criterion"));
    Label3[1] = place(new QLabel(tr("Please select the time period to look at:"), fmeSearch), "Label3[1]", 150, 1170,
                      4800, 255);

    // The period options lie on the window, over the frame.
    m_periodGroup = new QButtonGroup(this);
    const std::array<QPoint, 3> periodAt{QPoint(375, 2475), QPoint(2040, 2475), QPoint(375, 2820)};
    for (int i = 0; i < 3; ++i) {
        optPeriod[size_t(i)] = place(new QRadioButton(this), "", periodAt[size_t(i)].x(), periodAt[size_t(i)].y(), 1980,
                                     300);
        optPeriod[size_t(i)]->setObjectName(QStringLiteral("optPeriod[%1]").arg(i));
        m_periodGroup->addButton(optPeriod[size_t(i)], i);
    }

    cboDay = place(new QComboBox(fmeSearch), "cboDay", 765, 2205, 735, 315);
    cboDay->setAccessibleName(tr("Day"));
    cboDay->addItem(QString(), -1);
    for (int d = 1; d <= 31; ++d)
        cboDay->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')), d);
    cboMonth = place(new QComboBox(fmeSearch), "cboMonth", 1950, 2205, 1215, 315);
    cboMonth->setAccessibleName(tr("Month"));
    cboMonth->addItem(QString(), -1);
    for (int m = 1; m <= 12; ++m)
        cboMonth->addItem(monthName(m), m);
    // The month names need the list's full width at this font; the year list moves right only as far
    // as that takes.
    cboMonth->resize(std::max(cboMonth->width(), cboMonth->sizeHint().width()), cboMonth->height());
    cboYear = place(new QComboBox(fmeSearch), "cboYear", 3225, 2205, 915, 315);
    cboYear->move(std::max(cboYear->x(), cboMonth->geometry().right() + 1 + twips(60)), cboYear->y());
    cboYear->setAccessibleName(tr("Year"));
    cboYear->addItem(QString(), -1);
    for (int y = 1997; y <= 2050; ++y)
        cboYear->addItem(QString::number(y), y % 100);

    fmeResults = place(new QGroupBox(tr("Statistical Results"), this), "fmeResults", 120, 3945, 5025, 2475);
    const std::array<int, 4> rows{330, 810, 1320, 1800};
    const std::array<const char *, 4> captions{QT_TRANSLATE_NOOP("pausaro::log::frmLog", "Number of breaks"),
                                               QT_TRANSLATE_NOOP("pausaro::log::frmLog", "Percentage cancelled"),
                                               QT_TRANSLATE_NOOP("pausaro::log::frmLog", "Average daily use (hrs)"),
                                               QT_TRANSLATE_NOOP("pausaro::log::frmLog", "Number of days used")};
    std::array<QLabel *, 4> values{};
    for (int i = 0; i < 4; ++i) {
        auto *caption = place(new QLabel(tr(captions[size_t(i)]), fmeResults), "", 840, rows[size_t(i)], 1800, 300);
        caption->setObjectName(
            QStringLiteral("%1[%2]").arg(i % 2 == 0 ? QStringLiteral("Label1") : QStringLiteral("Label2")).arg(i / 2));
        (i % 2 == 0 ? Label1 : Label2)[size_t(i / 2)] = caption;
        values[size_t(i)] = place(new QLabel(fmeResults), "", 2700, rows[size_t(i)], 705, 300);
        // The captions win over the twips: a value starts a blank after a caption that is wider at
        // this font than the design's column.
        const int captionEnd = caption->x() + caption->sizeHint().width() + twips(60);
        if (captionEnd > values[size_t(i)]->x()) {
            caption->resize(caption->sizeHint().width(), caption->height());
            values[size_t(i)]->move(captionEnd, values[size_t(i)]->y());
        }
        // The value has no accessible name of its own, so a screen reader reads its text, which
        // follows every change; the caption labels it.
        caption->setBuddy(values[size_t(i)]);
        values[size_t(i)]->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    lblBreaks = values[0];
    lblBreaks->setObjectName(QStringLiteral("lblBreaks"));
    lblCancel = values[1];
    lblCancel->setObjectName(QStringLiteral("lblCancel"));
    lblDailyAverage = values[2];
    lblDailyAverage->setObjectName(QStringLiteral("lblDailyAverage"));
    lblNumberDays = values[3];
    lblNumberDays->setObjectName(QStringLiteral("lblNumberDays"));

    chtUsage = new UsageChart(this);
    chtUsage->setGeometry(twipsRect(120, ChartTop, 5025, ChartHeight));

    // Tab order down the window as it reads.
    QWidget::setTabOrder(chkRecord, txtLogFile);
    QWidget::setTabOrder(txtLogFile, cmdExit);
    QWidget::setTabOrder(cmdExit, optLength[0]);
    QWidget::setTabOrder(optLength[0], txtDate);
    QWidget::setTabOrder(txtDate, optPeriod[0]);
    QWidget::setTabOrder(optPeriod[0], cboDay);
    QWidget::setTabOrder(cboDay, cboMonth);
    QWidget::setTabOrder(cboMonth, cboYear);

    // The steps of a choice run from the option that became chosen, however it was chosen: mouse,
    // keyboard, or an assistive technology's Toggle action.
    // A click on the option already chosen changes nothing but runs its steps again, as a click
    // always did.
    connect(m_lengthGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            chooseLength(id);
    });
    connect(m_periodGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            choosePeriod(id);
    });
    for (QButtonGroup *group : {m_lengthGroup, m_periodGroup}) {
        connect(group, &QButtonGroup::idPressed, this,
                [this, group](int id) { m_pressedWasChosen = group->button(id)->isChecked(); });
        connect(group, &QButtonGroup::idClicked, this, [this, group](int id) {
            if (!std::exchange(m_pressedWasChosen, false))
                return;
            if (group == m_lengthGroup)
                chooseLength(id);
            else
                choosePeriod(id);
        });
    }
    for (QComboBox *box : {cboDay, cboMonth, cboYear})
        connect(box, &QComboBox::activated, this, &frmLog::chooseDateItem);
    connect(chkRecord, &QCheckBox::toggled, this, &frmLog::recordingSwitch);
    connect(chkRecord, &QCheckBox::clicked, this, [this] {
        if (m_releasedByMouse && chkRecord->isChecked())
            m_messages.show(tr(RecordAdvice), tr("Pausaro"), desktop::MessageIcon::Information,
                            desktop::MessageButtons::Ok);
        m_releasedByMouse = false;
    });
    chkRecord->installEventFilter(this);
    connect(txtLogFile, &QLineEdit::textEdited, this, &frmLog::logFileChanged);
    txtLogFile->installEventFilter(this);
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
}

bool frmLog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == chkRecord) {
        // The advice follows a click made with the mouse, not with the space bar.
        if (event->type() == QEvent::MouseButtonRelease)
            m_releasedByMouse = static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton;
        else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            m_releasedByMouse = false;
    } else if (watched == txtLogFile && event->type() == QEvent::MouseButtonPress) {
        logFileChanged();
    }
    return QWidget::eventFilter(watched, event);
}

void frmLog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1) {
        emit helpRequested(QStringLiteral("statistics"));
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmLog::open(bool stayOnTop)
{
    // The box is set before the figures are first computed, so the first reading is of this file.
    txtLogFile->hide();
    const QString &file = m_reminder.state.LogFile;
    txtLogFile->setText(file.isEmpty() ? defaultLogFile() : file);
    {
        // Clearing the box to start from is no switching off: it stores nothing.
        const QSignalBlocker quiet(chkRecord);
        chkRecord->setChecked(false);
    }
    load();
    // Ticking it runs the recording-switch steps.
    if (m_reminder.state.Recording)
        chkRecord->setChecked(true);
    show();
    // A window taller than the room between the panels starts at its top, its title bar on the screen.
    widgets::centreOn(this, widgets::workScreen(), widgets::Area::Available);
    widgets::raiseWindow(this, nullptr, stayOnTop);
}

void frmLog::load()
{
    // Select QT_TRANSLATE_NOOP("pausaro::log::frmLog", "1 Day") and run its steps once, whether or not it was selected
    // already: they build the criterion and compute the figures of today.
    {
        const QSignalBlocker quiet(m_lengthGroup);
        optLength[0]->setChecked(true);
    }
    chooseLength(0);
    for (QWidget *w : std::initializer_list<QWidget *>{optLength[0], optLength[1], optLength[2], optPeriod[0],
                                                       optPeriod[1], optPeriod[2], fmeSearch, fmeResults})
        w->setEnabled(true);
    applyScreenColour();
    chkRecord->setEnabled(m_reminder.settings.lblRecord.enabled);
}

void frmLog::applyScreenColour()
{
    const QColor colour = widgets::colourFromRef(m_reminder.state.CurrentColour);
    widgets::paintBackground(this, colour);
    chtUsage->setBackground(colour);
}

void frmLog::chooseLength(int n)
{
    m_length = Length(n);
    for (int i = 0; i < 3; ++i)
        optPeriod[size_t(i)]->setText(tr(Periods[n].captions[i]));
    {
        // Selecting the first period here is part of choosing a length, not a choice of its own.
        const QSignalBlocker quiet(m_periodGroup);
        optPeriod[0]->setChecked(true);
    }
    setLists(selectionFor(m_length, m_reminder.clock().now().date(), cboYear->currentData().toInt()));
    for (QComboBox *box : {cboDay, cboMonth, cboYear})
        box->setEnabled(false);
    buildCriterion();
    computeStats();
}

void frmLog::choosePeriod(int n)
{
    for (QComboBox *box : {cboDay, cboMonth, cboYear})
        box->setEnabled(n == 2);
    const QDate date = periodDate(m_length, n, m_reminder.clock().now().date());
    setLists(selectionFor(m_length, date, cboYear->currentData().toInt()));
    buildCriterion();
    computeStats();
}

void frmLog::chooseDateItem()
{
    if (!optPeriod[2]->isChecked())
        return;
    buildCriterion();
    computeStats();
}

void frmLog::setLists(const DateSelection &selection)
{
    selectData(cboDay, selection.day);
    selectData(cboMonth, selection.month);
    selectData(cboYear, selection.year);
    cboDay->setVisible(m_length == Length::Day);
    cboMonth->setVisible(m_length != Length::Year);
}

DateSelection frmLog::selection() const
{
    return DateSelection{cboDay->currentData().toInt(), cboMonth->currentData().toInt(),
                         cboYear->currentData().toInt()};
}

void frmLog::buildCriterion()
{
    txtDate->setText(BuildCriterion(selection()));
}

void frmLog::computeStats()
{
    // The criterion is whatever the date box holds: built from the lists, or typed since.
    const QDateTime now = m_reminder.clock().now();
    // Only this program's own run, in the file it is recording into now, is still going on.
    const QString file = txtLogFile->text();
    QString ownStart;
    if (m_reminder.state.Recording && logFileFromSetting(file) == logFileFromSetting(m_reminder.state.LogFile))
        ownStart = OwnRunStartKey(file);
    const Statistics s = ComputeStats(file, txtDate->text(), m_length, dateOf(selection(), m_length, now.date()), now,
                                      ownStart);
    lblBreaks->setText(s.figures.lblBreaks);
    lblCancel->setText(s.figures.lblCancel);
    lblDailyAverage->setText(s.figures.lblDailyAverage);
    lblNumberDays->setText(s.figures.lblNumberDays);
    if (!s.figures.fmeResults.isEmpty())
        fmeResults->setTitle(s.figures.fmeResults);
    chtUsage->setData(s.chart);
    emit statisticsComputed();
}

void frmLog::recordingSwitch()
{
    if (!chkRecord->isEnabled())
        return;
    if (chkRecord->isChecked()) {
        txtLogFile->show();
        m_reminder.storeValue(core::keys::Record, QStringLiteral("Yes"));
        m_reminder.state.Recording = true;
        const QString text = txtLogFile->text();
        m_reminder.storeValue(core::keys::FileForRecording, text.isEmpty() ? QStringLiteral("C:\\PSARO.LOG") : text);
    } else {
        txtLogFile->hide();
        m_reminder.storeValue(core::keys::Record, QStringLiteral("No"));
        m_reminder.state.Recording = false;
    }
}

void frmLog::logFileChanged()
{
    const QString text = txtLogFile->text();
    // A folder, not a file: either separator.
    if (text.endsWith(QLatin1Char('\\')) || text.endsWith(QLatin1Char('/')))
        return;
    m_reminder.storeValue(core::keys::FileForRecording, text);
    // Selecting the one item of the list would compute the figures a second time; once is enough.
    lstLogFiles = QStringList{text};
    computeStats();
    m_reminder.state.LogFile = logFileFromSetting(text);
    Label5 = tr("Your log file:");
}

} // namespace pausaro::log
