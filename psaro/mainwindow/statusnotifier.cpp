// SPDX-License-Identifier: GPL-3.0-or-later
#include "statusnotifier.h"

#include "dbusmenu.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QtEndian>

namespace pausaro::mainwindow {

namespace {

// Publishes a tray icon on the session bus and words its tool tip. A StatusNotifier owns the
// state, and an adaptor on a child object answers the host's D-Bus reads from it and passes the
// host's calls back to it. The constructor exports the object and the menu before it takes the bus
// name, then follows the owner of the watcher's name; a new owner leads to a fresh registration.
// Clicks and menu requests are queued, so the host's call returns before the program reacts.
constexpr auto ItemPath = "/StatusNotifierItem";
constexpr auto MenuPath = "/MenuBar";
constexpr auto WatcherPath = "/StatusNotifierWatcher";
// Hosts pick the picture nearest the size they draw.
constexpr int IconSizes[] = {16, 22, 32, 48, 64};

// Looks up at run time a text that QT_TRANSLATE_NOOP merely marked where it is written. The
// context here has to stay equal to the one in those marks, or the translation is not found.
QString tipText(const char *text)
{
    return QCoreApplication::translate("pausaro::mainwindow", text);
}

} // namespace

// Picks one text by precedence: a running break hides a suspension, and a suspension hides the
// countdown. With no break and no suspension, 0 gives "less than a minute", 1 the singular and 5
// "Next break in 5 minutes". The number is filled in after translation, so a translator may move
// %1.
QString trayToolTipText(int minutesToBreak, bool breakOn, bool suspended, int suspendedMinutesLeft)
{
    if (breakOn)
        return tipText(QT_TRANSLATE_NOOP("pausaro::mainwindow", "Time for a break"));
    if (suspended)
        return suspendedMinutesLeft == 1
            ? tipText(QT_TRANSLATE_NOOP("pausaro::mainwindow", "Suspended for 1 more minute"))
            : tipText(QT_TRANSLATE_NOOP("pausaro::mainwindow", "Suspended for %1 more minutes"))
                  .arg(suspendedMinutesLeft);
    if (minutesToBreak <= 0)
        return tipText(QT_TRANSLATE_NOOP("pausaro::mainwindow", "Next break in less than a minute"));
    return minutesToBreak == 1
        ? tipText(QT_TRANSLATE_NOOP("pausaro::mainwindow", "Next break in 1 minute"))
        : tipText(QT_TRANSLATE_NOOP("pausaro::mainwindow", "Next break in %1 minutes")).arg(minutesToBreak);
}

// Writes the fields in the order of the (iiay) signature. The structure calls bind them into one
// value; without them three loose arguments would be sent.
QDBusArgument &operator<<(QDBusArgument &arg, const SniPixmap &pixmap)
{
    arg.beginStructure();
    arg << pixmap.width << pixmap.height << pixmap.argb;
    arg.endStructure();
    return arg;
}

// Mirror of the writer above: a field added or moved in one has to be added or moved in the other.
const QDBusArgument &operator>>(const QDBusArgument &arg, SniPixmap &pixmap)
{
    arg.beginStructure();
    arg >> pixmap.width >> pixmap.height >> pixmap.argb;
    arg.endStructure();
    return arg;
}

// The picture list is written by Qt's list operator, which calls the SniPixmap operator for its
// elements, giving the nested a(iiay).
QDBusArgument &operator<<(QDBusArgument &arg, const SniToolTip &tip)
{
    arg.beginStructure();
    arg << tip.iconName << tip.pixmaps << tip.title << tip.text;
    arg.endStructure();
    return arg;
}

// Reads in the writer's order, since D-Bus structures carry no field names.
const QDBusArgument &operator>>(const QDBusArgument &arg, SniToolTip &tip)
{
    arg.beginStructure();
    arg >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
    arg.endStructure();
    return arg;
}

namespace {

// The org.kde.StatusNotifierItem interface of the exported object.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QString IconName READ empty)
    Q_PROPERTY(pausaro::mainwindow::SniPixmapList IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(pausaro::mainwindow::SniPixmapList OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(pausaro::mainwindow::SniPixmapList AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(pausaro::mainwindow::SniToolTip ToolTip READ toolTip)
public:
    // Becomes an adaptor of object by being its child, which is how ExportAdaptors finds it. The
    // item is kept by reference and has to outlive D-Bus calls; it owns object, so both go
    // together.
    StatusNotifierItemAdaptor(QObject *object, StatusNotifier &item)
        : QDBusAbstractAdaptor(object)
        , m_item(item)
    {
        // QtDBus relays an adaptor's signals to the bus, so this connection turns the item's own
        // signal into the one hosts listen for.
        connect(&item, &StatusNotifier::toolTipChanged, this, &StatusNotifierItemAdaptor::NewToolTip);
    }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("psaro"); }
    QString title() const { return QStringLiteral("Pausaro"); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    // Shared by the icon theme path and the icon, overlay, attention and movie names: the picture
    // travels as pixels in IconPixmap instead of by name.
    QString empty() const { return {}; }
    // Has to name the path where the constructor exports the DBusMenu, or hosts look for the menu
    // in the wrong place.
    QDBusObjectPath menu() const { return QDBusObjectPath(QLatin1String(MenuPath)); }
    // A click is Activate; the menu is for the other button.
    bool itemIsMenu() const { return false; }
    SniPixmapList iconPixmap() const { return m_item.iconPixmaps(); }
    SniPixmapList noPixmaps() const { return {}; }
    SniToolTip toolTip() const { return m_item.toolTip(); }

public slots:
    // QtDBus exposes public slots under their C++ names, so renaming this slot would change the
    // D-Bus method.
    void Activate(int x, int y)
    {
        Q_UNUSED(x)
        Q_UNUSED(y)
        m_item.activate();
    }
    void ContextMenu(int x, int y) { m_item.contextMenu(x, y); }
    // Only a click does something; the middle button and the wheel are ignored.
    void SecondaryActivate(int x, int y)
    {
        Q_UNUSED(x)
        Q_UNUSED(y)
    }
    // The empty slot still matters: a host's call gets a normal reply instead of an unknown-method
    // error.
    void Scroll(int delta, const QString &orientation)
    {
        Q_UNUSED(delta)
        Q_UNUSED(orientation)
    }

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString &status);

private:
    StatusNotifier &m_item;
};

// A platform where no desktop can show an icon.
bool desktopless()
{
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

} // namespace

StatusNotifier::StatusNotifier(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
{
    // Set before the early returns, so toolTipTitle() has a value even when the item stays
    // inactive.
    m_tip.title = QStringLiteral("Pausaro");
    // Asking for the session bus without one in the environment would make libdbus warn.
    if (desktopless() || qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return;

    // The three types have to be known to QtDBus before the object is exported, since the
    // adaptor's properties are marshalled through them.
    qDBusRegisterMetaType<SniPixmap>();
    qDBusRegisterMetaType<SniPixmapList>();
    qDBusRegisterMetaType<SniToolTip>();

    auto *object = new QObject(this);
    new StatusNotifierItemAdaptor(object, *this);
    m_dbusMenu = new DBusMenu(menu, this);
    // Counts the items of this process to keep their bus names apart: in process 4242 the first is
    // org.kde.StatusNotifierItem-4242-1 and the second ends in -2.
    static int instances = 0;
    m_service =
        QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++instances);
    // The name comes last, so whoever sees it on the bus finds the item and its menu already
    // exported. The first step that fails skips the rest.
    if (!bus.registerObject(QLatin1String(ItemPath), object, QDBusConnection::ExportAdaptors)
        || !m_dbusMenu->exportOn(bus, QLatin1String(MenuPath)) || !bus.registerService(m_service)) {
        // Undoes the partial export. Deleting object takes its adaptor along, and the cleared name
        // makes serviceName() empty again.
        bus.unregisterObject(QLatin1String(ItemPath));
        delete m_dbusMenu;
        m_dbusMenu = nullptr;
        delete object;
        m_service.clear();
        return;
    }
    // From here on setToolTip announces changes and the destructor gives back the name and the
    // object.
    m_active = true;

    // The bus tells when the watcher's name gets a new owner: a panel starting, restarting or
    // being replaced.
    m_watch = new QDBusServiceWatcher(QLatin1String(WatcherService), bus, QDBusServiceWatcher::WatchForOwnerChange,
                                      this);
    // Connected before the current owner is asked for, so a watcher starting in between is not
    // missed. If both report it, the later registration simply overtakes the earlier one.
    connect(m_watch, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &, const QString &, const QString &newOwner) { watcherOwnerChanged(newOwner); });
    // The watcher already there (the usual case): empty when there is none.
    const QString owner = bus.interface()->serviceOwner(QLatin1String(WatcherService)).value();
    // This shows the item while the constructor still runs, before the caller can connect to
    // shownChanged, so the caller has to read isShown() once afterwards.
    if (!owner.isEmpty())
        watcherOwnerChanged(owner);
}

StatusNotifier::~StatusNotifier()
{
    if (!m_active)
        return;
    // Giving up the name is what tells the watcher the item is gone.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(m_service);
    bus.unregisterObject(QLatin1String(ItemPath));
}

// Used both for the watcher found at construction and for later changes. An empty owner means the
// watcher has gone.
void StatusNotifier::watcherOwnerChanged(const QString &newOwner)
{
    // Raised on a loss too, so a late answer from the departed watcher no longer counts.
    ++m_registration;
    if (newOwner.isEmpty()) {
        setShown(false);
        return;
    }
    // Shown from now on, so the owner does not put up a second icon of its own meanwhile; a
    // watcher that refuses the item takes that back.
    setShown(true);
    registerWithWatcher();
}

void StatusNotifier::registerWithWatcher()
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(WatcherService), QLatin1String(WatcherPath),
                                                       QLatin1String(WatcherService),
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_service;
    // Asynchronous: the watcher may itself be calling the item right now.
    auto *pending = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    // Copied into the lambda to recognise late answers. If call 1 is pending when a panel
    // restarts, the counter becomes 2, and an error for call 1 then leaves the new icon shown.
    const quint64 registration = m_registration;
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, registration](QDBusPendingCallWatcher *w) {
        // The watcher is still emitting its own signal here, so it cannot be deleted outright.
        w->deleteLater();
        if (registration == m_registration && w->isError())
            setShown(false);
    });
}

// Signals real changes: a panel replaced directly by another stays at true and emits nothing. The
// field is set before the signal, so a slot that reads isShown() gets the new value.
void StatusNotifier::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged(shown);
}

void StatusNotifier::setToolTip(const QString &title, const QString &text)
{
    if (m_tip.title == title && m_tip.text == text)
        return;
    // Stored before the signal, because a host answers it by reading the ToolTip property again.
    m_tip.title = title;
    m_tip.text = text;
    if (m_active)
        emit toolTipChanged();
}

// Renders the icon on the first request and keeps the pictures in the mutable cache for later
// ones. If no size could be rendered the cache stays empty and the next call tries again.
SniPixmapList StatusNotifier::iconPixmaps() const
{
    if (m_pixmaps.isEmpty()) {
        const QIcon icon(QStringLiteral(":/assets/psaro.svg"));
        for (int side : IconSizes) {
            const QImage image = icon.pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
            if (image.isNull())
                continue;
            // Takes the size from the image and not from side, since the rendered pixmap may
            // differ from what was asked.
            SniPixmap p{image.width(), image.height(), QByteArray()};
            // Four bytes a pixel with no row padding: a 22 by 22 picture takes 1936 bytes.
            p.argb.resize(qsizetype(image.width()) * image.height() * 4);
            auto *out = reinterpret_cast<uchar *>(p.argb.data());
            for (int y = 0; y < image.height(); ++y) {
                // ARGB32 keeps a pixel as one number in the machine's byte order. Writing it
                // big-endian gives alpha, red, green, blue on every machine: 0xFF336699 becomes FF
                // 33 66 99.
                const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x, out += 4)
                    qToBigEndian(line[x], out);
            }
            m_pixmaps.append(p);
        }
    }
    return m_pixmaps;
}

SniToolTip StatusNotifier::toolTip() const
{
    return m_tip;
}

void StatusNotifier::activate()
{
    // The window comes forward once the host's call is answered.
    QMetaObject::invokeMethod(this, &StatusNotifier::activated, Qt::QueuedConnection);
}

// The menu is the context object of the queued call, so Qt drops the call if the menu is destroyed
// before it runs.
void StatusNotifier::contextMenu(int x, int y)
{
    // Hosts read the exported menu themselves; one that asks the item shows the menu here.
    if (m_menu)
        QMetaObject::invokeMethod(
            m_menu, [menu = m_menu, x, y] { menu->popup(QPoint(x, y)); }, Qt::QueuedConnection);
}

} // namespace pausaro::mainwindow

#include "statusnotifier.moc"
