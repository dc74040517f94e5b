// SPDX-License-Identifier: GPL-3.0-or-later
#include "notifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <utility>

namespace pausaro::desktop {

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
// A service that takes longer than this has nothing left to say to us.
constexpr int ReplyTimeoutMs = 5000;

} // namespace

Notifications::Notifications(QString appName, QString desktopEntry, QObject *parent)
    : QObject(parent)
    , m_appName(std::move(appName))
    , m_desktopEntry(std::move(desktopEntry))
{
}

void Notifications::notify(const QString &summary, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("desktop-entry"), m_desktopEntry}};
    // app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout (-1: the service's).
    call << m_appName << m_lastId << m_desktopEntry << summary << body << QStringList() << hints << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, ReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        const QDBusPendingReply<uint> reply = *w;
        // No service, or it refused: the next notification is a new one, and nothing is said.
        m_lastId = reply.isValid() ? reply.value() : 0;
        w->deleteLater();
    });
}

} // namespace pausaro::desktop
