// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's icon as a StatusNotifierItem: the tray of KDE Plasma, of GNOME with AppIndicator,
// of Xfce's panel and of waybar, which show icons that programs offer over D-Bus instead of
// docking X windows. A click on the icon (Activate) is reported, its menu is a QMenu's actions
// (exported as a com.canonical.dbusmenu menu) and its tool tip is set by the owner.
//
//   auto *item = new StatusNotifier(menu, this);
//   connect(item, &StatusNotifier::activated, this, &MyWindow::comeForward);
//   connect(item, &StatusNotifier::shownChanged, this, &MyWindow::updateTray);
//
// The item registers with the desktop's org.kde.StatusNotifierWatcher, and again whenever a
// watcher appears or is replaced (a panel that starts after the program or restarts), which the
// bus tells through a name watch: nothing polls. Without a session bus, or on a platform with no
// desktop (offscreen), it is inactive and never shown.

#include <QDBusArgument>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;
class QMenu;

namespace pausaro::mainwindow {

class DBusMenu;

// One picture of an icon, ARGB32 in network byte order: (iiay).
struct SniPixmap
{
    int width = 0;
    int height = 0;
    QByteArray argb;
};
using SniPixmapList = QList<SniPixmap>;

// (sa(iiay)ss): icon name, icon pictures, title, text.
struct SniToolTip
{
    QString iconName;
    SniPixmapList pixmaps;
    QString title;
    QString text;
};

QDBusArgument &operator<<(QDBusArgument &arg, const SniPixmap &pixmap);
const QDBusArgument &operator>>(const QDBusArgument &arg, SniPixmap &pixmap);
QDBusArgument &operator<<(QDBusArgument &arg, const SniToolTip &tip);
const QDBusArgument &operator>>(const QDBusArgument &arg, SniToolTip &tip);

class StatusNotifier : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *WatcherService = "org.kde.StatusNotifierWatcher";

    // menu: whose actions the icon's menu shows; it stays the caller's.
    explicit StatusNotifier(QMenu *menu, QObject *parent = nullptr);
    ~StatusNotifier() override;

    // The item is on the session bus (false without one).
    bool isActive() const { return m_active; }
    // A watcher is there and has not refused the item: a host shows the icon.
    bool isShown() const { return m_shown; }
    // The bus name the item is registered under.
    QString serviceName() const { return m_service; }

    QString toolTipTitle() const { return m_tip.title; }
    QString toolTipText() const { return m_tip.text; }
    // Announces the new tool tip to the host when it differs from the current one.
    void setToolTip(const QString &title, const QString &text);

    // What the exported item answers.
    SniPixmapList iconPixmaps() const;
    SniToolTip toolTip() const;
    // Calls the exported object receives; each reports once the call has been answered.
    void activate();
    void contextMenu(int x, int y);

signals:
    // The user clicked the icon (Activate).
    void activated();
    // isShown() changed: a watcher appeared, went away or refused the item.
    void shownChanged(bool shown);
    void toolTipChanged();

private:
    void watcherOwnerChanged(const QString &newOwner);
    void registerWithWatcher();
    void setShown(bool shown);

    QMenu *m_menu = nullptr;
    DBusMenu *m_dbusMenu = nullptr;
    QDBusServiceWatcher *m_watch = nullptr;
    bool m_active = false;
    bool m_shown = false;
    // Counts registrations, so the answer of one that a newer watcher has overtaken is ignored.
    quint64 m_registration = 0;
    QString m_service;
    SniToolTip m_tip;
    mutable SniPixmapList m_pixmaps;
};

// The icon's tool tip text: the minutes until the next break, or what holds it.
QString trayToolTipText(int minutesToBreak, bool breakOn, bool suspended, int suspendedMinutesLeft);

} // namespace pausaro::mainwindow

Q_DECLARE_METATYPE(pausaro::mainwindow::SniPixmap)
Q_DECLARE_METATYPE(pausaro::mainwindow::SniToolTip)
