// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Offers a QMenu's actions over D-Bus as a com.canonical.dbusmenu menu, the menu a
// StatusNotifierItem host shows for an icon. The exported items follow the actions: their text,
// whether they are enabled and visible; choosing one triggers the action.
//
//   auto *exported = new DBusMenu(menu, this);
//   exported->exportOn(bus, QStringLiteral("/MenuBar"));
//
// The actions of the menu are read when a host asks, so the menu may change at any time; a change
// is announced with one LayoutUpdated signal.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

class QAction;
class QMenu;

namespace pausaro::mainwindow {

// One item and its children: (ia{sv}av).
struct DBusMenuLayoutItem
{
    int id = 0;
    QVariantMap properties;
    QList<DBusMenuLayoutItem> children;
};

// One item's properties: (ia{sv}).
struct DBusMenuItem
{
    int id = 0;
    QVariantMap properties;
};
using DBusMenuItemList = QList<DBusMenuItem>;

// Names of properties an item no longer has: (ias).
struct DBusMenuItemKeys
{
    int id = 0;
    QStringList properties;
};
using DBusMenuItemKeysList = QList<DBusMenuItemKeys>;

// One event of EventGroup: (isvu).
struct DBusMenuEvent
{
    int id = 0;
    QString eventId;
    QDBusVariant data;
    uint timestamp = 0;
};
using DBusMenuEventList = QList<DBusMenuEvent>;

QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuLayoutItem &item);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuLayoutItem &item);
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuItem &item);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuItem &item);
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuItemKeys &keys);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuItemKeys &keys);
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuEvent &event);
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuEvent &event);

// A menu label in dbusmenu's form: the mnemonic is marked with '_' instead of '&'.
QString dbusMenuLabel(const QString &text);

class DBusMenu : public QObject
{
    Q_OBJECT
public:
    explicit DBusMenu(QMenu *menu, QObject *parent = nullptr);
    ~DBusMenu() override;

    // Registers the menu as an object at path; false if the path is taken.
    bool exportOn(QDBusConnection bus, const QString &path);

    // The root item (id 0) with every item of the menu.
    DBusMenuLayoutItem layout() const;
    // The properties of the item with that id; an empty map for an unknown id.
    QVariantMap properties(int id) const;
    // A host's event on an item: "clicked" triggers its action when it is visible and enabled,
    // once the event's call has been answered. False for an unknown id.
    bool event(int id, const QString &eventId);
    uint revision() const { return m_revision; }

signals:
    void layoutUpdated(uint revision, int parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *action(int id) const;
    int idOf(QAction *action) const;
    DBusMenuLayoutItem item(QAction *action) const;
    void menuChanged();

    QPointer<QMenu> m_menu;
    // Ids are handed out as actions are first seen and never reused.
    mutable QHash<QAction *, int> m_ids;
    mutable int m_lastId = 0;
    uint m_revision = 1;
    bool m_updatePending = false;
    QString m_path;
    QDBusConnection m_bus{QString()};
};

} // namespace pausaro::mainwindow

Q_DECLARE_METATYPE(pausaro::mainwindow::DBusMenuLayoutItem)
Q_DECLARE_METATYPE(pausaro::mainwindow::DBusMenuItem)
Q_DECLARE_METATYPE(pausaro::mainwindow::DBusMenuItemKeys)
Q_DECLARE_METATYPE(pausaro::mainwindow::DBusMenuEvent)
