#include "calendar/daymarks.h"

#include "calendar/datekey.h"
#include "core/filehelpers.h"

namespace varen::calendar {

DayMarks markDays(const QStringList& noteFiles, const QStringList& anniversaryFiles, const QString& yearText,
                  int month, const QString& todayKey)
{
    DayMarks marks;
    marks.noNotes = noteFiles.isEmpty();

    for (const QString& name : noteFiles) {
        const QStringView key = QStringView(name).left(8);
        if (key.size() == 8 && allDigits(key) && key < QStringView(todayKey) && name.endsWith(QStringLiteral(".dat"))) {
            marks.hasNotesBeforeToday = true;
            break;
        }
    }

    bool yearIsNumber = false;
    const int year = yearText.toInt(&yearIsNumber);
    const int dayCount = yearIsNumber ? core::daysInMonth(month, year) : 31;
    auto inMonth = [&](int day) { return day >= 1 && day <= dayCount; };

    for (const QString& name : noteFiles) {
        if (QStringView(name).left(4) != yearText || leadingNumber(QStringView(name).mid(4, 2)) != month)
            continue;
        const int day = leadingNumber(QStringView(name).mid(6, 2));
        if (inMonth(day))
            marks.noteDays.insert(day);
    }
    for (const QString& name : anniversaryFiles) {
        if (leadingNumber(QStringView(name).left(2)) != month)
            continue;
        const int day = leadingNumber(QStringView(name).mid(2, 2));
        if (inMonth(day))
            marks.anniversaryDays.insert(day);
    }
    return marks;
}

} // namespace varen::calendar
