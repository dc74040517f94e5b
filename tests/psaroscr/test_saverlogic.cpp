// SPDX-License-Identifier: GPL-3.0-or-later
// The saver's rules without a window: the command line, the keys and mouse moves that end it, the
// prompt, the motion of the pictures, the message order and the files beside the program.

#include "psaroscr/core/commandline.h"
#include "psaroscr/core/motion.h"
#include "psaroscr/core/random.h"
#include "psaroscr/core/saverfiles.h"
#include "psaroscr/core/saverinput.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>
#include <vector>

using namespace pausaro;
using namespace pausaro::saver;

namespace {

// Exercises the saver's core classes through their public calls and compares what they return.
// Chance and time are taken out of the way: a scripted generator supplies the draws, tests call
// tick() themselves, and a checker can hold its answers back until the test releases them. The
// file tests build small folders under a temporary directory, pass the folder to readSaverFiles,
// and mostly hand the path and count it returns to a MessageSource, so that lookup and reading are
// checked together. Password hashes are the one thing shared between tests.
QString u(const char *text)
{
    return QString::fromUtf8(text);
}

// Hands out the numbers it is given, then 0.
class ScriptedRandom : public Random
{
public:
    // The script may start empty: a test can build the object under test first and push numbers
    // just before the step that draws them.
    explicit ScriptedRandom(std::deque<double> values = {})
        : m_values(std::move(values))
    {
    }
    double next() override
    {
        // Running out is not an error. A test that scripts fewer numbers than are drawn gets 0 for
        // the rest, the lowest draw, which Motion turns into speed 1.
        if (m_values.empty())
            return 0.0;
        const double v = m_values.front();
        m_values.pop_front();
        return v;
    }
    void push(double v) { m_values.push_back(v); }

private:
    std::deque<double> m_values;
};

// One hash per password for the whole run: making one takes a tenth of a second.
StoredPassword passwordFor(const QString &text)
{
    // Keyed by the plain text and kept until the process ends, so the table rows that reuse "ABC"
    // or "X" pay for the hash once.
    static QHash<QString, StoredPassword> made;
    if (!made.contains(text))
        made.insert(text, StoredPassword::fromText(text));
    // Returned by value, so a later insert that rearranges the table cannot disturb what a caller
    // holds.
    return made.value(text);
}

// QVERIFY leaves the function it stands in with a plain return, so this must return void. A failed
// write marks the running test as failed, but the caller still goes on to its next line.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(test::writeBytes(path, bytes));
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test: it
// fills the table for the slot of the same name, which then runs once per row. The class has no
// fields, so no test depends on what another left behind.
class TestSaverLogic : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();

    void keys_data();
    void keys();
    void mouse_data();
    void mouse();
    void promptHidesAfterFiftyTicksUnlessTyping();
    void aLateAnswerKeepsWhatWasTypedMeanwhile();
    void closeRequests();

    void topEdgeMovesDown();
    void rightEdgeMovesLeft();
    void touchingPicturesPart();
    void placingKeepsSpeedsInRange();
    void panelReturnsToTheTopBelowTheScreen();

    void messagesInOrderWithNumberZero();
    void oneMessageEveryTime();
    void drawRepeatsOnceWhenTheSameIndexComesUp();
    void messageFiles_data();
    void messageFiles();
    void systemFolderWhenNoneIsBeside();
    void messagesInTheLanguage_data();
    void messagesInTheLanguage();
    void pictureFolder_data();
    void pictureFolder();
};

// The switches are matched with case and anywhere inside an argument. A row that expects no window
// id carries 0 in the last column.
void TestSaverLogic::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<int>("mode");
    QTest::addColumn<qulonglong>("windowId");
    // Modes go through the table as int, a type Qt Test can store and print without further
    // declarations.
    const int end = int(Mode::End), conf = int(Mode::Configure), saver = int(Mode::Saver), emb = int(Mode::Embedded);
    QTest::newRow("/s runs the saver") << QStringList{u("/s")} << QString() << saver << 0ull;
    QTest::newRow("/c configures") << QStringList{u("/c")} << QString() << conf << 0ull;
    // The number after the colon is not handed on: the mode is Configure and the id stays 0.
    QTest::newRow("/c with a window number") << QStringList{u("/c:1234")} << QString() << conf << 0ull;
    QTest::newRow("/c wins over /s") << QStringList{u("/s"), u("/c")} << QString() << conf << 0ull;
    // "x/sy" counts because "/s" occurs somewhere in it; the argument need not begin with the
    // switch.
    QTest::newRow("substring inside an argument") << QStringList{u("x/sy")} << QString() << saver << 0ull;
    QTest::newRow("/S ends") << QStringList{u("/S")} << QString() << end << 0ull;
    QTest::newRow("/C ends") << QStringList{u("/C")} << QString() << end << 0ull;
    QTest::newRow("preview ends") << QStringList{u("/p"), u("1234")} << QString() << end << 0ull;
    QTest::newRow("no arguments end") << QStringList{} << QString() << end << 0ull;
    QTest::newRow("-root takes XScreenSaver's window")
        << QStringList{u("-root")} << u("0x1a00007") << emb << 0x1a00007ull;
    // The id may be decimal or hexadecimal: 4194311 is 0x400007.
    QTest::newRow("-root with a decimal id") << QStringList{u("-root")} << u("4194311") << emb << 4194311ull;
    // A missing or unreadable id does not end the program here, as it does for "-window-id" below:
    // -root stays Embedded, just without a window.
    QTest::newRow("-root without a window: none named") << QStringList{u("-root")} << QString() << emb << 0ull;
    QTest::newRow("-root with a bad id: none named") << QStringList{u("-root")} << u("window") << emb << 0ull;
    QTest::newRow("-window-id") << QStringList{u("-window-id"), u("0x400007")} << QString() << emb << 0x400007ull;
    // XScreenSaver 6 turns "-root" in its settings into "--root".
    QTest::newRow("--root") << QStringList{u("--root")} << u("0x1a00007") << emb << 0x1a00007ull;
    QTest::newRow("--window-id") << QStringList{u("--window-id"), u("0x400007")} << QString() << emb << 0x400007ull;
    // One or two dashes are accepted, not three.
    QTest::newRow("---root ends") << QStringList{u("---root")} << QString() << end << 0ull;
    QTest::newRow("-window-id beats the environment")
        << QStringList{u("-window-id"), u("77")} << u("0x1a00007") << emb << 77ull;
    QTest::newRow("-window-id without an id ends") << QStringList{u("-window-id")} << QString() << end << 0ull;
    // The whole argument has to be a number; the leading 12 of "12x" is not taken.
    QTest::newRow("-window-id with garbage ends") << QStringList{u("-window-id"), u("12x")} << QString() << end << 0ull;
}

void TestSaverLogic::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(int, mode);
    QFETCH(qulonglong, windowId);
    const Command c = decideCommandLine(arguments, environment);
    QCOMPARE(int(c.mode), mode);
    // An absent id is compared as 0. Both sides are cast because QCOMPARE wants the same type on
    // each.
    QCOMPARE(qulonglong(c.windowId.value_or(0)), windowId);
}

// Keys: a letter types itself; "\e" Escape, "\r" Enter, "\b" Backspace, "^" Shift (types nothing).
void TestSaverLogic::keys_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<int>("beeps");
    // The caption while a password is being typed is this text plus one star per character, so by
    // itself it is the caption for nothing typed.
    const QString stars = PromptPassword;
    const QString a25(25, QLatin1Char('A'));
    QTest::newRow("no password: Shift alone ends") << QString() << u("^") << true << PromptCaption << false << 0;
    QTest::newRow("no password: any key ends") << QString() << u("q") << true << PromptCaption << false << 0;
    // What is typed is compared in upper case, so "abc" matches the password "ABC".
    QTest::newRow("lower-case letters and Enter end")
        << u("ABC") << u("abc\r") << true << u("Password: ***") << true << 0;
    QTest::newRow("Shift held changes nothing")
        << u("ABC1") << u("^a^b^c^1\r") << true << u("Password: ****") << true << 0;
    QTest::newRow("wrong password shows Invalid") << u("ABC") << u("abd\r") << false << PromptInvalid << true << 1;
    QTest::newRow("Enter on empty is wrong with a password")
        << u("ABC") << u("\r") << false << PromptInvalid << true << 1;
    // "x" and Enter fail with one beep and leave the Invalid caption. The "a" then starts a new
    // try, hence one star and not two.
    QTest::newRow("typing after Invalid starts again")
        << u("ABC") << u("x\ra") << false << u("Password: *") << true << 1;
    QTest::newRow("25 characters are enough")
        << a25 << (a25.toLower() + u("\r")) << true << (stars + QString(25, QLatin1Char('*'))) << true << 0;
    // 26 letters and Enter: the last letter beeps and is not added, so the 25 before it still
    // match the password and Enter ends.
    QTest::newRow("a 26th character beeps and is dropped")
        << a25 << (a25 + u("a\r")) << true << (stars + QString(25, QLatin1Char('*'))) << true << 1;
    QTest::newRow("Backspace on empty beeps") << u("X") << u("\b") << false << stars << true << 1;
    QTest::newRow("Backspace removes the last") << u("X") << u("ab\b") << false << u("Password: *") << true << 0;
    // Traced: "x", "xz", back to "x", then "xy", which matches "XY" with two stars in the caption.
    QTest::newRow("Backspace then the right one") << u("XY") << u("xz\by\r") << true << u("Password: **") << true << 0;
    // The expected caption still has the two stars of "ab" after Escape; it is the visibility that
    // changes.
    QTest::newRow("Escape clears what was typed") << u("X") << u("ab\e") << false << u("Password: **") << false << 0;
    QTest::newRow("Escape on empty hides the prompt") << u("X") << u("\e") << false << stars << false << 0;
    QTest::newRow("Shift with a password shows the prompt") << u("X") << u("^") << false << stars << true << 0;
}

void TestSaverLogic::keys()
{
    QFETCH(QString, password);
    QFETCH(QString, keys);
    QFETCH(bool, ended);
    QFETCH(QString, caption);
    QFETCH(bool, visible);
    QFETCH(int, beeps);
    int beeped = 0;
    // Without a checker argument the password is checked inside keyDown, so Enter can return End
    // at once. Compare aLateAnswerKeepsWhatWasTypedMeanwhile, where the answer comes later.
    SaverInput input(passwordFor(password), [&] { ++beeped; });
    bool end = false;
    for (const QChar k : keys) {
        if (k == QLatin1Char('^')) {
            // Shift yields no character, so it is a key down with code 0 and no key press after
            // it.
            end = input.keyDown(0) == SaverInput::End;
        } else {
            // The control characters serve as their own key codes: Enter is 13, Backspace 8,
            // Escape 27. The key press follows unless the key down has already ended the saver.
            end = input.keyDown(k.unicode()) == SaverInput::End;
            if (!end)
                input.keyPress(k.unicode());
        }
        // Each key overwrites the flag, so a key handled after the end could set it back to false.
        if (end)
            break;
    }
    QCOMPARE(end, ended);
    QCOMPARE(input.promptCaption(), caption);
    // Once the saver has ended the prompt no longer matters, so the "visible" value in those rows
    // is not compared.
    if (!ended)
        QCOMPARE(input.promptVisible(), visible);
    QCOMPARE(beeped, beeps);
    // A refused password must be gone entirely, or the next try would begin with the old letters.
    if (caption == PromptInvalid)
        QVERIFY(input.typed().isEmpty());
}

void TestSaverLogic::mouse_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<bool>("ended");
    QTest::addColumn<bool>("promptShown");
    // The first report has nothing to be compared with; it just sets the position that the next
    // one is measured from.
    QTest::newRow("the first report never ends") << QString() << QList<QPoint>{{5000, 5000}} << false << false;
    QTest::newRow("3 twips away ends") << QString() << QList<QPoint>{{5000, 5000}, {5003, 5000}} << true << false;
    QTest::newRow("3 twips up ends") << QString() << QList<QPoint>{{5000, 5000}, {5000, 4997}} << true << false;
    // The limit is 3 along one axis. Moving 2 across and 2 up stays under it on both, and the two
    // are not added together.
    QTest::newRow("2 twips does not") << QString() << QList<QPoint>{{5000, 5000}, {5002, 4998}} << false << false;
    // Each report is measured from the one before it. The pointer ends up 6 from where it started,
    // but no single step is longer than 2.
    QTest::newRow("creeping 2 at a time does not")
        << QString() << QList<QPoint>{{0, 0}, {2, 0}, {4, 0}, {6, 0}} << false << false;
    // 15 is well past the limit, but with a password set the move brings up the prompt instead of
    // ending the saver.
    QTest::newRow("a password: the prompt shows") << u("X") << QList<QPoint>{{0, 0}, {15, 15}} << false << true;
}

void TestSaverLogic::mouse()
{
    QFETCH(QString, password);
    QFETCH(QList<QPoint>, moves);
    QFETCH(bool, ended);
    QFETCH(bool, promptShown);
    SaverInput input(passwordFor(password), [] {});
    bool end = false;
    // Once a move has ended the saver, the short circuit keeps the remaining positions from being
    // reported and the flag from being cleared.
    for (const QPoint &p : moves)
        end = end || input.mouseMove(p.x(), p.y()) == SaverInput::End;
    QCOMPARE(end, ended);
    QCOMPARE(input.promptVisible(), promptShown);
}

void TestSaverLogic::promptHidesAfterFiftyTicksUnlessTyping()
{
    SaverInput input(passwordFor(u("X")), [] {});
    input.keyDown(0); // Shift: "Password: " shown
    QVERIFY(input.promptVisible());
    QCOMPARE(input.promptTop(), 1000);
    // 49 ticks of 40 take the prompt from 1000 to 2960, still visible. The 50th does not go on to
    // 3000: it puts the top back to 1000 and hides the prompt.
    for (int i = 0; i < 49; ++i)
        input.tick();
    QCOMPARE(input.promptTop(), 1000 + 40 * 49);
    QVERIFY(input.promptVisible());
    input.tick();
    QCOMPARE(input.promptTop(), 1000);
    QVERIFY(!input.promptVisible());

    // The key down carries the key's code, the capital letter, and the key press the character
    // typed, here in lower case.
    input.keyDown(U'A');
    input.keyPress(U'a');
    // 200 ticks are four rounds of 50, and the end of a round would hide a prompt with nothing
    // typed.
    for (int i = 0; i < 200; ++i)
        input.tick();
    QVERIFY(input.promptVisible()); // stars stay
}

// A checker that answers when the test says, as the one off the GUI thread does.
void TestSaverLogic::aLateAnswerKeepsWhatWasTypedMeanwhile()
{
    QStringList asked;
    // The unanswered callbacks in the order they were asked, so answers[0] belongs to asked[0].
    std::vector<std::function<void(bool)>> answers;
    // Keeps the callback and returns without calling it, which leaves the password in the "being
    // checked" state until the test answers.
    const SaverInput::Checker later = [&](const StoredPassword &, const QString &typed,
                                          std::function<void(bool)> done) {
        asked.append(typed);
        answers.push_back(std::move(done));
    };
    int beeped = 0;
    QList<SaverInput::Result> told;
    // Held by pointer so that the test can destroy the input while a check is still open.
    auto input = std::make_unique<SaverInput>(
        passwordFor(u("AB")), [&] { ++beeped; }, later);
    // keyDown has long returned when a late answer arrives, so the result is reported through this
    // callback instead.
    input->onChecked([&](SaverInput::Result r) { told.append(r); });
    // Refers to the pointer and not to the object, so after the pointer is set anew it types into
    // the new input. Even Enter must return Continue here, since the answer is not known yet.
    const auto type = [&](const QString &keys) {
        for (const QChar k : keys) {
            QCOMPARE(input->keyDown(k.unicode()), SaverInput::Continue);
            input->keyPress(k.unicode());
        }
    };

    // Enter hands the text over in upper case and empties the prompt at once, which lets the next
    // try be typed while this one is checked.
    type(u("ax\r"));
    QCOMPARE(asked, QStringList{u("AX")});
    QVERIFY(input->checking());
    QCOMPARE(input->promptCaption(), PromptPassword);
    type(u("ab\r")); // typed and entered while the first is checked: it waits its turn
    QCOMPARE(asked, QStringList{u("AX")});
    // Three texts are now in play: "AX" being checked, "AB" waiting, and "C" still being typed.
    type(u("c"));
    QCOMPARE(input->promptCaption(), u("Password: *"));

    // The refusal beeps and reports Continue, but must not show Invalid over the star of "C". It
    // also sends the waiting "AB" to the checker.
    answers[0](false);
    QCOMPARE(beeped, 1);
    QCOMPARE(told, QList<SaverInput::Result>{SaverInput::Continue});
    QCOMPARE(input->typed(), u("C")); // kept, with its star
    QCOMPARE(input->promptCaption(), u("Password: *"));
    QCOMPARE(asked, (QStringList{u("AX"), u("AB")}));

    // This entry exists only because the first answer released "AB"; the answers cannot be given
    // in the other order.
    answers[1](true);
    QCOMPARE(told, (QList<SaverInput::Result>{SaverInput::Continue, SaverInput::End}));

    // A wrong answer with nothing typed since shows "Password Invalid  " by itself.
    input = std::make_unique<SaverInput>(
        passwordFor(u("AB")), [&] { ++beeped; }, later);
    type(u("q\r"));
    answers.back()(false);
    QCOMPARE(input->promptCaption(), PromptInvalid);
    QVERIFY(input->promptVisible());
    // An answer that comes after the input is gone does nothing.
    type(u("q\r"));
    // The checker's callback outlives the input, so it has to notice that the input is gone before
    // it uses it.
    input.reset();
    answers.back()(true);
}

void TestSaverLogic::closeRequests()
{
    SaverInput none(StoredPassword(), [] {});
    QCOMPARE(none.closeRequest(), SaverInput::End);
    SaverInput locked(passwordFor(u("X")), [] {});
    // With a password a request to close is refused and shows the prompt, so that the user can
    // type it. Asking again while the prompt is up changes nothing.
    QCOMPARE(locked.closeRequest(), SaverInput::Continue);
    QVERIFY(locked.promptVisible());
    QCOMPARE(locked.closeRequest(), SaverInput::Continue);
}

void TestSaverLogic::topEdgeMovesDown()
{
    ScriptedRandom random;
    Motion motion(random);
    motion.setArea(20000, 15000);
    for (int i = 0; i < PictureCount; ++i) {
        motion.setPictureSize(i, 1500, 1500);
        // The pictures stand in a row 2000 apart and are 1500 wide, which leaves gaps of 500.
        // Touching pictures would change direction and spoil the result.
        motion.picture(i) = Sprite{2000 * i, 10000, true, true, 1, 1, 1500, 1500};
    }
    // A reference to the live picture: the changes below reach Motion, and the checks see what
    // movePictures did.
    Sprite &p = motion.picture(0);
    p.x = 5000;
    p.y = -30;
    p.down = false;
    // The speed across is drawn first, then the speed down. A draw r gives 1 + 3 * r, rounded: 0.9
    // gives 3.7, so 4, and 0 gives 1.
    random.push(0.9); // new speeds: 4 across, 1 down
    random.push(0.0);
    motion.movePictures();
    QVERIFY(p.down);
    QCOMPARE(p.vSpeed, 1);
    // One unit of speed is 40 down but 10 across: -30 + 1 * 40 = 10, and 5000 + 4 * 10 = 5040
    // below.
    QCOMPARE(p.y, 10);
    QCOMPARE(p.hSpeed, 4);
    QCOMPARE(p.x, 5040);
}

void TestSaverLogic::rightEdgeMovesLeft()
{
    ScriptedRandom random;
    Motion motion(random);
    motion.setArea(20000, 15000);
    for (int i = 0; i < PictureCount; ++i) {
        motion.setPictureSize(i, 1500, 1500);
        // Neighbours are 2000 apart across and 1700 down, both more than the 1500 of a picture, so
        // none overlap.
        motion.picture(i) = Sprite{1000 + 2000 * i, 1000 + 1700 * i, true, true, 1, 1, 1500, 1500};
    }
    Sprite &p = motion.picture(7);
    p.x = 25000; // started beyond the right edge
    p.y = 7000;
    random.push(0.5); // speeds 2 and 2 (2.5 rounds to even)
    random.push(0.5);
    motion.movePictures();
    QVERIFY(!p.right);
    QCOMPARE(p.hSpeed, 2);
    // 25000 - 2 * 10. The picture walks back in from outside and is not set onto the edge.
    QCOMPARE(p.x, 24980);
    motion.movePictures();
    // Still beyond the edge: left again, with new speeds (1 from the generator's 0).
    QVERIFY(!p.right);
    QCOMPARE(p.x, 24970);
}

void TestSaverLogic::touchingPicturesPart()
{
    ScriptedRandom random;
    Motion motion(random);
    motion.setArea(100000, 100000);
    for (int i = 0; i < PictureCount; ++i) {
        motion.setPictureSize(i, 1500, 1500);
        // The others stand 10000 apart at a height of 50000, far from the pair placed near 5000.
        motion.picture(i) = Sprite{10000 * (i + 2), 50000, true, true, 1, 1, 1500, 1500};
    }
    // Picture 0 above and to the left of picture 1, both heading into each other.
    motion.picture(0) = Sprite{5000, 5000, true, true, 1, 1, 1500, 1500};
    // Picture 0 reaches to 6500 both ways, so the two overlap by 1000 across and 900 down.
    motion.picture(1) = Sprite{5500, 5600, false, false, 1, 1, 1500, 1500};
    const int dx = motion.picture(1).x - motion.picture(0).x;
    const int dy = motion.picture(1).y - motion.picture(0).y;
    motion.movePictures();
    QVERIFY(!motion.picture(0).right && !motion.picture(0).down);
    QVERIFY(motion.picture(1).right && motion.picture(1).down);
    // The distance has grown within the same step, so the pictures already move in their new
    // directions and do not first sink deeper into each other.
    QVERIFY(motion.picture(1).x - motion.picture(0).x > dx);
    QVERIFY(motion.picture(1).y - motion.picture(0).y > dy);
}

void TestSaverLogic::placingKeepsSpeedsInRange()
{
    // The seed is a fixed moment, not the time of the run.
    ClockSeededRandom random(QDateTime::fromMSecsSinceEpoch(123456789));
    Motion motion(random);
    motion.setArea(19200, 15360);
    for (int round = 0; round < 50; ++round) {
        motion.placePictures();
        for (int i = 0; i < PictureCount; ++i) {
            const Sprite &s = motion.picture(i);
            QVERIFY(s.hSpeed >= 1 && s.hSpeed <= 4 && s.vSpeed >= 1 && s.vSpeed <= 4);
            // The top left corner keeps at least 700 from the far edges: x is at most 18500 and y
            // at most 14660.
            QVERIFY(s.x >= 0 && s.x <= 19200 - 700 && s.y >= 0 && s.y <= 15360 - 700);
        }
    }
}

void TestSaverLogic::panelReturnsToTheTopBelowTheScreen()
{
    MessagePanel panel;
    int ticks = 0;
    // Counts the ticks that answer false. Steps of 20 bring the top to 1000 after 50 of them; the
    // 51st would make it 1020, so it puts the panel back to 0 and answers true, uncounted.
    while (!panel.tick(1000))
        ++ticks;
    QCOMPARE(ticks, 50); // at 1000 it is not below yet; at 1020 it is
    QCOMPARE(panel.top(), 0);
}

void TestSaverLogic::messagesInOrderWithNumberZero()
{
    ScriptedRandom random;
    const QString file = test::fixture(u("saver/number-zero.ini"));
    // A count of 0 means reading keys 1, 2, 3 in turn and going back to 1 at the first empty key.
    // Seven calls cover two full rounds and the start of a third.
    MessageSource source(file, 0, random);
    QStringList shown;
    for (int i = 0; i < 7; ++i)
        shown << source.NextMessage();
    QCOMPARE(shown,
             (QStringList{u("first"), u("second"), u("third"), u("first"), u("second"), u("third"), u("first")}));
}

void TestSaverLogic::oneMessageEveryTime()
{
    // Seeded from the real clock on purpose: the result must be the same whatever is drawn.
    ClockSeededRandom random(QDateTime::currentDateTime());
    MessageSource source(test::fixture(u("saver/one-message.ini")), 1, random);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(source.NextMessage(), u("the only one"));
}

void TestSaverLogic::drawRepeatsOnceWhenTheSameIndexComesUp()
{
    // Three messages: 0.4 draws 2 (2.2). Then 0.45 draws 2 again (2.35), so 0.6 draws 3 (2.8). Then
    // 0.6 draws 3 again and 0.62 does too (2.86): only one more draw, so 3 stays. Then 0.9 draws 4
    // (3.7), an empty key, so message 1.
    ScriptedRandom random({0.4, 0.45, 0.6, 0.6, 0.62, 0.9});
    // The count of 3 is given here, where the fixture's own Number is 0, so the source draws an
    // index instead of counting up. The four calls use 1, 2, 2 and 1 of the six numbers.
    MessageSource source(test::fixture(u("saver/number-zero.ini")), 3, random);
    QCOMPARE(source.NextMessage(), u("second"));
    QCOMPARE(source.NextMessage(), u("third"));
    QCOMPARE(source.NextMessage(), u("third"));
    QCOMPARE(source.NextMessage(), u("first"));
    // The index has moved to 1 as well and does not stay at the 4 that was drawn.
    QCOMPARE(source.index(), 1);
}

void TestSaverLogic::messageFiles_data()
{
    QTest::addColumn<QString>("fixture"); // the message file; "" for none
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstMessage");
    QTest::newRow("missing file: empty messages") << QString() << 0 << QString();
    QTest::newRow("binary file") << u("saver/binary.ini") << 0 << QString();
    QTest::newRow("Number 0") << u("saver/number-zero.ini") << 0 << u("first");
    QTest::newRow("Number -1 counts up like 0") << u("saver/number-negative.ini") << -1 << u("first");
    // 9e9 does not fit a 32-bit int, whose largest value is 2147483647.
    QTest::newRow("Number 9e9 is out of range: 0") << u("saver/number-huge.ini") << 0 << u("first");
    QTest::newRow("Number missing: 0") << u("saver/number-missing.ini") << 0 << u("first");
    // "huge" is not a fixture but a marker: messageFiles writes that file itself. Number stands
    // before the padding and is read; key 1 comes after it and is not.
    QTest::newRow("huge file: only its start is read") << u("huge") << 2 << QString();
}

void TestSaverLogic::messageFiles()
{
    QFETCH(QString, fixture);
    QFETCH(int, count);
    QFETCH(QString, firstMessage);
    QTemporaryDir dir;
    if (fixture == QLatin1String("huge")) {
        // 2 MiB of comments before the section: past what is read.
        writeFile(dir.filePath(u("MESSAGES.INI")),
                  QByteArray("[Message]\r\nNumber=2\r\n") + QByteArray(2 * 1024 * 1024, ';') + "\r\n1=late\r\n");
    } else if (!fixture.isEmpty()) {
        QVERIFY(QFile::copy(test::fixture(fixture), dir.filePath(u("MESSAGES.INI"))));
    }
    const SaverFiles files = readSaverFiles(dir.path());
    // The path is reported even in the row where no file exists there; MessageSource then has to
    // cope with a missing file.
    QCOMPARE(files.messageFile, dir.filePath(u("MESSAGES.INI")));
    QCOMPARE(files.messageCount, count);
    // Matters for the huge file alone, whose count of 2 makes the source draw: 0 gives index 1,
    // the key that lies too far in.
    ScriptedRandom random;
    MessageSource source(files.messageFile, files.messageCount, random);
    QCOMPARE(source.NextMessage(), firstMessage);
}

void TestSaverLogic::systemFolderWhenNoneIsBeside()
{
    // A packaged program folder <root>/usr/lib/pausaro reads SCRNSVR.INI and MESSAGES.INI from
    // <root>/etc/pausaro unless a file of that name lies beside it.
    QTemporaryDir root;
    const QString programs = root.filePath(u("usr/lib/pausaro"));
    const QString system = root.filePath(u("etc/pausaro"));
    QVERIFY(QDir().mkpath(programs));
    QVERIFY(QDir().mkpath(system));
    writeFile(system + u("/SCRNSVR.INI"), "[Picture Directory]\r\nDirectory=" + QFile::encodeName(system) + "\r\n");
    writeFile(system + u("/MESSAGES.INI"), "[Message]\r\nNumber=0\r\n1=system\r\n");
    // The program folder is still empty, so both files come from the system folder.
    SaverFiles files = readSaverFiles(programs);
    QCOMPARE(files.pictureDir, system);
    QCOMPARE(files.messageFile, system + u("/MESSAGES.INI"));

    // With a file of its own the program folder wins, although the system folder still has one.
    // The folders are searched again by the second call.
    writeFile(programs + u("/MESSAGES.INI"), "[Message]\r\nNumber=0\r\n1=beside\r\n");
    files = readSaverFiles(programs);
    QCOMPARE(files.messageFile, programs + u("/MESSAGES.INI"));
    ScriptedRandom random;
    MessageSource source(files.messageFile, files.messageCount, random);
    QCOMPARE(source.NextMessage(), u("beside"));
}

void TestSaverLogic::messagesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("folder");   // where MESSAGES.INI and MESSAGES.de.INI lie: "beside" or "system"
    QTest::addColumn<bool>("named");       // SCRNSVR.INI names the administrator's own message file
    QTest::addColumn<QString>("expected"); // the first message
    // Qt Test stores a plain literal as a QString, so these rows fill the QString columns without
    // u().
    QTest::newRow("German beside") << "de"
                                   << "beside" << false << "deutsch";
    QTest::newRow("German in the system folder") << "de"
                                                 << "system" << false << "deutsch";
    // No MESSAGES.fr.INI exists, so the plain MESSAGES.INI is used rather than another language's
    // file.
    QTest::newRow("French: none, English") << "fr"
                                           << "beside" << false << "english";
    QTest::newRow("English") << ""
                             << "beside" << false << "english";
    QTest::newRow("the administrator's own file") << "de"
                                                  << "beside" << true << "own";
}

void TestSaverLogic::messagesInTheLanguage()
{
    // The language's file is taken only beside the default MESSAGES.INI found, never in place of a
    // message file the administrator named.
    QFETCH(QString, language);
    QFETCH(QString, folder);
    QFETCH(bool, named);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString programs = root.filePath(u("usr/lib/pausaro"));
    const QString system = root.filePath(u("etc/pausaro"));
    QVERIFY(QDir().mkpath(programs));
    QVERIFY(QDir().mkpath(system));
    const QString messages = folder == QLatin1String("system") ? system : programs;
    // Both files lie in the same folder in every row, so unless a file is named the language alone
    // decides between them.
    writeFile(messages + u("/MESSAGES.INI"), "[Message]\r\nNumber=0\r\n1=english\r\n");
    writeFile(messages + u("/MESSAGES.de.INI"), "[Message]\r\nNumber=0\r\n1=deutsch\r\n");
    if (named) {
        writeFile(programs + u("/OWN.INI"), "[Message]\r\nNumber=0\r\n1=own\r\n");
        writeFile(programs + u("/SCRNSVR.INI"),
                  "[Message Filename]\r\nFilename=" + QFile::encodeName(programs) + "/OWN.INI\r\n");
    }
    const SaverFiles files = readSaverFiles(programs, language);
    ScriptedRandom random;
    MessageSource source(files.messageFile, files.messageCount, random);
    QCOMPARE(source.NextMessage(), expected);
}

void TestSaverLogic::pictureFolder_data()
{
    QTest::addColumn<QByteArray>("settings"); // SCRNSVR.INI; "" for none
    QTest::addColumn<QString>("picture");     // the picture file's name in the folder "pics"
    QTest::addColumn<bool>("found");
    QTest::addColumn<bool>("inPics");
    QTest::newRow("no settings: the program folder") << QByteArray() << u("SCRNSVR.BMP") << false << false;
    // "@" stands for the temporary folder, whose path is known only when pictureFolder runs and
    // fills it in.
    QTest::newRow("folder with a trailing backslash")
        << QByteArray("[Picture Directory]\r\nDirectory=@pics\\\r\n") << u("SCRNSVR.BMP") << true << true;
    // The slash and the three spaces must both go, because the result is compared with the bare
    // folder path.
    QTest::newRow("folder with a trailing slash")
        << QByteArray("[Picture Directory]\r\nDirectory=@pics/   \r\n") << u("SCRNSVR.BMP") << true << true;
    // The folder is still accepted; it is just the picture that is not found, since its name must
    // match in case.
    QTest::newRow("lower-case name is not used")
        << QByteArray("[Picture Directory]\r\nDirectory=@pics\r\n") << u("scrnsvr.bmp") << false << true;
    // The length is given because the bytes begin with a zero, at which QByteArray would otherwise
    // stop.
    QTest::newRow("binary settings: the program folder")
        << QByteArray("\x00\xff[\x01]\x02=\x03\r\n", 9) << u("SCRNSVR.BMP") << false << false;
}

void TestSaverLogic::pictureFolder()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, picture);
    QFETCH(bool, found);
    QFETCH(bool, inPics);
    QTemporaryDir dir;
    const QString pics = dir.filePath(u("pics"));
    QVERIFY(QDir().mkpath(pics));
    // Two bytes are enough: the file is looked up by name here and not read as a picture.
    writeFile(pics + QLatin1Char('/') + picture, "BM");
    if (!settings.isEmpty())
        writeFile(dir.filePath(u("SCRNSVR.INI")), settings.replace('@', QFile::encodeName(dir.path() + u("/"))));
    const SaverFiles files = readSaverFiles(dir.path());
    QCOMPARE(files.pictureDir, inPics ? pics : dir.path());
    QCOMPARE(files.replacementPicture.isEmpty(), !found);
    // A message file named there but missing falls back to the one beside the program.
    QCOMPARE(files.messageFile, dir.filePath(u("MESSAGES.INI")));
}

// Creates a QCoreApplication, so the test needs no display. The class is declared in a .cpp file,
// so the code moc generates for it has to be included after it.
QTEST_GUILESS_MAIN(TestSaverLogic)
#include "test_saverlogic.moc"
