// SPDX-License-Identifier: GPL-3.0-or-later
// The real psaroscr with a password, under Xvfb and a window manager (openbox), against what other
// programs on the display can do: hold the keyboard and pointer grabs as it starts, ask it to close
// (wmctrl -c, _NET_CLOSE_WINDOW, WM_DELETE_WINDOW, Alt+F4); and a password set with a dead key in
// the password dialog under a German layout, typed the same way into the saver.

#include "platform/desktop/keyboardlayout.h"
#include "platform/link/link.h"
#include "platform/widgets/x11.h"
#include "psaroscr/core/password.h"
#include "psaroscr/windows/passworddialog.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"
#include "tests/support/x11probe.h"

#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

#include <cstring>

using namespace pausaro;

namespace {

QString u(const char *text)
{
    return QString::fromUtf8(text);
}

QString saverPath()
{
    return qEnvironmentVariable("PAUSARO_BUILD_DIR") + u("/psaro/psaroscr");
}

bool run(const QString &program, const QStringList &args)
{
    return QProcess::execute(program, args) == 0;
}

bool xdotool(const QStringList &args)
{
    return run(u("xdotool"), args);
}

xcb_connection_t *x11()
{
    auto *native = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return native ? native->connection() : nullptr;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(x11())).data->root;
}

// This test's own grab of the keyboard and the pointer, as an open menu or a drag holds them.
bool grabBoth()
{
    xcb_connection_t *c = x11();
    xcb_grab_keyboard_reply_t *k = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, root(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    xcb_grab_pointer_reply_t *p = xcb_grab_pointer_reply(c,
                                                         xcb_grab_pointer(c, 0, root(), 0, XCB_GRAB_MODE_ASYNC,
                                                                          XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                                                                          XCB_CURRENT_TIME),
                                                         nullptr);
    const bool ok = k && p && k->status == XCB_GRAB_STATUS_SUCCESS && p->status == XCB_GRAB_STATUS_SUCCESS;
    free(k);
    free(p);
    return ok;
}

void ungrabBoth()
{
    xcb_ungrab_keyboard(x11(), XCB_CURRENT_TIME);
    xcb_ungrab_pointer(x11(), XCB_CURRENT_TIME);
    xcb_flush(x11());
}

// Whether another client holds both grabs: ours are refused as already taken (and let go at once
// when given).
bool grabsHeldElsewhere()
{
    xcb_connection_t *c = x11();
    xcb_grab_keyboard_reply_t *k = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, root(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
    xcb_grab_pointer_reply_t *p = xcb_grab_pointer_reply(c,
                                                         xcb_grab_pointer(c, 0, root(), 0, XCB_GRAB_MODE_ASYNC,
                                                                          XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                                                                          XCB_CURRENT_TIME),
                                                         nullptr);
    const bool held = k && p && k->status == XCB_GRAB_STATUS_ALREADY_GRABBED
        && p->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    free(k);
    free(p);
    ungrabBoth();
    return held;
}

xcb_atom_t atom(const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(x11(), xcb_intern_atom(x11(), 0, uint16_t(strlen(name)), name),
                                                       nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(r);
    return a;
}

void sendClientMessage(xcb_window_t to, xcb_window_t about, xcb_atom_t type, std::initializer_list<uint32_t> data,
                       uint32_t mask)
{
    xcb_client_message_event_t ev = {};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = about;
    ev.type = type;
    int i = 0;
    for (const uint32_t d : data)
        ev.data.data32[i++] = d;
    xcb_send_event(x11(), 0, to, mask, reinterpret_cast<const char *>(&ev));
    xcb_flush(x11());
}

// The saver's window, by its title and process.
xcb_window_t saverWindow(qint64 pid)
{
    QProcess p;
    p.start(u("xdotool"), {u("search"), u("--pid"), QString::number(pid), u("--name"), u("^Pausaro screen saver$")});
    p.waitForFinished(5000);
    const QStringList ids = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return ids.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : xcb_window_t(ids.last().toULong());
}

} // namespace

class TestE2eSaverLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void aGrabHeldAtStartIsTakenOnceLetGo();
    void closeRequestsAreRefused_data();
    void closeRequestsAreRefused();
    void closeRequestWithoutPasswordEndsIt();
    void deadKeysTypeTheSameInTheDialogAndTheSaver_data();
    void deadKeysTypeTheSameInTheDialogAndTheSaver();

private:
    void startSaver(QProcess &saver);
    void endWithPassword(QProcess &saver, const QStringList &keys);

    QProcess m_wm;
    std::unique_ptr<link::LinkServer> m_server;
    QStringList m_pokes;
};

void TestE2eSaverLock::initTestCase()
{
    QVERIFY2(QFile::exists(saverPath()), qPrintable(saverPath()));
    if (!x11())
        QSKIP("needs an X display");
    for (const char *tool : {"openbox", "xprop", "xdotool", "wmctrl", "setxkbmap"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            QSKIP("needs openbox, xprop, xdotool, wmctrl and setxkbmap");
    m_wm.start(u("openbox"), {u("--sm-disable")});
    QVERIFY(m_wm.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(test::windowManagerRunning(), 10000);
    QVERIFY(test::windowManagerReady());
}

void TestE2eSaverLock::cleanupTestCase()
{
    if (m_wm.state() != QProcess::NotRunning) {
        m_wm.terminate();
        if (!m_wm.waitForFinished(3000))
            m_wm.kill();
    }
}

void TestE2eSaverLock::init()
{
    test::resetHome();
    m_pokes.clear();
    m_server = std::make_unique<link::LinkServer>(u("Psaro"));
    m_server->setTopicHandler([](const QString &topic) { return topic == QLatin1String("Form1"); });
    m_server->setPokeHandler([this](const QString &, const QString &item, const QString &text) {
        m_pokes.append(item + QLatin1Char('=') + text);
        return true;
    });
    QVERIFY(m_server->listen());
}

void TestE2eSaverLock::cleanup()
{
    ungrabBoth();
    m_server.reset();
    run(u("setxkbmap"), {u("us"), u("-option"), QString()});
}

void TestE2eSaverLock::startSaver(QProcess &saver)
{
    saver.setProcessChannelMode(QProcess::ForwardedChannels);
    saver.start(saverPath(), {u("/s")});
    QVERIFY(saver.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(m_pokes, QStringList{u("Text1=On")}, 10000);
}

void TestE2eSaverLock::endWithPassword(QProcess &saver, const QStringList &keys)
{
    QVERIFY(xdotool(QStringList{u("key")} + keys + QStringList{u("Return")}));
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
    QCOMPARE(saver.exitCode(), 0);
    QTRY_COMPARE(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off")}));
}

// A client that holds both grabs for longer than the saver once tried (5 s): the saver takes them
// as soon as they are free, and only the password ends it.
void TestE2eSaverLock::aGrabHeldAtStartIsTakenOnceLetGo()
{
    QVERIFY(saver::writeStoredPassword(saver::StoredPassword::fromText(u("AB")), saver::controlIniPath()));
    QVERIFY(grabBoth());
    QProcess saver;
    startSaver(saver);
    QTest::qWait(6500);
    QCOMPARE(saver.state(), QProcess::Running);
    ungrabBoth();
    QTRY_VERIFY_WITH_TIMEOUT(grabsHeldElsewhere(), 5000);
    // Alt+Tab goes to the saver now, not to the window manager.
    QVERIFY(xdotool({u("key"), u("alt+Tab")}));
    QVERIFY(xdotool({u("key"), u("x"), u("Return")}));
    QTest::qWait(500);
    QCOMPARE(saver.state(), QProcess::Running);
    endWithPassword(saver, {u("a"), u("b")});
}

void TestE2eSaverLock::closeRequestsAreRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("wmctrl -c") << u("wmctrl");
    QTest::newRow("_NET_CLOSE_WINDOW to the window manager") << u("net");
    QTest::newRow("WM_DELETE_WINDOW straight to the window") << u("delete");
    QTest::newRow("Alt+F4") << u("alt+F4");
}

void TestE2eSaverLock::closeRequestsAreRefused()
{
    QFETCH(QString, how);
    QVERIFY(saver::writeStoredPassword(saver::StoredPassword::fromText(u("AB")), saver::controlIniPath()));
    QProcess saver;
    startSaver(saver);
    QTRY_VERIFY_WITH_TIMEOUT(grabsHeldElsewhere(), 5000);
    const xcb_window_t id = saverWindow(saver.processId());
    QVERIFY(id != XCB_WINDOW_NONE);
    if (how == u("wmctrl")) {
        QVERIFY(run(u("wmctrl"), {u("-c"), u("Pausaro screen saver")}));
    } else if (how == u("net")) {
        sendClientMessage(root(), id, atom("_NET_CLOSE_WINDOW"), {XCB_CURRENT_TIME, 2},
                          XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
    } else if (how == u("delete")) {
        sendClientMessage(id, id, atom("WM_PROTOCOLS"), {atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME}, 0);
    } else {
        QVERIFY(xdotool({u("key"), how}));
    }
    QTest::qWait(1000);
    QCOMPARE(saver.state(), QProcess::Running);
    QCOMPARE(m_pokes, QStringList{u("Text1=On")});
    endWithPassword(saver, {u("a"), u("b")});
}

// Without a password a close request is input like a key: the end procedure runs and says "Off".
void TestE2eSaverLock::closeRequestWithoutPasswordEndsIt()
{
    QVERIFY(saver::writeStoredPassword(saver::StoredPassword(), saver::controlIniPath()));
    QProcess saver;
    startSaver(saver);
    QTRY_VERIFY_WITH_TIMEOUT(saverWindow(saver.processId()) != XCB_WINDOW_NONE, 5000);
    QVERIFY(run(u("wmctrl"), {u("-c"), u("Pausaro screen saver")}));
    QTRY_COMPARE_WITH_TIMEOUT(saver.state(), QProcess::NotRunning, 10000);
    QTRY_COMPARE(m_pokes, (QStringList{u("Text1=On"), u("Text1=Off")}));
}

// Under a German layout the dead "^" then "a" types "â" in the dialog's boxes; the saver composes
// the same keys to the same character, so the password set is the password that opens it.
void TestE2eSaverLock::deadKeysTypeTheSameInTheDialogAndTheSaver_data()
{
    QTest::addColumn<QStringList>("setxkbmap");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("typed");      // what the dialog's box shows
    QTest::addColumn<QString>("normalised"); // what OK writes back
    QTest::newRow("dead circumflex") << QStringList{u("de")} << QStringList{u("dead_circumflex"), u("a"), u("b")}
                                     << u("âb") << u("ÂB");
    // Right Alt as the compose key.
    QTest::newRow("compose sequence") << QStringList{u("de"), u("-option"), u("compose:ralt")}
                                      << QStringList{u("Multi_key"), u("apostrophe"), u("e"), u("b")} << u("éb")
                                      << u("ÉB");
}

void TestE2eSaverLock::deadKeysTypeTheSameInTheDialogAndTheSaver()
{
    QFETCH(QStringList, setxkbmap);
    QFETCH(QStringList, keys);
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QVERIFY(run(u("setxkbmap"), setxkbmap));
    const std::optional<desktop::KeymapNames> names = widgets::x11KeymapNames();
    QVERIFY(names && names->layout == u("de"));
    const desktop::KeyboardLayout layout(*names);
    test::MessageRecorder messages;
    const saver::StoredPassword none;
    saver::Password dialog(none, layout, messages);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    for (QLineEdit *box : {dialog.NewPassword, dialog.NewPassword2}) {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QVERIFY(xdotool(QStringList{u("key")} + keys));
        QTRY_COMPARE(box->text(), typed);
    }
    dialog.OK->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.NewPassword->text(), normalised);
    QVERIFY(saver::writeStoredPassword(dialog.chosen(), saver::controlIniPath()));

    QProcess saver;
    startSaver(saver);
    QTRY_VERIFY_WITH_TIMEOUT(grabsHeldElsewhere(), 5000);
    // The same keys without the dead or compose key are another password.
    QVERIFY(xdotool(QStringList{u("key")} + keys.mid(keys.size() - 2) + QStringList{u("Return")}));
    QTest::qWait(1000);
    QCOMPARE(saver.state(), QProcess::Running);
    endWithPassword(saver, keys);
}

QTEST_MAIN(TestE2eSaverLock)
#include "test_e2e_saverlock.moc"
