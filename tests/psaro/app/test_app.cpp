// The composition root: every window is built and wired, those made at first use only then.

#include "psaro/app.h"
#include "psaro/core/breakcycle.h"
#include "psaro/core/reminder.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/settings/frmsettings.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;

namespace {

struct Fixture
{
    Fixture()
    {
        store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.set(QStringLiteral("Timer"), QStringLiteral("30"));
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
};

void TestApp::windowsAreWired()
{
    Fixture f;
    mainwindow::frmPausaro &w = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QVERIFY(!f.app->settingsDialog().isVisible());
    QVERIFY(!f.app->exerciseWindow());

    w.mnuSettings->trigger();
    QVERIFY(f.app->settingsDialog().isVisible());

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

    w.mnuPause->trigger();
    QCOMPARE(f.app->cycle().heading(), core::BreakCycle::Heading::Interval);
    QVERIFY(f.app->settingsDialog().logic().confirm());
    QCOMPARE(w.Label2->text(), QStringLiteral("Timer set to 30 mins"));
}

QTEST_MAIN(TestApp)
#include "test_app.moc"
