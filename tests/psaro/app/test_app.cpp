// SPDX-License-Identifier: GPL-3.0-or-later
// The composition root: every window is built and wired, those made at first use only then.

#include "psaro/app.h"
#include "psaro/core/breakcycle.h"
#include "psaro/core/reminder.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/log/frmlog.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/settings/frmsettings.h"

#include "platform/widgets/helpviewer.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

using namespace pausaro;

namespace {

// Each test builds its own program from this: the constructor fills the fake store, hands pointers
// to the fakes to PsaroApp and starts it, so a test begins with the windows already wired and then
// drives them through the public menu items. The app member is declared last and is therefore
// destroyed first, while the store, clock, message recorder and directory it was given still
// exist. Keep it last when adding members.
struct Fixture
{
    explicit Fixture(const QString &naturalBreaks = QString())
    {
        // Without this key the start counts as a first run, which opens the Quick Tour by itself
        // and would get in the way of these tests.
        store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.set(QStringLiteral("Timer"), QStringLiteral("30"));
        // An empty argument leaves the key out of the store altogether, which is a different case
        // from storing "No".
        if (!naturalBreaks.isEmpty())
            store.set(QStringLiteral("NaturalBreaks"), naturalBreaks);
        // The store must be filled before this point, because start() acts on the stored options.
        app = std::make_unique<app::PsaroApp>(app::PsaroApp::Seams{&messages, &store, &clock, dir.path(), false});
        app->start();
    }
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    std::unique_ptr<app::PsaroApp> app;
};

} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { test::resetHome(); }
    void windowsAreWired();
    void settingsHeadingGoesThroughTheCycle();
    void statisticsWindowIsOneWindow();
    void helpOfTheAskingWindow_data();
    void helpOfTheAskingWindow();
    void awaySourceFollowsTheOption_data();
    void awaySourceFollowsTheOption();
};

void TestApp::windowsAreWired()
{
    Fixture f;
    mainwindow::frmPausaro &w = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // The settings dialog exists from the start and is merely hidden, so its accessor gives a
    // reference. The exercise window is made at first use, so its accessor gives a pointer that is
    // null until then.
    QVERIFY(!f.app->settingsDialog().isVisible());
    QVERIFY(!f.app->exerciseWindow());

    w.mnuSettings->trigger();
    QVERIFY(f.app->settingsDialog().isVisible());

    // The settings dialog is still open here, so this also shows that it does not block the main
    // window's menu.
    w.mnuStretch->trigger();
    QVERIFY(f.app->exerciseWindow());
    QVERIFY(f.app->exerciseWindow()->isVisible());
    QVERIFY(f.messages.shown.isEmpty());
}

void TestApp::settingsHeadingGoesThroughTheCycle()
{
    // While suspended, confirming the dialog leaves "Pausaro is paused" in the heading; the cycle,
    // not the caption, says so.
    Fixture f;
    mainwindow::frmPausaro &w = f.app->mainWindow();
    w.mnuPause->trigger();
    QCOMPARE(f.app->cycle().heading(), core::BreakCycle::Heading::Paused);
    QCOMPARE(w.Label2->text(), QStringLiteral("Pausaro is paused"));
    QCOMPARE(w.mnuPause->text(), QStringLiteral("&Restart"));
    QVERIFY(f.app->settingsDialog().logic().confirm());
    QCOMPARE(w.Label2->text(), QStringLiteral("Pausaro is paused"));

    // The same action suspends and resumes; only its caption changes, to "&Restart" while paused.
    w.mnuPause->trigger();
    QCOMPARE(f.app->cycle().heading(), core::BreakCycle::Heading::Interval);
    QVERIFY(f.app->settingsDialog().logic().confirm());
    // The number comes from the "Timer" value of 30 that the fixture stored.
    QCOMPARE(w.Label2->text(), QStringLiteral("Timer set to 30 mins"));
}

void TestApp::statisticsWindowIsOneWindow()
{
    Fixture f;
    mainwindow::frmPausaro &w = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!f.app->statisticsWindow());

    w.mnuLogging->trigger();
    log::frmLog *stats = f.app->statisticsWindow();
    QVERIFY(stats);
    QVERIFY(QTest::qWaitForWindowExposed(stats));
    // The comparison is exact, so the trailing space is part of the expected text.
    QCOMPARE(stats->txtDate->text(), QStringLiteral("19/12/98 "));
    // Above the main window when that is top-most.
    QVERIFY(f.app->reminder().state.StayOnTop);
    // Reached only with StayOnTop on, as checked just before; with it off, the flag would say
    // nothing about following the main window.
    QVERIFY(stats->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Chosen again while open: the same window, as the user left it, not a second one.
    stats->optLength[1]->click();
    w.mnuLogging->trigger();
    // Comparing pointers proves that no second window was built, and the option clicked above
    // serves as a mark that the open one was not reset.
    QCOMPARE(f.app->statisticsWindow(), stats);
    QVERIFY(stats->isVisible());
    QVERIFY(stats->optLength[1]->isChecked());

    // After Exit the menu item opens it again from "1 Day", "Today".
    stats->cmdExit->click();
    QVERIFY(!stats->isVisible());
    w.mnuLogging->trigger();
    // Exit hides the window without destroying it, so the old pointer stays valid and is shown
    // again, this time with its options back at the first choice.
    QCOMPARE(f.app->statisticsWindow(), stats);
    QVERIFY(stats->isVisible());
    QVERIFY(stats->optLength[0]->isChecked());
    QVERIFY(f.messages.shown.isEmpty());
}

void TestApp::helpOfTheAskingWindow_data()
{
    // The window that has the focus when F1 is pressed, the windows opened before, and the page.
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("page");
    const QString main = QStringLiteral("qrc:/help/psaro/mainwindow.html");
    const QString settings = QStringLiteral("qrc:/help/psaro/settings.html");
    const QString statistics = QStringLiteral("qrc:/help/psaro/statistics.html");
    // A folder, not a page: the test compares only the start of the address, so whichever exercise
    // page comes up will match.
    const QString exercises = QStringLiteral("qrc:/help/exercise/");
    QTest::newRow("main window alone") << QStringLiteral("main") << QStringList{} << main;
    QTest::newRow("main window, exercises open")
        << QStringLiteral("main") << QStringList{QStringLiteral("exercises")} << main;
    // The steps run in list order, and "close" uses the exercise window without a null check, so
    // "exercises" has to come before it.
    QTest::newRow("main window, exercises closed")
        << QStringLiteral("main") << QStringList{QStringLiteral("exercises"), QStringLiteral("close")} << main;
    QTest::newRow("settings, exercises open")
        << QStringLiteral("settings") << QStringList{QStringLiteral("exercises")} << settings;
    QTest::newRow("statistics, exercises open")
        << QStringLiteral("statistics") << QStringList{QStringLiteral("exercises")} << statistics;
    QTest::newRow("exercises alone") << QStringLiteral("exercises") << QStringList{} << exercises;
    QTest::newRow("exercises, settings open")
        << QStringLiteral("exercises") << QStringList{QStringLiteral("settings")} << exercises;
    // The viewer is shared, so here it has already shown the main window's page and must change to
    // the exercise page.
    QTest::newRow("exercises after help of the main window")
        << QStringLiteral("exercises") << QStringList{QStringLiteral("mainhelp")} << exercises;
}

void TestApp::helpOfTheAskingWindow()
{
    QFETCH(QString, focused);
    QFETCH(QStringList, opened);
    QFETCH(QString, page);

    Fixture f;
    mainwindow::frmPausaro &w = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    widgets::HelpViewer &viewer = widgets::HelpViewer::instance();
    // Activation is asynchronous, so F1 is sent only once the window is reported active. Otherwise
    // a window opened earlier could still hold the focus.
    auto press = [&](QWidget *window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F1);
    };
    for (const QString &step : opened) {
        if (step == QLatin1String("exercises"))
            w.mnuStretch->trigger();
        else if (step == QLatin1String("close"))
            f.app->exerciseWindow()->close();
        else if (step == QLatin1String("settings"))
            w.mnuSettings->trigger();
        else if (step == QLatin1String("mainhelp"))
            press(&w);
    }
    // Hidden again so that the visibility check further down can be satisfied only by the final
    // F1, not by the one of the "mainhelp" step.
    viewer.hide();

    QWidget *window = &w;
    if (focused == QLatin1String("settings")) {
        w.mnuSettings->trigger();
        window = &f.app->settingsDialog();
    } else if (focused == QLatin1String("statistics")) {
        w.mnuLogging->trigger();
        window = f.app->statisticsWindow();
    } else if (focused == QLatin1String("exercises")) {
        // The null test comes first because the window may not have been made yet. One that is
        // already showing is used as it is.
        if (!f.app->exerciseWindow() || f.app->exerciseWindow()->isHidden())
            w.mnuStretch->trigger();
        window = f.app->exerciseWindow();
    }
    press(window);

    QVERIFY(viewer.isVisible());
    QVERIFY2(viewer.browser()->source().toString().startsWith(page), qPrintable(viewer.browser()->source().toString()));
    // Above the asking window: top-most exactly when it is.
    QCOMPARE(viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint),
             window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The viewer outlives the fixture, so it is put away before the next row runs.
    viewer.hide();
}

void TestApp::awaySourceFollowsTheOption_data()
{
    QTest::addColumn<QString>("stored");
    // A null string makes the fixture skip the key, so this row covers the default, which has to
    // be off.
    QTest::newRow("never stored") << QString();
    QTest::newRow("No") << QStringLiteral("No");
    QTest::newRow("Yes") << QStringLiteral("Yes");
}

void TestApp::awaySourceFollowsTheOption()
{
    // The desktop's away source exists only while the option is on: from the stored key at the
    // start, then from the menu item.
    QFETCH(QString, stored);
    Fixture f(stored);
    // Only "Yes" counts as on. With "No" stored, the three checks below expect false, true, false;
    // with "Yes", true, false, true.
    const bool on = stored == QLatin1String("Yes");
    QCOMPARE(f.app->countsAway(), on);
    f.app->mainWindow().mnuNaturalBreaks->trigger();
    QCOMPARE(f.app->countsAway(), !on);
    f.app->mainWindow().mnuNaturalBreaks->trigger();
    QCOMPARE(f.app->countsAway(), on);
}

// Makes the application object that widgets need, then runs the private slots. The include after
// it supplies the meta-object code for a class declared in a .cpp file.
QTEST_MAIN(TestApp)
#include "test_app.moc"
