#pragma once

#include "core/atomicfile.h"

#include <QStringList>

namespace varen::reminders {

// Appends lines (CR LF after each) to the connection log "logTime.txt" in the data root. The
// file is written whole through the atomic writer; a log that cannot be read exactly (a folder
// in its place, unreadable, damaged, too large) is never written over, and the outcome says why.
core::WriteOutcome appendToConnectionLog(const QString& logPath, const QStringList& lines);

} // namespace varen::reminders
