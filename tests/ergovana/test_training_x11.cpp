// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real X server with a window manager (openbox): on the fifth day the training cannot be
// minimised away and stays top-most; on other days it can be minimised.

#include "ergovana/app.h"
#include "ergovana/viewer/frmtraining.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"
#include "tests/support/x11probe.h"

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro;

namespace {

const QLocale GB(QLocale::English, QLocale::UnitedKingdom);

QString netWmState(quint64 id)
{
    return test::property(id, QStringLiteral("_NET_WM_STATE"));
}

// Whether the window is mapped and not hidden by the window manager.
bool shownOnScreen(quint64 id)
{
    const QString info = test::xprop(
        {QStringLiteral("-id"), QStringLiteral("0x%1").arg(id, 0, 16), QStringLiteral("WM_STATE")});
    return info.contains(QLatin1String("Normal")) && !netWmState(id).contains(QLatin1String("_NET_WM_STATE_HIDDEN"));
}

} // namespace

class TestTrainingX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void minimiseFromTheWindowManager_data();
    void minimiseFromTheWindowManager();

private:
    QProcess m_wm;
};

void TestTrainingX11::initTestCase()
{
    test::resetHome();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
    for (const char *tool : {"openbox", "xprop", "xdotool"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("needs openbox, xprop and xdotool");
    m_wm.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY(m_wm.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(test::windowManagerRunning(), 10000);
    QVERIFY(test::windowManagerReady());
}

void TestTrainingX11::cleanupTestCase()
{
    if (m_wm.state() != QProcess::NotRunning) {
        m_wm.terminate();
        if (!m_wm.waitForFinished(3000))
            m_wm.kill();
    }
}

void TestTrainingX11::minimiseFromTheWindowManager_data()
{
    QTest::addColumn<QString>("slot4");
    QTest::addColumn<bool>("forced");
    QTest::newRow("fifth day: stays on screen") << QStringLiteral("01/03/2026") << true;
    QTest::newRow("fourth postponement today: minimised") << QStringLiteral("05/03/2026") << false;
}

// The minimise comes from outside the program, as the window manager's button, key or taskbar
// sends it (an iconify request to the root window).
void TestTrainingX11::minimiseFromTheWindowManager()
{
    QFETCH(QString, slot4);
    QFETCH(bool, forced);
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    test::MessageRecorder messages;
    store.write(QStringLiteral("PSARO.INI"), QStringLiteral("Cancelled"), QStringLiteral("NumberOfTimes4"), slot4);
    app::ErgovanaApp::Seams seams;
    seams.messages = &messages;
    seams.store = &store;
    seams.clock = &clock;
    seams.programDir = dir.path();
    seams.locale = &GB;
    app::ErgovanaApp training({QStringLiteral("ergovana"), QStringLiteral("/register")}, seams);
    QVERIFY(training.start());
    viewer::frmTraining &w = *training.window();
    QVERIFY(QTest::qWaitForWindowExposed(&w, 5000));
    const quint64 id = w.winId();
    QTRY_VERIFY_WITH_TIMEOUT(netWmState(id).contains(QLatin1String("_NET_WM_STATE_ABOVE")), 5000);

    // Twice on the fifth day: the window that came back is held as well.
    for (int attempt = 0; attempt < (forced ? 2 : 1); ++attempt) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("%1").arg(id)});
        if (forced) {
            // Whatever the window manager made of the request, the window is on screen again
            // within a moment, and still above the others.
            QTest::qWait(500);
            QTRY_VERIFY_WITH_TIMEOUT(shownOnScreen(id), 3000);
            QVERIFY(!w.isMinimized());
            QVERIFY(netWmState(id).contains(QLatin1String("_NET_WM_STATE_ABOVE")));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!shownOnScreen(id), 3000);
            QTRY_VERIFY_WITH_TIMEOUT(w.isMinimized(), 3000);
        }
    }
    w.endSession();
}

QTEST_MAIN(TestTrainingX11)
#include "test_training_x11.moc"
