// SPDX-License-Identifier: GPL-3.0-or-later
// "Auto Start": the question, the entry made or removed under the busy cursor, the confirmation
// shown whether or not the entry could be made.
#include "psaro/settings/autostartsetup.h"

#include "platform/desktop/autostart.h"
#include "tests/support/messagerecorder.h"

#include <QTest>

using namespace pausaro;
using desktop::MessageAnswer;
using desktop::MessageButtons;
using desktop::MessageIcon;

namespace {

// Stands in for the startup entries and logs each call as one line of text, together with the busy
// value seen at that moment. A single string comparison in dialogue() then checks the operation,
// its arguments and that the cursor was already busy when the work was done.
class RecordingEntries : public desktop::StartupEntries
{
public:
    bool create(const QString &title, const QByteArray &programFile) override
    {
        // For the title Pausaro and the path /opt/pausaro/psaro under a busy cursor this logs
        // "create Pausaro /opt/pausaro/psaro busy=1", the text the data rows expect.
        calls << QStringLiteral("create %1 %2 busy=%3").arg(title, QString::fromUtf8(programFile)).arg(*busy);
        return succeed;
    }
    bool remove(const QString &title) override
    {
        calls << QStringLiteral("remove %1 busy=%2").arg(title).arg(*busy);
        return succeed;
    }
    QStringList calls;
    bool succeed = true;
    // Borrowed from RecordingHost and read anew on each call, so it has to be set before the first
    // create() or remove(). busyCursorNests() leaves it null because it never gets as far as an
    // entry.
    const int *busy = nullptr;
};

// Keeps the cursor in two forms: busy is the state at this moment, which RecordingEntries looks at
// during its calls, and cursor is the history, which shows the order and number of the switches
// afterwards.
class RecordingHost : public settings::SetupHost
{
public:
    void setBusyCursor(bool on) override
    {
        busy = on ? 1 : 0;
        cursor << on;
    }
    void letEventsRun() override { ++eventRuns; }
    int busy = 0;
    QList<bool> cursor;
    int eventRuns = 0;
};

// The texts are compared character by character, so the double space after "group." in the two
// confirmations counts.
const QString Question = QStringLiteral("Do you want Pausaro to start up every time you open Windows?");
const QString Added = QStringLiteral("An icon has been added to your StartUp group.  If the StartUp group folder "
                                     "appears, please close it down and continue setting up Pausaro");
const QString Deleted = QStringLiteral("An icon has been deleted from your StartUp group.  If the StartUp group "
                                       "folder appears, please close it down and continue setting up Pausaro");

} // namespace

class TestAutoStartSetup : public QObject
{
    Q_OBJECT
private slots:
    void dialogue_data();
    void dialogue();
    void busyCursorNests();
};

void TestAutoStartSetup::dialogue_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("entryWorks");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("confirmation");
    QTest::newRow("yes adds the entry") << MessageAnswer::Yes << true
                                        << QStringLiteral("create Pausaro /opt/pausaro/psaro busy=1") << Added;
    // The same confirmation as in the row above, although create() returns false here: the outcome
    // does not change what the user is told.
    QTest::newRow("yes confirms though the entry failed")
        << MessageAnswer::Yes << false << QStringLiteral("create Pausaro /opt/pausaro/psaro busy=1") << Added;
    QTest::newRow("no removes it") << MessageAnswer::No << true << QStringLiteral("remove Pausaro busy=1") << Deleted;
    QTest::newRow("no confirms when there was none")
        << MessageAnswer::No << false << QStringLiteral("remove Pausaro busy=1") << Deleted;
    // An empty call means that no entry is touched, and an empty confirmation that the question is
    // the only message.
    QTest::newRow("cancel changes nothing") << MessageAnswer::Cancel << true << QString() << QString();
}

void TestAutoStartSetup::dialogue()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, entryWorks);
    QFETCH(QString, call);
    QFETCH(QString, confirmation);

    test::MessageRecorder messages;
    // One answer is queued, for the question; it has to be there before run(), which asks and acts
    // on it in the same call.
    messages.answers << answer;
    RecordingEntries entries;
    RecordingHost host;
    // A pointer rather than a copy, so the entries see the cursor as it is while run() is working.
    entries.busy = &host.busy;
    entries.succeed = entryWorks;
    settings::AutoStartSetup setup(messages, entries, host, QByteArrayLiteral("/opt/pausaro/psaro"));
    setup.run();

    // QVERIFY leaves the test when it fails, so first() is not reached with an empty list.
    QVERIFY(!messages.shown.isEmpty());
    const test::RecordedMessage &q = messages.shown.first();
    QCOMPARE(q.text, Question);
    QCOMPARE(q.title, QStringLiteral("Pausaro"));
    QCOMPARE(q.icon, MessageIcon::Question);
    QCOMPARE(q.buttons, MessageButtons::YesNoCancel);

    QCOMPARE(entries.calls, call.isEmpty() ? QStringList() : QStringList{call});
    if (confirmation.isEmpty()) {
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(host.cursor.isEmpty());
        return;
    }
    // The size comes first for the same reason: the checks below index the second message.
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[1].text, confirmation);
    QCOMPARE(messages.shown[1].title, QStringLiteral("Pausaro"));
    QCOMPARE(messages.shown[1].icon, MessageIcon::Information);
    QCOMPARE(messages.shown[1].buttons, MessageButtons::Ok);
    // The busy cursor only around the work, and gone before the confirmation.
    QCOMPARE(host.cursor, (QList<bool>{true, false}));
    QCOMPARE(setup.busyCount(), 0);
}

// 11 adds one to the count, 0 takes one off, and the cursor stays busy until the count is back at
// 0. After 11, 11, 0 the count is 1 and the cursor is still busy.
void TestAutoStartSetup::busyCursorNests()
{
    test::MessageRecorder messages;
    RecordingEntries entries;
    RecordingHost host;
    settings::AutoStartSetup setup(messages, entries, host, QByteArray());
    setup.SetMousePtr(11);
    setup.SetMousePtr(11);
    setup.SetMousePtr(0);
    QCOMPARE(host.busy, 1);
    setup.SetMousePtr(0);
    setup.SetMousePtr(0); // never below 0
    QCOMPARE(setup.busyCount(), 0);
    QCOMPARE(host.busy, 0);
    // Shows that the surplus 0 above left no debt: had it taken the count to -1, this 11 would
    // only bring it to 0 and the cursor would not turn busy.
    setup.SetMousePtr(11);
    QCOMPARE(host.busy, 1);
    setup.SetMousePtr(5); // another pointer leaves the count alone
    QCOMPARE(setup.busyCount(), 1);
}

QTEST_GUILESS_MAIN(TestAutoStartSetup)
#include "test_autostartsetup.moc"
