// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsystem.h"

#include <algorithm>

namespace varen::platform {

QString preferredWindowSystem(const QProcessEnvironment& environment, const QStringList& arguments)
{
    // Any non-empty QT_QPA_PLATFORM is the user's choice and is left to Qt.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // Either spelling, alone or with "=", counts as a chosen platform wherever it stands among the
    // arguments.
    for (const QString& argument : arguments)
        if (argument == QStringLiteral("-platform") || argument == QStringLiteral("--platform")
            || argument.startsWith(QStringLiteral("-platform=")) || argument.startsWith(QStringLiteral("--platform=")))
            return {};
    // A Wayland session is told by WAYLAND_DISPLAY or by XDG_SESSION_TYPE. DISPLAY set as well
    // gives an X server to ask for, so WAYLAND_DISPLAY=wayland-0 with DISPLAY=:0 gives "xcb",
    // while WAYLAND_DISPLAY alone gives empty.
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    const bool xwayland = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    return wayland && xwayland ? QStringLiteral("xcb") : QString();
}

void choosePreferredWindowSystem(const QStringList& arguments)
{
    const QString chosen = preferredWindowSystem(QProcessEnvironment::systemEnvironment(), arguments);
    // An empty choice sets nothing, so Qt keeps its own.
    if (!chosen.isEmpty())
        qputenv("QT_QPA_PLATFORM", chosen.toUtf8());
}

bool windowsCanBeShown(const QProcessEnvironment& environment, const QStringList& arguments)
{
    const bool platformGiven = std::any_of(arguments.begin(), arguments.end(), [&](const QString& argument) {
        // A lone "-platform" counts only when a value follows it, so as the last argument it names
        // nothing. Addresses are compared, so only the last element is excluded, not an equal
        // string earlier in the list.
        const bool alone = argument == QStringLiteral("-platform") || argument == QStringLiteral("--platform");
        return (alone && &argument != &arguments.last()) || argument.startsWith(QStringLiteral("-platform="))
            || argument.startsWith(QStringLiteral("--platform="));
    });
    // Only presence is checked: any non-empty value of the three variables counts.
    return platformGiven || !environment.value(QStringLiteral("DISPLAY")).isEmpty()
        || !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        || !environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty();
}

} // namespace varen::platform
