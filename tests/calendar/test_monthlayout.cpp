// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/monthlayout.h"

#include <gtest/gtest.h>

using namespace varen::calendar;

namespace {

// The cells that hold a day, as first and last index.
std::pair<int, int> usedCells(const MonthLayout& layout)
{
    int first = -1, last = -1;
    for (int i = 0; i < gridCellCount; ++i) {
        // A day of 0 marks a cell with no day.
        if (layout.cells[i].day == 0)
            continue;
        if (first < 0)
            first = i;
        last = i;
    }
    // {-1, -1} when no cell holds a day.
    return {first, last};
}

// A date far from every month shown here, so none of these grids finds a today cell.
const QDate farAway(1990, 1, 1);

} // namespace

TEST(MonthLayout, A31DayMonthStartingOnSundayFillsTheGridToItsLastCell)
{
    // March 2026 begins on a Sunday.
    const MonthLayout mondayFirst = layOutMonth(2026, 3, WeekStart::Monday, farAway);
    // With Monday first, Sunday is the seventh column, cell 6. Its 31 days end at cell 6 + 30 =
    // 36. firstDayColumn counts from 1.
    EXPECT_EQ(usedCells(mondayFirst), std::pair(6, 36));
    EXPECT_EQ(mondayFirst.firstDayColumn, 7);
    EXPECT_EQ(mondayFirst.cells[36].day, 31);
    EXPECT_EQ(mondayFirst.cellOfDay(31), 36);

    const MonthLayout sundayFirst = layOutMonth(2026, 3, WeekStart::Sunday, farAway);
    // With Sunday first, the 1st takes cell 0 and the 31st cell 30.
    EXPECT_EQ(usedCells(sundayFirst), std::pair(0, 30));
    EXPECT_EQ(sundayFirst.firstDayColumn, 1);
}

TEST(MonthLayout, WeekendColumnsFollowTheWeekLayout)
{
    // December 2026 begins on a Tuesday: the 5th is a Saturday, the 6th a Sunday, the 7th a Monday.
    for (const WeekStart start : {WeekStart::Monday, WeekStart::Sunday}) {
        const MonthLayout layout = layOutMonth(2026, 12, start, farAway);
        for (const auto& [day, weekend] : {std::pair(5, true), std::pair(6, true), std::pair(7, false), std::pair(4, false)})
            EXPECT_EQ(layout.cells[layout.cellOfDay(day)].weekend, weekend) << day;
    }
    // Rows hold seven cells. With Monday first, the Tuesday 1st is cell 1 and Monday the 7th is
    // cell 7. With Sunday first, the 1st is cell 2 and Sunday the 6th is cell 7.
    EXPECT_EQ(layOutMonth(2026, 12, WeekStart::Monday, farAway).cellOfDay(7), 7); // Monday opens the second row
    EXPECT_EQ(layOutMonth(2026, 12, WeekStart::Sunday, farAway).cellOfDay(6), 7); // Sunday opens it
}

TEST(MonthLayout, FebruaryOfCenturyYears)
{
    // A Thursday is cell 3 with Monday first. 1900 is not a leap year, so its 28 days end at cell
    // 30.
    const MonthLayout february1900 = layOutMonth(1900, 2, WeekStart::Monday, farAway); // 1 Feb 1900: a Thursday
    EXPECT_EQ(usedCells(february1900), std::pair(3, 30));
    const MonthLayout february2000 = layOutMonth(2000, 2, WeekStart::Monday, farAway);
    // 2000 is a leap year, so its 29 days run from cell 1 to cell 29.
    EXPECT_EQ(usedCells(february2000), std::pair(1, 29)); // 1 Feb 2000: a Tuesday, 29 days
}

TEST(MonthLayout, TodayIsFoundOnlyInItsOwnMonth)
{
    const QDate today(2026, 12, 13);
    const MonthLayout december = layOutMonth(2026, 12, WeekStart::Monday, today);
    // todayCell is empty unless the shown month holds `today`.
    ASSERT_TRUE(december.todayCell);
    EXPECT_EQ(december.cells[*december.todayCell].day, 13);
    EXPECT_TRUE(december.cells[*december.todayCell].today);
    EXPECT_FALSE(layOutMonth(2025, 12, WeekStart::Monday, today).todayCell);
    EXPECT_FALSE(layOutMonth(2026, 11, WeekStart::Monday, today).todayCell);
}

TEST(MonthLayout, YearsBeyondTheListAndNonsenseGiveSensibleGrids)
{
    // A Saturday 1st is cell 5 and 31 days end at cell 35. Month 13 and year 0 give a grid with no
    // days.
    EXPECT_EQ(usedCells(layOutMonth(2101, 1, WeekStart::Monday, farAway)), std::pair(5, 35)); // 1 Jan 2101: a Saturday
    EXPECT_EQ(usedCells(layOutMonth(2026, 13, WeekStart::Monday, farAway)), std::pair(-1, -1));
    EXPECT_EQ(usedCells(layOutMonth(0, 1, WeekStart::Monday, farAway)), std::pair(-1, -1));
}

TEST(MonthLayout, KeysMoveByDayWeekAndMonthKeepingWithinTheMonthsLength)
{
    const struct {
        QDate from;
        int key;
        std::optional<QDate> to;
    } cases[] = {
        {{2026, 12, 31}, Qt::Key_Right, QDate(2027, 1, 1)},    {{2027, 1, 1}, Qt::Key_Left, QDate(2026, 12, 31)},
        {{2026, 12, 3}, Qt::Key_Up, QDate(2026, 11, 26)},      {{2026, 12, 28}, Qt::Key_Down, QDate(2027, 1, 4)},
        {{2027, 1, 31}, Qt::Key_PageDown, QDate(2027, 2, 28)}, {{2028, 3, 31}, Qt::Key_PageUp, QDate(2028, 2, 29)},
        {{2026, 12, 13}, Qt::Key_Return, std::nullopt},        {{2026, 12, 13}, Qt::Key_Home, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(varen::calendar::dayAfterKey(c.from, c.key), c.to) << c.from.toString().toStdString() << " key " << c.key;
}
