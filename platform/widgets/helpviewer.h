// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The in-program help: one small non-modal window per program that shows HTML pages compiled in as
// Qt resources.
//
// A topic is a page name without extension ("mainwindow"), optionally with an anchor
// ("menus#settings"), in a help set: the resource folder of its pages (":/help/psaro",
// ":/help/exercise"). The window that asks for help names its set and itself:
//
//   HelpViewer::instance().showTopic(QStringLiteral(":/help/exercise"), topic, this);
//
// and the viewer opens above that window (top-most when it is). The set of the page shown is the
// viewer's current set, which its Contents button and the one-argument forms use. A topic that names no page shows the
// contents page, so the window is never blank. Links between pages and pictures resolve inside the resources; http,
// https and mailto links are handed to QDesktopServices and never opened in the viewer.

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

    // The current help set; ":/help/psaro" until a window asks for another.
    void setRoot(const QString &resourceFolder);
    QString root() const { return m_root; }

    // The language of the pages: a page is taken from <set>/<language>/ when that folder holds it, else
    // from the set itself (English). Starts as the language of the program's translation.
    void setLanguage(const QString &language);
    QString language() const { return m_language; }

    // Shows the topic's page of the help set (the contents page when there is none), then shows
    // the window above `over` (top-most when `over` is), brings it to the front and gives it the
    // focus.
    void showTopic(const QString &helpSet, const QString &topic, QWidget *over);
    // The same in the current set, in front of whatever is in front.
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
    void bringToFront(QWidget *over);
    bool isPage(const QUrl &url) const;

    QString m_root;
    QString m_language;
    QHash<int, QString> m_contexts;
    QTextBrowser *m_browser = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QToolButton *m_contents = nullptr;
};

} // namespace pausaro::widgets
