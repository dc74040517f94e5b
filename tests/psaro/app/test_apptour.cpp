// SPDX-License-Identifier: GPL-3.0-or-later
// The Quick Tour, the About box and "Auto Start" in the whole program: the tour shows the real
// windows, which do not react meanwhile, and a break that falls due waits for its end.
#include "psaro/app.h"
#include "psaro/core/breakcycle.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/log/frmlog.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/settings/frmsettings.h"
#include "psaro/tour/frmabout.h"
#include "psaro/tour/frmtour.h"
#include "psaro/tourwiring.h"

#include "platform/desktop/autostart.h"
#include "platform/widgets/helpviewer.h"
#include "platform/widgets/twips.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace pausaro;
using widgets::twips;

namespace {

struct Fixture
{
    explicit Fixture(bool usedBefore = true)
    {
        if (usedBefore)
            store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.set(QStringLiteral("Timer"), QStringLiteral("30"));
        store.set(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
        app = std::make_unique<app::PsaroApp>(app::PsaroApp::Seams{&messages, &store, &clock, dir.path(), false});
        app->start();
    }
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    std::unique_ptr<app::PsaroApp> app;
};

tour::frmTour *openTour()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<tour::frmTour *>(w); t && t->isVisible() && !t->unloaded())
            return t;
    return nullptr;
}

// Presses the tour's buttons from a script (C Continue, B Back, X Cancel) as each tour window
// waits; before a press it runs the check of the page shown, if any.
class TourDriver : public QObject
{
public:
    TourDriver(const QString &script, std::function<void(int page, tour::frmTour &)> check = {})
        : m_script(script)
        , m_check(std::move(check))
    {
        connect(&m_timer, &QTimer::timeout, this, &TourDriver::step);
        m_timer.start(0);
    }
    QList<int> pages;

private:
    void step()
    {
        tour::frmTour *t = openTour();
        if (!t || m_next >= m_script.size())
            return;
        const int page = t->pages().TourPage;
        pages << page;
        if (m_check)
            m_check(page, *t);
        const QChar c = m_script.at(m_next++);
        QPushButton *b = c == QLatin1Char('C') ? t->cmdOK : c == QLatin1Char('B') ? t->cmdBack : t->cmdCancel;
        b->click();
    }
    QString m_script;
    std::function<void(int, tour::frmTour &)> m_check;
    QTimer m_timer;
    int m_next = 0;
};

bool centred(const QWidget &w)
{
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    return qAbs(w.frameGeometry().center().x() - s.center().x()) <= 2
        && qAbs(w.frameGeometry().center().y() - s.center().y()) <= 2;
}

// Left 500 twips and vertically centred, as the tour places a window it explains.
bool placedLeft(const QWidget &w)
{
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    return qAbs(w.frameGeometry().left() - (s.left() + twips(500))) <= 2
        && qAbs(w.frameGeometry().center().y() - s.center().y()) <= 2;
}

} // namespace

class TestAppTour : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { test::resetHome(); }
    void tourThroughTheWindows();
    void cancelOnPage40();
    void exerciseScreenCountsNothing();
    void backPlacesAsOnTheWayForward();
    void firstRunTourAfterStart();
    void aboutFromTheMenu();
    void autoStartButton();
};

void TestAppTour::tourThroughTheWindows()
{
    Fixture f;
    mainwindow::frmPausaro &main = f.app->mainWindow();
    settings::frmSettings &dialog = f.app->settingsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QSignalSpy reset(main.cmdReset, &QPushButton::clicked);
    bool checked20 = false, checked40 = false, checked60 = false, checked14 = false;

    TourDriver driver(QString(20, QLatin1Char('C')), [&](int page, tour::frmTour &t) {
        if (page == 14) {
            // The main window is an illustration: its button does nothing, its menu neither.
            QTest::mouseClick(main.cmdReset, Qt::LeftButton);
            // Thirty minutes pass: the break falls due and waits.
            for (int i = 0; i < 30; ++i)
                f.app->cycle().minuteTick();
            checked14 = f.app->cycle().heading() != core::BreakCycle::Heading::Break;
            QCOMPARE(t.parentWidget(), &main);
            const QPoint a = main.frameGeometry().topLeft() + main.fmeMain->pos() + QPoint(twips(3500), twips(-100));
            QVERIFY(qAbs(t.pos().x() - a.x()) <= 1 && qAbs(t.pos().y() - a.y()) <= 1);
        } else if (page == 20) {
            checked20 = dialog.isVisible() && t.parentWidget() == &dialog;
            const QPoint b = dialog.frameGeometry().topLeft() + QPoint(twips(3300), twips(300));
            QVERIFY(qAbs(t.pos().x() - b.x()) <= 1 && qAbs(t.pos().y() - b.y()) <= 1);
        } else if (page == 40) {
            checked40 = f.app->exerciseWindow() && f.app->exerciseWindow()->isVisible() && !main.isVisible();
        } else if (page == 60) {
            checked60 = f.app->statisticsWindow() && f.app->statisticsWindow()->isVisible()
                && !f.app->exerciseWindow()->isVisible();
        }
    });
    main.mnuQuickTour->trigger(); // returns when the tour has ended

    QVERIFY(checked14);
    QVERIFY(checked20);
    QVERIFY(checked40);
    QVERIFY(checked60);
    QCOMPARE(driver.pages.size(), 20);
    QCOMPARE(reset.count(), 0);
    QVERIFY(!f.app->statisticsWindow()->isVisible());
    // The end: the main window and the settings dialog centred; the held break starts now.
    QVERIFY(main.isVisible());
    QVERIFY(dialog.isVisible());
    QVERIFY(centred(dialog));
    QCOMPARE(f.app->cycle().heading(), core::BreakCycle::Heading::Break);
    // The windows work again.
    QTest::mouseClick(dialog.cmdOKSettings, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void TestAppTour::cancelOnPage40()
{
    Fixture f;
    mainwindow::frmPausaro &main = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    TourDriver driver(QString(13, QLatin1Char('C')) + QLatin1Char('X'));
    main.mnuQuickTour->trigger();
    QCOMPARE(driver.pages.last(), 40);
    QVERIFY(f.app->exerciseWindow());
    QVERIFY(!f.app->exerciseWindow()->isVisible());
    QVERIFY(main.isVisible());
    QTRY_VERIFY(centred(main));
    QVERIFY(!f.app->settingsDialog().isVisible());
    // Unloaded by the tour, not closed by the user: no countdown restarted, nothing logged.
    QCOMPARE(f.app->cycle().heading(), core::BreakCycle::Heading::Interval);
    QCOMPARE(f.app->tour().sequence().TourSection, qint16(0));
}

void TestAppTour::exerciseScreenCountsNothing()
{
    // The exercise screen of page 40 is an illustration: its countdown does not run, so it neither
    // ends the exercise time nor closes itself while the tour explains it.
    Fixture f;
    mainwindow::frmPausaro &main = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    bool checked40 = false;
    TourDriver driver(QString(13, QLatin1Char('C')) + QLatin1Char('X'), [&](int page, tour::frmTour &) {
        if (page != 40)
            return;
        exercises::frmStretchText *w = f.app->exerciseWindow();
        checked40 = w && w->isVisible() && !w->Timer3->isActive();
    });
    main.mnuQuickTour->trigger();
    QCOMPARE(driver.pages.last(), 40);
    QVERIFY(checked40);
}

void TestAppTour::backPlacesAsOnTheWayForward()
{
    // "Back" on pages 20 and 70 repeats the section before, whose window comes up placed as it was
    // on the way forward, and the tour window beside it.
    Fixture f;
    mainwindow::frmPausaro &main = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QList<bool> mainPlaced, statisticsPlaced;
    QList<QPoint> tourAt60;
    const QString script = QString(9, QLatin1Char('C')) + QLatin1Char('B') + QString(8, QLatin1Char('C'))
        + QLatin1Char('B') + QLatin1Char('X');
    TourDriver driver(script, [&](int page, tour::frmTour &t) {
        if (page == 18)
            mainPlaced << placedLeft(main);
        if (page == 60) {
            statisticsPlaced << (f.app->statisticsWindow() && f.app->statisticsWindow()->isVisible()
                                 && placedLeft(*f.app->statisticsWindow()));
            tourAt60 << t.pos();
        }
    });
    main.mnuQuickTour->trigger();
    QCOMPARE(driver.pages.size(), script.size());
    QCOMPARE(mainPlaced, QList<bool>({true, true}));
    QCOMPARE(statisticsPlaced, QList<bool>({true, true}));
    QCOMPARE(tourAt60.size(), 2);
    QCOMPARE(tourAt60[1], tourAt60[0]);
}

void TestAppTour::firstRunTourAfterStart()
{
    // The first run's tour starts once the start-up is over and ends by selecting regular breaks.
    TourDriver driver(QString(20, QLatin1Char('C')));
    Fixture f(false);
    QCOMPARE(f.store.get(QStringLiteral("UsedBefore")), QStringLiteral("Yes"));
    QVERIFY(driver.pages.isEmpty());
    QTRY_COMPARE(driver.pages.size(), 20);
    QTRY_VERIFY(f.app->settingsDialog().isVisible());
    QCOMPARE(f.store.get(QStringLiteral("UseHierarchy")), QStringLiteral("No"));
    QVERIFY(f.app->settingsDialog().optHierarchy[0]->isChecked());
}

void TestAppTour::aboutFromTheMenu()
{
    Fixture f;
    mainwindow::frmPausaro &main = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    main.mnuAbout->trigger();
    tour::frmAbout *about = f.app->tour().aboutBox();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->pos(), main.frameGeometry().topLeft() + QPoint(twips(500), twips(500)));
    QVERIFY(!about->isModal());

    about->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key_F1);
    widgets::HelpViewer &help = widgets::HelpViewer::instance();
    QTRY_VERIFY(help.isVisible());
    QCOMPARE(help.currentTopic(), QStringLiteral("contents"));
    help.hide();

    // Opening it again brings the same box.
    main.mnuAbout->trigger();
    QCOMPARE(f.app->tour().aboutBox(), about);
    QTest::mouseClick(about->cmdOK, Qt::LeftButton);
    QTRY_VERIFY(!f.app->tour().aboutBox());
}

void TestAppTour::autoStartButton()
{
    Fixture f;
    settings::frmSettings &dialog = f.app->settingsDialog();
    f.app->mainWindow().mnuSettings->trigger();
    const QString entry = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/autostart/Pausaro.desktop");
    QFile::remove(entry);
    // No system-wide entry of the machine's: "No" then deletes the user's entry.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(qEnvironmentVariable("HOME") + QStringLiteral("/no-system")));

    f.messages.answers << desktop::MessageAnswer::Yes;
    QTest::mouseClick(dialog.cmdStartUp, Qt::LeftButton);
    QCOMPARE(f.messages.shown.size(), 2);
    QVERIFY(f.messages.shown[1].text.startsWith(QStringLiteral("An icon has been added")));
    QVERIFY(QFile::exists(entry));
    QVERIFY(dialog.cmdOKSettings->hasFocus());

    // Split as a desktop session splits it, the Exec line names this very executable.
    QProcess split;
    split.start(QStringLiteral("/usr/bin/python3"), {QFINDTESTDATA("../../platform/desktop/split_exec.py"), entry});
    QVERIFY(split.waitForFinished(20000));
    if (split.exitCode() == 77)
        QSKIP("GLib's Python bindings are not installed");
    QCOMPARE(QString::fromUtf8(split.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList{QCoreApplication::applicationFilePath()});

    f.messages.answers << desktop::MessageAnswer::No;
    QTest::mouseClick(dialog.cmdStartUp, Qt::LeftButton);
    QVERIFY(f.messages.shown.last().text.startsWith(QStringLiteral("An icon has been deleted")));
    QVERIFY(!QFile::exists(entry));

    f.messages.answers << desktop::MessageAnswer::Cancel;
    const qsizetype before = f.messages.shown.size();
    QTest::mouseClick(dialog.cmdStartUp, Qt::LeftButton);
    QCOMPARE(f.messages.shown.size(), before + 1);
    QVERIFY(!QFile::exists(entry));
}

QTEST_MAIN(TestAppTour)
#include "test_apptour.moc"
