// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace varen::platform {

// The desktop's start-at-login entry of the organiser: <XDG config>/autostart/varen.desktop. The
// entry names the data root it starts (a line "X-Varen-Root=<root>"), so that the entry of one
// data root is never taken for another's.
QString autostartEntryPath();
QString autostartRootLine(const QString& root);

// Whether the entry is there and names this data root.
bool autostartEntryIsFor(const QString& root);
// The data root the entry names: nothing when there is no entry, an empty text when it names none.
std::optional<QString> autostartEntryRoot();
// Removes the entry when it is there and belongs to this data root; true when none is left.
bool removeAutostartEntry(const QString& root);

} // namespace varen::platform
