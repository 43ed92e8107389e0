// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::platform {

// Creates a folder and every missing level above it, new levels readable by the user alone
// (the organiser's data is personal). An existing folder is left as it is.
bool ensurePrivateFolder(const QString& path);

} // namespace varen::platform
