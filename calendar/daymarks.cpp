// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/daymarks.h"

#include "calendar/datekey.h"
#include "core/filehelpers.h"

#include <algorithm>

namespace varen::calendar {

DayMarks markDays(const QStringList& noteFiles, const QStringList& anniversaryFiles, const QString& yearText, int month,
                  const QString& todayKey)
{
    DayMarks marks;
    marks.noNotes = noteFiles.isEmpty();

    // Equal-length digit keys compare as text in date order ("20240105" < "20240110"), and the
    // loop stops at the first key below todayKey.
    for (const QString& name : noteFiles) {
        const QStringView key = QStringView(name).left(8);
        if (key.size() == 8 && allDigits(key) && key < QStringView(todayKey) && name.endsWith(QStringLiteral(".dat"))) {
            marks.hasNotesBeforeToday = true;
            break;
        }
    }

    bool yearIsNumber = false;
    const int year = yearText.toInt(&yearIsNumber);
    // A year that is not a number allows days 1 to 31.
    const int dayCount = yearIsNumber ? core::daysInMonth(month, year) : 31;
    auto inMonth = [&](int day) { return day >= 1 && day <= dayCount; };

    for (const QString& name : noteFiles) {
        // The year is compared as shown, but the month is read as a number, so "03" or "3 "
        // matches month 3.
        if (QStringView(name).left(4) != yearText || leadingNumber(QStringView(name).mid(4, 2)) != month)
            continue;
        const int day = leadingNumber(QStringView(name).mid(6, 2));
        if (inMonth(day))
            marks.noteDays.insert(day);
    }
    // Anniversary names are MMDD: "0315.dat" gives month 3, day 15, whatever the year.
    for (const QString& name : anniversaryFiles) {
        if (leadingNumber(QStringView(name).left(2)) != month)
            continue;
        const int day = leadingNumber(QStringView(name).mid(2, 2));
        if (inMonth(day))
            marks.anniversaryDays.insert(day);
    }
    return marks;
}

bool hasNoteBefore(const core::DataFolderIndex& notes, const QString& todayKey)
{
    bool todayIsKey = false;
    const int today = todayKey.toInt(&todayIsKey);
    if (todayIsKey && !notes.dateKeys().empty() && notes.dateKeys().front() < today)
        return true; // the earliest date key decides at once
    // Names outside the integer key index can still begin with eight digits, and are checked the
    // same way as the listing.
    for (const QString& name : notes.otherDataFiles()) {
        const QStringView key = QStringView(name).left(8);
        if (key.size() == 8 && allDigits(key) && key < QStringView(todayKey))
            return true;
    }
    return false;
}

DayMarks markDays(const core::DataFolderIndex& notes, const core::DataFolderIndex& anniversaries, const QString& yearText,
                  int month, const QString& todayKey)
{
    // The other names go through the rules of the listing; the date keys of the displayed month
    // are found at once among the sorted keys.
    DayMarks marks = markDays(notes.otherDataFiles(), anniversaries.dataFiles(), yearText, month, todayKey);
    // Integer keys are built only when the year is four digits and the month fits two.
    if (yearText.size() == 4 && allDigits(yearText) && month >= 0 && month < 100) {
        const int dayCount = core::daysInMonth(month, yearText.toInt());
        // For year 2024, month 3, first is 20240300, so keys 20240301 to 20240331 are taken and
        // each gives day key minus first.
        const int first = yearText.toInt() * 10000 + month * 100;
        const auto& keys = notes.dateKeys();
        for (auto key = std::lower_bound(keys.begin(), keys.end(), first + 1); key != keys.end() && *key <= first + dayCount;
             ++key)
            marks.noteDays.insert(*key - first);
    }
    // These replace the listing's flags, which saw only the other names and not the indexed date
    // keys.
    marks.noNotes = notes.isEmpty();
    marks.hasNotesBeforeToday = hasNoteBefore(notes, todayKey);
    return marks;
}

} // namespace varen::calendar
