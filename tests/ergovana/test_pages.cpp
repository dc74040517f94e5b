// SPDX-License-Identifier: GPL-3.0-or-later
// The page table, the jump list and contents page, the walk through the pages and the gauge.

#include "ergovana/training/pages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace pausaro::training;

// Qt Test runs each private slot as a test of its own, in declaration order, except that a slot
// ending in _data only supplies rows to the slot it is named after. The tests share no fields:
// each loads its own pages and builds its own Navigator, so position and visited flags never carry
// over from one to another.
class TestPages : public QObject
{
    Q_OBJECT

private slots:
    void builtInPagesHaveBodies();
    void bodiesInTheLanguage_data();
    void bodiesInTheLanguage();
    void pagesHoldInEveryMode();
    void pageListAndContents();
    void progressCaptions_data();
    void progressCaptions();
    void navigationStaysInRangeAndMarksVisited();
    void jumpList();
    void noPages();
};

void TestPages::builtInPagesHaveBodies()
{
    const QList<TrainingPage> pages = LoadTrainingPages();
    QCOMPARE(pages.size(), 21);
    for (int p = 0; p < pages.size(); ++p) {
        // The contents page is exempt from the length check because its text is built by the
        // Navigator from the page titles, as pageListAndContents checks.
        if (p + 1 != ContentsPage)
            QVERIFY2(pages.at(p).body.size() > 200, qPrintable(pages.at(p).title));
        QVERIFY(pages.at(p).picture >= 0 && pages.at(p).picture <= 8);
        // Paragraphs are separated by CR LF CR LF and no lone LF is left.
        QCOMPARE(pages.at(p).body.count(QLatin1Char('\n')), pages.at(p).body.count(QStringLiteral("\r\n")));
    }
    QCOMPARE(pages.at(19).title, QStringLiteral("A brief guide to the UK regulations"));
    // The leading CR LF in the pattern means each number must open a line, so a "1. " in
    // mid-sentence does not count.
    for (int duty = 1; duty <= 7; ++duty)
        QVERIFY(pages.at(19).body.contains(QStringLiteral("\r\n%1. ").arg(duty)));
}

// What the pages say holds wherever the training runs: the end page registers only where the
// training was made compulsory, and the eye-test duties are those of the UK regulations.
void TestPages::bodiesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("first");  // page 1's body
    QTest::addColumn<QString>("second"); // page 2's body
    QTest::newRow("German page, then English") << "de"
                                               << "Deutsch"
                                               << "English two";
    // No fr folder is created below, so both pages must fall back to the files in the top folder.
    QTest::newRow("French: none, English") << "fr"
                                           << "English one"
                                           << "English two";
    QTest::newRow("English") << ""
                             << "English one"
                             << "English two";
}

void TestPages::bodiesInTheLanguage()
{
    // A language's folder holds the pages written so far; the others come in English.
    QFETCH(QString, language);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("de")));
    // A failed QVERIFY in here returns from the lambda only; the failure is recorded but the
    // calling test runs on. The file is closed as the lambda ends, so its text is on disk before
    // the pages are loaded.
    const auto write = [&dir](const QString &name, const QByteArray &text) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write(QStringLiteral("01.txt"), "English one\r\n");
    write(QStringLiteral("02.txt"), "English two\r\n");
    write(QStringLiteral("de/01.txt"), "Deutsch\r\n");
    const QList<TrainingPage> pages = LoadTrainingPages(dir.path(), language);
    // The page count does not depend on which files exist: with only two pages written there are
    // still 21 entries, and page 3 has an empty body.
    QCOMPARE(pages.size(), 21);
    QCOMPARE(pages.at(0).body, first);
    QCOMPARE(pages.at(1).body, second);
    QCOMPARE(pages.at(2).body, QString());
}

void TestPages::pagesHoldInEveryMode()
{
    const QList<TrainingPage> pages = LoadTrainingPages();
    const QString introduction = pages.at(1).body;
    QVERIFY(!introduction.contains(QLatin1String("When you reach the end you will be asked to register")));
    QVERIFY(introduction.contains(QLatin1String("compulsory")));
    const QString eyeTests = pages.at(17).body;
    QCOMPARE(pages.at(17).title, QStringLiteral("Eye tests"));
    // Both later checks look only at the text before this phrase, so the page has to name the
    // country and the regulations before it states the duty.
    const qsizetype duty = eyeTests.indexOf(QLatin1String("your employer must"));
    QVERIFY(duty > 0);
    QVERIFY(eyeTests.left(duty).contains(QLatin1String("United Kingdom")));
    QVERIFY(eyeTests.left(duty).contains(QLatin1String("Display Screen Equipment) Regulations 1992")));
}

void TestPages::pageListAndContents()
{
    Navigator nav(LoadTrainingPages());
    QCOMPARE(nav.FillPageList(), 21);
    const QStringList entries = nav.gotoEntries();
    // One row for each of the 21 pages plus a closing "End", so page k sits at index k - 1.
    QCOMPARE(entries.size(), 22);
    QCOMPARE(entries.last(), QStringLiteral("End"));
    QString contents;
    // The expected text runs from FirstListedPage to page 21, index 20, which leaves out the "End"
    // row at index 21.
    for (int k = FirstListedPage; k <= 21; ++k)
        contents += QStringLiteral(" -   ") + entries.at(k - 1) + QStringLiteral("\r\n");
    nav.jumpTo(ContentsPage - 1);
    QCOMPARE(nav.CurrentPage(), ContentsPage);
    QCOMPARE(nav.bodyText(), contents);
    QVERIFY(contents.startsWith(QStringLiteral(" -   What is good posture?\r\n")));
}

// With 21 pages the percentage is (page - 1) / 20 * 100, so page 2 gives 5 and page 20 gives 95.
// The gauge gets 28.8 twips per percent, 2880 when full. Page 21 would work out at 100, but its
// caption stops at 99.9 so that only the end page reads 100.0.
void TestPages::progressCaptions_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("gauge");
    QTest::newRow("start screen") << 0 << QStringLiteral("You are 0.0% through this training program.") << 0.0;
    QTest::newRow("page 1") << 1 << QStringLiteral("You are 0.0% through this training program.") << 0.0;
    QTest::newRow("page 2") << 2 << QStringLiteral("You are 5.0% through this training program.") << 5 * 28.8;
    QTest::newRow("page 20") << 20 << QStringLiteral("You are 95.0% through this training program.") << 95 * 28.8;
    QTest::newRow("last page reads 99.9 with a full gauge")
        << 21 << QStringLiteral("You are 99.9% through this training program.") << 2880.0;
    QTest::newRow("end page") << 22 << QStringLiteral("You are 100.0% through this training program.") << 2880.0;
}

void TestPages::progressCaptions()
{
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(double, gauge);
    const Progress p = Navigator::progressFor(page, 21);
    QCOMPARE(p.caption, caption);
    QCOMPARE(p.gaugeTwips, gauge);
}

void TestPages::navigationStaysInRangeAndMarksVisited()
{
    Navigator nav(LoadTrainingPages());
    nav.FillPageList();
    nav.next(Navigator::Previous);
    QCOMPARE(nav.CurrentPage(), 0);
    // From the start screen 22 steps reach the end page, so the remaining 8 of the 30 must leave
    // the position at 22.
    for (int i = 0; i < 30; ++i)
        nav.next(Navigator::Next);
    QCOMPARE(nav.CurrentPage(), 22);
    QCOMPARE(nav.kind(), Navigator::Kind::End);
    QVERIFY(nav.AllPagesVisited());

    // Going back does not clear a flag; a page passed with Skip is not visited.
    Navigator skipping(LoadTrainingPages());
    // Arriving on page 1 with Next does not mark it; since it is left with Skip, its flag stays
    // unset even after the walk has gone on to the end.
    skipping.FillPageList();
    skipping.next(Navigator::Next);
    skipping.next(Navigator::Skip);
    for (int i = 0; i < 20; ++i)
        skipping.next(Navigator::Next);
    QVERIFY(!skipping.visited(1));
    QVERIFY(!skipping.AllPagesVisited());
    // Back to the start screen: the caption stays as it was.
    Navigator back(LoadTrainingPages());
    back.FillPageList();
    back.next(Navigator::Next);
    back.next(Navigator::Next);
    // Kept to show that the caption really moved to 5.0% and came back; otherwise the 0.0% below
    // could be a text that had never changed.
    const QString atPage2 = back.progress().caption;
    back.next(Navigator::Previous);
    back.next(Navigator::Previous);
    QCOMPARE(back.kind(), Navigator::Kind::Start);
    QCOMPARE(back.progress().caption, QStringLiteral("You are 0.0% through this training program."));
    QVERIFY(atPage2 != back.progress().caption);
}

void TestPages::jumpList()
{
    Navigator nav(LoadTrainingPages());
    nav.FillPageList();
    // jumpTo takes a row of the jump list, counted from 0, while CurrentPage counts pages from 1
    // and uses 0 for the start screen. Row 0 is therefore page 1, and row 21 is "End".
    nav.jumpTo(0);
    QCOMPARE(nav.CurrentPage(), 1);
    QCOMPARE(nav.page().title, QStringLiteral("Why is computer safety important to you?"));
    nav.jumpTo(21);
    QCOMPARE(nav.kind(), Navigator::Kind::End);
}

void TestPages::noPages()
{
    QList<TrainingPage> pages = LoadTrainingPages();
    // The list still holds 21 entries, but an empty first title makes the count 0 although later
    // pages have titles. With no pages counted, Next has to stay on the start screen.
    pages[0].title.clear();
    Navigator nav(pages);
    QCOMPARE(nav.FillPageList(), 0);
    nav.next(Navigator::Next);
    QCOMPARE(nav.CurrentPage(), 0);
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// after it is needed because a Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestPages)
#include "test_pages.moc"
