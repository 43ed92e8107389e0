// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"

#include <QList>
#include <QString>

#include <optional>

namespace varen::contacts {

// An anniversary is the text of a day of the year, in "MMDD.dat" of the anniversaries folder.
// It is a few lines; a file much larger is none of ours and is not read.
inline constexpr qint64 largestAnniversaryBytes = 1024 * 1024;

// The text as stored: spaces at both ends dropped. A text that is empty or only spaces deletes
// the day's file instead. The outcome says whether the file now holds what was asked.
core::WriteOutcome storeAnniversary(const QString& path, const QString& text);

// The whole text of an anniversary file; nothing when it cannot be read as text.
std::optional<QString> readAnniversary(const QString& path);

// The anniversary list, as "anniver.txt" holds it and it is printed: the title in capitals, an
// empty line, then for each day in name order "<< DD/MM >>" ("<< MM-DD >>" with month first), its
// text and a line break. Files that cannot be read are left out.
QString anniversaryListText(const QString& folder, const QString& title, bool monthFirst);

// The anniversaries whose text, in capitals and without spaces at its ends, holds `term` (in
// capitals), in name order.
struct FoundAnniversary {
    QString name; // "MMDD.dat"
    QString text; // in capitals, spaces at both ends dropped
};
QList<FoundAnniversary> findAnniversaries(const QString& folder, const QString& term);

} // namespace varen::contacts
