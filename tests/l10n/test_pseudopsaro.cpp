// SPDX-License-Identifier: GPL-3.0-or-later
// The break reminder shown with the pseudo translation, in which every text is "⟦" + its English + "⟧":
// a text a user sees without the marks never went through the translation (or is missing from the .ts
// files: `cmake --build <folder> --target update_translations`).
//
// Checked: the main window with its menus and the tray menu (also while suspended), the settings dialog,
// the statistics window and its chart, the exercise window, the About box, the tour's window and every
// page of the Quick Tour, a message box, the tray's tool tip and the desktop notifications, and the
// command line's help, status line and errors.
#include "psaro/app.h"
#include "psaro/control/cli.h"
#include "psaro/control/commands.h"
#include "psaro/core/breakcycle.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/log/frmlog.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/mainwindow/statusnotifier.h"
#include "psaro/settings/frmsettings.h"
#include "psaro/tour/frmabout.h"
#include "psaro/tour/frmtour.h"
#include "psaro/tour/tourlogic.h"
#include "psaro/tourwiring.h"

#include "tests/l10n/pseudomarks.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QTranslator>

#include <memory>

using namespace pausaro;

namespace {

QStringList unmarkedActions(const QList<QAction *> &actions)
{
    QStringList found;
    for (const QAction *a : actions) {
        if (!a->isVisible() || a->isSeparator())
            continue;
        test::checkMarked(found, a->objectName(), a->text());
        if (a->menu())
            found += unmarkedActions(a->menu()->actions());
    }
    return found;
}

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

class TestPseudoPsaro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windows();
    void messages();
    void tourPages();
    void textsOutsideWindows();
    void commandLine();

private:
    QTranslator m_pseudo;
};

void TestPseudoPsaro::initTestCase()
{
    test::resetHome();
    QVERIFY2(m_pseudo.load(QStringLiteral(PAUSARO_PSEUDO_QM)), PAUSARO_PSEUDO_QM);
    QVERIFY(QCoreApplication::installTranslator(&m_pseudo));
    QVERIFY(test::isMarked(QStringLiteral("\u27e6Timer set to 30 mins\u27e7")));
    QVERIFY(!test::isMarked(QStringLiteral("Exit")));
}

void TestPseudoPsaro::windows()
{
    Fixture f;
    mainwindow::frmPausaro &w = f.app->mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QStringList found = test::unmarkedTexts(&w);
    found += unmarkedActions(w.menuBar()->actions());
    found += unmarkedActions(w.trayMenu->actions());
    // Suspended: the heading and the menu item that ends it.
    w.mnuPause->trigger();
    found += test::unmarkedTexts(&w);
    found += unmarkedActions(w.menuBar()->actions());
    w.mnuPause->trigger();

    w.mnuSettings->trigger();
    found += test::unmarkedTexts(&f.app->settingsDialog());
    // The colour choice, a panel over the dialog with captions of its own.
    f.app->settingsDialog().cmdColour->click();
    found += test::unmarkedTexts(&f.app->settingsDialog());
    f.app->settingsDialog().cmdColourOK->click();

    w.mnuLogging->trigger();
    QVERIFY(f.app->statisticsWindow());
    found += test::unmarkedTexts(f.app->statisticsWindow());
    // A month's chart too, whose description names the month.
    f.app->statisticsWindow()->optLength[1]->click();
    found += test::unmarkedTexts(f.app->statisticsWindow());

    w.mnuStretch->trigger();
    QVERIFY(f.app->exerciseWindow());
    found += test::unmarkedTexts(f.app->exerciseWindow());

    w.mnuAbout->trigger();
    tour::frmAbout *about = f.app->tour().aboutBox();
    QVERIFY(about);
    found += test::unmarkedTexts(about);

    qint16 section = 1;
    tour::frmTour tourWindow(section, false, [](tour::Placement) { return QPoint(100, 50); });
    found += test::unmarkedTexts(&tourWindow);

    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestPseudoPsaro::messages()
{
    Fixture f;
    f.messages.answers = {desktop::MessageAnswer::No};
    f.app->mainWindow().mnuExit->trigger();
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(test::isMarked(f.messages.shown[0].text), qPrintable(f.messages.shown[0].text));
    QVERIFY2(test::isMarked(f.messages.shown[0].title), qPrintable(f.messages.shown[0].title));
}

void TestPseudoPsaro::tourPages()
{
    QStringList found;
    for (const tour::PageContent &page : tour::pages()) {
        test::checkMarked(found, QStringLiteral("page %1 title").arg(page.page), page.title);
        test::checkMarked(found, QStringLiteral("page %1").arg(page.page), page.words);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestPseudoPsaro::textsOutsideWindows()
{
    using core::BreakCycle;
    QStringList found;
    for (const auto &[minutes, breakOn, suspended, left] : {std::tuple{0, false, false, 0},
                                                            {1, false, false, 0},
                                                            {25, false, false, 0},
                                                            {5, true, false, 0},
                                                            {5, false, true, 1},
                                                            {5, false, true, 10}})
        test::checkMarked(found, QStringLiteral("tray tool tip"),
                          mainwindow::trayToolTipText(minutes, breakOn, suspended, left));
    for (const auto kind : {BreakCycle::Announcement::Soon, BreakCycle::Announcement::Started}) {
        test::checkMarked(found, QStringLiteral("notification"), BreakCycle::announcementText(kind, 0));
        test::checkMarked(found, QStringLiteral("notification"), BreakCycle::announcementText(kind, 5));
    }
    control::Report r;
    r.status.minutesToBreak = 12;
    test::checkMarked(found, QStringLiteral("status line"), control::statusLine(r));
    r.status.suspended = true;
    r.status.suspendedMinutesLeft = 1;
    r.status.breakOn = true;
    test::checkMarked(found, QStringLiteral("status line"), control::statusLine(r));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestPseudoPsaro::commandLine()
{
    // Qt's own words in the help ("Options:") and the options themselves stay; every description is
    // translated.
    QString out;
    QString err;
    QTextStream o(&out);
    QTextStream e(&err);
    QCOMPARE(control::runCommandLine({QStringLiteral("psaro"), QStringLiteral("--help")}, o, e), 0);
    o.flush();
    const QStringList lines = out.split(QLatin1Char('\n'));
    QVERIFY2(lines.first().startsWith(QStringLiteral("\u27e6Usage: psaro")), qPrintable(out));
    int options = 0;
    for (const QString &line : lines) {
        if (line.startsWith(QStringLiteral("  -")) || line.startsWith(QStringLiteral("  MINUTES"))) {
            ++options;
            QVERIFY2(line.contains(QChar(0x27e6)), qPrintable(line));
        }
    }
    QVERIFY(options >= 9);

    QCOMPARE(control::runCommandLine({QStringLiteral("psaro"), QStringLiteral("--suspend"), QStringLiteral("x")}, o, e),
             2);
    e.flush();
    // "psaro: " and the usage line's option syntax aside, the words are translated.
    QString words = err;
    words.remove(QRegularExpression(QStringLiteral("psaro: |\"psaro --help\"")));
    QVERIFY2(test::isMarked(words), qPrintable(err));
}

QTEST_MAIN(TestPseudoPsaro)
#include "test_pseudopsaro.moc"
