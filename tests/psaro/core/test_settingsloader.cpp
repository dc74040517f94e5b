// SPDX-License-Identifier: GPL-3.0-or-later
// The merge of the administrator file and the user's stored settings at start-up.

#include "psaro/core/reminder.h"
#include "psaro/core/settingsloader.h"

#include "psaro/log/breaklog.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/fiforescue.h"
#include "tests/support/testsupport.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace pausaro;

namespace {

// Reads one observable value of the loaded reminder by a short name, so the table can name it.
QString observe(const core::Reminder &r, const QString &what)
{
    const auto &s = r.settings;
    const auto &st = r.state;
    const auto &w = r.window;
    // Fixes the spelling of flags to the one used in the expect columns.
    auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    // Built once, on the first call, and kept for later ones. The entries therefore take the
    // reminder as an argument; a captured one would still be that of the first call.
    static const QHash<QString, std::function<QString(const core::Reminder &)>> table = {
        {QStringLiteral("TimeSelect"), [](const core::Reminder &r) { return r.settings.TimeSelect.text; }},
        {QStringLiteral("txtTime"), [](const core::Reminder &r) { return r.settings.txtTime.text; }},
        {QStringLiteral("txtPause"), [](const core::Reminder &r) { return r.settings.txtPause.text; }},
    };
    if (table.contains(what))
        return table.value(what)(r);
    // An empty box leaves nothing between its commas, so "3,,0,9" means that the second box is
    // empty, which differs from a box holding 0.
    if (what == QLatin1String("hierarchy"))
        return s.txtHierarchy[0].text + QLatin1Char(',') + s.txtHierarchy[1].text + QLatin1Char(',')
            + s.txtHierarchy[2].text + QLatin1Char(',') + s.txtHierarchy[3].text;
    if (what == QLatin1String("chkBeep"))
        return b(s.chkBeep.checked);
    if (what == QLatin1String("chkBeep.enabled"))
        return b(s.chkBeep.enabled);
    if (what == QLatin1String("chkOnTop"))
        return b(s.chkOnTop.checked);
    if (what == QLatin1String("chkMinimise"))
        return b(s.chkMinimise.checked);
    if (what == QLatin1String("chkMaximise"))
        return b(s.chkMaximise.checked);
    if (what == QLatin1String("chkExercise"))
        return b(s.chkExercise.checked);
    // Value and lock in one observation: "true/false" is switched on but greyed out, "false/true"
    // is off and open to the user.
    if (what == QLatin1String("chkNaturalBreaks"))
        return b(s.chkNaturalBreaks.checked) + QLatin1Char('/') + b(s.chkNaturalBreaks.enabled);
    if (what == QLatin1String("chkHoldFullScreen"))
        return b(s.chkHoldFullScreen.checked) + QLatin1Char('/') + b(s.chkHoldFullScreen.enabled);
    if (what == QLatin1String("chkNotifications"))
        return b(s.chkNotifications.checked) + QLatin1Char('/') + b(s.chkNotifications.enabled);
    // "true" needs both the box and its label enabled; "false" says that at least one of them is
    // not.
    if (what == QLatin1String("txtPause.enabled"))
        return b(s.txtPause.enabled && s.lblPause.enabled);
    if (what == QLatin1String("cmdColour.enabled"))
        return b(s.cmdColour.enabled);
    // Joined with "or", so that "false" proves the button both hidden and disabled.
    if (what == QLatin1String("cmdStartUp.visible"))
        return b(s.cmdStartUp.visible || s.cmdStartUp.enabled);
    if (what == QLatin1String("lblRecord.enabled"))
        return b(s.lblRecord.enabled);
    if (what == QLatin1String("optHierarchy"))
        return QString::number(s.optHierarchySelected);
    // "false" proves that neither of the two options can be chosen.
    if (what == QLatin1String("optHierarchy.enabled"))
        return b(s.optHierarchy[0].enabled || s.optHierarchy[1].enabled);
    if (what == QLatin1String("fmeTiming"))
        return s.fmeTimingCaption;
    if (what == QLatin1String("TimeSelect.visible"))
        return b(s.TimeSelect.visible);
    if (what == QLatin1String("txtHierarchy.visible"))
        return b(s.txtHierarchy[0].visible);
    // "true" needs all three controls enabled, while txtHierarchy.enabled below is joined the
    // other way round, so that its "false" proves all three disabled. The first row of
    // merge_data() uses this pair to show one group open and the other closed.
    if (what == QLatin1String("TimeSelect.enabled"))
        return b(s.TimeSelect.enabled && s.txtTime.enabled && s.lblOwnValue.enabled);
    if (what == QLatin1String("txtHierarchy.enabled"))
        return b(s.txtHierarchy[0].enabled || s.lblHierarchy[0].enabled || s.Label1[0].enabled);
    if (what == QLatin1String("BeepCount"))
        return QString::number(st.BeepCount);
    if (what == QLatin1String("StayOnTop"))
        return b(st.StayOnTop);
    if (what == QLatin1String("HierarchyOn"))
        return b(st.HierarchyOn);
    if (what == QLatin1String("BreakMinutes"))
        return QString::number(st.BreakMinutes);
    if (what == QLatin1String("TimerMinutes"))
        return QString::number(st.TimerMinutes);
    if (what == QLatin1String("Recording"))
        return b(st.Recording);
    if (what == QLatin1String("LogFile"))
        return st.LogFile;
    if (what == QLatin1String("ExitAllowed"))
        return b(st.ExitAllowed);
    if (what == QLatin1String("CurrentColour"))
        return QString::number(st.CurrentColour);
    // A colon separates the flag here, because the command itself usually holds slashes.
    if (what == QLatin1String("RunAtBreak"))
        return b(st.RunAtBreak) + QLatin1Char(':') + st.RunAtBreakCommand;
    // The first flag says whether the window is a strip at all, the second whether it is the left
    // one. The right strip is thus "true/false" and the normal shape "false/false".
    if (what == QLatin1String("Aligned"))
        return b(st.shape != core::Shape::Normal) + QLatin1Char('/') + b(st.shape == core::Shape::StripLeft);
    if (what == QLatin1String("lblSetTime"))
        return w.lblSetTime;
    if (what == QLatin1String("Label2"))
        return w.Label2;
    if (what == QLatin1String("mnuStrip"))
        return core::shapeMenuCaption(st.shape);
    if (what == QLatin1String("mnuExit"))
        return b(w.mnuExitEnabled);
    if (what == QLatin1String("mnuLogging"))
        return b(w.mnuLoggingVisible);
    if (what == QLatin1String("lblPausaro"))
        return w.lblPausaro + QLatin1Char('/') + b(w.lblTrademark1Visible);
    if (what == QLatin1String("lblCopyright"))
        return w.lblCopyright;
    // Caption, command and visibility. Without a command nothing stands between the slashes, as in
    // "Our policy//true".
    if (what == QLatin1String("cmdPolicy"))
        return w.cmdPolicyCaption + QLatin1Char('/') + w.cmdPolicyTag + QLatin1Char('/') + b(w.cmdPolicyVisible);
    if (what == QLatin1String("training"))
        return b(w.trainingItemsVisible);
    if (what == QLatin1String("WarningTexts"))
        return st.WarningTexts[1];
    // Ends the program, so a misspelt name in an expect column stops the run instead of being
    // compared as an empty value.
    qFatal("unknown observation %s", qPrintable(what));
    return {};
}

// Stands in for real picture loading: it notes the path it was asked for and answers with a preset
// result, so the test files need not hold real pictures. A path that stays empty means that the
// loader was never asked for that picture.
class RecordingPictures : public core::PictureLoader
{
public:
    bool loadLogo(const QString &path) override
    {
        logo = path;
        return logoOk;
    }
    bool loadAdvert(const QString &path) override
    {
        advert = path;
        return advertOk;
    }
    QString logo, advert;
    bool logoOk = true, advertOk = true;
};

} // namespace

// Checks which source wins when settings are loaded. Apart from readGlobalIniFile(), which calls
// the line reader directly, the tests prepare a folder and a FakeStore, build a core::Reminder on
// them and call loadSettings(), then look at the settings, state and window values it filled in.
// The files must be written before loadSettings(), but tourDue() and ReadGlobalINIFile() look into
// the folder again later, so it has to outlive the load.
class TestSettingsLoader : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before the data functions, so the default log paths that merge_data() asks
    // for are worked out after the reset.
    void initTestCase() { test::resetHome(); }
    void merge_data();
    void merge();
    void readGlobalIniFile_data();
    void readGlobalIniFile();
    void badAdministratorFiles_data();
    void badAdministratorFiles();
    void hugeLines();
    void administratorFilePastItsBound();
    void administratorFileThatIsNoRegularFile_data();
    void administratorFileThatIsNoRegularFile();
    void pictures();
    void systemFolderWhenNoneIsBeside();
    void trainingProgramShowsItsItems();
    void tourRunsOnceAndIgnoreTourStopsIt();
};

// admin: contents of PSARO.INI ("-" for no file); stored: "key=value" pairs separated by "|";
// expect: "name=value" observations separated by "|".
void TestSettingsLoader::merge_data()
{
    QTest::addColumn<QByteArray>("admin");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expect");

    QTest::newRow("first run, nothing anywhere: design defaults")
        << QByteArray("-") << QString()
        << QStringLiteral(
               "TimeSelect=30|txtTime=5|txtPause=60|chkBeep=true|chkOnTop=true|BeepCount=0|StayOnTop=true|"
               "BreakMinutes=5|TimerMinutes=30|lblSetTime=Timer set to 30 minutes|Label2=Timer set to 30 "
               "minutes|optHierarchy=0|TimeSelect.enabled=true|txtHierarchy.enabled=false|ExitAllowed=true|Recording=false|hierarchy=2,5,15,20|"
               "CurrentColour=16761024|WarningTexts=Look away and rest your eyes|chkNaturalBreaks=false/true");
    // UsedBefore and UseHierarchy alone do not count as saved timings, so the timer keeps the
    // built-in 30.
    QTest::newRow("tour closed before the timings were saved: regular mode")
        << QByteArray("-") << QStringLiteral("UsedBefore=Yes|UseHierarchy=No")
        << QStringLiteral("optHierarchy=0|HierarchyOn=false|TimeSelect.enabled=true|txtHierarchy.enabled=false|"
                          "TimerMinutes=30");
    // The same missing key has two results: PauseTime is 60 when nothing is stored, as in the
    // first row, but 10 once a Timer has been saved.
    QTest::newRow("saved user without PauseTime gets 10")
        << QByteArray("-") << QStringLiteral("Timer=45|ExerciseTime=3")
        << QStringLiteral("txtPause=10|TimeSelect=45|TimerMinutes=45|txtTime=3|BreakMinutes=3");
    // UseHierarchy=YES sets the stored Timer=1 aside: the first of the increasing periods has a
    // break of 3, so the timer runs for 20 minutes. An emptied HierarchyTime2 stays empty instead
    // of falling back to its default of 5, and the blanks around the log path are trimmed.
    // Switching the sound off shows as a BeepCount of 100, where sound on gives 0.
    QTest::newRow("stored values applied")
        << QByteArray("-")
        << QStringLiteral("Timer=1|ExerciseTime=7|Sound=no|OnTop=No|Minimise=Yes|Maximise=Yes|ShowExercise=Yes|"
                          "UseHierarchy=YES|PauseTime=15|ScreenColour=255|Record=YES|FileForRecording= /tmp/x.log |"
                          "Align=Right|HierarchyTime1=3|HierarchyTime2=|HierarchyTime3=0|HierarchyTime4=9")
        << QStringLiteral("chkBeep=false|BeepCount=100|chkOnTop=false|StayOnTop=false|chkMinimise=true|"
                          "chkMaximise=true|chkExercise=true|HierarchyOn=true|optHierarchy=1|txtPause=15|"
                          "CurrentColour=255|Recording=true|LogFile=/tmp/x.log|Aligned=true/false|mnuStrip=Normal "
                          "shape|hierarchy=3,,0,9|TimerMinutes=20|lblSetTime=Timer set to 20 minutes|BreakMinutes=7");
    QTest::newRow("regular mode one minute")
        << QByteArray("-") << QStringLiteral("Timer=1")
        << QStringLiteral("lblSetTime=Timer set to 1 minute|Label2=Timer set to 1 minute");
    // The breaks for the first two periods are 0, so the label names the third period, 120
    // minutes, while the timer itself still runs in steps of 20.
    QTest::newRow("increasingly long: shortest period with a break is shown")
        << QByteArray("-")
        << QStringLiteral(
               "Timer=30|UseHierarchy=Yes|HierarchyTime1=0|HierarchyTime2=0|HierarchyTime3=4|HierarchyTime4=8")
        << QStringLiteral("lblSetTime=Timer set to 120 minutes|TimerMinutes=20");
    // Spelling rules differ by key: "no" switches Sound off in the row of stored values, but here
    // it leaves OnTop on.
    QTest::newRow("OnTop only exactly No switches off")
        << QByteArray("-") << QStringLiteral("Timer=30|OnTop=no") << QStringLiteral("chkOnTop=true|StayOnTop=true");
    // "Yes" and "YES" both switch logging on in other rows; "yes" does not.
    QTest::newRow("Record other value leaves logging off")
        << QByteArray("-") << QStringLiteral("Timer=30|Record=yes") << QStringLiteral("Recording=false");
    // The expected path is asked from the log module, so the row does not depend on where the home
    // folder lies.
    QTest::newRow("Record on without a file gives the default log")
        << QByteArray("-") << QStringLiteral("Timer=30|Record=Yes")
        << QStringLiteral("Recording=true|LogFile=") + log::defaultLogFile();
    // The menu caption names the shape that comes next, not the present one: normal offers "Align
    // on left", left offers "Align on right", and right offers "Normal shape".
    QTest::newRow("Align Left then unknown value keeps the shape")
        << QByteArray("-") << QStringLiteral("Timer=30|Align=Left")
        << QStringLiteral("Aligned=true/true|mnuStrip=Align on right");
    QTest::newRow("Align unknown leaves normal shape") << QByteArray("-") << QStringLiteral("Timer=30|Align=Middle")
                                                       << QStringLiteral("Aligned=false/false|mnuStrip=Align on left");
    // A stored value that is no number gives 20, not the 30 of a missing one. The two cases must
    // stay apart.
    QTest::newRow("non-numeric timer gives 20")
        << QByteArray("-") << QStringLiteral("Timer=abc") << QStringLiteral("TimeSelect=20|TimerMinutes=20");
    // 9e9 is read as the number 9000000000, which the 16-bit minute counters cannot hold, so the
    // timer falls back to 20 and the break to 5. The pause box is only text here and shows the
    // number in full, and the colour falls back to its default.
    QTest::newRow("huge timer does not overflow: 20")
        << QByteArray("-") << QStringLiteral("Timer=9e9|ExerciseTime=9e9|PauseTime=9e9|ScreenColour=9e99")
        << QStringLiteral(
               "TimerMinutes=20|TimeSelect=20|BreakMinutes=5|txtTime=5|txtPause=9000000000|CurrentColour=16761024");
    // There is no lower limit in the merge: a minus sign passes through to the counters and boxes.
    QTest::newRow("negative values are taken as numbers")
        << QByteArray("-") << QStringLiteral("Timer=-5|ExerciseTime=-3|PauseTime=-2")
        << QStringLiteral("TimerMinutes=-5|BreakMinutes=-3|txtTime=-3|txtPause=-2");

    // No Timer is stored, so this would look like a first run; the switch must be read even then.
    QTest::newRow("NaturalBreaks stored by the menu counts before any saved settings")
        << QByteArray("-") << QStringLiteral("NaturalBreaks=Yes") << QStringLiteral("chkNaturalBreaks=true/true");
    // A value that is not accepted switches the option off but does not lock it, so the second
    // flag stays true.
    QTest::newRow("NaturalBreaks other than exactly Yes is off")
        << QByteArray("-") << QStringLiteral("Timer=30|NaturalBreaks=yes")
        << QStringLiteral("chkNaturalBreaks=false/true");
    QTest::newRow("administrator NaturalBreaks No beats the user's Yes and locks")
        << QByteArray("NaturalBreaks=No\r\n") << QStringLiteral("Timer=30|NaturalBreaks=Yes")
        << QStringLiteral("chkNaturalBreaks=false/false");
    // "YES" is accepted from the administrator file, although the user's stored value has to be
    // exactly "Yes".
    QTest::newRow("administrator NaturalBreaks Yes beats the user's No and locks")
        << QByteArray("NaturalBreaks=YES\r\n") << QStringLiteral("Timer=30|NaturalBreaks=No")
        << QStringLiteral("chkNaturalBreaks=true/false");
    QTest::newRow("full-screen hold and notifications: off unless chosen")
        << QByteArray("-") << QStringLiteral("Timer=30")
        << QStringLiteral("chkHoldFullScreen=false/true|chkNotifications=false/true");
    QTest::newRow("full-screen hold and notifications stored before any saved settings")
        << QByteArray("-") << QStringLiteral("HoldFullScreen=Yes|Notifications=Yes")
        << QStringLiteral("chkHoldFullScreen=true/true|chkNotifications=true/true");
    // Each administrator value contradicts the stored one, so neither result could come from the
    // user's side.
    QTest::newRow("administrator HoldFullScreen and Notifications fix them and lock")
        << QByteArray("HoldFullScreen=YES\r\nNotifications=No\r\n")
        << QStringLiteral("Timer=30|HoldFullScreen=No|Notifications=Yes")
        << QStringLiteral("chkHoldFullScreen=true/false|chkNotifications=false/false");
    QTest::newRow("administrator Sound No beats the user's Yes and locks")
        << QByteArray("Sound=No\r\n") << QStringLiteral("Timer=30|Sound=Yes")
        << QStringLiteral("chkBeep=false|chkBeep.enabled=false|BeepCount=100");
    // The sources win in different places. TimeSelect=40 is the user's, because the
    // administrator's Timer=25 does not lock the timings, while pause, colour and minimising
    // follow the administrator against the stored values. Maximise=yes is not an accepted spelling
    // of Yes, but the key is present, so the option ends up off even though the user stored Yes.
    // Record=No likewise overrides the stored Yes and hides the logging menu item.
    QTest::newRow("administrator values and locks")
        << QByteArray("[Psaro]\r\nTimer=25\r\nOnTop=NO\r\nMinimise=YES\r\nMaximise=yes\r\nPauseTime=30\r\n"
                      "ScreenColour=65280\r\nShowStartUp=NO\r\nRecord=No\r\nShowExercise=Yes\r\nExerciseTime=8\r\n"
                      "MainName=Acme Health\r\nMainTelephone=Call 555\r\nRunEveryTime=/bin/true\r\n"
                      "CanExit=No\r\nPolicyName=Our policy\r\n")
        << QStringLiteral("Timer=40|Minimise=No|Maximise=Yes|PauseTime=5|ScreenColour=1|Record=Yes")
        << QStringLiteral("StayOnTop=false|chkMinimise=true|chkMaximise=false|txtPause=30|txtPause.enabled=false|"
                          "CurrentColour=65280|cmdColour.enabled=false|cmdStartUp.visible=false|Recording=false|"
                          "mnuLogging=false|lblRecord.enabled=false|chkExercise=true|TimeSelect=40|lblPausaro=Acme "
                          "Health/false|lblCopyright=Call 555|RunAtBreak=true:/bin/true|ExitAllowed=false|"
                          "mnuExit=false|cmdPolicy=Our policy//true|optHierarchy=0");
    // The line still begins with the key, so its value is "=No": not "No", so sounds stay on.
    QTest::newRow("blank before = does not give the value No")
        << QByteArray("Sound =No\r\n") << QString() << QStringLiteral("chkBeep=true|BeepCount=0");
    // The reader matches the key as the beginning of the line and drops one character after it,
    // whatever that is. Here it drops the X, the value is "=45", which is no number, and the timer
    // keeps its 30.
    QTest::newRow("TimerX counts as Timer, its value starts after the fifth letter")
        << QByteArray("TimerX=45\r\n") << QString() << QStringLiteral("TimeSelect=30|TimerMinutes=30");
    // The same rule with a digit in the dropped place: "Timer545" loses the first 5 after the key
    // and leaves 45. Being the later line, it also beats Timer=15.
    QTest::newRow("TimerX with a digit after the key")
        << QByteArray("Timer=15\r\nTimer545\r\n") << QString() << QStringLiteral("TimerMinutes=45");
    // Both lines are found although only one stands under [Psaro], and the later 12 replaces the
    // 10.
    QTest::newRow("the last line wins and the section is ignored")
        << QByteArray("[Other]\r\nTimer=10\r\n[Psaro]\r\nTimer=12\r\n") << QString()
        << QStringLiteral("TimerMinutes=12");
    // The lock stops the user from changing timings but does not discard the stored numbers, as
    // the administrator file names none of its own. The mode is different: the file's
    // UseHierarchy=No beats the stored Yes.
    QTest::newRow("CanChangeTimings No locks, but stored timings still apply")
        << QByteArray("CanChangeTimings=No\r\nUseHierarchy=No\r\n")
        << QStringLiteral(
               "Timer=33|ExerciseTime=4|UseHierarchy=Yes|HierarchyTime1=1|HierarchyTime2=2|HierarchyTime3=3|HierarchyTime4=4")
        << QStringLiteral("TimeSelect=33|BreakMinutes=4|hierarchy=1,2,3,4|HierarchyOn=false|optHierarchy=0|"
                          "optHierarchy.enabled=false|fmeTiming=These timings have been set across the network:|"
                          "TimeSelect.visible=true|txtHierarchy.visible=false");
    // With no timings given anywhere, the locked mode alone decides which group of boxes is shown.
    // The file uses bare line feeds, which must work as well.
    QTest::newRow("locked increasingly-long mode hides the regular boxes")
        << QByteArray("CanChangeTimings=NO\nUseHierarchy=YES\n") << QString()
        << QStringLiteral("HierarchyOn=true|TimeSelect.visible=false|txtHierarchy.visible=true");
    // An administrator file without UseHierarchy selects regular breaks.
    QTest::newRow("UseHierarchy applies even without the key")
        << QByteArray("Timer=30\r\n") << QString() << QStringLiteral("optHierarchy=0|HierarchyOn=false");
    // Once HierarchyTime1 is given, the whole set comes from the file: the missing second and
    // fourth values become empty boxes rather than the defaults 5 and 20.
    QTest::newRow("HierarchyTime1 takes the other three as they are")
        << QByteArray("HierarchyTime1=4\r\nHierarchyTime3=7\r\n") << QString() << QStringLiteral("hierarchy=4,,7,");
    QTest::newRow("administrator log file stops the user's")
        << QByteArray("Record=Yes\r\nFileForRecording= /srv/logs/a.log \r\n")
        << QStringLiteral("Timer=30|FileForRecording=/home/u/b.log")
        << QStringLiteral("Recording=true|LogFile=/srv/logs/a.log");
    // This one path is treated as a request for the default log. The doubled backslash is C++
    // escaping; the file holds a single one.
    QTest::newRow("administrator's old default C:\\PSARO.LOG is the default log")
        << QByteArray("Record=Yes\r\nFileForRecording=C:\\PSARO.LOG\r\n") << QString()
        << QStringLiteral("Recording=true|LogFile=") + log::defaultLogFile();
    // A relative path is resolved against the folder of the default log, not the working
    // directory.
    QTest::newRow("user's relative log file lies in the data folder")
        << QByteArray("-") << QStringLiteral("Timer=30|Record=Yes|FileForRecording=sub/my.log")
        << QStringLiteral("Recording=true|LogFile=") + QFileInfo(log::defaultLogFile()).absolutePath()
            + QStringLiteral("/sub/my.log");
    // CanExit wants exactly "No", while OnTop and CanChangeTimings also accept "NO" from the same
    // file. A shared comparison for all of them would change this row.
    QTest::newRow("CanExit other than exactly No allows exit")
        << QByteArray("CanExit=NO\r\n") << QString() << QStringLiteral("ExitAllowed=true|mnuExit=true");
    QTest::newRow("RunPolicyFile alone shows the button with its default caption")
        << QByteArray("RunPolicyFile=xdg-open /srv/policy.pdf\r\n") << QString()
        << QStringLiteral("cmdPolicy=&Link to Safety document/xdg-open /srv/policy.pdf/true");
    // A 0 or an unreadable number counts as not set: the user's 20 applies and neither control is
    // locked.
    QTest::newRow("PauseTime 0 leaves it unlocked")
        << QByteArray("PauseTime=0\r\nScreenColour=abc\r\n") << QStringLiteral("Timer=30|PauseTime=20")
        << QStringLiteral("txtPause=20|txtPause.enabled=true|cmdColour.enabled=true");
    // From the administrator 0 also means not set, so the built-in 30 remains.
    QTest::newRow("administrator Timer 0 leaves the timer")
        << QByteArray("Timer=0\r\n") << QString() << QStringLiteral("TimerMinutes=30");
    // 241 goes through unchanged, both to the counter and to the label.
    QTest::newRow("administrator Timer 241 is taken")
        << QByteArray("Timer=241\r\n") << QString()
        << QStringLiteral("TimerMinutes=241|lblSetTime=Timer set to 241 minutes");
    // Unlike 0, a number too large for the counter does not count as missing: it gives 20, not 30.
    QTest::newRow("administrator Timer 9e9 does not fit: 20")
        << QByteArray("Timer=9e9\r\n") << QString() << QStringLiteral("TimerMinutes=20|TimeSelect=20");
    // 99999 is beyond the 32767 of a 16-bit counter, so the break falls back to 5. The negative
    // pause and colour are taken as they stand.
    QTest::newRow("administrator numbers: huge, negative, letters")
        << QByteArray("Timer=9e9\r\nExerciseTime=99999\r\nPauseTime=-3\r\nScreenColour=-1\r\n") << QString()
        << QStringLiteral("TimerMinutes=20|BreakMinutes=5|txtTime=5|txtPause=-3|CurrentColour=-1");
}

void TestSettingsLoader::merge()
{
    QFETCH(QByteArray, admin);
    QFETCH(QString, stored);
    QFETCH(QString, expect);

    QTemporaryDir dir;
    // "-" means that no file exists, which is a different case from an empty file.
    if (admin != "-")
        QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), admin));
    test::FakeStore store;
    // Skipping empty parts lets an empty column stand for a store with nothing in it.
    for (const QString &pair : stored.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
        // Splits at the first "=", so a value may itself contain one.
        const int eq = pair.indexOf(QLatin1Char('='));
        store.set(pair.left(eq), pair.mid(eq + 1));
    }
    test::FakeClock clock;
    core::Reminder r(store, clock, dir.path());
    // Without a picture loader the merge is tested on its own; pictures() covers the other case.
    r.loadSettings(qint64(1) << 24, nullptr);

    for (const QString &e : expect.split(QLatin1Char('|'))) {
        const int eq = e.indexOf(QLatin1Char('='));
        // The name is put in front of both sides, so a failing comparison tells which observation
        // of the row differs.
        QCOMPARE(QString(e.left(eq) + QLatin1String(" = ") + observe(r, e.left(eq))),
                 QString(e.left(eq) + QLatin1String(" = ") + e.mid(eq + 1)));
    }
}

void TestSettingsLoader::readGlobalIniFile_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("Timer=30\r\n") << QStringLiteral("Timer") << QStringLiteral("30");
    QTest::newRow("case-sensitive key") << QByteArray("timer=30\r\n") << QStringLiteral("Timer") << QString();
    QTest::newRow("not at the first character") << QByteArray(" Timer=30\r\n") << QStringLiteral("Timer") << QString();
    // The reader hands over the value untrimmed. Trimming is left to the settings that want it,
    // such as the log path in merge_data().
    QTest::newRow("blanks after = are kept")
        << QByteArray("Timer=  30 \r\n") << QStringLiteral("Timer") << QStringLiteral("  30 ");
    QTest::newRow("key alone gives empty") << QByteArray("Timer\r\n") << QStringLiteral("Timer") << QString();
    // An empty later line clears an earlier value; the reader does not go back to the 3.
    QTest::newRow("last match wins even if empty")
        << QByteArray("Timer=3\r\nTimer=\r\n") << QStringLiteral("Timer") << QString();
    QTest::newRow("LF-only endings") << QByteArray("A=1\nTimer=7\nB=2\n") << QStringLiteral("Timer")
                                     << QStringLiteral("7");
    QTest::newRow("CR-only endings") << QByteArray("A=1\rTimer=7\rB=2") << QStringLiteral("Timer")
                                     << QStringLiteral("7");
    QTest::newRow("no final newline") << QByteArray("A=1\r\nTimer=8") << QStringLiteral("Timer") << QStringLiteral("8");
    // The hex escape ends at the T because T is no hex digit. A key beginning with A to F would be
    // swallowed into the escape here.
    QTest::newRow("byte-order mark before the first key (chosen)")
        << QByteArray("\xEF\xBB\xBFTimer=9\r\n") << QStringLiteral("Timer") << QStringLiteral("9");
    // The length is given because the data contains a zero byte, at which a plain literal would
    // end: 4 bytes, "garbage" and its line end make 13, "Timer=6" and its line end 22, the last
    // two bytes 24. Adjust it whenever the text changes.
    QTest::newRow("binary bytes around") << QByteArray("\x01\xFF\xFE\x00garbage\r\nTimer=6\r\n\x80\x81", 24)
                                         << QStringLiteral("Timer") << QStringLiteral("6");
    // 9 bytes for "MainName=", then a, the zero byte and b make 12, and the line end 14. The
    // expected string is put together with QChar(0) for the same reason.
    QTest::newRow("NUL inside the value is kept") << QByteArray("MainName=a\0b\r\n", 14) << QStringLiteral("MainName")
                                                  << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));
    QTest::newRow("empty file") << QByteArray() << QStringLiteral("Timer") << QString();
}

void TestSettingsLoader::readGlobalIniFile()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    // The same row goes through both entry points, first from memory and then from disk, so the
    // two cannot drift apart.
    QCOMPARE(core::ReadGlobalINIFileFromData(data, entry), expected);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PSARO.INI"));
    QVERIFY(test::writeBytes(path, data));
    // The section name is passed although no row contains a section header; the keys must be found
    // regardless.
    QCOMPARE(core::ReadGlobalINIFile(QStringLiteral("Psaro"), entry, path), expected);
}

void TestSettingsLoader::badAdministratorFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("expect");
    QTest::newRow("binary bytes") << QStringLiteral("admin/binary.ini")
                                  << QStringLiteral("TimerMinutes=25|chkBeep=false");
    QTest::newRow("LF only, no final newline")
        << QStringLiteral("admin/lf-only.ini") << QStringLiteral("TimerMinutes=35|ExitAllowed=false");
    QTest::newRow("byte-order mark") << QStringLiteral("admin/bom.ini")
                                     << QStringLiteral("TimerMinutes=40|chkOnTop=false");
    // The later name wins here too, and replacing the program name switches its trademark sign
    // off.
    QTest::newRow("duplicated sections and keys")
        << QStringLiteral("admin/duplicates.ini") << QStringLiteral("TimerMinutes=50|lblPausaro=Second/false");
    QTest::newRow("non-numeric and huge numbers")
        << QStringLiteral("admin/numbers.ini")
        << QStringLiteral("TimerMinutes=20|BreakMinutes=0|txtTime=0|txtPause=60|CurrentColour=16761024");
}

void TestSettingsLoader::badAdministratorFiles()
{
    QFETCH(QString, fixture);
    QFETCH(QString, expect);
    QTemporaryDir dir;
    // The copy gives the fixture the file name the loader looks for, in a folder of its own.
    QVERIFY(QFile::copy(test::fixture(fixture), dir.filePath(QStringLiteral("PSARO.INI"))));
    test::FakeStore store;
    test::FakeClock clock;
    core::Reminder r(store, clock, dir.path());
    r.loadSettings(qint64(1) << 24, nullptr);
    for (const QString &e : expect.split(QLatin1Char('|'))) {
        const int eq = e.indexOf(QLatin1Char('='));
        QCOMPARE(observe(r, e.left(eq)), e.mid(eq + 1));
    }
}

void TestSettingsLoader::hugeLines()
{
    // A 2 MB line, for a key and as junk, within the file's bound: read at once, the value cut to its
    // bound.
    QTemporaryDir dir;
    // The short line in front and the one after the long lines show that both ends of the file are
    // read.
    QByteArray data("Timer=15\r\n");
    data += QByteArray("MainName=") + QByteArray(2 * 1024 * 1024, 'x') + "\r\n";
    // 2097152 bytes of name and 1572864 of junk come to 3670016, which stays below the 4 MiB bound
    // of 4194304. The closing Sound=No has no line end and must still count.
    data += QByteArray(3 * 512 * 1024, ';') + "\r\nSound=No";
    QVERIFY(data.size() < core::MaxAdministratorFileBytes);
    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), data));
    test::FakeStore store;
    test::FakeClock clock;
    core::Reminder r(store, clock, dir.path());
    r.loadSettings(256, nullptr);
    QCOMPARE(r.state.TimerMinutes, qint16(15));
    // The name is cut to the limit rather than dropped, so its exact length is checked.
    QCOMPARE(r.window.lblPausaro.size(), core::MaxAdminValueLength);
    QVERIFY(!r.settings.chkBeep.checked);
}

void TestSettingsLoader::administratorFilePastItsBound()
{
    // A line before the bound counts; the line the bound cuts through and all after it do not.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PSARO.INI"));
    QByteArray data("Timer=15\r\n");
    const QByteArray filler = QByteArray(1000, ';') + "\r\n";
    // Each filler line is 1002 bytes. The loop stops while more than one line's length is still
    // free, so the count of the padding line that follows cannot become negative.
    while (data.size() + 2 * filler.size() < core::MaxAdministratorFileBytes)
        data += filler;
    // Brings the data to exactly 10 bytes before the bound. The next line then has "MainName=C"
    // inside it and the rest outside, so a reader that kept the cut line would show the name "C".
    data += QByteArray(qsizetype(core::MaxAdministratorFileBytes) - 10 - data.size() - 2, ';') + "\r\n";
    data += "MainName=Cut in the middle\r\nSound=No\r\n";
    // Puts OnTop=No far behind the bound, so that reading slightly too much is not the only
    // mistake noticed.
    data += QByteArray(64 * 1024, ';') + "\r\nOnTop=No\r\n";
    QVERIFY(data.indexOf("MainName=") < core::MaxAdministratorFileBytes);
    QVERIFY(data.indexOf("MainName=") + 20 > core::MaxAdministratorFileBytes);
    QVERIFY(test::writeBytes(path, data));

    test::FakeStore store;
    test::FakeClock clock;
    core::Reminder r(store, clock, dir.path());
    // Must be set up before the load that gives the warning. Qt Test also fails the test if the
    // announced message never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("PSARO\\.INI is longer than 4 MiB; only its first 4 MiB "
                                                           "were read, the rest is ignored\\.$")));
    r.loadSettings(256, nullptr);
    QCOMPARE(r.state.TimerMinutes, qint16(15));
    // The built-in name with its trademark sign shows that the half-read MainName was thrown away.
    QCOMPARE(observe(r, QStringLiteral("lblPausaro")), QStringLiteral("Pausaro/true"));
    // Both switches keep their default "on", as the lines that would turn them off lie behind the
    // bound.
    QVERIFY(r.settings.chkBeep.checked);
    QVERIFY(r.settings.chkOnTop.checked);

    // Looked up again during the run: the same bound, said no more.
    QCOMPARE(core::ReadGlobalINIFile(QStringLiteral("Psaro"), QStringLiteral("Timer"), path), QStringLiteral("15"));
    QCOMPARE(core::ReadGlobalINIFile(QStringLiteral("Psaro"), QStringLiteral("OnTop"), path), QString());
}

void TestSettingsLoader::administratorFileThatIsNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("link to a FIFO") << QStringLiteral("fifoLink");
    QTest::newRow("link to a device") << QStringLiteral("device");
    QTest::newRow("folder") << QStringLiteral("folder");
}

void TestSettingsLoader::administratorFileThatIsNoRegularFile()
{
    // Whatever it is, it is no administrator file: the start goes on as without one.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PSARO.INI"));
    // For the plain FIFO the pipe is PSARO.INI itself; for the link it lies beside it under
    // another name. In the device and folder rows this path is never created.
    const QString fifo = kind == QLatin1String("fifo") ? path : dir.filePath(QStringLiteral("pipe"));
    if (kind.startsWith(QLatin1String("fifo")))
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    if (kind == QLatin1String("fifoLink"))
        QVERIFY(QFile::link(fifo, path));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));

    test::FakeStore store;
    test::FakeClock clock;
    core::Reminder r(store, clock, dir.path());
    // Opening a FIFO for reading blocks until a writer appears, so the rescue has to be in place
    // before the first read. Otherwise a reader that waits would hang the whole test run.
    test::FifoRescue rescue(fifo);
    r.loadSettings(256, nullptr);
    // The later lookup during the run is a separate way to the file and must refuse it as well.
    const QString looked = core::ReadGlobalINIFile(QStringLiteral("Psaro"), QStringLiteral("Timer"), path);
    // Checked before the results, since they mean little if a read had to be freed from the pipe.
    QVERIFY2(!rescue.finish(), "the reader waited on the FIFO");
    QCOMPARE(looked, QString());
    QCOMPARE(observe(r, QStringLiteral("ExitAllowed")), QStringLiteral("true"));
    // Nothing stored: regular breaks, as without an administrator file.
    QCOMPARE(observe(r, QStringLiteral("optHierarchy")), QStringLiteral("0"));
}

void TestSettingsLoader::pictures()
{
    QTemporaryDir dir;
    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), "Timer=30\r\n"));
    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("LOGO.ICO")), "x"));
    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("advert.bmp")), "x")); // wrong case: not looked at
    test::FakeStore store;
    test::FakeClock clock;
    RecordingPictures pics;
    core::Reminder r(store, clock, dir.path());
    r.loadSettings(256, &pics);
    QCOMPARE(pics.logo, dir.filePath(QStringLiteral("LOGO.ICO")));
    // An empty path proves that the loader was never called for the advert, not merely that
    // loading failed.
    QVERIFY(pics.advert.isEmpty());
    // A logo that loads takes the trademark sign of the built-in one away; the failing loader
    // below must leave it visible.
    QVERIFY(!r.window.lblTrademark0Visible);
    QVERIFY(!r.state.AdvertShown);
    // This is 128 + 65280 + 8388608 = 8454016. The first row of merge_data() gets 16761024, loaded
    // with 1 << 24 as the first argument and without pictures.
    QCOMPARE(r.state.CurrentColour, qint32(128 | (255 << 8) | (128 << 16)));

    // A picture that does not load changes nothing.
    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("ADVERT.BMP")), "x"));
    RecordingPictures broken;
    broken.logoOk = broken.advertOk = false;
    // A new reminder, because the first one has already dropped its trademark sign.
    core::Reminder r2(store, clock, dir.path());
    r2.loadSettings(256, &broken);
    QVERIFY(r2.window.lblTrademark0Visible);
    QVERIFY(!r2.state.AdvertShown);
    QVERIFY(r2.window.logoFile.isEmpty());
}

void TestSettingsLoader::systemFolderWhenNoneIsBeside()
{
    // A packaged program folder <root>/usr/lib/pausaro finds each administrator file in
    // <root>/etc/pausaro unless one of that name lies beside it.
    QTemporaryDir root;
    const QString programs = root.filePath(QStringLiteral("usr/lib/pausaro"));
    const QString system = root.filePath(QStringLiteral("etc/pausaro"));
    QVERIFY(QDir().mkpath(programs));
    QVERIFY(QDir().mkpath(system));
    // At first the only PSARO.INI is in the system folder, so the timer of 45 can come from
    // nowhere else.
    QVERIFY(test::writeBytes(system + QStringLiteral("/PSARO.INI"), "Timer=45\r\nIgnoreTour=1\r\n"));
    QVERIFY(test::writeBytes(system + QStringLiteral("/LOGO.ICO"), "x"));
    QVERIFY(test::writeBytes(system + QStringLiteral("/ADVERT.BMP"), "x"));
    // The advert lies in both folders and the logo only in the system one. This shows that the
    // choice is made for each file separately, not once for the folder.
    QVERIFY(test::writeBytes(programs + QStringLiteral("/ADVERT.BMP"), "x"));
    test::FakeStore store;
    test::FakeClock clock;
    RecordingPictures pics;
    core::Reminder r(store, clock, programs);
    r.loadSettings(256, &pics);
    QCOMPARE(r.settings.TimeSelect.text, QStringLiteral("45"));
    QVERIFY(!r.tourDue(false)); // looked up again during the run, in the same file
    QCOMPARE(pics.logo, system + QStringLiteral("/LOGO.ICO"));
    QCOMPARE(pics.advert, programs + QStringLiteral("/ADVERT.BMP"));

    // The whole file beside wins; nothing of the system one is merged into it.
    QVERIFY(test::writeBytes(programs + QStringLiteral("/PSARO.INI"), "Timer=20\r\n"));
    // A new store keeps the first reminder's run out of this one.
    test::FakeStore fresh;
    core::Reminder beside(fresh, clock, programs);
    beside.loadSettings(256, nullptr);
    QCOMPARE(beside.settings.TimeSelect.text, QStringLiteral("20"));
    // IgnoreTour=1 stands only in the system file, which no longer counts, so the tour is due
    // again.
    QVERIFY(beside.tourDue(false));
}

void TestSettingsLoader::trainingProgramShowsItsItems()
{
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    core::Reminder without(store, clock, dir.path());
    without.loadSettings(256, nullptr);
    QCOMPARE(observe(without, QStringLiteral("training")), QStringLiteral("false"));

    // Written after the first load, so the two reminders differ only in whether this file exists.
    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("ergovana")), "#!/bin/sh\n"));
    core::Reminder with(store, clock, dir.path());
    with.loadSettings(256, nullptr);
    QCOMPARE(observe(with, QStringLiteral("training")), QStringLiteral("true"));
}

void TestSettingsLoader::tourRunsOnceAndIgnoreTourStopsIt()
{
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    core::Reminder r(store, clock, dir.path());
    r.loadSettings(256, nullptr);
    // This call is not a mere question: it also stores UsedBefore=Yes, which is why the same call
    // two lines down gives the opposite answer.
    QVERIFY(r.tourDue(false));
    QCOMPARE(store.get(QStringLiteral("UsedBefore")), QStringLiteral("Yes"));
    QVERIFY(!r.tourDue(false));
    QVERIFY(r.tourDue(true)); // the menu item still works

    QVERIFY(test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), "IgnoreTour=1\r\n"));
    // UsedBefore is missing from this store, so only IgnoreTour can be the reason why no tour is
    // due.
    test::FakeStore fresh;
    core::Reminder ignored(fresh, clock, dir.path());
    ignored.loadSettings(256, nullptr);
    QVERIFY(!ignored.tourDue(false));
    // A suppressed tour must not be marked as shown.
    QVERIFY(!fresh.has(QStringLiteral("UsedBefore")));
}

// Runs with a QCoreApplication only, so nothing in these tests may create a widget or a pixmap.
// This is why pictures go through the PictureLoader interface here.
QTEST_GUILESS_MAIN(TestSettingsLoader)
#include "test_settingsloader.moc"
