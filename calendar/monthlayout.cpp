// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/monthlayout.h"

#include "core/filehelpers.h"

#include <qnamespace.h>

namespace varen::calendar {

int weekColumn(QDate date, WeekStart weekStart)
{
    const int mondayBased = date.dayOfWeek(); // Monday 1 … Sunday 7
    // With a Sunday start, Sunday (7) becomes 7 % 7 + 1 = 1, Monday (1) becomes 2 and Saturday (6)
    // becomes 7.
    return weekStart == WeekStart::Monday ? mondayBased : mondayBased % 7 + 1;
}

namespace {

bool isWeekendColumn(int i, WeekStart weekStart)
{
    // i is the 1-based cell number, so i % 7 is the column with column 7 giving 0. A Monday start
    // puts Saturday and Sunday at rests 6 and 0, and a Sunday start puts them at rests 0 and 1.
    const int rest = i % 7;
    return weekStart == WeekStart::Monday ? (rest == 6 || rest == 0) : (rest == 0 || rest == 1);
}

} // namespace

MonthLayout fillDays(int firstColumn, int dayCount, WeekStart weekStart, int year, int month, QDate today)
{
    MonthLayout layout;
    // The i <= gridCellCount bound keeps the index inside the array. For example, firstColumn 7
    // with 31 days runs i from 7 to 37, which fills cells 6 to 36.
    for (int i = firstColumn; i < firstColumn + dayCount && i <= gridCellCount; ++i) {
        GridDay& cell = layout.cells[i - 1];
        // The first cell gets day 1. With firstColumn 3, i = 5 gives day 3.
        cell.day = i - firstColumn + 1;
        cell.weekend = isWeekendColumn(i, weekStart);
        // Checked for every filled cell, so todayCell is set only when year, month and day all
        // match.
        cell.today = today.year() == year && today.month() == month && today.day() == cell.day;
        if (cell.today)
            layout.todayCell = i - 1;
    }
    layout.firstDayColumn = firstColumn;
    return layout;
}

MonthLayout layOutMonth(int year, int month, WeekStart weekStart, QDate today)
{
    const QDate first(year, month, 1);
    // An invalid date returns a default layout: every cell is empty, firstDayColumn is 0 and
    // todayCell is unset.
    if (!first.isValid())
        return {};
    return fillDays(weekColumn(first, weekStart), core::daysInMonth(month, year), weekStart, year, month, today);
}

std::optional<QDate> dayAfterKey(QDate from, int key)
{
    switch (key) {
    case Qt::Key_Left: return from.addDays(-1);
    case Qt::Key_Right: return from.addDays(1);
    case Qt::Key_Up: return from.addDays(-7);
    case Qt::Key_Down: return from.addDays(7);
    // QDate::addMonths clamps to the last day of the target month, so 31 March back one month
    // gives 28 or 29 February.
    case Qt::Key_PageUp: return from.addMonths(-1);
    case Qt::Key_PageDown: return from.addMonths(1);
    default: return std::nullopt;
    }
}

} // namespace varen::calendar
