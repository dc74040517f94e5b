// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's away source over fake inputs: a sleep seen by the two kernel clocks, lock and sleep
// signals, idle input, an absence that goes on across calls, and the moment the user came back.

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
    // The X idle alarms: the monotonic time of the first input after a minute without any.
    bool alarms = false;
    std::optional<qint64> backAt;
    desktop::DesktopAway away{clock,
                              desktop::AwayInputs{[this] { return std::optional<qint64>(idle); },
                                                  [this] {
                                                      return alarms && backAt ? std::optional(monotonic - *backAt)
                                                                              : std::nullopt;
                                                  },
                                                  [this] { return boot; }, [this] { return monotonic; }}};

    // Runs for `secs`, with an input at the end or none.
    void run(int secs, bool input)
    {
        clock.advanceSeconds(secs);
        boot += secs * 1000;
        monotonic += secs * 1000;
        const bool wasAway = idle + secs * 1000 >= 60000;
        idle = input ? 0 : idle + secs * 1000;
        if (input && wasAway)
            backAt = monotonic;
        else if (wasAway)
            backAt.reset();
    }
    // Suspended for `secs`: only the boot clock and the time of day go on.
    void sleep(int secs)
    {
        clock.advanceSeconds(secs);
        boot += secs * 1000;
    }
    // The source's answer: "-" at the computer, "N" away for N s now, "N/B" back B s ago from an
    // absence of N s.
    QString answer()
    {
        const QDateTime now = clock.now();
        const auto absence = away.absence(now);
        if (!absence)
            return QStringLiteral("-");
        if (!absence->back)
            return QString::number(absence->since.secsTo(now));
        return QStringLiteral("%1/%2").arg(absence->since.secsTo(*absence->back)).arg(absence->back->secsTo(now));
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
    void backAtTheFirstInput_data();
    void backAtTheFirstInput();
};

void TestAway::sleepSeenByTheClocks_data()
{
    QTest::addColumn<int>("sleptSecs");
    QTest::addColumn<bool>("logindToo");
    QTest::addColumn<QString>("afterWake");

    // Back 30 s after waking, asked then: away for the sleep (the clocks cannot tell when in the
    // last minute it ended, so up to the last input), or from logind's signals when they came.
    QTest::newRow("an hour, clocks only") << 3600 << false << QStringLiteral("3600/0");
    QTest::newRow("an hour, logind's signal too") << 3600 << true << QStringLiteral("3600/30");
    QTest::newRow("a second is noise") << 1 << false << QStringLiteral("-");
}

void TestAway::sleepSeenByTheClocks()
{
    QFETCH(int, sleptSecs);
    QFETCH(bool, logindToo);
    QFETCH(QString, afterWake);

    Machine m;
    m.run(60, true);
    QCOMPARE(m.answer(), QStringLiteral("-"));
    if (logindToo)
        m.away.prepareForSleep(true);
    m.sleep(sleptSecs);
    if (logindToo)
        m.away.prepareForSleep(false);
    m.run(30, true);
    QCOMPARE(m.answer(), afterWake);
    // Reported once: at the next call the user is at the computer.
    m.run(60, true);
    QCOMPARE(m.answer(), QStringLiteral("-"));
}

void TestAway::lockSignals_data()
{
    QTest::addColumn<bool>("viaSaver");
    QTest::addColumn<bool>("askedWhileLocked");

    // Seen while it lasted, or begun and ended between two calls: the next call after the unlock
    // tells it once, from the lock to the unlock.
    QTest::newRow("logind, seen while locked") << false << true;
    QTest::newRow("saver, seen while locked") << true << true;
    QTest::newRow("logind, between two calls") << false << false;
    QTest::newRow("saver, between two calls") << true << false;
}

void TestAway::lockSignals()
{
    QFETCH(bool, viaSaver);
    QFETCH(bool, askedWhileLocked);

    Machine m;
    m.run(10, true);
    QCOMPARE(m.answer(), QStringLiteral("-"));
    viaSaver ? m.away.screenSaverActiveChanged(true) : m.away.sessionLocked();
    // Typing the password on the locker is input: the lock alone says away.
    m.run(150, true);
    if (askedWhileLocked)
        QCOMPARE(m.answer(), QStringLiteral("150"));
    m.run(150, true);
    if (askedWhileLocked)
        QCOMPARE(m.answer(), QStringLiteral("300"));
    viaSaver ? m.away.screenSaverActiveChanged(false) : m.away.sessionUnlocked();
    m.run(10, true);
    QCOMPARE(m.answer(), QStringLiteral("300/10"));
    m.run(60, true);
    QCOMPARE(m.answer(), QStringLiteral("-"));
}

void TestAway::idleInput_data()
{
    QTest::addColumn<int>("firstIdleSecs");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("inputAfterSecs"); // into the next 80 s, -1 for none
    QTest::addColumn<int>("sleepSecs");      // then asleep this long
    QTest::addColumn<QString>("second");

    QTest::newRow("under the threshold") << 59 << QStringLiteral("-") << -1 << 0 << QStringLiteral("139");
    QTest::newRow("at the threshold, then back") << 60 << QStringLiteral("60") << 80 << 0 << QStringLiteral("140/0");
    QTest::newRow("away on, the start kept") << 120 << QStringLiteral("120") << -1 << 0 << QStringLiteral("200");
    // The X server does not count a sleep as idle time; the absence still began before it.
    QTest::newRow("away across a sleep") << 120 << QStringLiteral("120") << -1 << 3600 << QStringLiteral("3800");
    // Input 10 s into the 80: a new absence of 70 s, not the old one going on.
    QTest::newRow("back and away again") << 120 << QStringLiteral("120") << 10 << 0 << QStringLiteral("70");
}

void TestAway::idleInput()
{
    QFETCH(int, firstIdleSecs);
    QFETCH(QString, first);
    QFETCH(int, inputAfterSecs);
    QFETCH(int, sleepSecs);
    QFETCH(QString, second);

    Machine m;
    m.run(firstIdleSecs, false);
    QCOMPARE(m.answer(), first);
    if (sleepSecs)
        m.sleep(sleepSecs);
    if (inputAfterSecs >= 0) {
        m.run(inputAfterSecs, true);
        m.run(80 - inputAfterSecs, false);
    } else {
        m.run(80, false);
    }
    QCOMPARE(m.answer(), second);
}

void TestAway::backAtTheFirstInput_data()
{
    QTest::addColumn<bool>("alarms");
    QTest::addColumn<bool>("typingOn");
    QTest::addColumn<QString>("answer");

    // Away 90 s when asked, back 20 s later, asked again 40 s after that.
    QTest::newRow("the idle alarm's moment") << true << true << QStringLiteral("110/40");
    QTest::newRow("no alarm, one input: the last input") << false << false << QStringLiteral("110/40");
    QTest::newRow("no alarm, typing since: up to the call") << false << true << QStringLiteral("150/0");
}

void TestAway::backAtTheFirstInput()
{
    QFETCH(bool, alarms);
    QFETCH(bool, typingOn);
    QFETCH(QString, answer);

    Machine m;
    m.alarms = alarms;
    m.run(90, false);
    QCOMPARE(m.answer(), QStringLiteral("90"));
    m.run(20, true);
    m.run(40, typingOn);
    QCOMPARE(m.answer(), answer);
    m.run(60, true);
    QCOMPARE(m.answer(), QStringLiteral("-"));
}

QTEST_GUILESS_MAIN(TestAway)
#include "test_away.moc"
