#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

namespace varen::calendar {

// What the grid marks for the displayed month, worked out from the listed file names.
struct DayMarks {
    QSet<int> noteDays;          // bold and underlined
    QSet<int> anniversaryDays;   // white text
    bool hasNotesBeforeToday = false;
    bool noNotes = true;
};

// noteFiles are note file names (YYYYMMDD.dat), anniversaryFiles anniversary file names
// (MMDD.dat); yearText is the displayed year as shown, month 1 to 12. Names that do not fit the
// key patterns, or name a day the month does not have, mark nothing.
DayMarks markDays(const QStringList& noteFiles, const QStringList& anniversaryFiles, const QString& yearText,
                  int month, const QString& todayKey);

} // namespace varen::calendar
