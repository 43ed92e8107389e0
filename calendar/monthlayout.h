// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

#include <array>
#include <optional>

namespace varen::calendar {

enum class WeekStart { Monday, Sunday };

inline constexpr int gridCellCount = 37; // a 31-day month that starts in column 7 ends in cell 36

struct GridDay {
    int day = 0; // 0: the cell is empty
    bool weekend = false;
    bool today = false;
};

// One month laid out in the day grid: cell index = 7 × row + column.
struct MonthLayout {
    std::array<GridDay, gridCellCount> cells{};
    int firstDayColumn = 0;       // 1-based column of the 1st; the cell of day d is firstDayColumn + d − 2
    std::optional<int> todayCell; // set when the month holds today

    int cellOfDay(int day) const { return firstDayColumn + day - 2; }
};

// Writes the days of a month into the grid from column firstColumn (1 to 7) on.
MonthLayout fillDays(int firstColumn, int dayCount, WeekStart weekStart, int year, int month, QDate today);

// Lays out a month; a year or month that names no date (year 0, month 13) gives an empty grid.
MonthLayout layOutMonth(int year, int month, WeekStart weekStart, QDate today);

// The day a key moves the grid's selection to: a day back or on (Left, Right), a week (Up,
// Down), a month, kept within its length (Page Up, Page Down); nothing for any other key.
std::optional<QDate> dayAfterKey(QDate from, int key);

// Position in the week of a date, 1 to 7, counted from the week's first day.
int weekColumn(QDate date, WeekStart weekStart);

} // namespace varen::calendar
