// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/monthlayout.h"
#include "core/datafolderindex.h"
#include "core/environment.h"
#include "core/monthlook.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace varen::calendar {

class DayCell;

// The month calendar of the main window: weekday headers, 37 day cells, the year and month
// lists and the four buttons that step by month and by year. Opening a day is the shell's job:
// the grid reports clicks and asks the shell to close or save the open day when the month changes.
class MonthGrid final : public QWidget, public core::MonthLook {
    Q_OBJECT
public:
    MonthGrid(core::Environment& environment, QWidget* parent);

    // The year list 1900 to 2100 and the month list, both without a selection.
    void fillLists(const QStringList& monthNames);
    // Appearance read from the settings at start-up.
    void setDayFont(const QString& name, const QString& size) override;
    void setDayColors(const QColor& weekday, const QColor& weekend) override;

    void clearGrid();
    void layOutMonth();
    // Redraws the displayed month after a change of month, year or week start: today's cell
    // loses its highlight, the days are laid out again and no day stays open.
    void combos();
    // Marks the days of the displayed month from the files (notes bold and underlined,
    // anniversaries in white) and reports which notes exist; it changes no list despite its name.
    void actualizaCombo();
    void goToToday() override;
    // Shows a month of the displayed year as choosing it in the month list does, even when it is
    // the month already shown: drawn, the open note kept, and its days marked.
    void showMonth(int month);
    void setMondayFirst();
    void setSundayFirst();

    // Asked before the displayed month changes, so that the open day can be kept first; when it
    // answers no, the month stays and the lists show it again.
    void setLeaveGuard(std::function<bool()> mayLeave) { mayLeave_ = std::move(mayLeave); }
    // Takes the note mark off a displayed day whose note is gone.
    void unmarkDay(QDate date);

    // The single-line border of the selected day; -1 selects none.
    void selectCell(int cell);
    int selectedCell() const { return selectedCell_; }
    void clickCell(int cell); // as the user would
    // Opens a day as a click on it would, first showing its month when another is shown (which
    // the open day may refuse); false when it is not shown in the end.
    bool goToDay(QDate date);

    QString yearText() const;
    void setYearText(const QString& year);
    int yearNumber() const;           // the year text as a number, 0 when it is none
    int displayedMonth() const;       // 1 to 12
    QDate dateOfCell(int cell) const; // invalid for an empty cell
    int cellOfDate(QDate date) const; // -1 when the date is not displayed

    WeekStart weekStart() const { return weekStart_; }
    int firstDayColumn() const { return firstDayColumn_; }
    int todayCell() const { return todayCell_; }
    const QString& monthText() const { return monthText_; }
    const QString& firstOfMonth() const { return firstOfMonth_; }
    bool hasNotesBeforeToday() const { return hasNotesBeforeToday_; }
    bool noNotes() const { return noNotes_; }

    DayCell* cell(int index) const { return ARRDias[index]; }

    // What the notes and anniversaries folders hold, as of their last refresh; marking the days
    // refreshes both.
    core::DataFolderIndex& noteFiles() { return *noteFiles_; }
    core::DataFolderIndex& anniversaryFiles() { return *anniversaryFiles_; }

Q_SIGNALS:
    void dayCellClicked(int cell);
    void dayClosed();                // a redraw closed the open day
    void saveNoteIfDirtyRequested(); // the note of the day that was open must be saved if modified
    void daysMarked();               // marking done: the open-day flags start again from nothing
    void weekStartChanged(varen::calendar::WeekStart weekStart);
    void dayEntered(); // Enter on the grid: the open day's note is wanted

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void placeHeaders(WeekStart weekStart);
    void yearChosen();
    void monthChosen();
    void nextYear();
    void previousYear();
    void nextMonth();
    void previousMonth();
    bool leavingAllowed();
    QDate keyboardDay() const; // where the keys start from: the open day, else today, else the 1st
    void showMonthOf(QDate date);
    void nameLists(); // the month and year lists' names, in the organiser's language
    void styleCell(int index, const QColor& text, bool bold, bool underline, bool opaque);

    core::Environment& environment_;
    std::shared_ptr<core::DataFolderIndex> noteFiles_;
    std::shared_ptr<core::DataFolderIndex> anniversaryFiles_;

    std::array<DayCell*, gridCellCount> ARRDias{};
    QLabel* lblLunes = nullptr;
    QLabel* lblMartes = nullptr;
    QLabel* lblMiercoles = nullptr;
    QLabel* lblJueves = nullptr;
    QLabel* lblViernes = nullptr;
    QLabel* lblSabado = nullptr;
    QLabel* lblDomingo = nullptr;
    QComboBox* cmbAnio = nullptr;
    QComboBox* cmbMes = nullptr;
    QPushButton* Command9 = nullptr;  // ">>": next year
    QPushButton* Command10 = nullptr; // "=>": next month
    QPushButton* Command11 = nullptr; // "<<": previous year
    QPushButton* Command12 = nullptr; // "<=": previous month

    WeekStart weekStart_ = WeekStart::Monday;
    int firstDayColumn_ = 1;
    int todayCell_ = 0;
    int selectedCell_ = -1;
    std::function<bool()> mayLeave_;
    QString shownYear_; // the month drawn, as the lists showed it
    int shownMonthIndex_ = -1;
    int monthAtPopup_ = -1; // the month shown when the month list was last opened
    QString monthText_;
    QString firstOfMonth_;
    QString dayFontName_;
    QString dayFontSize_;
    QColor weekdayColor_ = Qt::black;
    QColor weekendColor_ = Qt::red;
    bool hasNotesBeforeToday_ = false;
    bool noNotes_ = true;
};

} // namespace varen::calendar
