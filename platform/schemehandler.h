// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::platform {

// Whether the desktop names a program for addresses of the scheme ("mailto"), as xdg-open would
// find it. xdg-open tells its caller nothing when it finds none (it fails on its own), so a
// command that opens such an address asks first and can say so. True when it cannot be told
// (no xdg-mime): opening is tried then.
bool desktopHandlesScheme(const QString& scheme);

} // namespace varen::platform
