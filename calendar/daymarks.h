// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolderindex.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace varen::calendar {

// What the grid marks for the displayed month, worked out from the listed file names.
struct DayMarks {
    QSet<int> noteDays;        // bold and underlined
    QSet<int> anniversaryDays; // white text
    bool hasNotesBeforeToday = false;
    bool noNotes = true;
};

// noteFiles are note file names (YYYYMMDD.dat), anniversaryFiles anniversary file names
// (MMDD.dat); yearText is the displayed year as shown, month 1 to 12. Names that do not fit the
// key patterns, or name a day the month does not have, mark nothing.
DayMarks markDays(const QStringList& noteFiles, const QStringList& anniversaryFiles, const QString& yearText, int month,
                  const QString& todayKey);
// The same marks from the indexes of the two folders, looking only at the displayed year's notes.
DayMarks markDays(const core::DataFolderIndex& notes, const core::DataFolderIndex& anniversaries, const QString& yearText,
                  int month, const QString& todayKey);
// Whether a note file name, YYYYMMDD.dat, is dated before today; stops at the first one found.
bool hasNoteBefore(const core::DataFolderIndex& notes, const QString& todayKey);

} // namespace varen::calendar
