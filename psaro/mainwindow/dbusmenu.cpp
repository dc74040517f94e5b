// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbusmenu.h"

#include <QAction>
#include <QDBusAbstractAdaptor>
#include <QDBusMetaType>
#include <QEvent>
#include <QMenu>

namespace pausaro::mainwindow {

// Each child goes out inside a variant, since a D-Bus signature cannot refer to itself; writing
// that variant calls this operator again for the child's own children.
QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuLayoutItem &item)
{
    arg.beginStructure();
    arg << item.id << item.properties;
    // The element type is named up front, so an item without children still writes a well-formed
    // empty array.
    arg.beginArray(qMetaTypeId<QDBusVariant>());
    for (const DBusMenuLayoutItem &child : item.children)
        arg << QDBusVariant(QVariant::fromValue(child));
    arg.endArray();
    arg.endStructure();
    return arg;
}

// Reads the fields in the order the writer puts them; the two must change together, as must the
// other operator pairs below.
const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuLayoutItem &item)
{
    arg.beginStructure();
    arg >> item.id >> item.properties;
    // The caller's item may hold children already, and the loop only appends.
    item.children.clear();
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant v;
        arg >> v;
        // QtDBus leaves a structure inside a variant undecoded, as a QDBusArgument, so the child
        // is streamed out of it by a recursive call.
        const QDBusArgument child = v.variant().value<QDBusArgument>();
        DBusMenuLayoutItem c;
        child >> c;
        item.children.append(c);
    }
    arg.endArray();
    arg.endStructure();
    return arg;
}

QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuItem &item)
{
    arg.beginStructure();
    arg << item.id << item.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuItem &item)
{
    arg.beginStructure();
    arg >> item.id >> item.properties;
    arg.endStructure();
    return arg;
}

QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuItemKeys &keys)
{
    arg.beginStructure();
    arg << keys.id << keys.properties;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuItemKeys &keys)
{
    arg.beginStructure();
    arg >> keys.id >> keys.properties;
    arg.endStructure();
    return arg;
}

QDBusArgument &operator<<(QDBusArgument &arg, const DBusMenuEvent &event)
{
    arg.beginStructure();
    arg << event.id << event.eventId << event.data << event.timestamp;
    arg.endStructure();
    return arg;
}

const QDBusArgument &operator>>(const QDBusArgument &arg, DBusMenuEvent &event)
{
    arg.beginStructure();
    arg >> event.id >> event.eventId >> event.data >> event.timestamp;
    arg.endStructure();
    return arg;
}

// Walks the text once: "S&tretch" becomes "S_tretch", "a_b" becomes "a__b" so that its underscore
// is not taken for a mnemonic, and "A && B" becomes "A & B". A lone '&' at the very end marks
// nothing and is dropped.
QString dbusMenuLabel(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('_')) {
            out += QStringLiteral("__");
        } else if (c == QLatin1Char('&')) {
            // "&&" is a plain '&'; a single '&' marks the next letter.
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) {
                out += c;
                // Steps over the second '&', which would otherwise be read as a mnemonic mark of
                // its own.
                ++i;
            } else if (i + 1 < text.size()) {
                // Only the mark is written here; the letter it belongs to is copied on the next
                // round.
                out += QLatin1Char('_');
            }
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// The com.canonical.dbusmenu interface of the exported object; its calls go to the DBusMenu.
class DBusMenuAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.dbusmenu")
    Q_PROPERTY(uint Version READ version)
    Q_PROPERTY(QString TextDirection READ textDirection)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(QStringList IconThemePath READ iconThemePath)
public:
    DBusMenuAdaptor(QObject *object, DBusMenu &menu)
        : QDBusAbstractAdaptor(object)
        , m_menu(menu)
    {
        // Signal to signal: QtDBus sends an exported adaptor's signals out on the bus, so a layout
        // change of the menu reaches the hosts without further code.
        connect(&menu, &DBusMenu::layoutUpdated, this, &DBusMenuAdaptor::LayoutUpdated);
    }

    uint version() const { return 3; }
    QString textDirection() const { return QStringLiteral("ltr"); }
    QString status() const { return QStringLiteral("normal"); }
    QStringList iconThemePath() const { return {}; }

    // QtDBus finds the parameter types by their names: they are spelt out in full.
public slots:
    // The returned revision is the call's first output and the layout its second, as QtDBus puts
    // the return value before reference parameters.
    uint GetLayout(int parentId, int recursionDepth, const QStringList &propertyNames,
                   pausaro::mainwindow::DBusMenuLayoutItem &layout)
    {
        Q_UNUSED(propertyNames)
        layout = m_menu.layout();
        // An id that matches no action is answered with that id and an empty property map, not
        // with an error.
        if (parentId != 0) {
            // The menu has one level: an item's layout is the item alone.
            DBusMenuLayoutItem only;
            only.id = parentId;
            only.properties = m_menu.properties(parentId);
            layout = only;
        } else if (recursionDepth == 0) {
            // Depth 0 asks for the root alone. Other depths get the whole menu, which is a single
            // level.
            layout.children.clear();
        }
        return m_menu.revision();
    }

    QList<pausaro::mainwindow::DBusMenuItem> GetGroupProperties(const QList<int> &ids, const QStringList &propertyNames)
    {
        Q_UNUSED(propertyNames)
        DBusMenuItemList out;
        QList<int> wanted = ids;
        // An empty request means every item of the menu.
        if (wanted.isEmpty()) {
            for (const DBusMenuLayoutItem &child : m_menu.layout().children)
                wanted.append(child.id);
        }
        for (int id : std::as_const(wanted)) {
            const QVariantMap p = m_menu.properties(id);
            // A known item has at least "enabled" and "visible", so an empty map means an unknown
            // id, which is left out of the answer. The root's id 0 is left out too, having no
            // action.
            if (!p.isEmpty())
                out.append({id, p});
        }
        return out;
    }

    QDBusVariant GetProperty(int id, const QString &name) { return QDBusVariant(m_menu.properties(id).value(name)); }

    void Event(int id, const QString &eventId, const QDBusVariant &data, uint timestamp)
    {
        Q_UNUSED(data)
        Q_UNUSED(timestamp)
        m_menu.event(id, eventId);
    }

    // Handles the events in order and returns the ids that match no action. An event on a known
    // item that triggers nothing is not reported as an error.
    QList<int> EventGroup(const QList<pausaro::mainwindow::DBusMenuEvent> &events)
    {
        QList<int> unknown;
        for (const DBusMenuEvent &e : events) {
            if (!m_menu.event(e.id, e.eventId))
                unknown.append(e.id);
        }
        return unknown;
    }

    // The items are always up to date: nothing to prepare before the menu opens.
    bool AboutToShow(int id)
    {
        Q_UNUSED(id)
        return false;
    }

    QList<int> AboutToShowGroup(const QList<int> &ids, QList<int> &idErrors)
    {
        Q_UNUSED(ids)
        idErrors.clear();
        return {};
    }

signals:
    void ItemsPropertiesUpdated(const QList<pausaro::mainwindow::DBusMenuItem> &updatedProps,
                                const QList<pausaro::mainwindow::DBusMenuItemKeys> &removedProps);
    void LayoutUpdated(uint revision, int parent);
    void ItemActivationRequested(int id, uint timestamp);

private:
    DBusMenu &m_menu;
};

// Makes the structures known to QtDBus, which needs them to build the signatures of the adaptor's
// methods. The static local runs the registration once, however many menus are created.
void registerTypes()
{
    static const bool done = [] {
        qDBusRegisterMetaType<DBusMenuLayoutItem>();
        qDBusRegisterMetaType<DBusMenuItem>();
        qDBusRegisterMetaType<DBusMenuItemList>();
        qDBusRegisterMetaType<DBusMenuItemKeys>();
        qDBusRegisterMetaType<DBusMenuItemKeysList>();
        qDBusRegisterMetaType<DBusMenuEvent>();
        qDBusRegisterMetaType<DBusMenuEventList>();
        return true;
    }();
    Q_UNUSED(done)
}

} // namespace

DBusMenu::DBusMenu(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
{
    // Done here so that the types are known before exportOn() can register an object that uses
    // them.
    registerTypes();
    if (m_menu)
        m_menu->installEventFilter(this);
}

DBusMenu::~DBusMenu()
{
    // The path is set only after a successful export, so a menu that was never exported has
    // nothing to withdraw.
    if (!m_path.isEmpty())
        m_bus.unregisterObject(m_path);
}

bool DBusMenu::exportOn(QDBusConnection bus, const QString &path)
{
    // The adaptor hangs on an object of its own, so the exported object shows that one interface.
    auto *object = new QObject(this);
    // The object owns the adaptor, so deleting the object on failure below deletes both.
    new DBusMenuAdaptor(object, *this);
    if (!bus.registerObject(path, object, QDBusConnection::ExportAdaptors)) {
        delete object;
        return false;
    }
    m_bus = bus;
    m_path = path;
    return true;
}

// Gives an action its id on first sight, which is why the members it writes are mutable. The
// counter is raised before use: the first action gets 1, and 0 stays free for the root.
int DBusMenu::idOf(QAction *action) const
{
    auto it = m_ids.constFind(action);
    if (it != m_ids.cend())
        return *it;
    return *m_ids.insert(action, ++m_lastId);
}

// Searches the menu's present actions rather than the id table, so the id of an action since taken
// out of the menu finds nothing.
QAction *DBusMenu::action(int id) const
{
    if (!m_menu || id <= 0)
        return nullptr;
    for (QAction *a : m_menu->actions()) {
        if (idOf(a) == id)
            return a;
    }
    return nullptr;
}

DBusMenuLayoutItem DBusMenu::layout() const
{
    DBusMenuLayoutItem root;
    // Tells the host that the root has items to show below it.
    root.properties.insert(QStringLiteral("children-display"), QStringLiteral("submenu"));
    // The menu pointer clears itself when the QMenu is deleted; hosts then see an empty root.
    if (!m_menu)
        return root;
    for (QAction *a : m_menu->actions())
        root.children.append({idOf(a), properties(idOf(a)), {}});
    return root;
}

QVariantMap DBusMenu::properties(int id) const
{
    QVariantMap p;
    const QAction *a = action(id);
    if (!a)
        return p;
    if (a->isSeparator()) {
        p.insert(QStringLiteral("type"), QStringLiteral("separator"));
    } else {
        p.insert(QStringLiteral("label"), dbusMenuLabel(a->text()));
        if (a->isCheckable()) {
            p.insert(QStringLiteral("toggle-type"), QStringLiteral("checkmark"));
            p.insert(QStringLiteral("toggle-state"), a->isChecked() ? 1 : 0);
        }
    }
    // Said every time: a host that missed an update then still shows a locked item as locked.
    p.insert(QStringLiteral("enabled"), a->isEnabled());
    p.insert(QStringLiteral("visible"), a->isVisible());
    return p;
}

bool DBusMenu::event(int id, const QString &eventId)
{
    QAction *a = action(id);
    if (!a)
        return false;
    // Other events, and clicks on locked, hidden or separator items, are accepted without effect
    // and still return true.
    if (eventId == QLatin1String("clicked") && a->isEnabled() && a->isVisible() && !a->isSeparator()) {
        // The action may open a window or ask a question; the host's call is answered first.
        QMetaObject::invokeMethod(
            a,
            [a] {
                // Checked again because the action may have been locked or hidden while the call
                // was queued. If the action is deleted meanwhile, Qt drops the call, as the action
                // is its context object.
                if (a->isEnabled() && a->isVisible())
                    a->trigger();
            },
            Qt::QueuedConnection);
    }
    return true;
}

// Only watches: the event is passed on, so the menu still handles it.
bool DBusMenu::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ActionAdded:
    case QEvent::ActionRemoved:
    case QEvent::ActionChanged:
        menuChanged();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void DBusMenu::menuChanged()
{
    // Several changes in a row (a whole menu updated at once) make one announcement.
    if (m_updatePending)
        return;
    m_updatePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the signal, so that a change made by a receiver queues a new
            // announcement instead of being lost.
            m_updatePending = false;
            // Three changes in one go take the revision from 1 to 2, not to 4.
            ++m_revision;
            // Parent 0 is the root: the host is told to read the whole menu again, even when only
            // one item's text or state changed.
            emit layoutUpdated(m_revision, 0);
        },
        Qt::QueuedConnection);
}

} // namespace pausaro::mainwindow

#include "dbusmenu.moc"
