// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTextStream>

namespace varen::shell {

// Calendars and contacts given to open where no window can be shown: handed to the organiser
// open on this data root, which imports them as it does with a display (status 0); with none
// open, or when it does not take them, said on `err` in the root's language (status 2, 1).
int handFilesWithoutDisplay(const QStringList& files, QTextStream& err);

} // namespace varen::shell
