// SPDX-License-Identifier: GPL-3.0-or-later
// Under a real X server with a window manager (openbox): psaro's message boxes open above the window
// they speak for, also when that window is top-most, and stay above the main window when a break
// raises it while a box is open.

#include "psaro/mainwindow/frmpausaro.h"

#include "psaro/app.h"
#include "psaro/core/breakcycle.h"
#include "psaro/core/reminder.h"
#include "psaro/settings/frmsettings.h"

#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/testsupport.h"
#include "tests/support/x11probe.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

using namespace pausaro;
using test::property;
using test::topOfStack;
using test::transientFor;
using test::xprop;

namespace {

quint64 nativeId(const QWidget &w)
{
    return quint64(w.windowHandle()->winId());
}

// What the open message box looked like to the window manager.
struct BoxSeen
{
    QString title;
    bool onTopOfStack = false;
    bool above = false;
    bool visible = false;
    quint64 owner = 0; // WM_TRANSIENT_FOR
};

// Runs `open`, which shows a message box and returns when it is closed. While the box is open,
// `whileOpen` runs from its event loop, then the box is checked and closed (Cancel where it has it).
BoxSeen watchBox(const std::function<void()> &open, const std::function<void()> &whileOpen = {})
{
    BoxSeen seen;
    QObject guard; // drops a pending look when this returns
    int tries = 0;
    std::function<void()> look;
    look = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // Not open yet: look again later; waiting here would hold back the code that opens it.
            if (++tries < 200)
                QTimer::singleShot(25, &guard, look);
            return;
        }
        const bool exposed = QTest::qWaitForWindowExposed(box, 15000);
        if (whileOpen)
            whileOpen();
        seen.title = box->windowTitle();
        const auto id = quint64(box->windowHandle()->winId());
        seen.onTopOfStack = QTest::qWaitFor([&] { return topOfStack() == id; }, 5000);
        seen.above = property(id, QStringLiteral("_NET_WM_STATE")).contains(QLatin1String("_NET_WM_STATE_ABOVE"));
        seen.owner = transientFor(id);
        seen.visible = exposed && box->isVisible() && box->windowHandle()->isExposed();
        box->reject();
    };
    QTimer::singleShot(0, &guard, look);
    open();
    return seen;
}

} // namespace

class TestMessagesX11 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void settingsMessagesOpenAboveTheDialog_data();
    void settingsMessagesOpenAboveTheDialog();
    void breakLeavesTheOpenBoxOnTop_data();
    void breakLeavesTheOpenBoxOnTop();

private:
    QProcess m_wm;
};

void TestMessagesX11::initTestCase()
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

void TestMessagesX11::cleanupTestCase()
{
    if (m_wm.state() != QProcess::NotRunning) {
        m_wm.terminate();
        if (!m_wm.waitForFinished(3000))
            m_wm.kill();
    }
}

void TestMessagesX11::settingsMessagesOpenAboveTheDialog_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::newRow("invalid time on O&K") << QStringLiteral("time") << QStringLiteral("Pausaro");
    QTest::newRow("sounds cleared") << QStringLiteral("sound") << QStringLiteral("Warning");
    QTest::newRow("on top cleared") << QStringLiteral("ontop") << QStringLiteral("Warning");
    QTest::newRow("exit question") << QStringLiteral("exit") << QStringLiteral("Please confirm");
}

// With "Appear on Top" the settings dialog is top-most; a box opened while it is open must not sit
// under it, where the user cannot see what blocks the dialog.
void TestMessagesX11::settingsMessagesOpenAboveTheDialog()
{
    QFETCH(QString, box);
    QFETCH(QString, title);

    QTemporaryDir dir;
    test::FakeStore store;
    store.set(QStringLiteral("OnTop"), QStringLiteral("Yes"));
    store.set(QStringLiteral("Timer"), QStringLiteral("30"));
    store.set(QStringLiteral("UseHierarchy"), QStringLiteral("No"));
    store.set(QStringLiteral("Sound"), QStringLiteral("Yes"));
    store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
    test::FakeClock clock;
    app::PsaroApp app(app::PsaroApp::Seams{nullptr, &store, &clock, dir.path(), false});
    app.start();
    QVERIFY(QTest::qWaitForWindowExposed(&app.mainWindow(), 15000));

    app.mainWindow().mnuSettings->trigger();
    settings::frmSettings &dialog = app.settingsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 15000));
    QTRY_COMPARE_WITH_TIMEOUT(topOfStack(), nativeId(dialog), 5000);

    const BoxSeen seen = watchBox([&] {
        if (box == QLatin1String("time")) {
            dialog.TimeSelect->setText(QStringLiteral("0"));
            dialog.cmdOKSettings->click();
        } else if (box == QLatin1String("sound")) {
            dialog.chkBeep->click();
        } else if (box == QLatin1String("ontop")) {
            dialog.chkOnTop->click();
        } else {
            app.mainWindow().requestExit();
        }
    });
    QCOMPARE(seen.title, title);
    QVERIFY2(seen.onTopOfStack, "the box is not the topmost window");
    QVERIFY(seen.above);
    QVERIFY(seen.visible);
    // The exit question is the main window's, asked while the top-most dialog is open: it opens above
    // the dialog, as do the dialog's own boxes.
    QCOMPARE(seen.owner, nativeId(dialog));
}

void TestMessagesX11::breakLeavesTheOpenBoxOnTop_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("title");
    QTest::newRow("exit question") << QStringLiteral("exit") << QStringLiteral("Please confirm");
    QTest::newRow("cannot stop") << QStringLiteral("cannotStop") << QStringLiteral("Cannot stop Pausaro");
    QTest::newRow("no document link") << QStringLiteral("noLink") << QStringLiteral("No current link set up");
    QTest::newRow("bad document link") << QStringLiteral("badLink") << QStringLiteral("Bad program link");
}

// A break that falls due while a box of the main window is open raises the main window, top-most;
// the box that blocks it must stay above it, or "Restart Timer" looks dead.
void TestMessagesX11::breakLeavesTheOpenBoxOnTop()
{
    QFETCH(QString, box);
    QFETCH(QString, title);

    QTemporaryDir dir;
    test::FakeStore store;
    store.set(QStringLiteral("Timer"), QStringLiteral("1"));
    store.set(QStringLiteral("ExerciseTime"), QStringLiteral("5"));
    store.set(QStringLiteral("OnTop"), QStringLiteral("Yes"));
    store.set(QStringLiteral("Sound"), QStringLiteral("No"));
    store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
    test::FakeClock clock;
    app::PsaroApp app(app::PsaroApp::Seams{nullptr, &store, &clock, dir.path(), false});
    app.start();
    mainwindow::frmPausaro &window = app.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window, 15000));

    if (box == QLatin1String("cannotStop"))
        app.reminder().state.ExitAllowed = false;
    window.cmdPolicy->setProperty("tag",
                                  box == QLatin1String("badLink") ? QStringLiteral("%1/no-such-program").arg(dir.path())
                                                                  : QString());
    window.cmdPolicy->setEnabled(true);

    const BoxSeen seen = watchBox(
        [&] {
            if (box == QLatin1String("exit") || box == QLatin1String("cannotStop"))
                window.requestExit();
            else
                window.cmdPolicy->click();
        },
        [&] { app.cycle().minuteTick(); });
    QCOMPARE(window.Label2->text(), QStringLiteral("Take a 5 minute break"));
    QCOMPARE(seen.title, title);
    QVERIFY2(seen.onTopOfStack, "the box is not the topmost window");
    QVERIFY(seen.above);
    QVERIFY(seen.visible);
    // Still tied to the main window, whose native window the top-most raise made anew.
    QCOMPARE(seen.owner, nativeId(window));
}

QTEST_MAIN(TestMessagesX11)
#include "test_messages_x11.moc"
