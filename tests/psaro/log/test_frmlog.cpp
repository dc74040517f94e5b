// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics window as a user meets it, on the offscreen platform, over a small log of March 1998.

#include "psaro/log/breaklog.h"
#include "psaro/log/frmlog.h"
#include "psaro/log/usagechart.h"

#include "psaro/core/reminder.h"

#include "tests/support/captionfit.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;
using log::frmLog;

namespace {

// Today (5 March 1998): three breaks, one cancelled, one run 09:00-12:30. February: one day of eight
// hours with one break. 1999: one run of two hours with one break.
const QByteArray MarchLog = "[Break started]\r\n"
                            "05/03/98 09:30:00=5 min break\r\n"
                            "05/03/98 10:30:00=5 min break\r\n"
                            "05/03/98 11:30:00=5 min break\r\n"
                            "20/02/98 10:00:00=5 min break\r\n"
                            "14/06/99 10:00:00=5 min break\r\n"
                            "[Break cancelled]\r\n"
                            "05/03/98 10:31:00=Cancel\r\n"
                            "[Program Started]\r\n"
                            "05/03/98 09:00:00=Start\r\n"
                            "20/02/98 09:00:00=Start\r\n"
                            "14/06/99 09:00:00=Start\r\n"
                            "[Program Stopped]\r\n"
                            "05/03/98 12:30:00=Stop\r\n"
                            "20/02/98 17:00:00=Stop\r\n"
                            "14/06/99 11:00:00=Stop\r\n";

// The four figures as "breaks|cancelled|days|average".
QStringList texts(const char *joined)
{
    // Empty parts are kept, so "0|0||" gives four strings of which the last two are empty: no days
    // and no average.
    return QString::fromLatin1(joined).split(QLatin1Char('|'));
}

// One opened statistics window with everything it depends on: a log in a temporary folder, a
// settings store, a message recorder and a clock standing at 13:00 on 5 March 1998. Each test
// makes its own, so no setting or log carries over.
struct Fixture
{
    explicit Fixture(bool recording = true, bool locked = false, const QByteArray &log = MarchLog,
                     const QString &ownStart = {})
        : clock(QDateTime(QDate(1998, 3, 5), QTime(13, 0)))
        , reminder(store, clock, dir.path())
    {
        // The log has to be in place before the window opens, because opening already computes the
        // figures from it.
        logFile = dir.filePath(QStringLiteral("MARCH.LOG"));
        test::writeBytes(logFile, log);
        // This psaro's own run, started at that moment, as its writer records it.
        if (!ownStart.isEmpty())
            log::WriteLogEntry(log::ProgramStarted, logFile, 5,
                               QDateTime(QDate(1998, 3, 5), QTime::fromString(ownStart, QStringLiteral("HH:mm:ss"))));
        // Recording, file and lock are set before the window is built and opened, since opening
        // fills its controls from them.
        reminder.state.Recording = recording;
        reminder.state.LogFile = logFile;
        reminder.settings.lblRecord.enabled = !locked;
        window = std::make_unique<frmLog>(reminder, messages);
        window->open();
    }

    QStringList figures() const
    {
        // The order is that of texts(): breaks, cancelled, days, average.
        return {window->lblBreaks->text(), window->lblCancel->text(), window->lblNumberDays->text(),
                window->lblDailyAverage->text()};
    }

    // The reminder is built from the store, the clock and the folder's path, so these must be
    // declared ahead of it. The window comes last and is therefore destroyed first, while the
    // reminder and the recorder it refers to still exist.
    QTemporaryDir dir;
    QString logFile;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    core::Reminder reminder;
    std::unique_ptr<frmLog> window;
};

} // namespace

// Works the statistics window through its controls and compares the four figures, the criterion
// text, the stored settings and the chart. Each test builds a Fixture, which opens the window over
// MarchLog or a log of its own, then clicks or types and reads the widgets directly. As the clock
// is fixed, "today", "this month" and "this year" have known answers.
class TestFrmLog : public QObject
{
    Q_OBJECT

private slots:
    // The desktop language is installed before any window exists, since the tests compare captions
    // as text.
    void initTestCase()
    {
        test::resetHome();
        test::installDesktopLanguage();
    }
    void openingRunsTheSteps_data();
    void openingRunsTheSteps();
    void optionClicksRecompute_data();
    void optionClicksRecompute();
    void typedCriterionUsedUntilTheNextRebuild();
    void adviceOnReleaseOverTheTickedBox();
    void logFileBox_data();
    void logFileBox();
    void chartHasTheFiguresData();
    void resultLabelsSayTheirValues();
    void choicesRunTheirStepsOnce_data();
    void choicesRunTheirStepsOnce();
    void openStartEndsAtNowOnlyInThisRun_data();
    void openStartEndsAtNowOnlyInThisRun();
    void chartShowsWhatTheFiguresCount();
    void runUnderAMinuteShowsInTheChart();
    void helpSaysWhatTheWindowDoes();
    void helpKey();
};

void TestFrmLog::openingRunsTheSteps_data()
{
    // An empty storedRecord means that opening the window must store nothing.
    QTest::addColumn<bool>("recording");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<QString>("storedRecord");
    QTest::newRow("recording") << true << false << true << QStringLiteral("Yes");
    // Recording off: the box stays unticked, the file box hidden and the store untouched.
    QTest::newRow("not recording") << false << false << false << QString();
    // The administrator fixed recording: the box is ticked but the switch does nothing.
    QTest::newRow("locked, recording") << true << true << false << QString();
}

// Opens the window in each state and checks what opening alone does to the controls, the store and
// the figures. Where the switch is free, it then flips it and opens the window again.
void TestFrmLog::openingRunsTheSteps()
{
    QFETCH(bool, recording);
    QFETCH(bool, locked);
    QFETCH(bool, boxShown);
    QFETCH(QString, storedRecord);

    Fixture f(recording, locked);
    frmLog &w = *f.window;
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Logging statistics for Pausaro"));
    QCOMPARE(w.txtLogFile->text(), f.logFile);
    QCOMPARE(w.chkRecord->isChecked(), recording);
    QCOMPARE(w.chkRecord->isEnabled(), !locked);
    QCOMPARE(w.txtLogFile->isVisible(), boxShown);
    QCOMPARE(f.store.get(QStringLiteral("Record")), storedRecord);
    // The file name is stored together with the switch or not at all.
    QCOMPARE(f.store.get(QStringLiteral("FileForRecording")), storedRecord.isEmpty() ? QString() : f.logFile);
    // "1 Day", "Today" is computed at once.
    QVERIFY(w.optLength[0]->isChecked());
    QVERIFY(w.optPeriod[0]->isChecked());
    // The trailing space belongs to the criterion: a log line has one between the date and the
    // time.
    QCOMPARE(w.txtDate->text(), QStringLiteral("05/03/98 "));
    // Three breaks with one cancelled is 33 percent, and one run from 09:00 to 12:30 on one day is
    // 3.50 hours. The figures are the same whether or not recording is on or locked.
    QCOMPARE(f.figures(),
             (QStringList{QStringLiteral("3"), QStringLiteral("33"), QStringLiteral("1"), QStringLiteral("3.50")}));
    // Opening with the box already ticked must not bring up the advice that a mouse click brings.
    QVERIFY(f.messages.shown.isEmpty());

    // Unticking stores "No"; a reopening starts again from "1 Day", "Today".
    if (!locked) {
        // Moves away from the first length, so that the return to it on reopening can be seen.
        w.optLength[2]->click();
        w.chkRecord->click();
        // The click flips the switch, so the row that starts without recording ends with "Yes".
        QCOMPARE(f.store.get(QStringLiteral("Record")), recording ? QStringLiteral("No") : QStringLiteral("Yes"));
        QCOMPARE(f.reminder.state.Recording, !recording);
        w.close();
        w.open();
        QVERIFY(w.optLength[0]->isChecked());
        QCOMPARE(w.txtDate->text(), QStringLiteral("05/03/98 "));
    }
}

// The criterion is a piece of the date with a space after it: the full day, the month and year, or
// the year alone. The figures follow from the lines of MarchLog that contain it.
void TestFrmLog::optionClicksRecompute_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("criterion");
    QTest::addColumn<QStringList>("figures");
    QTest::addColumn<bool>("listsEnabled");
    // No line carries 4 March. The counts are 0, while days and average stay blank.
    QTest::newRow("yesterday") << 0 << 1 << QStringLiteral("04/03/98 ") << texts("0|0||") << false;
    QTest::newRow("this month") << 1 << 0 << QStringLiteral("/03/98 ") << texts("3|33|1|3.50") << false;
    // The one February day runs from 09:00 to 17:00, which gives 8.00 hours.
    QTest::newRow("last month") << 1 << 1 << QStringLiteral("/02/98 ") << texts("1|0|1|8.00") << false;
    // Four breaks with one cancelled is 25 percent. The two days of 1998 have 3.5 and 8 hours, and
    // 11.5 over 2 is 5.75; the 1999 lines stay out.
    QTest::newRow("this year") << 2 << 0 << QStringLiteral("/98 ") << texts("4|25|2|5.75") << false;
    // The year list already stands at 1998, so the figures equal those of "this year". What
    // changes is that the lists can now be used.
    QTest::newRow("a specific year") << 2 << 2 << QStringLiteral("/98 ") << texts("4|25|2|5.75") << true;
}

void TestFrmLog::optionClicksRecompute()
{
    QFETCH(int, length);
    QFETCH(int, period);
    QFETCH(QString, criterion);
    QFETCH(QStringList, figures);
    QFETCH(bool, listsEnabled);

    Fixture f;
    frmLog &w = *f.window;
    w.optLength[size_t(length)]->click();
    // A new length returns to the first period by itself, so only the other periods need a click.
    if (period != 0)
        w.optPeriod[size_t(period)]->click();
    QCOMPARE(w.txtDate->text(), criterion);
    QCOMPARE(f.figures(), figures);
    QCOMPARE(w.cboYear->isEnabled(), listsEnabled);
    // A month needs no day and a year needs neither day nor month, so those lists are hidden.
    // isVisibleTo asks about the list itself, whether or not the window is on screen.
    QCOMPARE(w.cboDay->isVisibleTo(&w), length == 0);
    QCOMPARE(w.cboMonth->isVisibleTo(&w), length != 2);
}

// Follows a typed criterion through its life: ignored while typing, used by the next computation,
// and overwritten once a date list is chosen under the third period.
void TestFrmLog::typedCriterionUsedUntilTheNextRebuild()
{
    Fixture f;
    frmLog &w = *f.window;
    w.optLength[2]->click();
    w.optPeriod[2]->click();
    w.txtDate->clear();
    QTest::keyClicks(w.txtDate, QStringLiteral("/99"));
    // Nothing is computed by the typing itself ...
    QCOMPARE(w.lblBreaks->text(), QStringLiteral("4"));
    // ... the next computation (here a keystroke in the log file box) uses the typed criterion.
    QTest::keyClick(w.txtLogFile, Qt::Key_End);
    // A letter typed and deleted leaves the same file name, so the final computation reads the
    // same log and only the criterion differs.
    QTest::keyClick(w.txtLogFile, Qt::Key_G);
    QTest::keyClick(w.txtLogFile, Qt::Key_Backspace);
    QCOMPARE(w.txtDate->text(), QStringLiteral("/99"));
    // The single day of 1999 has one break and a run from 09:00 to 11:00, hence 2.00 hours.
    QCOMPARE(f.figures(), texts("1|0|1|2.00"));

    // Choosing a date list rebuilds the criterion from the lists.
    const int y1998 = w.cboYear->findData(98);
    w.cboYear->setCurrentIndex(y1998);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the test sends it by hand.
    emit w.cboYear->activated(y1998);
    QCOMPARE(w.txtDate->text(), QStringLiteral("/98 "));
    QCOMPARE(w.lblBreaks->text(), QStringLiteral("4"));

    // Without the third period a date list changes nothing.
    w.optPeriod[0]->click();
    // The typed text must survive the signal below: with the first period chosen, the lists do not
    // take part in the criterion.
    w.txtDate->setText(QStringLiteral("/99"));
    emit w.cboYear->activated(y1998);
    QCOMPARE(w.txtDate->text(), QStringLiteral("/99"));
}

void TestFrmLog::adviceOnReleaseOverTheTickedBox()
{
    Fixture f(false);
    frmLog &w = *f.window;
    // A point near the left edge at half height, so that the press and the release both fall on
    // the check box.
    const QPoint box(6, w.chkRecord->height() / 2);
    QTest::mouseClick(w.chkRecord, Qt::LeftButton, {}, box);
    QVERIFY(w.chkRecord->isChecked());
    QVERIFY(w.txtLogFile->isVisible());
    QCOMPARE(f.store.get(QStringLiteral("Record")), QStringLiteral("Yes"));
    // One message only, although the same click ticks the box, shows the file box and stores the
    // switch.
    QCOMPARE(f.messages.shown.size(), 1);
    const test::RecordedMessage &m = f.messages.shown.first();
    QCOMPARE(m.text,
             QStringLiteral("This file is used to save your break statistics.  If you want to change this "
                            "please enter a valid directory and a filename (based on your User ID or name) "
                            "which must end in '.LOG'"));
    QCOMPARE(m.title, QStringLiteral("Pausaro"));
    QCOMPARE(m.icon, desktop::MessageIcon::Information);
    QCOMPARE(m.buttons, desktop::MessageButtons::Ok);

    // Unticking with the mouse, or ticking with the space bar, says nothing.
    QTest::mouseClick(w.chkRecord, Qt::LeftButton, {}, box);
    QVERIFY(!w.chkRecord->isChecked());
    // The space bar ticks the box again, so this is a tick without a mouse release and the message
    // count has to stay at one.
    QTest::keyClick(w.chkRecord, Qt::Key_Space);
    QVERIFY(w.chkRecord->isChecked());
    QCOMPARE(f.messages.shown.size(), 1);
}

// A text that ends in a slash or backslash names a folder, so its last keystroke must not be
// stored.
void TestFrmLog::logFileBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stored");
    QTest::newRow("a file") << QStringLiteral("other.log") << true;
    QTest::newRow("a folder, backslash") << QStringLiteral("logs\\") << false;
    QTest::newRow("a folder, slash") << QStringLiteral("logs/") << false;
}

// Types a name letter by letter, as the box stores its text while typing. For the folder rows the
// store therefore still holds the text from one keystroke earlier.
void TestFrmLog::logFileBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, stored);

    Fixture f;
    frmLog &w = *f.window;
    const QString before = f.store.get(QStringLiteral("FileForRecording"));
    w.txtLogFile->clear();
    QTest::keyClicks(w.txtLogFile, typed);
    // For "logs/" the stored value is "logs", the last text that did not end in a separator.
    QCOMPARE(f.store.get(QStringLiteral("FileForRecording")), stored ? typed : typed.chopped(1));
    if (stored) {
        // The store keeps the text as typed, while the running state holds the full path it leads
        // to. "other.log" thus becomes a file in the default folder.
        QCOMPARE(f.reminder.state.LogFile, log::logFileFromSetting(typed));
        QCOMPARE(w.lstLogFiles, QStringList{typed});
        QCOMPARE(w.Label5, QStringLiteral("Your log file:"));
        // The new file does not exist: the empty-log figures.
        QCOMPARE(f.figures(), texts("0|0||"));
    } else {
        QCOMPARE(f.reminder.state.LogFile, log::logFileFromSetting(typed.chopped(1)));
    }
    // Makes sure that typing replaced the value stored on opening.
    QVERIFY(before != f.store.get(QStringLiteral("FileForRecording")));
}

void TestFrmLog::chartHasTheFiguresData()
{
    Fixture f;
    frmLog &w = *f.window;
    // The chart lies under the results frame, across it.
    QVERIFY(w.chtUsage->geometry().top() >= w.fmeResults->geometry().bottom());
    QCOMPARE(w.chtUsage->geometry().left(), w.fmeResults->geometry().left());
    QCOMPARE(w.chtUsage->geometry().width(), w.fmeResults->geometry().width());

    const log::ChartData &day = w.chtUsage->data();
    QCOMPARE(day.kind, log::ChartKind::Day);
    QCOMPARE(day.runs.size(), 1);
    // Times are minutes since midnight: 540 for 09:00 and 750 for 12:30.
    QCOMPARE(day.runs.first().fromMinute, 9 * 60);
    QCOMPARE(day.runs.first().toMinute, 12 * 60 + 30);
    // Three breaks and one cancel each leave a mark.
    QCOMPARE(day.marks.size(), 4);

    w.optLength[1]->click();
    const log::ChartData &month = w.chtUsage->data();
    QCOMPARE(month.kind, log::ChartKind::Month);
    QCOMPARE(month.first, QDate(1998, 3, 1));
    // One bar for each day of March, counted from 0, so bar 4 is the 5th. Its 210 minutes are the
    // 3.50 hours of the figures.
    QCOMPARE(month.bars.size(), 31);
    QCOMPARE(month.bars[4].minutes, 210);
    QCOMPARE(month.bars[4].breaks, 3);
    QCOMPARE(month.bars[4].cancels, 1);
    QVERIFY(!month.description.isEmpty());
    // The widget passes on the description of the current data, so a screen reader gets the month
    // and not the day shown before.
    QCOMPARE(w.chtUsage->accessibleDescription(), month.description);
    QVERIFY(!w.chtUsage->accessibleName().isEmpty());
    // It paints without trouble.
    QVERIFY(!w.chtUsage->grab().isNull());
    const QStringList clipped = test::clippedTexts(&w, QStringLiteral("month"));
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

// The key is pressed in a text box inside the window, so the request has to work while a child has
// the focus, and be sent once.
void TestFrmLog::helpKey()
{
    Fixture f;
    QSignalSpy help(f.window.get(), &frmLog::helpRequested);
    QTest::keyClick(f.window->txtDate, Qt::Key_F1);
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("statistics"));
}

// A screen reader hears each figure: the value label is named by its text, which follows it, and its
// caption labels it.
void TestFrmLog::resultLabelsSayTheirValues()
{
    Fixture f;
    frmLog &w = *f.window;
    // For the year all four figures differ, so a value next to the wrong caption cannot pass
    // unnoticed.
    w.optLength[2]->click();
    const std::array<std::pair<QLabel *, QLabel *>, 4> rows{{{w.Label1[0], w.lblBreaks},
                                                             {w.Label2[0], w.lblCancel},
                                                             {w.Label1[1], w.lblDailyAverage},
                                                             {w.Label2[1], w.lblNumberDays}}};
    // In the order of the rows above, with the average before the days, which is not the order of
    // figures().
    const QStringList shown = texts("4|25|5.75|2");
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto [caption, value] = rows[i];
        QCOMPARE(value->text(), shown[qsizetype(i)]);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(value);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), value->text());
        bool labelled = false;
        // The caption has to appear among the objects that label the value. Other relations may
        // exist beside it.
        for (const auto &relation : a->relations(QAccessible::Label))
            labelled = labelled || relation.first->object() == caption;
        QVERIFY2(labelled, qPrintable(caption->text()));
    }
    w.optLength[0]->click();
    // The name has to follow a later change as well: for today there are 3 breaks instead of 4.
    QCOMPARE(QAccessible::queryAccessibleInterface(w.lblBreaks)->text(QAccessible::Name), QStringLiteral("3"));
}

// A length, a period or the recording switch changed by any means runs its steps, once: mouse,
// keyboard, toggle(), setChecked() or an assistive technology's Toggle action.
void TestFrmLog::choicesRunTheirStepsOnce_data()
{
    QTest::addColumn<QString>("control"); // "length", "period" or "record"
    QTest::addColumn<QString>("means");
    for (const char *control : {"length", "period", "record"}) {
        // Three controls by five means make 15 rows.
        for (const char *means : {"click", "key", "toggle", "setChecked", "Toggle action"})
            QTest::addRow("%s by %s", control, means) << QString::fromLatin1(control) << QString::fromLatin1(means);
    }
}

void TestFrmLog::choicesRunTheirStepsOnce()
{
    QFETCH(QString, control);
    QFETCH(QString, means);

    Fixture f;
    frmLog &w = *f.window;
    QAbstractButton *button = w.chkRecord;
    // The radio button that is checked at the start, where the arrow key must begin. It stays null
    // for the check box, which has no neighbour to move from.
    QAbstractButton *before = nullptr;
    if (control == QLatin1String("length")) {
        button = w.optLength[1];
        before = w.optLength[0];
    } else if (control == QLatin1String("period")) {
        button = w.optPeriod[1];
        before = w.optPeriod[0];
    }
    // The spy starts after the window has opened, so the computation made by opening is not
    // counted.
    QSignalSpy computed(&w, &frmLog::statisticsComputed);
    // Opening has already written settings, so only the difference from here on is compared.
    const int writes = f.store.writes;
    if (means == QLatin1String("click")) {
        button->click();
    } else if (means == QLatin1String("key")) {
        if (before) {
            before->setFocus();
            // In a radio group the arrow key moves to the next button and checks it. A check box
            // is changed by the space bar instead.
            QTest::keyClick(before, Qt::Key_Right);
        } else {
            QTest::keyClick(button, Qt::Key_Space);
        }
    } else if (means == QLatin1String("toggle")) {
        button->toggle();
    } else if (means == QLatin1String("setChecked")) {
        // This unticks the recording box, which starts ticked, and checks a radio button, which
        // starts unchecked.
        button->setChecked(!button->isChecked());
    } else {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(button);
        QVERIFY(a && a->actionInterface());
        // The action has to be offered by name before it is run, since an assistive technology
        // finds it by asking for the list.
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    }

    if (control == QLatin1String("record")) {
        QVERIFY(!w.chkRecord->isChecked());
        // Exactly one write: two would mean that the same change was handled twice.
        QCOMPARE(f.store.writes - writes, 1);
        QCOMPARE(f.store.get(QStringLiteral("Record")), QStringLiteral("No"));
        QVERIFY(!f.reminder.state.Recording);
        QVERIFY(!w.txtLogFile->isVisibleTo(&w));
        // The recording switch stores its value and hides the file box, but it does not compute
        // the figures anew.
        QCOMPARE(computed.size(), 0);
        return;
    }
    QVERIFY(button->isChecked());
    QCOMPARE(computed.size(), 1);
    if (control == QLatin1String("length")) {
        // Changing the length also renames the periods and selects the first. That must not set
        // off a second computation.
        QCOMPARE(w.optPeriod[0]->text(), QStringLiteral("This month"));
        QVERIFY(w.optPeriod[0]->isChecked());
        QCOMPARE(w.txtDate->text(), QStringLiteral("/03/98 "));
        QCOMPARE(f.figures(), texts("3|33|1|3.50"));
    } else {
        QCOMPARE(w.txtDate->text(), QStringLiteral("04/03/98 "));
        QCOMPARE(f.figures(), texts("0|0||"));
    }
}

// Only the open Start of this psaro's own run, in the file it is recording into now, ends at now (13:00
// on 5 March); any other open Start counts its date with no minutes.
void TestFrmLog::openStartEndsAtNowOnlyInThisRun_data()
{
    // An empty ownStart means that this process has written no Start, so the log holds just the
    // run left open on 1 March.
    QTest::addColumn<QString>("ownStart");
    QTest::addColumn<QString>("after"); // "", "untick" or "other file"
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("period");
    QTest::addColumn<QStringList>("figures");
    // The date of the open Start counts as one day used, but no minutes are added, so the average
    // is 0.00 and not blank.
    QTest::newRow("left open, this month") << QString() << QString() << 1 << 0 << texts("0|0|1|0.00");
    QTest::newRow("left open, yesterday") << QString() << QString() << 0 << 1 << texts("0|0||");
    // From 12:00 to the fixed 13:00 is one hour on one day.
    QTest::newRow("this run, today") << "12:00:00" << QString() << 0 << 0 << texts("0|0|1|1.00");
    // One hour today and none on 1 March, shared between two days, gives 0.50.
    QTest::newRow("this run, this month") << "12:00:00" << QString() << 1 << 0 << texts("0|0|2|0.50");
    // With recording off, the same Start no longer runs on to the present: its day still counts,
    // its hour does not.
    QTest::newRow("this run, recording unticked") << "12:00:00"
                                                  << "untick" << 0 << 0 << texts("0|0|1|0.00");
    QTest::newRow("this run, another file") << "12:00:00"
                                            << "other file" << 0 << 0 << texts("0|0|1|0.00");
}

void TestFrmLog::openStartEndsAtNowOnlyInThisRun()
{
    QFETCH(QString, ownStart);
    QFETCH(QString, after);
    QFETCH(int, length);
    QFETCH(int, period);
    QFETCH(QStringList, figures);

    // Recording was switched off on 1 March with a run open.
    const QByteArray log = "[Program Started]\r\n01/03/98 10:00:00=Start\r\n";
    // The fixture writes this run's Start with WriteLogEntry after saving the log, so it is an
    // entry the process made itself and not just a line in a file.
    Fixture f(true, false, log, ownStart);
    frmLog &w = *f.window;
    if (after == QLatin1String("untick")) {
        w.chkRecord->click();
    } else if (after == QLatin1String("other file")) {
        // A copy of the log, with this run's Start in it, is not the file this run records into.
        const QString copy = f.dir.filePath(QStringLiteral("COPY.LOG"));
        // The copy has the same bytes, so only the path can tell that this run does not record
        // there.
        QVERIFY(QFile::copy(f.logFile, copy));
        w.txtLogFile->clear();
        QTest::keyClicks(w.txtLogFile, copy);
    }
    w.optLength[size_t(length)]->click();
    if (period != 0)
        w.optPeriod[size_t(period)]->click();
    QCOMPARE(f.figures(), figures);
}

// A typed criterion: the chart shows what the figures count, not the period of the lists.
void TestFrmLog::chartShowsWhatTheFiguresCount()
{
    // The window opens on "Today", and the lists and periods are not touched after that, so
    // February can only come from the typed text.
    Fixture f;
    frmLog &w = *f.window;
    w.txtDate->setText(QStringLiteral("/02/98 "));
    QTest::keyClick(w.txtLogFile, Qt::Key_End);
    QTest::keyClick(w.txtLogFile, Qt::Key_G);
    // The letter is removed again. The file stays the same, and the keystrokes serve to start a
    // computation with the typed criterion.
    QTest::keyClick(w.txtLogFile, Qt::Key_Backspace);
    QCOMPARE(f.figures(), texts("1|0|1|8.00"));
    const log::ChartData &month = w.chtUsage->data();
    QCOMPARE(month.first, QDate(1998, 2, 1));
    // February 1998 has 28 days. Bar 19 is the 20th, with 480 minutes for its eight hours.
    QCOMPARE(month.bars.size(), 28);
    QCOMPARE(month.bars[19].minutes, 480);
    QCOMPARE(month.bars[19].breaks, 1);
    QVERIFY2(month.description.startsWith(QStringLiteral("February 1998: 1 day used")), qPrintable(month.description));
}

// "Today" with this run open for under a minute: 1 day used, and so says the chart.
void TestFrmLog::runUnderAMinuteShowsInTheChart()
{
    // The run starts at the very time the clock shows, so it has lasted no time at all.
    Fixture running(true, false, "[Program Started]\r\n", QStringLiteral("13:00:00"));
    QCOMPARE(running.figures(), texts("0|0|1|0.00"));
    const log::ChartData &day = running.window->chtUsage->data();
    QVERIFY2(!day.description.contains(QStringLiteral("not used")), qPrintable(day.description));
    // A run of no length must still be handed to the chart, or the picture would contradict the
    // one day in the figures.
    QCOMPARE(day.runs.size(), 1);
}

// The help page says what the window does where the administrator fixed recording: the tick greyed
// out and, whether a log is kept or not, no log file box.
void TestFrmLog::helpSaysWhatTheWindowDoes()
{
    QFile page(QStringLiteral(":/help/psaro/statistics.html"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    // Collapsing the white space lets a phrase be found even where the page's source breaks it
    // across lines.
    const QString html = QString::fromUtf8(page.readAll()).simplified();
    const qsizetype at = html.indexOf(QStringLiteral("When your administrator has decided"));
    QVERIFY(at >= 0);
    // Only the text up to the end of this paragraph is searched, so the same words elsewhere on
    // the page do not count.
    const QString paragraph = html.mid(at, html.indexOf(QStringLiteral("</p>"), at) - at);
    // Checks the window itself in both states with recording locked, so that the wording tested
    // below is compared with real behaviour and not just with the page.
    for (bool recording : {true, false}) {
        Fixture f(recording, true);
        QVERIFY(!f.window->chkRecord->isEnabled());
        QVERIFY(!f.window->txtLogFile->isVisible());
    }
    QVERIFY2(paragraph.contains(QStringLiteral("greyed out")), qPrintable(paragraph));
    QVERIFY2(paragraph.contains(QStringLiteral("the box with the log file name is not shown, even when a log is kept")),
             qPrintable(paragraph));
}

// This main creates an application object with widget support, which the windows need; the log
// tests do without one.
QTEST_MAIN(TestFrmLog)
#include "test_frmlog.moc"
