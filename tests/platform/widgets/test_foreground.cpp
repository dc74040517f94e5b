// SPDX-License-Identifier: GPL-3.0-or-later
// The window in front as the window manager names it in _NET_ACTIVE_WINDOW, set here by the test
// (no window manager runs): a live window is known with its title and class, a window that is gone
// is nothing known, so its empty title is never read as a screen saver.

#include "platform/widgets/foreground.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

using namespace pausaro;

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

void setActiveWindow(xcb_window_t w)
{
    xcb_connection_t *c = connection();
    const char name[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t *a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    QVERIFY(a);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, a->atom, XCB_ATOM_WINDOW, 32, 1, &w);
    free(a);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); // a round trip: it is set
}

} // namespace

class TestForeground : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void liveWindowIsKnown();
    void destroyedWindowIsNothingKnown();
};

void TestForeground::initTestCase()
{
    if (!connection())
        QSKIP("needs an X display");
}

void TestForeground::liveWindowIsKnown()
{
    QWidget w;
    w.setWindowTitle(QStringLiteral("Notes - editor"));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    setActiveWindow(xcb_window_t(w.winId()));
    const widgets::ForegroundWindow fg = widgets::foregroundWindow();
    QVERIFY(fg.known);
    QCOMPARE(fg.id, w.winId());
    QCOMPARE(fg.title, QStringLiteral("Notes - editor"));
    QVERIFY(!fg.className.isEmpty());
}

void TestForeground::destroyedWindowIsNothingKnown()
{
    auto w = std::make_unique<QWidget>();
    w->setWindowTitle(QStringLiteral("Pausaro screen saver"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    const xcb_window_t id = xcb_window_t(w->winId());
    setActiveWindow(id);
    w.reset();
    QTRY_VERIFY(!widgets::foregroundWindow().known);
    const widgets::ForegroundWindow fg = widgets::foregroundWindow();
    QVERIFY(fg.title.isEmpty());
    QCOMPARE(fg.id, 0ul);
}

QTEST_MAIN(TestForeground)
#include "test_foreground.moc"
