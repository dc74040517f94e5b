#pragma once
// The in-program help: one small non-modal window per program that shows HTML pages compiled in as
// Qt resources.
//
// A topic is a page name without extension ("mainwindow"), optionally with an anchor
// ("menus#settings"); the page is <root>/<topic>.html, the root being ":/help/psaro" unless
// setRoot() names another. A topic that names no page shows the contents page, so the window is
// never blank. Links between pages and pictures resolve inside the resources; http, https and
// mailto links are handed to QDesktopServices and never opened in the viewer.

#include <QHash>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace pausaro::widgets {

class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    // The program's viewer, created hidden on first use and deleted when the event loop quits.
    static HelpViewer &instance();

    // The resource folder of the pages, e.g. ":/help/psaro". Call before showing a topic.
    void setRoot(const QString &resourceFolder);
    QString root() const { return m_root; }

    // Shows the topic's page (the contents page when there is none), then shows the window,
    // brings it to the front and gives it the focus.
    void showTopic(const QString &topic);
    void showContents();

    // Numeric help contexts: a number registered for a topic shows that topic; any other number
    // shows the contents.
    void registerContext(int contextNumber, const QString &topic);
    void showContext(int contextNumber);

    // The page shown, without extension or anchor ("" before anything was shown).
    QString currentTopic() const;

    // The page a topic resolves to; the contents page when the topic names no page.
    QUrl topicUrl(const QString &topic) const;

    QTextBrowser *browser() const { return m_browser; }

signals:
    // An http, https or mailto link was clicked and handed to the desktop.
    void externalLinkOpened(const QUrl &url);

private:
    explicit HelpViewer(QWidget *parent = nullptr);
    void followLink(const QUrl &url);
    void bringToFront();
    bool isPage(const QUrl &url) const;

    QString m_root;
    QHash<int, QString> m_contexts;
    QTextBrowser *m_browser = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QToolButton *m_contents = nullptr;
};

} // namespace pausaro::widgets
