// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/desktopnotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace varen::platform {

namespace {

// The freedesktop notification service, object path and interface on the session bus.
const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");
const QString openAction = QStringLiteral("default"); // also what a click on the notice itself sends

} // namespace

DesktopNotifications::DesktopNotifications(QObject* parent) : QObject(parent) {}

// Does nothing without a session bus. The signal subscriptions are made once, on the first notice;
// a notice's `open` is kept under the id the server returns.
void DesktopNotifications::notify(const QString& summary, const QString& body, const QString& openLabel,
                                  std::function<void()> open, Urgency urgency)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (!listening_) {
        bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
        bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
        listening_ = true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Notify"));
    // Actions are key and label pairs; without a callback the notice offers no action.
    const QStringList actions = open ? QStringList{openAction, openLabel} : QStringList{};
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("net.dorvanel.Varen"));
    const bool critical = urgency == Urgency::Critical;
    // The urgency hint is a byte: 1 for normal, 2 for critical.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue<uchar>(critical ? 2 : 1));
    // A critical notice never expires (0): it waits, with its action, until it is answered.
    call << QCoreApplication::applicationName() << uint(0) << QStringLiteral("net.dorvanel.Varen") << summary
         << body.toHtmlEscaped() << actions << hints << int(critical ? 0 : -1);
    // The call is asynchronous, so the window never waits on the notification server.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The callback is stored only when the server answered with an id; on an error it is dropped.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, open = std::move(open)](QDBusPendingCallWatcher* done) {
        const QDBusPendingReply<uint> reply = *done;
        if (!reply.isError() && open)
            openers_.insert(reply.value(), open);
        done->deleteLater();
    });
}

// Only the default action counts; an id with no stored callback does nothing. The callback stays
// stored until the notice is closed.
void DesktopNotifications::actionInvoked(uint id, const QString& action)
{
    if (action != openAction)
        return;
    if (const auto open = openers_.value(id))
        open();
}

// A closed notice drops its callback; the close reason is not used.
void DesktopNotifications::notificationClosed(uint id, uint) { openers_.remove(id); }

// A single function-local instance, built on first call.
Notifications& systemNotifications()
{
    static DesktopNotifications notifications;
    return notifications;
}

} // namespace varen::platform
