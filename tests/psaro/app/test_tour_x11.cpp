// SPDX-License-Identifier: GPL-3.0-or-later
// The Quick Tour under a real X server with a window manager (openbox), whose frames arrive some
// time after a window is shown: "Back" on page 20 brings back the main window where the tour put
// it, left 500 twips and vertically centred, not where the first start would centre it.
#include "psaro/app.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/tour/frmtour.h"

#include "platform/widgets/twips.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"
#include "tests/support/x11probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pausaro;
using widgets::twips;

class TestTourX11 : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void backOnPage20KeepsThePlace();

private:
    QProcess m_wm;
};

void TestTourX11::initTestCase()
{
    test::resetHome();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        QSKIP("needs openbox and xprop");
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_wm.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(test::windowManagerRunning(), 10000);
    QVERIFY(test::windowManagerReady());
}

void TestTourX11::cleanupTestCase()
{
    if (m_wm.state() != QProcess::NotRunning) {
        m_wm.terminate();
        if (!m_wm.waitForFinished(3000))
            m_wm.kill();
    }
}

void TestTourX11::backOnPage20KeepsThePlace()
{
    // The first run: the tour starts as the main window is first shown, before its frame is there.
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    store.set(QStringLiteral("Timer"), QStringLiteral("30"));

    // Continue to page 20, Back to page 18, then Cancel; each press once the window manager has
    // had time to frame and place the windows.
    const QString script = QString(9, QLatin1Char('C')) + QStringLiteral("BX");
    QList<int> pages;
    QList<QRect> mainAt18;
    std::unique_ptr<app::PsaroApp> app;
    QTimer driver;
    QElapsedTimer settled;
    int shownPage = -1;
    connect(&driver, &QTimer::timeout, [&] {
        tour::frmTour *t = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *candidate = qobject_cast<tour::frmTour *>(w);
                candidate && candidate->isVisible() && !candidate->unloaded())
                t = candidate;
        if (!t || pages.size() >= script.size())
            return;
        const int page = t->pages().TourPage;
        if (page != shownPage) {
            shownPage = page;
            settled.start();
        }
        if (settled.elapsed() < 700)
            return;
        pages << page;
        if (page == 18)
            mainAt18 << app->mainWindow().frameGeometry();
        const QChar c = script.at(pages.size() - 1);
        (c == QLatin1Char('C') ? t->cmdOK : c == QLatin1Char('B') ? t->cmdBack : t->cmdCancel)->click();
        shownPage = -1;
    });
    driver.start(50);
    app = std::make_unique<app::PsaroApp>(app::PsaroApp::Seams{&messages, &store, &clock, dir.path(), false});
    app->start();
    QTRY_COMPARE_WITH_TIMEOUT(pages.size(), script.size(), 60000);

    QCOMPARE(mainAt18.size(), 2);
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    for (const QRect &r : mainAt18) {
        QVERIFY2(qAbs(r.left() - (s.left() + twips(500))) <= 2,
                 qPrintable(QStringLiteral("visit %1: left %2").arg(mainAt18.indexOf(r)).arg(r.left())));
        QVERIFY2(qAbs(r.center().y() - s.center().y()) <= 12, qPrintable(QString::number(r.center().y())));
    }
}

QTEST_MAIN(TestTourX11)
#include "test_tour_x11.moc"
