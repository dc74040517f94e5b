// SPDX-License-Identifier: GPL-3.0-or-later
// The Quick Tour's sequence driven through its logic: a host that records what the sequence shows
// and presses the tour window's buttons from a script; the blink, the arrow corners, the version.
#include "psaro/tour/tourlogic.h"

#include <QTest>

using namespace pausaro;
using namespace pausaro::tour;

namespace {

// Presses: C Continue, B Back, X Cancel. Each tour window is logged as "tour(first..last)".
class ScriptedHost : public TourHost
{
public:
    // One script serves the whole tour, not a single window: the read position carries on from
    // window to window.
    explicit ScriptedHost(const QString &script)
        : m_script(script)
    {
    }
    // The overrides only append a word to the log, so the joined log shows what was called and in
    // which order.
    void showMain() override { log << QStringLiteral("showMain"); }
    void showMainPlaced() override { log << QStringLiteral("showMainPlaced"); }
    void hideMain() override { log << QStringLiteral("hideMain"); }
    void centreMain() override { log << QStringLiteral("centreMain"); }
    void showSettingsPlaced() override { log << QStringLiteral("showSettingsPlaced"); }
    void hideSettings() override { log << QStringLiteral("hideSettings"); }
    void showSettingsCentred() override { log << QStringLiteral("showSettingsCentred"); }
    void selectRegularIntervals() override { log << QStringLiteral("selectRegular"); }
    void showExercises() override { log << QStringLiteral("showExercises"); }
    void unloadExercises() override { log << QStringLiteral("unloadExercises"); }
    void showStatisticsPlaced() override { log << QStringLiteral("showStatisticsPlaced"); }
    void unloadStatistics() override { log << QStringLiteral("unloadStatistics"); }
    // Left out of the log, so the expected strings say nothing about when the sequence lets events
    // run.
    void letEventsRun() override {}
    // Puts "begin" and "end" around the trace, which shows that the sequence announces its end on
    // each way out.
    void tourRunning(bool running) override { log << (running ? QStringLiteral("begin") : QStringLiteral("end")); }
    // Plays one tour window without a screen: it loads the pages, feeds presses until one of them
    // leaves, and logs the range. The outcome goes back to the sequence through TourSection, as
    // with the real window.
    void runTourWindow(qint16 &TourSection) override
    {
        TourPages window(TourSection);
        window.load();
        // Read after load(), which settles the opening page: 10 for section 1, but 18 when coming
        // back from section 2.
        const qint16 first = window.TourPage;
        for (;;) {
            if (m_next >= m_script.size()) {
                // Out of presses: a test fault, not a hang.
                log << QStringLiteral("script ended");
                window.cancelPressed();
                break;
            }
            const QChar press = m_script.at(m_next++);
            // Taken before the press, so the log names the page the user left from: Continue on
            // page 18 is logged as 18.
            const qint16 at = window.TourPage;
            // Stays true for a cancel, which returns nothing and ends the window in any case. The
            // other two presses say for themselves whether the section was left.
            bool unload = true;
            if (press == QLatin1Char('C'))
                unload = window.continuePressed();
            else if (press == QLatin1Char('B'))
                unload = window.backPressed();
            else
                window.cancelPressed();
            if (unload) {
                // Moves inside a section leave no trace; only the opening page and the page of
                // leaving appear.
                log << QStringLiteral("tour(%1..%2)").arg(first).arg(at);
                break;
            }
        }
    }

    QStringList log;

private:
    QString m_script;
    int m_next = 0;
};

// From page 10, n presses of Continue pass n pages: 9 reach page 20, 12 reach 30, 13 reach 40 and
// 14 reach 50.
QString continues(int n)
{
    return QString(n, QLatin1Char('C'));
}

// Every Continue from page 10 to page 73.
const QString Whole = continues(20);
// Sections 1 to 6 have 9 + 3 + 1 + 1 + 1 + 1 = 16 pages, so the next page is 70. Section 7 adds
// four more, which makes the 20 of the whole tour.
const QString ToPage70 = continues(16);

} // namespace

class TestTourLogic : public QObject
{
    Q_OBJECT
private slots:
    void sequence_data();
    void sequence();
    void pagesOfEachSection();
    void blink();
    void arrowCorners_data();
    void arrowCorners();
    void version_data();
    void version();
};

// Each row is one walk through the tour: whether it was forced, the presses, the full log expected
// and the section number left at the end. The log is compared as one string, so swapping two calls
// fails a row just as a missing call does.
void TestTourLogic::sequence_data()
{
    QTest::addColumn<bool>("forced");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("tourSection");

    // Each of these pieces is one section passed forwards: the window changes that prepare it,
    // then its page range. The cleanup of a section opens the next piece, as hideSettings does in
    // s3.
    const QString s1 = QStringLiteral("begin showMainPlaced tour(10..18)");
    const QString s2 = QStringLiteral("showSettingsPlaced tour(20..22)");
    const QString s3 = QStringLiteral("showMain hideSettings tour(30..30)");
    // The main window goes away only after the exercises are up; s5 brings it back before they are
    // unloaded.
    const QString s4 = QStringLiteral("showExercises hideMain tour(40..40)");
    const QString s5 = QStringLiteral("showMain unloadExercises tour(50..50)");
    const QString s6 = QStringLiteral("showStatisticsPlaced tour(60..60)");
    const QString s7 = QStringLiteral("showMain unloadStatistics tour(70..73)");
    const QString all = QStringList{s1, s2, s3, s4, s5, s6, s7}.join(QLatin1Char(' '));

    // Backing out of the first page ends the tour with -1 and, unlike a cancel, does not centre
    // the main window.
    QTest::newRow("back on page 10 ends without centring")
        << true << QStringLiteral("B") << QStringLiteral("begin showMainPlaced tour(10..10) end") << -1;
    // Page 10 to 11, back to 10, then out. The log still reads 10..10, because it does not show
    // how far the user went in between.
    QTest::newRow("back on page 11 stays in the window")
        << true << QStringLiteral("CBB") << QStringLiteral("begin showMainPlaced tour(10..10) end") << -1;
    // Nine presses open page 20; Back hides the settings, places the main window again and reopens
    // section 1 at page 18, where the tour is cancelled.
    QTest::newRow("back on page 20 returns to page 18, settings hidden") << true << continues(9) + QStringLiteral("BX")
                                                                         << s1
            + QStringLiteral(" showSettingsPlaced tour(20..20) hideSettings showMainPlaced tour(18..18)"
                             " centreMain end") << 0;
    // Going back to section 2 reverses the step forward: the main window is hidden and the
    // settings return. The cancel then has to hide the settings as well.
    QTest::newRow("back on page 30 returns to page 22") << true << continues(12) + QStringLiteral("BX")
                                                        << QStringList{s1, s2}.join(QLatin1Char(' '))
            + QStringLiteral(" showMain hideSettings tour(30..30) hideMain showSettingsPlaced tour(22..22)"
                             " centreMain hideSettings end")
                                                        << 0;
    // The main window is centred twice here: once on the way back to the statistics and once for
    // the cancel on page 60.
    QTest::newRow("back on page 70 shows the statistics at page 60")
        << true << ToPage70 + QStringLiteral("BX")
        << QStringList{s1, s2, s3, s4, s5, s6}.join(QLatin1Char(' '))
            + QStringLiteral(" showMain unloadStatistics tour(70..70) centreMain showStatisticsPlaced"
                             " tour(60..60) centreMain unloadStatistics end")
        << 0;
    // Back from page 50 needs the exercises loaded anew, since moving on to section 5 had unloaded
    // them.
    QTest::newRow("back on page 50 shows the exercises again") << true << continues(14) + QStringLiteral("BX")
                                                               << QStringList{s1, s2, s3, s4}.join(QLatin1Char(' '))
            + QStringLiteral(" showMain unloadExercises tour(50..50) showExercises hideMain tour(40..40)"
                             " centreMain unloadExercises end") << 0;
    // The cleanup after a cancel depends on the section: here the exercises are unloaded, on page
    // 21 the settings are hidden.
    QTest::newRow("cancel on page 40 unloads the exercises") << true << continues(13) + QStringLiteral("X")
                                                             << QStringList{s1, s2, s3}.join(QLatin1Char(' '))
            + QStringLiteral(" showExercises hideMain tour(40..40) centreMain unloadExercises end")
                                                             << 0;
    QTest::newRow("cancel on page 21 hides the settings")
        << true << continues(10) + QStringLiteral("X")
        << s1 + QStringLiteral(" showSettingsPlaced tour(20..21) centreMain hideSettings end") << 0;
    // 16 + 2 presses reach page 72. A cancel in this last section leaves -10, while the cancels in
    // the earlier sections above leave 0.
    QTest::newRow("cancel on page 72 centres the main window")
        << true << ToPage70 + QStringLiteral("CCX")
        << QStringList{s1, s2, s3, s4, s5, s6}.join(QLatin1Char(' '))
            + QStringLiteral(" showMain unloadStatistics tour(70..72) centreMain end")
        << -10;
    // An unforced run that is finished also selects regular intervals before the settings appear;
    // the same presses in a forced run skip that one call. Both end with section 7.
    QTest::newRow("continue on page 73 of a first run selects regular breaks")
        << false << Whole << all + QStringLiteral(" centreMain selectRegular showSettingsCentred end") << 7;
    QTest::newRow("continue on page 73 from the menu")
        << true << Whole << all + QStringLiteral(" centreMain showSettingsCentred end") << 7;
    // Page 20, back to 18, then three presses: 18 to 20, 21 and 22, where it is cancelled. The
    // settings are shown a second time because going back had hidden them.
    QTest::newRow("back to page 18 and on again from page 20") << true << continues(9) + QStringLiteral("BCCCX")
                                                               << s1
            + QStringLiteral(" showSettingsPlaced tour(20..20) hideSettings showMainPlaced tour(18..18)"
                             " showSettingsPlaced tour(20..22) centreMain hideSettings end")
                                                               << 0;
}

void TestTourLogic::sequence()
{
    QFETCH(bool, forced);
    QFETCH(QString, script);
    QFETCH(QString, expected);
    QFETCH(int, tourSection);
    ScriptedHost host(script);
    // The sequence works on the host it is given, so the host is declared first and outlives it.
    TourSequence tour(host);
    // Returns only when the tour is over: the scripted windows finish within the call, so no event
    // loop is needed.
    tour.RunQuickTour(forced);
    QCOMPARE(host.log.join(QLatin1Char(' ')), expected);
    QCOMPARE(int(tour.TourSection), tourSection);
    // Holds for each row, whether the tour was finished, cancelled or backed out of.
    QVERIFY(!tour.running());
}

void TestTourLogic::pagesOfEachSection()
{
    // The pages of a section run without a gap from its first to its last page, as Continue and
    // Back walk them; 20 pages in all.
    int count = 0;
    for (int section = 1; section <= 7; ++section) {
        // The first page of a section is its number times ten: section 1 has 18 - 10 + 1 = 9
        // pages.
        QCOMPARE(lastPageOf(section) - section * 10 + 1, int(sectionPages(section)));
        for (int page = section * 10; page <= lastPageOf(section); ++page) {
            const PageContent *p = pageContent(page);
            QVERIFY2(p, qPrintable(QString::number(page)));
            QVERIFY(!p->title.isEmpty() && !p->words.isEmpty());
            ++count;
        }
        // The page after the last has no content, page 19 for section 1, so lastPageOf() and the
        // page table agree on where a section ends.
        QVERIFY(!pageContent(lastPageOf(section) + 1));
    }
    QCOMPARE(count, 20);
    // The table is no longer than what the loop walked, so it holds no entry outside the seven
    // sections.
    QCOMPARE(int(pages().size()), 20);
}

void TestTourLogic::blink()
{
    ArrowBlink b;
    QList<bool> visible;
    QList<bool> stops;
    for (int i = 0; i < 5; ++i) {
        // A tick returns both the visibility to apply and whether to stop the timer, so the blink
        // can be tested without a window or a clock.
        const ArrowBlink::Step s = b.tick();
        visible << s.visible;
        stops << s.stopTimer;
    }
    QCOMPARE(visible, (QList<bool>{true, false, true, false, true}));
    // Only the fifth step stops the timer, and it is a visible one, so the arrow remains on the
    // page.
    QCOMPARE(stops, (QList<bool>{false, false, false, false, true}));
    QCOMPARE(b.tag, QString());
    // The next placing blinks the same way again.
    QVERIFY(b.tick().visible);
    QVERIFY(!b.tick().visible);
    // Reset in the middle of a blink, just after a hidden step, as when the user changes the page;
    // the next step is a visible one.
    b.reset();
    QVERIFY(b.tick().visible);
}

void TestTourLogic::arrowCorners_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QPoint>("corner");
    // The positions run anticlockwise from the top left. Left is 30, right 3060, top 30 and bottom
    // 3675.
    QTest::newRow("1 top left") << 1 << QPoint(30, 30);
    QTest::newRow("2 bottom left") << 2 << QPoint(30, 3675);
    QTest::newRow("3 bottom right") << 3 << QPoint(3060, 3675);
    QTest::newRow("4 top right") << 4 << QPoint(3060, 30);
}

void TestTourLogic::arrowCorners()
{
    QFETCH(int, position);
    QFETCH(QPoint, corner);
    // The expected value is wrapped because arrowCorner() returns an optional and QCOMPARE wants
    // the same type on both sides.
    QCOMPARE(arrowCorner(position), std::optional<QPoint>(corner));
    // Outside 1 to 4 there is no corner, so a caller has to test the result before using the
    // point.
    QVERIFY(!arrowCorner(0));
    QVERIFY(!arrowCorner(5));
}

void TestTourLogic::version_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("text");
    // The parts are plain integers, so 05 and 0098 come out as 5 and 98.
    QTest::newRow("4.05.0098 without leading zeros") << 4 << 5 << 98 << QStringLiteral("Version: 4.5.98");
    QTest::newRow("zeros stay one digit") << 1 << 0 << 0 << QStringLiteral("Version: 1.0.0");
    // Parts are not padded, cut or grouped, however many digits they have.
    QTest::newRow("large parts") << 12 << 345 << 6789 << QStringLiteral("Version: 12.345.6789");
}

void TestTourLogic::version()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    QFETCH(QString, text);
    QCOMPARE(versionText(version::Number{major, minor, revision}), text);
}

// The logic needs no windows, so a QCoreApplication is enough and the test runs without a display.
// Widgets cannot be created under this macro.
QTEST_GUILESS_MAIN(TestTourLogic)
#include "test_tourlogic.moc"
