// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace varen::platform {

// Notices on the desktop beside the program's own windows (the desktop's notification list,
// a pop-up in its corner): tests script it.
class Notifications {
public:
    // Critical: it stays until the user answers it (an alarm); normal ones go after a while.
    enum class Urgency { Normal, Critical };

    virtual ~Notifications() = default;
    // Sends a notice; `open` runs when the user chooses it, or its action named `openLabel`, there.
    // Where the desktop runs no notification service nothing happens and nothing is reported.
    virtual void notify(const QString& summary, const QString& body, const QString& openLabel, std::function<void()> open,
                        Urgency urgency)
        = 0;
};

// The freedesktop notification service on the session bus (org.freedesktop.Notifications).
Notifications& systemNotifications();

} // namespace varen::platform
