// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise help pages and the exercise pictures, which reach the program only by linking their
// static resource libraries.

#include "platform/widgets/helpviewer.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>
#include <QTextBrowser>

using pausaro::widgets::HelpViewer;

namespace {

// Checks the exercise help pages and pictures built into the program's Qt resources, first as raw
// HTML text and then as the shared HelpViewer shows them. initTestCase gives the viewer its root
// folder once, so the later tests can ask for pages by bare name. helpPages lists the folder at
// run time and supplies the rows of the page tests, so a new page is tested as soon as it is
// added, and it must also be linked from the contents page. The pictures are drawn with
// QSvgRenderer alone, without the viewer.
const QString HelpRoot = QStringLiteral(":/help/exercise");
const QString PictureRoot = QStringLiteral(":/assets/exercises");

// A page that cannot be opened gives the same empty string as an empty page; the title check in
// everyPageLoads fails for both.
QString pageText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Finds double-quoted values only, in page order and with repeats kept. The attribute's case and
// spaces around the equals sign do not matter.
QStringList attributeValues(const QString &html, const QString &attribute)
{
    QStringList values;
    const QRegularExpression re(QStringLiteral("\\b%1\\s*=\\s*\"([^\"]*)\"").arg(attribute),
                                QRegularExpression::CaseInsensitiveOption);
    for (auto it = re.globalMatch(html); it.hasNext();)
        values << it.next().captured(1);
    return values;
}

QStringList helpPages()
{
    QStringList pages = QDir(HelpRoot).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    for (QString &p : pages)
        p.chop(5);
    return pages;
}

// The handler in place before initTestCase. dropRaiseWarnings passes every other message on to it,
// and cleanupTestCase puts it back.
QtMessageHandler g_testLogHandler = nullptr;

// The offscreen platform warns at every raise(); the warning says nothing about the pages.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(QLatin1String("does not support raise()")))
        g_testLogHandler(type, context, message);
}

} // namespace

class TestExerciseHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void contentsReachesEveryPage();
    void everyPageLoads_data();
    void everyPageLoads();
    void linksAndPicturesResolve_data();
    void linksAndPicturesResolve();
    void pictures_data();
    void pictures();
};

void TestExerciseHelp::initTestCase()
{
    g_testLogHandler = qInstallMessageHandler(dropRaiseWarnings);
    HelpViewer::instance().setRoot(HelpRoot);
}

void TestExerciseHelp::cleanupTestCase()
{
    qInstallMessageHandler(g_testLogHandler);
}

void TestExerciseHelp::contentsReachesEveryPage()
{
    const QString contents = pageText(HelpRoot + QStringLiteral("/contents.html"));
    QVERIFY2(!contents.isEmpty(), "linking psaro_help_exercise must register its resources");

    QSet<QString> linked;
    // The URL's path leaves out an anchor, so eyes.html#top is cut to eyes. Several links to one
    // page count once in the set.
    for (const QString &href : attributeValues(contents, QStringLiteral("href")))
        linked.insert(QUrl(href).path().chopped(5));
    const QStringList all = helpPages();
    QSet<QString> pages(all.cbegin(), all.cend());
    pages.remove(QStringLiteral("contents"));
    // Equality fails both ways: for a page the contents page does not link, and for a link to a
    // page that does not exist.
    QCOMPARE(linked, pages);

    // The pages the exercise window's help numbers lead to.
    for (const char *topic : {"general", "eyes", "back", "neck", "shoulders", "hands", "walk", "posture"})
        QVERIFY2(pages.contains(QLatin1String(topic)), topic);
}

void TestExerciseHelp::everyPageLoads_data()
{
    QTest::addColumn<QString>("topic");
    for (const QString &page : helpPages())
        QTest::newRow(qPrintable(page)) << page;
}

void TestExerciseHelp::everyPageLoads()
{
    QFETCH(QString, topic);
    const QString html = pageText(HelpRoot + QLatin1Char('/') + topic + QStringLiteral(".html"));
    const QString title =
        QRegularExpression(QStringLiteral("<title>([^<]+)</title>")).match(html).captured(1).trimmed();
    QVERIFY2(!title.isEmpty(), "every page has a title");
    QVERIFY2(!html.contains(QLatin1String("<script"), Qt::CaseInsensitive), "pages have no scripts");

    HelpViewer &viewer = HelpViewer::instance();
    viewer.showTopic(topic);
    QCOMPARE(viewer.currentTopic(), topic);
    // The title read from the raw HTML must equal the one the browser parsed, which shows that
    // this page was loaded and not a fallback.
    QCOMPARE(viewer.browser()->documentTitle(), title);
    QVERIFY(viewer.browser()->toPlainText().trimmed().size() > 200);
}

void TestExerciseHelp::linksAndPicturesResolve_data()
{
    everyPageLoads_data();
}

void TestExerciseHelp::linksAndPicturesResolve()
{
    QFETCH(QString, topic);
    // For walk this is qrc:/help/exercise/walk.html. Its path with a colon in front is the
    // resource's file name.
    const QUrl base(QStringLiteral("qrc") + HelpRoot + QLatin1Char('/') + topic + QStringLiteral(".html"));
    const QString html = pageText(QLatin1Char(':') + base.path());

    for (const QString &href : attributeValues(html, QStringLiteral("href"))) {
        const QUrl url(href);
        QVERIFY2(url.isRelative(), qPrintable(href + QStringLiteral(": the pages link only each other")));
        // Resolving also folds any "..", so the check on the start of the path catches a link that
        // leaves the help folder.
        const QUrl target = base.resolved(url);
        const QString path = QLatin1Char(':') + target.path();
        QVERIFY2(path.startsWith(HelpRoot + QLatin1Char('/')) && QFile::exists(path), qPrintable(href));
        if (target.hasFragment()) {
            const QString anchor = QRegularExpression::escape(target.fragment());
            QVERIFY2(pageText(path).contains(QRegularExpression(QStringLiteral("\\bid=\"%1\"").arg(anchor))),
                     qPrintable(href + QStringLiteral(": no such anchor")));
        }
    }

    // The pictures as the viewer loads them: PNG, so no image plugin is needed.
    HelpViewer &viewer = HelpViewer::instance();
    // The page must be shown before its pictures are loaded, because the browser resolves their
    // relative names against the current page.
    viewer.showTopic(topic);
    for (const QString &src : attributeValues(html, QStringLiteral("src"))) {
        const QUrl url(src);
        QVERIFY2(url.isRelative(), qPrintable(src + QStringLiteral(": pictures come from the resources")));
        const QVariant image = viewer.browser()->loadResource(QTextDocument::ImageResource, url);
        QVERIFY2(!QImage::fromData(image.toByteArray()).isNull(), qPrintable(src));
    }
}

void TestExerciseHelp::pictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("shown");
    for (const char *name : {"posture", "fingers", "wrists", "eyes", "back", "neck", "shoulders", "walk"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(75, 108);
    QTest::newRow("question") << QStringLiteral("question") << QSize(32, 32);
}

void TestExerciseHelp::pictures()
{
    QFETCH(QString, name);
    QFETCH(QSize, shown);
    QSvgRenderer renderer(PictureRoot + QLatin1Char('/') + name + QStringLiteral(".svg"));
    QVERIFY(renderer.isValid());

    // Drawn for the box it is shown in, so it is not squeezed.
    const QRectF box = renderer.viewBoxF();
    // 75 by 108 is a ratio of about 0.694, so a view box of 150 by 216 passes and a square one
    // fails.
    QVERIFY(qAbs(box.width() / box.height() - qreal(shown.width()) / shown.height()) < 0.01);

    QImage image(shown, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, which would be counted as painted without this.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int painted = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += qAlpha(image.pixel(x, y)) > 0;
    // More than a tenth of the pixels must be painted: at least 811 of the 8100 in a 75 by 108
    // picture.
    QVERIFY2(painted > image.width() * image.height() / 10, qPrintable(QString::number(painted)));
}

QTEST_MAIN(TestExerciseHelp)
#include "test_exercisehelp.moc"
