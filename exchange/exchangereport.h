// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace varen::exchange {

// What an export or import did: how many items went across, what was left out or changed on
// the way (one line each, for the user), or why nothing could be done.
struct ExchangeReport {
    bool ok = false;
    QString error;
    int count = 0;
    QStringList skipped;  // left out, with the reason
    QStringList changed;  // taken in, but not exactly as they were
    int failedWrites = 0; // files that could not be written; what they were to hold is not counted
    // The calendar's items an import put something into, named as calendarItems names them
    // ("agenda/20261214/0900", "note/20261214", "alarm/202612140930", "anniversary/0517"), and those
    // that held exactly what it would have put there, and nothing else.
    QStringList placed;
    QStringList alreadyHeld;
};

// Where an export's bytes go: a file (written atomically), or standard output.
using ExportWriter = std::function<core::WriteOutcome(const QByteArray& bytes)>;
ExportWriter fileWriter(const QString& file);

// Called once an import has read and understood its input, before its first write: a snapshot is
// taken there. An import refused before it (empty, not text, not the right format, too large)
// changes nothing and calls nothing. Answering false (with the report's error set) stops it.
using BeforeImportWrites = std::function<bool(ExchangeReport& report)>;

// Told as an export reads or an import writes its files: `done` of `total`, so that a window can
// show a progress bar on long work.
using ExchangeProgress = std::function<void(int done, int total)>;

// What an export or import tells, a line each: what was changed, what was left out, then how many
// went across; the reason alone when nothing could be done. The command line prints these lines
// and the window shows them.
QStringList reportLines(const ExchangeReport& report);

// A file given to an import: far larger than any calendar or address book of a person is refused.
inline constexpr qint64 largestImportBytes = 64 * 1024 * 1024;

} // namespace varen::exchange
