// SPDX-License-Identifier: GPL-3.0-or-later
#include "helpviewer.h"

#include "platform/text/translation.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The house style of every help page; the pages themselves carry none.
const char HelpStyle[] =
    "body { color: #1f2933; background-color: #ffffff; }\n"
    "h1 { font-size: x-large; font-weight: bold; color: #1d5c8a; margin-top: 4px; margin-bottom: 8px; }\n"
    "h2 { font-size: large; font-weight: bold; color: #1d5c8a; margin-top: 16px; margin-bottom: 4px; }\n"
    "p { margin-top: 4px; margin-bottom: 6px; }\n"
    "li { margin-bottom: 3px; }\n"
    "a { color: #1d5c8a; }\n"
    "kbd { font-family: \"DejaVu Sans Mono\", monospace; font-weight: bold; color: #1f2933; background-color: #eef2f6; }\n"
    "code { font-family: \"DejaVu Sans Mono\", monospace; color: #7a3e00; }\n"
    "pre { font-family: \"DejaVu Sans Mono\", monospace; background-color: #f4f6f8; margin-left: 20px; }\n"
    ".ui { font-weight: bold; }\n"
    ".lead { color: #3e4c59; margin-bottom: 10px; }\n"
    ".nav { font-size: small; color: #52606d; }\n"
    "table.tip { background-color: #eaf4ea; border-color: #9cc49c; border-style: solid; margin-top: 8px; margin-bottom: 8px; }\n"
    "table.grid { border-color: #c5ced6; border-style: solid; border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }\n"
    "table.grid th { background-color: #eef2f6; text-align: left; padding: 3px 8px; }\n"
    "table.grid td { padding: 3px 8px; vertical-align: top; }\n";
} // namespace

namespace pausaro::widgets {

namespace {

const QString ContentsTopic = QStringLiteral("contents");
const QString PageSuffix = QStringLiteral(".html");

bool isExternalScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// A button showing an action, with the action's shortcut in its tool tip.
QToolButton *toolButton(QWidget *parent, QAction *action, const QString &objectName)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(objectName);
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    b->setAccessibleName(QString(action->text()).remove(QLatin1Char('&')));
    b->setToolTip(
        QStringLiteral("%1 (%2)").arg(b->accessibleName(), action->shortcut().toString(QKeySequence::NativeText)));
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

} // namespace

HelpViewer &HelpViewer::instance()
{
    static QPointer<HelpViewer> viewer;
    if (!viewer) {
        viewer = new HelpViewer;
        // Nothing owns a window without parent: delete it while the application still exists,
        // since deleting a widget after QApplication is gone would crash.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, viewer, [v = viewer.data()] { delete v; });
    }
    return *viewer;
}

HelpViewer::HelpViewer(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_root(QStringLiteral(":/help/psaro"))
    , m_language(text::currentLanguage())
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(tr("Pausaro Help"));
    setAccessibleName(windowTitle());

    // The desktop's icons where it has a theme, the style's own otherwise.
    auto makeAction = [this](const QString &text, const char *themeIcon, QStyle::StandardPixmap icon,
                             const QKeySequence &key) {
        auto *a = new QAction(QIcon::fromTheme(QLatin1String(themeIcon), style()->standardIcon(icon)), text, this);
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    QAction *back = makeAction(tr("&Back"), "go-previous", QStyle::SP_ArrowBack, QKeySequence(Qt::ALT | Qt::Key_Left));
    QAction *forward = makeAction(tr("&Forward"), "go-next", QStyle::SP_ArrowForward,
                                  QKeySequence(Qt::ALT | Qt::Key_Right));
    QAction *contents = makeAction(tr("&Contents"), "go-home", QStyle::SP_FileDialogContentsView,
                                   QKeySequence(Qt::ALT | Qt::Key_Home));
    back->setEnabled(false);
    forward->setEnabled(false);

    m_back = toolButton(this, back, QStringLiteral("helpBack"));
    m_forward = toolButton(this, forward, QStringLiteral("helpForward"));
    m_contents = toolButton(this, contents, QStringLiteral("helpContents"));

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    m_browser->setAccessibleName(tr("Help page"));
    // Every click comes to followLink, which decides where a link may open.
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->setFrameShape(QFrame::NoFrame);
    m_browser->document()->setDocumentMargin(14);
    m_browser->document()->setDefaultStyleSheet(QString::fromLatin1(HelpStyle));
    // The pages give no font sizes of their own: they follow the desktop's font, a little larger
    // for reading, and Ctrl++ / Ctrl+- zoom them.
    QFont font = m_browser->font();
    font.setPointSizeF(font.pointSizeF() + 1);
    m_browser->setFont(font);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 4);
    bar->setSpacing(2);
    bar->addWidget(m_back);
    bar->addWidget(m_forward);
    bar->addWidget(m_contents);
    bar->addStretch();

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(bar);
    layout->addWidget(line);
    layout->addWidget(m_browser, 1);

    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(contents, &QAction::triggered, this, &HelpViewer::showContents);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpViewer::followLink);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto *zoomIn = new QShortcut(QKeySequence::ZoomIn, this);
    connect(zoomIn, &QShortcut::activated, m_browser, [this] { m_browser->zoomIn(1); });
    auto *zoomOut = new QShortcut(QKeySequence::ZoomOut, this);
    connect(zoomOut, &QShortcut::activated, m_browser, [this] { m_browser->zoomOut(1); });

    resize(640, 540);
}

void HelpViewer::setLanguage(const QString &language)
{
    m_language = language;
}

void HelpViewer::setRoot(const QString &resourceFolder)
{
    m_root = QDir::cleanPath(resourceFolder);
}

QUrl HelpViewer::topicUrl(const QString &topic) const
{
    static const QRegularExpression pageName(QStringLiteral("^[A-Za-z0-9_-]+$"));
    QString name = topic.trimmed();
    QString anchor;
    if (const qsizetype hash = name.indexOf(QLatin1Char('#')); hash >= 0) {
        anchor = name.mid(hash + 1);
        name.truncate(hash);
    }
    if (name.endsWith(PageSuffix, Qt::CaseInsensitive))
        name.chop(PageSuffix.size());

    // The page in the viewer's language when its folder holds it, else the English one.
    auto pageUrl = [this](const QString &page) {
        QUrl url;
        url.setScheme(QStringLiteral("qrc"));
        url.setPath(text::localisedFile(m_root, page + PageSuffix, m_language).mid(1));
        return url;
    };
    if (pageName.match(name).hasMatch()) {
        QUrl url = pageUrl(name);
        if (isPage(url)) {
            if (!anchor.isEmpty())
                url.setFragment(anchor);
            return url;
        }
    }
    return pageUrl(ContentsTopic);
}

bool HelpViewer::isPage(const QUrl &url) const
{
    if (url.scheme() != QLatin1String("qrc"))
        return false;
    const QString path = QLatin1Char(':') + QDir::cleanPath(url.path());
    return path.startsWith(m_root + QLatin1Char('/')) && path.endsWith(PageSuffix) && QFile::exists(path);
}

void HelpViewer::showTopic(const QString &helpSet, const QString &topic, QWidget *over)
{
    setRoot(helpSet);
    const QUrl url = topicUrl(topic);
    if (m_browser->source() != url)
        m_browser->setSource(url);
    bringToFront(over);
}

void HelpViewer::showTopic(const QString &topic)
{
    showTopic(m_root, topic, nullptr);
}

void HelpViewer::showContents()
{
    showTopic(ContentsTopic);
}

void HelpViewer::registerContext(int contextNumber, const QString &topic)
{
    m_contexts.insert(contextNumber, topic);
}

void HelpViewer::showContext(int contextNumber)
{
    showTopic(m_contexts.value(contextNumber, ContentsTopic));
}

QString HelpViewer::currentTopic() const
{
    const QUrl source = m_browser->source();
    return source.isEmpty() ? QString() : QFileInfo(source.path()).completeBaseName();
}

void HelpViewer::followLink(const QUrl &url)
{
    if (isExternalScheme(url.scheme())) {
        QDesktopServices::openUrl(url);
        emit externalLinkOpened(url);
        return;
    }
    if (url.scheme() != QLatin1String("qrc"))
        return; // file:, data: and the like are never followed
    // A link to a page that is missing shows the page of that name in English, or else the contents,
    // rather than an empty window.
    if (isPage(url)) {
        m_browser->setSource(url);
        return;
    }
    QString topic = QFileInfo(url.path()).completeBaseName();
    if (url.hasFragment())
        topic += QLatin1Char('#') + url.fragment();
    m_browser->setSource(topicUrl(topic));
}

void HelpViewer::bringToFront(QWidget *over)
{
    // Above a top-most window only a top-most one can open; otherwise the viewer is an ordinary
    // window again, so it does not stay over everything after the top-most window is gone.
    const QWidget *asking = over ? over->window() : nullptr;
    const bool onTop = asking && asking->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) != onTop) {
        // Changing the flags hides the window; it is shown again just below.
        setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    }
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    if (!isActiveWindow())
        activateWindow();
    m_browser->setFocus(Qt::OtherFocusReason);
}

} // namespace pausaro::widgets
