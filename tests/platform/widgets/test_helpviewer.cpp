// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer and the reminder's help pages, which reach the program only by linking the static
// help library (no Q_INIT_RESOURCE anywhere).

#include "platform/widgets/helpviewer.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

using pausaro::widgets::HelpViewer;

namespace {

// Tests HelpViewer with the real help pages under HelpRoot and with small fixture pages under
// FixtureRoot, which have links that are good, missing or external and a translated page. The
// viewer is one shared instance whose state outlives a test, so init sets the real root again and
// empties the recorded URLs before each test. Link tests find a link with anchorPoint and click
// it, then check the page shown; clickedLinks also checks what reached UrlRecorder, which stands
// in for the desktop. The page tests read the HTML straight from the resources and follow its
// links and pictures.
const QString HelpRoot = QStringLiteral(":/help/psaro");
const QString FixtureRoot = QStringLiteral(":/testhelp/pages");

// Gives an empty string for a page that cannot be opened, which then fails the title check in
// everyPageLoads.
QString pageText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Lists the top folder only. Translated pages lie in subfolders, and linksAndPicturesResolve_data
// adds them itself.
QStringList helpPages()
{
    QStringList pages = QDir(HelpRoot).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (QString &p : pages)
        p.chop(5);
    return pages;
}

// Every value of the attribute (href or src) in the page.
QStringList attributeValues(const QString &html, const QString &attribute)
{
    QStringList values;
    const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(attribute),
                                QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(html); it.hasNext();)
        values << it.next().captured(1);
    return values;
}

// A URL without a scheme is relative, so tray.html and a bare anchor are internal, while a mailto
// link counts as external.
bool isExternal(const QUrl &url)
{
    return !url.isRelative();
}

// Where the text of the link with this href is drawn, in viewport coordinates.
QPoint anchorPoint(QTextBrowser *browser, const QString &href)
{
    QTextDocument *doc = browser->document();
    // Link text is stored as fragments whose character format carries the href, so the search goes
    // through every block's fragments and takes the first match. The href must be written exactly
    // as on the page.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isAnchor() && f.charFormat().anchorHref() == href) {
                QTextCursor c(doc);
                // The middle of the text keeps the click away from the link's edges: a fragment of
                // 8 characters at position 40 gives position 44. Nothing is scrolled here, so the
                // link must already be in view.
                c.setPosition(f.position() + f.length() / 2);
                return browser->cursorRect(c).center();
            }
        }
    }
    // Callers test for a negative x before they click.
    return {-1, -1};
}

// Set by initTestCase before any page is shown. It serves both to pass messages on and to restore
// the handler at the end.
QtMessageHandler g_testLogHandler = nullptr;

// The offscreen platform warns at every raise(); the warning says nothing about the viewer.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support raise()")))
        g_testLogHandler(type, context, message);
}

} // namespace

// Takes the place of the desktop's browser and mail program.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by its name, so it must stay a slot named open with one QUrl
    // argument.
    void open(const QUrl &url) { opened << url; }
};

class TestHelpViewer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pagesComeWithTheLibrary();
    void everyPageLoads_data();
    void everyPageLoads();
    void linksAndPicturesResolve_data();
    void linksAndPicturesResolve();

    void topics_data();
    void topics();
    void numericContexts();
    void oneWindowReused();
    void clickedLinks_data();
    void clickedLinks();
    void keyboard();
    void pagesInTheLanguage_data();
    void pagesInTheLanguage();

private:
    // Belongs to the test object, so it outlives the handlers that point to it; cleanupTestCase
    // removes them first.
    UrlRecorder m_desktop;
};

void TestHelpViewer::initTestCase()
{
    g_testLogHandler = qInstallMessageHandler(dropRaiseWarnings);
    // The file scheme is caught too, so that a file link wrongly passed on would be recorded and
    // fail clickedLinks instead of opening something. cleanupTestCase must name the same schemes.
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_desktop, "open");
}

// Runs before every test function and every data row, so a test may change the root without
// putting it back. It does not reset the language or the registered contexts.
void TestHelpViewer::init()
{
    HelpViewer::instance().setRoot(HelpRoot);
    m_desktop.opened.clear();
}

void TestHelpViewer::cleanupTestCase()
{
    qInstallMessageHandler(g_testLogHandler);
    for (const char *scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void TestHelpViewer::pagesComeWithTheLibrary()
{
    QVERIFY2(QFile::exists(HelpRoot + QStringLiteral("/contents.html")),
             "linking psaro_help must register its resources");

    // The contents page links every other page, and the pages the program asks for exist.
    const QString contents = pageText(HelpRoot + QStringLiteral("/contents.html"));
    QSet<QString> linked;
    for (const QString &href : attributeValues(contents, QStringLiteral("href"))) {
        const QUrl url(href);
        // External links name no page of the help and are left out. For the others the anchor
        // falls away with the path: menus.html#help gives menus.
        if (!isExternal(url))
            linked.insert(url.path().chopped(5));
    }
    const QStringList all = helpPages();
    QSet<QString> pages(all.cbegin(), all.cend());
    pages.remove(QStringLiteral("contents"));
    // The sets must be equal, so an unlinked page fails as well as a link to a page that is not
    // there.
    QCOMPARE(linked, pages);
    for (const char *topic : {"mainwindow", "menus", "breaks", "shapes", "tray", "administrator"})
        QVERIFY2(pages.contains(QLatin1String(topic)), topic);
}

void TestHelpViewer::everyPageLoads_data()
{
    QTest::addColumn<QString>("topic");
    for (const QString &page : helpPages())
        QTest::newRow(qPrintable(page)) << page;
}

void TestHelpViewer::everyPageLoads()
{
    QFETCH(QString, topic);
    const QString html = pageText(HelpRoot + QLatin1Char('/') + topic + QStringLiteral(".html"));
    const QRegularExpression titleRe(QStringLiteral("<title>([^<]+)</title>"));
    const QString title = titleRe.match(html).captured(1).trimmed();
    QVERIFY2(!title.isEmpty(), "every page has a title");
    QVERIFY2(!html.contains(QLatin1String("<script"), Qt::CaseInsensitive), "pages have no scripts");

    HelpViewer &viewer = HelpViewer::instance();
    viewer.showTopic(topic);
    QCOMPARE(viewer.currentTopic(), topic);
    // Comparing the parsed title with the one in the file shows that the asked page is on view,
    // since an unknown topic would bring up the contents page instead.
    QCOMPARE(viewer.browser()->documentTitle(), title);
    QVERIFY(viewer.browser()->toPlainText().trimmed().size() > 200);
}

void TestHelpViewer::linksAndPicturesResolve_data()
{
    everyPageLoads_data();
    // The translated pages too, whose pictures of the windows lie in their own folder.
    for (const QString &language : QDir(HelpRoot).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // This folder holds pictures and no language's pages.
        if (language == QLatin1String("images"))
            continue;
        // A page menus.html in a folder de becomes the topic de/menus. The slash keeps these row
        // names apart from those of the English pages.
        for (const QString &page : QDir(HelpRoot + QLatin1Char('/') + language).entryList({QStringLiteral("*.html")}))
            QTest::newRow(qPrintable(language + QLatin1Char('/') + page))
                << language + QLatin1Char('/') + page.chopped(5);
    }
}

void TestHelpViewer::linksAndPicturesResolve()
{
    QFETCH(QString, topic);
    // With the topic de/menus the base is qrc:/help/psaro/de/menus.html, so relative links start
    // from the language's own folder, as they do in a browser.
    const QUrl base(QStringLiteral("qrc") + HelpRoot + QLatin1Char('/') + topic + QStringLiteral(".html"));
    const QString html = pageText(QLatin1Char(':') + base.path());

    for (const QString &href : attributeValues(html, QStringLiteral("href"))) {
        const QUrl url(href);
        if (isExternal(url)) {
            // Only https and mailto links may leave the help; a page with an http or file link
            // fails. The targets themselves are not opened.
            QVERIFY2(url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("mailto"),
                     qPrintable(href));
            continue;
        }
        const QUrl target = base.resolved(url);
        const QString path = QLatin1Char(':') + target.path();
        // From de/menus.html, ../tray.html resolves to a page inside the help folder and passes
        // this first check, but ../../tray.html ends up above it and fails.
        QVERIFY2(path.startsWith(HelpRoot + QLatin1Char('/')) && QFile::exists(path), qPrintable(href));
        if (target.hasFragment()) {
            // Escaped so that a dot or bracket in an anchor is matched as itself and not as part
            // of the pattern.
            const QString anchor = QRegularExpression::escape(target.fragment());
            QVERIFY2(pageText(path).contains(QRegularExpression(QStringLiteral("\\b(id|name)=\"%1\"").arg(anchor))),
                     qPrintable(href + QStringLiteral(": no such anchor")));
        }
    }
    for (const QString &src : attributeValues(html, QStringLiteral("src"))) {
        const QUrl url(src);
        QVERIFY2(!isExternal(url), qPrintable(src + QStringLiteral(": pictures come from the resources")));
        // The image is null both when the file is missing and when it cannot be decoded, so one
        // check covers both.
        QVERIFY2(!QImage(QLatin1Char(':') + base.resolved(url).path()).isNull(), qPrintable(src));
    }
}

void TestHelpViewer::topics_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("page") << "mainwindow"
                          << "mainwindow"
                          << "";
    QTest::newRow("with extension") << "tray.html"
                                    << "tray"
                                    << "";
    QTest::newRow("with anchor") << "menus#settings"
                                 << "menus"
                                 << "settings";
    // Here and in the rows below, a topic that is not accepted must bring up the contents page
    // with no anchor, not an empty window or the page shown before.
    QTest::newRow("unknown") << "nosuchpage"
                             << "contents"
                             << "";
    QTest::newRow("empty") << ""
                           << "contents"
                           << "";
    QTest::newRow("wrong case") << "MENUS"
                                << "contents"
                                << "";
    // This path would lead back to the existing menus page, so the row shows that the form of the
    // name is refused, not merely that a file is missing. The next row does the same with a full
    // resource path.
    QTest::newRow("path out of the folder") << "../psaro/menus"
                                            << "contents"
                                            << "";
    QTest::newRow("resource path") << ":/help/psaro/menus"
                                   << "contents"
                                   << "";
}

void TestHelpViewer::topics()
{
    QFETCH(QString, topic);
    QFETCH(QString, shown);
    QFETCH(QString, fragment);
    HelpViewer &viewer = HelpViewer::instance();
    // No row expects breaks, so a showTopic call that did nothing would be noticed.
    viewer.showTopic(QStringLiteral("breaks"));
    viewer.showTopic(topic);
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.currentTopic(), shown);
    QCOMPARE(viewer.browser()->source().fragment(), fragment);
    QVERIFY(!viewer.browser()->toPlainText().trimmed().isEmpty());
}

void TestHelpViewer::numericContexts()
{
    HelpViewer &viewer = HelpViewer::instance();
    viewer.registerContext(10, QStringLiteral("breaks"));
    // A number may be registered for a page that does not exist; showing it falls back to the
    // contents page, just as an unknown topic does.
    viewer.registerContext(11, QStringLiteral("nosuchpage"));
    viewer.registerContext(12, QStringLiteral("menus#help"));

    viewer.showContext(10);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("breaks"));
    viewer.showContext(12);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("menus"));
    QCOMPARE(viewer.browser()->source().fragment(), QStringLiteral("help"));
    viewer.showContext(11);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("contents"));
    // Leaves the contents page first, so that the contents page seen after the unregistered number
    // 99 is that call's own result.
    viewer.showContext(10);
    viewer.showContext(99);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("contents"));

    // Registering a number again replaces its page.
    viewer.registerContext(10, QStringLiteral("tray"));
    viewer.showContext(10);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("tray"));
}

void TestHelpViewer::oneWindowReused()
{
    HelpViewer &viewer = HelpViewer::instance();
    QCOMPARE(&HelpViewer::instance(), &viewer);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Pausaro Help"));
    QVERIFY(viewer.isWindow());
    QCOMPARE(viewer.windowModality(), Qt::NonModal);

    viewer.showTopic(QStringLiteral("shapes"));
    // Closing must only hide the window: the same object is used again on the next line but one.
    viewer.close();
    QVERIFY(!viewer.isVisible());
    viewer.showTopic(QStringLiteral("tray"));
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.currentTopic(), QStringLiteral("tray"));
    viewer.showMinimized();
    // Showing a page must also bring a minimised window back, or the user would see nothing
    // happen.
    viewer.showContents();
    QVERIFY(!viewer.isMinimized());

    int viewers = 0;
    // Counts the viewers among all top-level windows, which would reveal a second one made by any
    // call above. Each match adds 1.
    for (QWidget *w : QApplication::topLevelWidgets())
        viewers += qobject_cast<HelpViewer *>(w) != nullptr;
    QCOMPARE(viewers, 1);
}

// The external column holds the URL the desktop should receive, or an empty string for none.
// External links must leave the links page on view.
void TestHelpViewer::clickedLinks_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("external");
    QTest::newRow("page") << "other.html"
                          << "other"
                          << "";
    QTest::newRow("anchor") << "other.html#part"
                            << "other"
                            << "";
    QTest::newRow("missing page") << "missing.html"
                                  << "contents"
                                  << "";
    QTest::newRow("page outside the help") << "../outside.html"
                                           << "contents"
                                           << "";
    QTest::newRow("https") << "https://example.org/page"
                           << "links"
                           << "https://example.org/page";
    QTest::newRow("mailto") << "mailto:help@example.org"
                            << "links"
                            << "mailto:help@example.org";
    // A file link is neither followed in the viewer nor handed to the desktop.
    QTest::newRow("file") << "file:///etc/hostname"
                          << "links"
                          << "";
}

void TestHelpViewer::clickedLinks()
{
    QFETCH(QString, href);
    QFETCH(QString, shown);
    QFETCH(QString, external);
    HelpViewer &viewer = HelpViewer::instance();
    viewer.setRoot(FixtureRoot);
    viewer.showTopic(QStringLiteral("links"));
    QCOMPARE(viewer.currentTopic(), QStringLiteral("links"));
    // Created after the page is shown, so it counts only the signals that the click causes.
    QSignalSpy opened(&viewer, &HelpViewer::externalLinkOpened);

    const QPoint at = anchorPoint(viewer.browser(), href);
    QVERIFY2(at.x() >= 0, "link not found on the page");
    // The click goes to the viewport, because that widget receives the mouse in a scroll area and
    // anchorPoint measures in its coordinates.
    QTest::mouseClick(viewer.browser()->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(viewer.currentTopic(), shown);
    QVERIFY(!viewer.browser()->toPlainText().trimmed().isEmpty());
    if (external.isEmpty()) {
        QVERIFY(m_desktop.opened.isEmpty());
        QCOMPARE(opened.count(), 0);
    } else {
        // The list must hold exactly this URL, so a link opened twice fails, and the signal must
        // come once as well.
        QCOMPARE(m_desktop.opened, QList<QUrl>{QUrl(external)});
        QCOMPARE(opened.count(), 1);
    }
}

void TestHelpViewer::pagesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("href"); // a link clicked on the page shown, "" for none
    QTest::addColumn<QString>("shownPath");
    QTest::newRow("translated page") << "de"
                                     << "links"
                                     << ""
                                     << "/testhelp/pages/de/links.html";
    QTest::newRow("untranslated page in English") << "de"
                                                  << "other"
                                                  << ""
                                                  << "/testhelp/pages/other.html";
    QTest::newRow("contents in English") << "de"
                                         << "nosuchpage"
                                         << ""
                                         << "/testhelp/pages/contents.html";
    // The click starts on the German page, whose relative link points into the de folder, yet the
    // English page must come up. The path compared leaves out the anchor.
    QTest::newRow("link to an untranslated page") << "de"
                                                  << "links"
                                                  << "other.html#part"
                                                  << "/testhelp/pages/other.html";
    QTest::newRow("language without pages") << "fr"
                                            << "links"
                                            << ""
                                            << "/testhelp/pages/links.html";
    QTest::newRow("English") << ""
                             << "links"
                             << ""
                             << "/testhelp/pages/links.html";
}

void TestHelpViewer::pagesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, topic);
    QFETCH(QString, href);
    QFETCH(QString, shownPath);
    HelpViewer &viewer = HelpViewer::instance();
    // A failed check returns from the function at once, so the guard is what keeps the language
    // from staying set for later tests.
    const auto english = qScopeGuard([&viewer] { viewer.setLanguage(QString()); });
    viewer.setLanguage(language);
    viewer.showTopic(FixtureRoot, topic, nullptr);
    if (!href.isEmpty()) {
        const QPoint at = anchorPoint(viewer.browser(), href);
        QVERIFY2(at.x() >= 0, "link not found on the page");
        QTest::mouseClick(viewer.browser()->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(viewer.browser()->source().path(), shownPath);
    QVERIFY(!viewer.browser()->toPlainText().trimmed().isEmpty());
}

void TestHelpViewer::keyboard()
{
    HelpViewer &viewer = HelpViewer::instance();
    // Two pages are shown so that there is a page to go back to.
    viewer.showTopic(QStringLiteral("mainwindow"));
    viewer.showTopic(QStringLiteral("menus"));
    // Key shortcuts work only in the active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&viewer));

    const auto buttons = viewer.findChildren<QToolButton *>();
    QCOMPARE(buttons.size(), 3);
    QStringList names;
    for (QToolButton *b : buttons)
        names << b->accessibleName();
    // The buttons are used by index below, so this check also fixes the order: 0 is Back, 1
    // Forward and 2 Contents.
    QCOMPARE(names, (QStringList{QStringLiteral("Back"), QStringLiteral("Forward"), QStringLiteral("Contents")}));
    QVERIFY(buttons[0]->isEnabled());

    QWidget *focus = viewer.browser();
    QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("mainwindow"));
    QVERIFY(buttons[1]->isEnabled());
    QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("menus"));
    // Going forward has reached the newest page, so there is nothing further to go to.
    QVERIFY(!buttons[1]->isEnabled());
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("contents"));
    // Steps back from the contents page first, or Alt+Home would have nothing to change.
    QTest::keyClick(focus, Qt::Key_Left, Qt::AltModifier);
    QTest::keyClick(focus, Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(viewer.currentTopic(), QStringLiteral("contents"));

    const qreal size = viewer.browser()->font().pointSizeF();
    QTest::keyClick(focus, Qt::Key_Plus, Qt::ControlModifier);
    QVERIFY(viewer.browser()->font().pointSizeF() > size);
    QTest::keyClick(focus, Qt::Key_Minus, Qt::ControlModifier);
    // One step down must undo one step up exactly, so that the text size does not drift.
    QCOMPARE(viewer.browser()->font().pointSizeF(), size);

    // Comes last because it hides the window that the keys above need.
    QTest::keyClick(focus, Qt::Key_Escape);
    QVERIFY(!viewer.isVisible());
}

QTEST_MAIN(TestHelpViewer)
#include "test_helpviewer.moc"
