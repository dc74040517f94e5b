// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's away source over fake inputs: a sleep seen by the two kernel clocks, lock and sleep
// signals, idle input, and an absence that goes on across calls.

#include "platform/desktop/away.h"
#include "tests/support/fakeclock.h"

#include <QtTest>

using namespace pausaro;

namespace {

// A machine whose clocks, input and signals the test drives, and the source reading it.
struct Machine
{
    test::FakeClock clock;
    qint64 boot = 5000000;
    qint64 monotonic = 4000000;
    qint64 idle = 0;
    desktop::DesktopAway away{clock,
                              desktop::AwayInputs{[this] { return std::optional<qint64>(idle); },
                                                  [this] { return boot; }, [this] { return monotonic; }}};

    // Runs for `secs`, with an input at the end or none.
    void run(int secs, bool input)
    {
        clock.advanceSeconds(secs);
        boot += secs * 1000;
        monotonic += secs * 1000;
        idle = input ? 0 : idle + secs * 1000;
    }
    // Suspended for `secs`: only the boot clock and the time of day go on.
    void sleep(int secs)
    {
        clock.advanceSeconds(secs);
        boot += secs * 1000;
    }
    // How long the user has been away by the source's answer, -1 for "at the computer".
    int awaySecs()
    {
        const auto since = away.awaySince(clock.now());
        return since ? int(since->secsTo(clock.now())) : -1;
    }
};

} // namespace

class TestAway : public QObject
{
    Q_OBJECT

private slots:
    void sleepSeenByTheClocks_data();
    void sleepSeenByTheClocks();
    void lockSignals_data();
    void lockSignals();
    void idleInput_data();
    void idleInput();
};

void TestAway::sleepSeenByTheClocks_data()
{
    QTest::addColumn<int>("sleptSecs");
    QTest::addColumn<bool>("logindToo");
    QTest::addColumn<int>("awayAfterWake");

    // Back 30 s after waking, asked then: away for the sleep (the clocks cannot tell when in the
    // last minute it ended, so up to now), or from logind's signal when it came.
    QTest::newRow("an hour, clocks only") << 3600 << false << 3600;
    QTest::newRow("an hour, logind's signal too") << 3600 << true << 3630;
    QTest::newRow("a second is noise") << 1 << false << -1;
}

void TestAway::sleepSeenByTheClocks()
{
    QFETCH(int, sleptSecs);
    QFETCH(bool, logindToo);
    QFETCH(int, awayAfterWake);

    Machine m;
    m.run(60, true);
    QCOMPARE(m.awaySecs(), -1);
    if (logindToo)
        m.away.prepareForSleep(true);
    m.sleep(sleptSecs);
    if (logindToo)
        m.away.prepareForSleep(false);
    m.run(30, true);
    QCOMPARE(m.awaySecs(), awayAfterWake);
    // Reported once: at the next call the user is back.
    m.run(60, true);
    QCOMPARE(m.awaySecs(), -1);
}

void TestAway::lockSignals_data()
{
    QTest::addColumn<bool>("viaSaver");
    QTest::addColumn<bool>("askedWhileLocked");
    QTest::addColumn<int>("awayAfterUnlock");

    // Seen while it lasted: the next call after the unlock is "back".
    QTest::newRow("logind, seen while locked") << false << true << -1;
    QTest::newRow("saver, seen while locked") << true << true << -1;
    // Begun and ended between two calls: told once, from the lock on.
    QTest::newRow("logind, between two calls") << false << false << 310;
    QTest::newRow("saver, between two calls") << true << false << 310;
}

void TestAway::lockSignals()
{
    QFETCH(bool, viaSaver);
    QFETCH(bool, askedWhileLocked);
    QFETCH(int, awayAfterUnlock);

    Machine m;
    m.run(10, true);
    QCOMPARE(m.awaySecs(), -1);
    viaSaver ? m.away.screenSaverActiveChanged(true) : m.away.sessionLocked();
    // Typing the password on the locker is input: the lock alone says away.
    m.run(150, true);
    if (askedWhileLocked)
        QCOMPARE(m.awaySecs(), 150);
    m.run(150, true);
    if (askedWhileLocked)
        QCOMPARE(m.awaySecs(), 300);
    viaSaver ? m.away.screenSaverActiveChanged(false) : m.away.sessionUnlocked();
    m.run(10, true);
    QCOMPARE(m.awaySecs(), awayAfterUnlock);
    m.run(60, true);
    QCOMPARE(m.awaySecs(), -1);
}

void TestAway::idleInput_data()
{
    QTest::addColumn<int>("firstIdleSecs");
    QTest::addColumn<int>("awayFirst");
    QTest::addColumn<int>("inputAfterSecs"); // into the next 80 s, -1 for none
    QTest::addColumn<int>("sleepSecs");      // then asleep this long
    QTest::addColumn<int>("awaySecond");

    QTest::newRow("under the threshold") << 59 << -1 << -1 << 0 << 139;
    QTest::newRow("at the threshold, then back") << 60 << 60 << 80 << 0 << -1;
    QTest::newRow("away on, the start kept") << 120 << 120 << -1 << 0 << 200;
    // The X server does not count a sleep as idle time; the absence still began before it.
    QTest::newRow("away across a sleep") << 120 << 120 << -1 << 3600 << 3800;
    // Input 10 s into the 80: a new absence of 70 s, not the old one going on.
    QTest::newRow("back and away again") << 120 << 120 << 10 << 0 << 70;
}

void TestAway::idleInput()
{
    QFETCH(int, firstIdleSecs);
    QFETCH(int, awayFirst);
    QFETCH(int, inputAfterSecs);
    QFETCH(int, sleepSecs);
    QFETCH(int, awaySecond);

    Machine m;
    m.run(firstIdleSecs, false);
    QCOMPARE(m.awaySecs(), awayFirst);
    if (sleepSecs)
        m.sleep(sleepSecs);
    if (inputAfterSecs >= 0) {
        m.run(inputAfterSecs, true);
        m.run(80 - inputAfterSecs, false);
    } else {
        m.run(80, false);
    }
    QCOMPARE(m.awaySecs(), awaySecond);
}

QTEST_GUILESS_MAIN(TestAway)
#include "test_away.moc"
