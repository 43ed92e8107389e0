// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/notifications.h"

#include <QHash>
#include <QObject>

namespace varen::platform {

// Notices through the freedesktop notification service, over D-Bus. Calls never wait for the
// service: a reply, or its absence, comes back later, and a missing service is silence.
class DesktopNotifications final : public QObject, public Notifications {
    Q_OBJECT
public:
    explicit DesktopNotifications(QObject* parent = nullptr);
    void notify(const QString& summary, const QString& body, const QString& openLabel, std::function<void()> open,
                Urgency urgency) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    QHash<uint, std::function<void()>> openers_; // by the service's id, until the notice closes
    bool listening_ = false;
};

} // namespace varen::platform
