// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"

#include <QStringList>

namespace varen::reminders {

// Appends lines (CR LF after each) to the connection log "logTime.txt" in the data root, one
// write a line at the log's end: what the log holds is never rewritten. A log that cannot be
// written (a folder in its place, no room) is told by the outcome.
core::WriteOutcome appendToConnectionLog(const QString& logPath, const QStringList& lines);

} // namespace varen::reminders
