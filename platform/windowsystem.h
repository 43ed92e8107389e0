// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace varen::platform {

// The window system the organiser asks Qt for. On a Wayland desktop that also runs XWayland it is
// X11 ("xcb"): Wayland lets no program place its own windows, and the organiser places the clock
// bar, the connection timer and its centred windows itself. Empty (Qt's own choice) elsewhere, and
// when the user chose one (QT_QPA_PLATFORM, or -platform among the arguments).
QString preferredWindowSystem(const QProcessEnvironment& environment, const QStringList& arguments);

// Whether a window could be shown: a display to connect to (DISPLAY, WAYLAND_DISPLAY), or a
// platform chosen that needs none (QT_QPA_PLATFORM=offscreen ...). Without one the toolkit aborts.
bool windowsCanBeShown(const QProcessEnvironment& environment, const QStringList& arguments);

// Sets QT_QPA_PLATFORM to that choice, before the application is made.
void choosePreferredWindowSystem(const QStringList& arguments);

} // namespace varen::platform
