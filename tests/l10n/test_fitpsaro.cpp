// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the break reminder, in each of its forms, with all its captions whole: none cut
// off, squeezed or lying over another, and the statistics chart's painted texts inside the chart and
// apart. Run in English and again per language and resolution (the _de_96dpi ... entries), so a
// longer translation or a larger font shows up here.
#include "psaro/app.h"
#include "psaro/core/breakcycle.h"
#include "psaro/exercises/frmstretchtext.h"
#include "psaro/log/frmlog.h"
#include "psaro/log/usagechart.h"
#include "psaro/mainwindow/frmpausaro.h"
#include "psaro/settings/frmsettings.h"
#include "psaro/tour/frmabout.h"
#include "psaro/tour/frmtour.h"
#include "psaro/tourwiring.h"

#include "platform/widgets/helpviewer.h"
#include "platform/widgets/messagebox.h"
#include "platform/widgets/twips.h"
#include "tests/support/captionfit.h"
#include "tests/support/fakeclock.h"
#include "tests/support/fakestore.h"
#include "tests/support/messagerecorder.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace pausaro;

namespace {

// A day of use on the fake clock's date (19 December 1998) and one in November, so the year has two
// months of bars.
const QByteArray Log = "[Break started]\r\n"
                       "19/12/98 08:30:00=5 min break\r\n"
                       "10/11/98 10:00:00=5 min break\r\n"
                       "[Break cancelled]\r\n"
                       "19/12/98 08:45:00=Cancel\r\n"
                       "[Program Started]\r\n"
                       "19/12/98 08:00:00=Start\r\n"
                       "10/11/98 09:00:00=Start\r\n"
                       "[Program Stopped]\r\n"
                       "19/12/98 09:00:00=Stop\r\n"
                       "10/11/98 17:00:00=Stop\r\n";

struct Fixture
{
    // stored: "key=value|..." for the per-user store; admin: the administrator file's bytes; log: the
    // break log's, recorded to when given.
    explicit Fixture(const QString &stored = {}, const QByteArray &admin = {}, bool company = false,
                     const QByteArray &log = {})
    {
        // The defaults go in before the caller's pairs, so a pair with the same key is written
        // last and wins: "Timer=1" replaces the 30 set here.
        store.set(QStringLiteral("UsedBefore"), QStringLiteral("Yes"));
        store.set(QStringLiteral("Timer"), QStringLiteral("30"));
        if (!log.isEmpty()) {
            test::writeBytes(logPath(), log);
            store.set(QStringLiteral("Record"), QStringLiteral("Yes"));
            store.set(QStringLiteral("FileForRecording"), logPath());
        }
        // "Timer=1|Record=No" makes two set() calls. Empty parts are skipped, so the default empty
        // string adds nothing. Only the first '=' splits a pair, so a value may hold another '=',
        // but it can't hold a '|'.
        for (const QString &pair : stored.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            store.set(pair.left(eq), pair.mid(eq + 1));
        }
        if (!admin.isEmpty())
            test::writeBytes(dir.filePath(QStringLiteral("PSARO.INI")), admin);
        // A plain 400 by 120 picture is enough, because exercises() only asks whether the window
        // shows a company picture and whether the captions still fit around it.
        if (company) {
            QImage picture(400, 120, QImage::Format_RGB32);
            picture.fill(QColor(0x20, 0x60, 0xa0));
            picture.save(dir.filePath(QStringLiteral("COMPANY.BMP")), "BMP");
        }
        // The app is given the addresses of this struct's own members, so those have to stay in
        // place and outlive it.
        app = std::make_unique<app::PsaroApp>(app::PsaroApp::Seams{&messages, &store, &clock, dir.path(), false});
        app->start();
    }
    mainwindow::frmPausaro &main() { return app->mainWindow(); }
    QString logPath() const { return dir.filePath(QStringLiteral("PSARO.LOG")); }

    // Members are destroyed in reverse order, so app stays last: it goes first, while the folder,
    // store, clock and recorder it was given still exist.
    QTemporaryDir dir;
    test::FakeStore store;
    test::FakeClock clock;
    test::MessageRecorder messages;
    std::unique_ptr<app::PsaroApp> app;
};

// The chart's texts as it painted them: each inside the chart and none on top of another.
QStringList chartTextFaults(log::UsageChart *chart, const QString &where)
{
    // grab() renders the chart at once, so drawnTexts() below describes a paint at the current
    // size and not an earlier one.
    chart->grab();
    QStringList found;
    const QList<log::UsageChart::DrawnText> &texts = chart->drawnTexts();
    // Without this, a chart that painted nothing would pass, since the loops below would have
    // nothing to compare.
    if (texts.isEmpty())
        found << QStringLiteral("chart (%1): painted no text").arg(where);
    const QRectF inside = QRectF(chart->rect());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (!inside.contains(texts[i].rect))
            found << QStringLiteral("chart (%1): \"%2\" cut off").arg(where, texts[i].text);
        // Starting at i + 1 compares each pair once: three texts give 0-1, 0-2 and 1-2. Rectangles
        // that merely touch at an edge don't count as intersecting.
        for (qsizetype j = i + 1; j < texts.size(); ++j) {
            if (texts[i].rect.intersects(texts[j].rect))
                found << QStringLiteral("chart (%1): \"%2\" lies over \"%3\"").arg(where, texts[i].text, texts[j].text);
        }
    }
    return found;
}

// The name of the data row being run, used both to choose the window's state and to label faults.
// Tests without a _data function have no row name, so aboutBox() and tourPages() pass labels of
// their own.
QString where()
{
    return QString::fromUtf8(QTest::currentDataTag());
}

// A macro and not a function, so that a failing QVERIFY2 returns from the test itself and reports
// the test's own line. The argument appears twice, for the check and for the message, so it must
// give the same list both times.
#define VERIFY_FITS(clipped) QVERIFY2((clipped).isEmpty(), qPrintable((clipped).join(QLatin1Char('\n'))))

} // namespace

class TestFitPsaro : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow_data();
    void mainWindow();
    void settingsDialog_data();
    void settingsDialog();
    void statistics_data();
    void statistics();
    void exercises_data();
    void exercises();
    void aboutBox();
    void tourPages();
    void messageBoxes();
    void helpViewer_data();
    void helpViewer();
};

void TestFitPsaro::initTestCase()
{
    // Home and language are settled before any test builds a window, so that captions are laid out
    // in the language under test. The line printed below tells the runs per language and
    // resolution apart.
    test::resetHome();
    const QString language = test::installDesktopLanguage();
    qInfo("%g dpi, language \"%s\"", widgets::logicalDpi(), qPrintable(language));
}

// The strips come from the stored settings alone; the last three rows also need steps that
// mainWindow() picks by row name. Rename a row only together with its comparison there, or the row
// quietly checks the normal shape instead.
void TestFitPsaro::mainWindow_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("normal shape") << QString();
    QTest::newRow("strip on the left") << QStringLiteral("Align=Left");
    QTest::newRow("strip on the right") << QStringLiteral("Align=Right");
    QTest::newRow("suspended") << QString();
    QTest::newRow("break prompt") << QStringLiteral("Timer=1|Record=No");
    QTest::newRow("maximised break panel") << QStringLiteral("Timer=1|Record=No|Maximise=Yes");
}

void TestFitPsaro::mainWindow()
{
    QFETCH(QString, stored);
    Fixture f(stored);
    mainwindow::frmPausaro &w = f.main();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString state = where();
    if (state == QLatin1String("suspended")) {
        w.mnuPause->trigger();
    } else if (state.startsWith(QLatin1String("break prompt"))) {
        w.cycle().minuteTick();
    } else if (state.startsWith(QLatin1String("maximised"))) {
        w.cycle().minuteTick();
        // These ticks take the break prompt on to the maximised panel. The wait that follows makes
        // the row fail if the window never gets there, instead of measuring the smaller prompt.
        for (int i = 0; i < 4; ++i)
            w.cycle().attentionTick();
        // Laid out for the whole screen at once; the window itself grows when the platform says so.
        QTRY_VERIFY(w.isMaximized() && w.width() > widgets::twips(3600));
    }
    VERIFY_FITS(test::clippedTexts(&w, state));
}

// Only the last row has an administrator file; for the others the bytes are empty and Fixture
// writes no PSARO.INI. The second and third rows differ by the button settingsDialog() clicks for
// their names.
void TestFitPsaro::settingsDialog_data()
{
    QTest::addColumn<QByteArray>("admin");
    QTest::newRow("at a fixed time") << QByteArray();
    QTest::newRow("increasingly long") << QByteArray();
    QTest::newRow("colours") << QByteArray();
    QTest::newRow("locked by an administrator")
        << QByteArray("CanChangeTimings=No\r\nUseHierarchy=Yes\r\nSound=No\r\nShowStartUp=No\r\nPauseTime=20\r\n"
                      "HoldFullScreen=Yes\r\nNotifications=No\r\n");
}

void TestFitPsaro::settingsDialog()
{
    QFETCH(QByteArray, admin);
    Fixture f({}, admin);
    f.main().mnuSettings->trigger();
    settings::frmSettings &d = f.app->settingsDialog();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    const QString state = where();
    if (state == QLatin1String("increasingly long"))
        d.optHierarchy[1]->click();
    else if (state == QLatin1String("colours"))
        d.cmdColour->click();
    VERIFY_FITS(test::clippedTexts(&d, state));
}

void TestFitPsaro::statistics_data()
{
    QTest::addColumn<int>("length"); // 0 a day, 1 a month, 2 a year
    QTest::addColumn<QByteArray>("log");
    QTest::newRow("day chart") << 0 << Log;
    QTest::newRow("month chart") << 1 << Log;
    QTest::newRow("year chart") << 2 << Log;
    // The bare heading holds no entries but isn't empty, which matters: with empty bytes Fixture
    // would neither write the log nor turn recording on.
    QTest::newRow("year chart, nothing logged") << 2 << QByteArray("[Program Started]\r\n");
    // "A specific month:" with neither a month nor a year chosen, and nothing in the log: the chart
    // says what it needs.
    QTest::newRow("no chart") << 1 << QByteArray("[Program Started]\r\n");
}

void TestFitPsaro::statistics()
{
    QFETCH(int, length);
    QFETCH(QByteArray, log);
    Fixture f({}, {}, false, log);
    if (where() == QLatin1String("no chart"))
        test::writeBytes(f.logPath(), log); // without this run's start, which the start-up wrote
    f.main().mnuLogging->trigger();
    log::frmLog *w = f.app->statisticsWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->txtLogFile->text(), f.logPath());
    if (length != 0)
        w->optLength[size_t(length)]->click();
    if (where() == QLatin1String("no chart")) {
        w->optPeriod[2]->click();
        // Setting the index from code doesn't emit activated(), which Qt keeps for a choice made
        // by the user, so the signal is sent by hand to make the window react.
        for (QComboBox *list : {w->cboMonth, w->cboYear}) {
            list->setCurrentIndex(0);
            emit list->activated(0);
        }
        // Proves the row really reached the state without a chart before its texts are measured.
        QVERIFY(!w->chtUsage->data().first.isValid());
    }
    VERIFY_FITS(test::clippedTexts(w, where()) + chartTextFaults(w->chtUsage, where()));
}

// The first and third rows carry the same flag; exercises() tells the third by its name and brings
// up the closing question.
void TestFitPsaro::exercises_data()
{
    QTest::addColumn<bool>("company");
    QTest::newRow("pictures only") << false;
    QTest::newRow("company picture") << true;
    QTest::newRow("question at the end") << false;
}

void TestFitPsaro::exercises()
{
    QFETCH(bool, company);
    Fixture f(QStringLiteral("ExerciseTime=1"), {}, company);
    f.main().mnuStretch->trigger();
    exercises::frmStretchText *w = f.app->exerciseWindow();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->companyShown(), company);
    if (where().startsWith(QLatin1String("question"))) {
        // Fires the timer's signal at once instead of waiting for it. It is invoked by name
        // because QTimer's timeout() can't be emitted from outside the class, and directly so that
        // the question is already up on the next line.
        QMetaObject::invokeMethod(w->Timer3, "timeout", Qt::DirectConnection);
        QVERIFY(w->fmeStop->isVisible());
    }
    // The question lies over the exercises by design, its top edge in the space below the title's
    // letters.
    VERIFY_FITS(test::clippedTexts(w, where(), {QStringLiteral("Label15")}));
}

void TestFitPsaro::aboutBox()
{
    Fixture f;
    f.main().mnuAbout->trigger();
    tour::frmAbout *about = f.app->tour().aboutBox();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    VERIFY_FITS(test::clippedTexts(about, QStringLiteral("About")));
}

// Each section's window walked with Continue from its first page to its last.
void TestFitPsaro::tourPages()
{
    QStringList clipped;
    for (qint16 section = 1; section <= 7; ++section) {
        // The window gets a copy, so the loop still runs through sections 1 to 7 whatever the
        // window does with its number.
        qint16 shared = section;
        tour::frmTour w(shared, false, [](tour::Placement) { return QPoint(100, 50); });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Each page is measured before Continue is clicked, so the first and last are both
        // covered. The loop ends only when the click on the last page unloads the window.
        while (!w.unloaded()) {
            clipped += test::clippedTexts(&w, QStringLiteral("page %1").arg(w.pages().TourPage));
            QTest::mouseClick(w.cmdOK, Qt::LeftButton);
        }
    }
    VERIFY_FITS(clipped);
}

// The longest of the program's messages and a question with three buttons, as the real boxes show
// them.
void TestFitPsaro::messageBoxes()
{
    // Works in two passes: the recorder first collects the messages the program raises, then the
    // same texts, icons and buttons are shown in real boxes and measured.
    Fixture f;
    f.store.set(QStringLiteral("Record"), QStringLiteral("No"));
    f.main().mnuLogging->trigger();
    log::frmLog *statistics = f.app->statisticsWindow();
    QVERIFY(statistics);
    // Clicks near the left edge, on the box itself. The default is the widget's centre, which can
    // miss when the widget is wider than its caption.
    QTest::mouseClick(statistics->chkRecord, Qt::LeftButton, {}, QPoint(6, statistics->chkRecord->height() / 2));
    // The answer has to be waiting before Exit asks its question. The count of two below is one
    // message from the check box and one from Exit.
    f.messages.answers = {desktop::MessageAnswer::No};
    f.main().mnuExit->trigger();
    QCOMPARE(f.messages.shown.size(), 2);

    QStringList clipped;
    widgets::QtMessages boxes(&f.main());
    for (const test::RecordedMessage &m : std::as_const(f.messages.shown))
        clipped += test::clippedMessageBox([&] { boxes.show(m.text, m.title, m.icon, m.buttons); }, m.text.left(30));
    VERIFY_FITS(clipped);
}

void TestFitPsaro::helpViewer_data()
{
    QTest::addColumn<QString>("helpSet");
    QTest::addColumn<QString>("topic");
    QTest::newRow("main window's help") << QStringLiteral(":/help/psaro") << QStringLiteral("mainwindow");
    QTest::newRow("exercise help") << QStringLiteral(":/help/exercise") << QString();
}

// The viewer is a single shared instance and not part of the Fixture, so it is hidden by hand at
// the end and doesn't stay on screen for the next row.
void TestFitPsaro::helpViewer()
{
    QFETCH(QString, helpSet);
    QFETCH(QString, topic);
    Fixture f;
    widgets::HelpViewer &viewer = widgets::HelpViewer::instance();
    viewer.showTopic(helpSet, topic, &f.main());
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    VERIFY_FITS(test::clippedTexts(&viewer, where()));
    viewer.hide();
}

// Supplies main() with a QApplication. The .moc include has to follow the class, because a
// Q_OBJECT class defined in a .cpp file needs its generated code compiled in the same file.
QTEST_MAIN(TestFitPsaro)
#include "test_fitpsaro.moc"
