// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/monthgrid.h"

#include "calendar/datekey.h"
#include "calendar/daycell.h"
#include "calendar/daymarks.h"
#include "calendar/selectiononlyfilter.h"
#include "core/captionfit.h"
#include "core/colors.h"
#include "core/filehelpers.h"
#include "core/twips.h"
#include "i18n/languagelocale.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace varen::calendar {

using core::px;

namespace {

// Left edges of the seven day columns, in the twips px converts. Each column is 630 wide, and cell
// i takes column i % 7 and row i / 7.
constexpr std::array<int, 7> columnLefts{150, 780, 1410, 2040, 2670, 3300, 3930};
// Six rows 270 apart; the last cell, 36, sits in row 5, column 1.
constexpr std::array<int, 6> rowTops{810, 1080, 1350, 1620, 1890, 2160};
constexpr int headerTop = 510;
// The row of the year and month lists and the four step buttons.
constexpr int navigationTop = 2430;

struct HeaderPlacement {
    int mondayFirst;
    int sundayFirst;
};
// Left edges of the headers Monday to Sunday in the two week layouts.
constexpr std::array<HeaderPlacement, 7> headerLefts{{
    {45, 675},
    {675, 1305},
    {1305, 1945},
    {1950, 2585},
    {2565, 3195},
    {3195, 3825},
    {3825, 45},
}};

// The header is made with x 0; placeHeaders moves it to its column for the week start in use.
QLabel* makeHeader(QWidget* parent, const char* name, const char* caption, quint32 colour)
{
    auto* header = new QLabel(QString::fromLatin1(caption), parent);
    header->setObjectName(QString::fromLatin1(name));
    header->setGeometry(0, px(headerTop), px(615), px(240));
    header->setAlignment(Qt::AlignCenter);
    QFont font(QStringLiteral("Courier"));
    font.setPointSizeF(12);
    font.setBold(true);
    header->setFont(font);
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, core::colorFromNumber(colour));
    palette.setColor(QPalette::Window, Qt::black); // the system's menu-text colour
    header->setPalette(palette);
    header->setAutoFillBackground(true);
    return header;
}

// The caption is read as Latin-1 and the tip as UTF-8. With Tab focus only, a click on a button
// leaves the keyboard focus where it was.
QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const char* tip, int left)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(tip));
    button->setGeometry(px(left), px(navigationTop), px(375), px(330));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

// The note and anniversary indexes come from DataFolderIndex::shared for each folder;
// actualizaCombo refreshes both before marking.
MonthGrid::MonthGrid(core::Environment& environment, QWidget* parent)
    : QWidget(parent),
      environment_(environment),
      noteFiles_(core::DataFolderIndex::shared(environment.paths.notesFolder)),
      anniversaryFiles_(core::DataFolderIndex::shared(environment.paths.anniversariesFolder))
{
    setObjectName(QStringLiteral("MonthGrid"));
    // Reached with Tab and moved through with the arrow keys; a click on a day leaves the focus
    // where it was, as before.
    setFocusPolicy(Qt::TabFocus);
    build();
}

void MonthGrid::build()
{
    // The five weekday headers share one colour number, and the two weekend headers use
    // cyanNumber.
    lblLunes = makeHeader(this, "lblLunes", "LUN", 65280);
    lblMartes = makeHeader(this, "lblMartes", "MAR", 65280);
    lblMiercoles = makeHeader(this, "lblMiercoles", "MIE", 65280);
    lblJueves = makeHeader(this, "lblJueves", "JUE", 65280);
    lblViernes = makeHeader(this, "lblViernes", "VIE", 65280);
    lblSabado = makeHeader(this, "lblSabado", "SAB", core::cyanNumber);
    lblDomingo = makeHeader(this, "lblDomingo", "DOM", core::cyanNumber);
    // Monday first, matching the default of weekStart_.
    placeHeaders(WeekStart::Monday);

    QFont design(QStringLiteral("MS Sans Serif"));
    design.setPointSizeF(9.75);
    for (int i = 0; i < gridCellCount; ++i) {
        auto* cell = new DayCell(this);
        cell->setObjectName(QStringLiteral("ARRDias(%1)").arg(i));
        cell->setGeometry(px(columnLefts[i % 7]), px(rowTops[i / 7]), px(390), px(240));
        cell->setAlignment(Qt::AlignCenter);
        cell->setFont(design);
        // Each cell's index is captured by value, so the signal names the cell without any lookup.
        connect(cell, &DayCell::clicked, this, [this, i] { Q_EMIT dayCellClicked(i); });
        ARRDias[i] = cell;
    }

    // One filter, given the beep callback, serves both lists, their popups and the year's line
    // edit.
    auto* beepOnKeys = new SelectionOnlyFilter([this] { environment_.sound.beep(); }, this);

    cmbMes = new QComboBox(this);
    cmbMes->setObjectName(QStringLiteral("cmbMes"));
    // Wide enough for the longest month name of the five languages ("Septiembre").
    cmbMes->setGeometry(px(930), px(navigationTop), px(1665), px(330));
    // All twelve months are shown without scrolling.
    cmbMes->setMaxVisibleItems(12);

    cmbAnio = new QComboBox(this);
    cmbAnio->setObjectName(QStringLiteral("cmbAnio"));
    cmbAnio->setGeometry(px(2610), px(navigationTop), px(930), px(330));
    // Editable so that a year beyond the list (reached with the year buttons) can be shown;
    // the text itself is never typed into.
    cmbAnio->setEditable(true);
    cmbAnio->lineEdit()->setReadOnly(true);
    // Together with the read-only line edit, nothing typed can add a row; setYearText alone puts
    // in a year beyond the list.
    cmbAnio->setInsertPolicy(QComboBox::NoInsert);

    for (QComboBox* list : {cmbMes, cmbAnio}) {
        list->installEventFilter(beepOnKeys);
        list->view()->installEventFilter(beepOnKeys);
        // The month list is not editable, so only the year list has a line edit to filter.
        if (list->lineEdit())
            list->lineEdit()->installEventFilter(beepOnKeys);
    }

    Command11 = makeButton(this, "Command11", "<<", "Año Anterior", 150);
    Command12 = makeButton(this, "Command12", "<=", "Mes Anterior", 540);
    Command10 = makeButton(this, "Command10", "=>", "Mes Siguiente", 3555);
    Command9 = makeButton(this, "Command9", ">>", "Año Siguiente", 3945);
    // Tab goes along the row as it is seen: the year and month buttons on either side of the lists.
    const std::array<QWidget*, 7> row{this, Command11, Command12, cmbMes, cmbAnio, Command10, Command9};
    // Each pair is chained in turn, starting from the grid itself, so Tab runs from the days to
    // the buttons and lists left to right.
    for (std::size_t i = 1; i < row.size(); ++i)
        QWidget::setTabOrder(row[i - 1], row[i]);

    // activated fires only on the user's choice, so the year set by code in setYearText never runs
    // yearChosen.
    connect(cmbAnio, &QComboBox::activated, this, &MonthGrid::yearChosen);
    // Unlike activated, currentIndexChanged also fires when code sets the month index, so any
    // setCurrentIndex to another month runs monthChosen, guard included.
    connect(cmbMes, &QComboBox::currentIndexChanged, this, &MonthGrid::monthChosen);
    // Choosing from the open list the month it was opened on changes no index, yet it is a
    // choice like any other; a different month has run the handler through the change already.
    cmbMes->view()->installEventFilter(this);
    connect(cmbMes, &QComboBox::activated, this, [this](int index) {
        if (index == monthAtPopup_)
            monthChosen();
    });
    connect(Command9, &QPushButton::clicked, this, &MonthGrid::nextYear);
    connect(Command11, &QPushButton::clicked, this, &MonthGrid::previousYear);
    connect(Command10, &QPushButton::clicked, this, &MonthGrid::nextMonth);
    connect(Command12, &QPushButton::clicked, this, &MonthGrid::previousMonth);

    // The width covers the last column; the height is the navigation row plus the 330 of its
    // buttons and a small margin.
    setFixedSize(px(4470), px(navigationTop + 345));
}

bool MonthGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The index is taken when the popup is shown, before a choice can change it, for the activated
    // handler above. The event is passed on, never consumed.
    if (watched == cmbMes->view() && event->type() == QEvent::Show)
        monthAtPopup_ = cmbMes->currentIndex();
    return QWidget::eventFilter(watched, event);
}

// 201 years, 1900 to 2100. The month list is silenced until the end of this function, so clearing
// and refilling it runs no monthChosen. The year list needs no silencing, because code changes
// emit no activated signal.
void MonthGrid::fillLists(const QStringList& monthNames)
{
    QStringList years;
    years.reserve(2100 - 1900 + 1);
    for (int year = 1900; year <= 2100; ++year)
        years << QString::number(year);
    cmbAnio->clear();
    cmbAnio->addItems(years); // one insertion: the list is told of 201 rows once, not row by row
    const QSignalBlocker quiet(cmbMes);
    cmbMes->clear();
    cmbMes->addItems(monthNames);
    cmbMes->setCurrentIndex(-1);
    cmbAnio->setCurrentIndex(-1);
    // With no year text, layOutMonth leaves the grid blank until a year is set.
    cmbAnio->setEditText(QString());
    nameLists();
    // Their places are fixed: a desktop with a larger type size would cut their texts.
    for (QPushButton* button : {Command11, Command12, Command10, Command9})
        core::fitCaption(button);
    core::fitTexts(cmbMes);
    core::fitTexts(cmbAnio);
}

void MonthGrid::nameLists()
{
    // Named in the organiser's language; a screen reader says the shown month or year after it.
    cmbMes->setAccessibleName(tr("Mes"));
    cmbAnio->setAccessibleName(tr("Año"));
    cmbAnio->lineEdit()->setAccessibleName(tr("Año"));
}

void MonthGrid::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Names are set again after the base handling, so they follow a change of the organiser's
    // language.
    if (event->type() == QEvent::LanguageChange)
        nameLists();
}

// Only stored here; clearGrid applies them at the next redraw.
void MonthGrid::setDayFont(const QString& name, const QString& size)
{
    dayFontName_ = name;
    dayFontSize_ = size;
}

void MonthGrid::setDayColors(const QColor& weekday, const QColor& weekend)
{
    weekdayColor_ = weekday;
    weekendColor_ = weekend;
}

// The background colour is always set, but it shows only when opaque is true, which layOutMonth
// passes for today's cell alone.
void MonthGrid::styleCell(int index, const QColor& text, bool bold, bool underline, bool opaque)
{
    DayCell* cell = ARRDias[index];
    QPalette palette = cell->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, core::colorFromNumber(core::cyanNumber));
    cell->setPalette(palette);
    cell->setAutoFillBackground(opaque);
    QFont font = cell->font();
    font.setBold(bold);
    font.setUnderline(underline);
    cell->setFont(font);
}

void MonthGrid::clearGrid()
{
    bool sizeOk = false;
    // An empty size means 10 points. A size that does not parse, such as "abc", or one that is not
    // above zero, such as "0", leaves each cell's point size as it was.
    const double size = dayFontSize_.isEmpty() ? 10.0 : dayFontSize_.toDouble(&sizeOk);
    for (DayCell* cell : ARRDias) {
        cell->clear();
        cell->setAccessibleName(QString());
        cell->setAccessibleDescription(QString()); // "open day" belongs to the month it was said in
        QFont font = cell->font();
        // An empty font name keeps the family the cell already has.
        if (!dayFontName_.isEmpty())
            font.setFamily(dayFontName_);
        font.setBold(false);
        font.setUnderline(false);
        if ((dayFontSize_.isEmpty() || sizeOk) && size > 0)
            font.setPointSizeF(size);
        cell->setFont(font);
        cell->setAlignment(Qt::AlignCenter);
        // Removing the frame here is what takes the selected day's border off at each redraw.
        cell->setFrameStyle(QFrame::NoFrame);
        cell->setAutoFillBackground(false);
    }
}

// The drawn year and month index are recorded for leavingAllowed, which puts the lists back to
// them. For month 3 of 2003, monthText_ becomes "03" and firstOfMonth_ "2003-03-01".
void MonthGrid::layOutMonth()
{
    clearGrid();
    const QString year = yearText();
    // An empty year leaves the grid cleared and the recorded month unchanged.
    if (year.isEmpty())
        return;
    const int month = displayedMonth();
    shownYear_ = year;
    shownMonthIndex_ = cmbMes->currentIndex();
    monthText_ = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
    firstOfMonth_ = year + u'-' + monthText_ + QStringLiteral("-01");
    setAccessibleName(
        i18n::localeOf(i18n::currentLanguage()).toString(QDate(year.toInt(), month, 1), QStringLiteral("MMMM yyyy")));
    // The qualified name reaches the free layout function rather than this member.
    const MonthLayout layout = calendar::layOutMonth(yearNumber(), month, weekStart_, environment_.clock.today());
    // When the layout fills no column, the previous firstDayColumn_ and todayCell_ stay.
    if (layout.firstDayColumn == 0)
        return;
    for (int i = 0; i < gridCellCount; ++i) {
        const GridDay& day = layout.cells[i];
        // A day of 0 is a blank cell before the 1st or after the last day.
        if (day.day == 0)
            continue;
        ARRDias[i]->setText(QString::number(day.day));
        // A screen reader says the whole date, in the organiser's language, not a bare number.
        ARRDias[i]->setAccessibleName(
            i18n::localeOf(i18n::currentLanguage()).toString(QDate(yearNumber(), month, day.day), QLocale::LongFormat));
        // Today is bold and gets the filled background; other days only get their weekday or
        // weekend colour.
        styleCell(i, day.weekend ? weekendColor_ : weekdayColor_, day.today, false, day.today);
    }
    // todayCell_ changes only when today is in the month drawn; otherwise it keeps an earlier
    // value.
    if (layout.todayCell)
        todayCell_ = *layout.todayCell;
    firstDayColumn_ = layout.firstDayColumn;
}

void MonthGrid::combos()
{
    if (todayCell_ >= 0 && todayCell_ < gridCellCount) {
        QPalette palette = ARRDias[todayCell_]->palette();
        palette.setColor(QPalette::Window, core::colorFromNumber(core::cyanNumber));
        ARRDias[todayCell_]->setPalette(palette);
    }
    layOutMonth();
    // Only the index is reset: clearGrid has already taken every frame off.
    selectedCell_ = -1;
    Q_EMIT dayClosed();
}

void MonthGrid::actualizaCombo()
{
    const QString todayKey = dateKey(environment_.clock.today());
    noteFiles_->refresh();
    anniversaryFiles_->refresh();
    // For day d, the cell is firstDayColumn_ + d - 2; marked days outside the 37 cells are
    // skipped.
    const DayMarks marks = markDays(*noteFiles_, *anniversaryFiles_, yearText(), displayedMonth(), todayKey);
    hasNotesBeforeToday_ = marks.hasNotesBeforeToday;
    noNotes_ = marks.noNotes;
    for (const int day : marks.noteDays) {
        const int index = firstDayColumn_ + day - 2;
        if (index < 0 || index >= gridCellCount)
            continue;
        QFont font = ARRDias[index]->font();
        font.setBold(true);
        font.setUnderline(true);
        ARRDias[index]->setFont(font);
    }
    for (const int day : marks.anniversaryDays) {
        const int index = firstDayColumn_ + day - 2;
        if (index < 0 || index >= gridCellCount)
            continue;
        QPalette palette = ARRDias[index]->palette();
        palette.setColor(QPalette::WindowText, core::colorFromNumber(core::whiteNumber));
        ARRDias[index]->setPalette(palette);
    }
    // Emitted after both kinds of marks are applied.
    Q_EMIT daysMarked();
}

void MonthGrid::goToToday()
{
    if (!leavingAllowed())
        return;
    const QDate today = environment_.clock.today();
    setYearText(QString::number(today.year()));
    // When the month differs, this index change also reaches monthChosen through
    // currentIndexChanged.
    cmbMes->setCurrentIndex(today.month() - 1);
    layOutMonth();
    // todayCell_ is fresh here, since the layout just drawn is today's month.
    clickCell(todayCell_);
    Q_EMIT saveNoteIfDirtyRequested();
}

void MonthGrid::setMondayFirst()
{
    // The week start changes without asking the leave guard; the redraw then closes the open day.
    placeHeaders(WeekStart::Monday);
    weekStart_ = WeekStart::Monday;
    Q_EMIT weekStartChanged(weekStart_);
    combos();
    actualizaCombo();
}

void MonthGrid::setSundayFirst()
{
    placeHeaders(WeekStart::Sunday);
    weekStart_ = WeekStart::Sunday;
    Q_EMIT weekStartChanged(weekStart_);
    combos();
    actualizaCombo();
}

void MonthGrid::placeHeaders(WeekStart weekStart)
{
    const std::array<QLabel*, 7> headers{lblLunes, lblMartes, lblMiercoles, lblJueves, lblViernes, lblSabado, lblDomingo};
    for (int i = 0; i < 7; ++i) {
        // In the Sunday-first layout, Sunday takes the leftmost place and the other headers move
        // one column right.
        const int left = weekStart == WeekStart::Monday ? headerLefts[i].mondayFirst : headerLefts[i].sundayFirst;
        headers[i]->move(px(left), px(headerTop));
    }
}

bool MonthGrid::leavingAllowed()
{
    // With no guard, or a guard that agrees, leaving is allowed.
    if (!mayLeave_ || mayLeave_())
        return true;
    if (shownMonthIndex_ >= 0) {
        // The lists are put back with their signals blocked, so restoring them runs no handler.
        // Before any month is drawn (index -1), nothing is restored.
        const QSignalBlocker yearList(cmbAnio);
        const QSignalBlocker monthList(cmbMes);
        setYearText(shownYear_);
        cmbMes->setCurrentIndex(shownMonthIndex_);
    }
    return false;
}

void MonthGrid::unmarkDay(QDate date)
{
    const int cell = cellOfDate(date);
    if (cell < 0)
        return;
    QFont font = ARRDias[cell]->font();
    font.setBold(false);
    font.setUnderline(false);
    ARRDias[cell]->setFont(font);
}

void MonthGrid::selectCell(int cell)
{
    for (DayCell* each : ARRDias) {
        each->setFrameStyle(QFrame::NoFrame);
        each->setAccessibleDescription(QString());
    }
    // An index outside the cells selects none, so every frame stays off.
    selectedCell_ = cell >= 0 && cell < gridCellCount ? cell : -1;
    if (selectedCell_ >= 0) {
        ARRDias[selectedCell_]->setFrameStyle(QFrame::Box | QFrame::Plain);
        ARRDias[selectedCell_]->setLineWidth(hasFocus() ? 2 : 1); // the keys' focus shows as a heavier line
        // What the frame shows, a screen reader says.
        ARRDias[selectedCell_]->setAccessibleDescription(tr("Día abierto"));
    }
    // Off first, so that the day the keys leave is told before the one they reach.
    for (int i = 0; i < gridCellCount; ++i)
        if (i != selectedCell_)
            ARRDias[i]->setKeyFocus(false);
    // A cell gets key focus only while the grid itself has focus.
    if (selectedCell_ >= 0)
        ARRDias[selectedCell_]->setKeyFocus(hasFocus());
}

// --- The keyboard.

QDate MonthGrid::keyboardDay() const
{
    if (const QDate open = dateOfCell(selectedCell_); open.isValid())
        return open;
    if (const QDate today = environment_.clock.today(); cellOfDate(today) >= 0)
        return today;
    return QDate(yearNumber(), displayedMonth(), 1);
}

void MonthGrid::showMonthOf(QDate date)
{
    // One month back or on, as the month buttons step, so that the open day is kept the same way.
    const QDate first(yearNumber(), displayedMonth(), 1);
    // Only one month is stepped, as the buttons do. From March, a date in May shows April, so
    // goToDay then finds no cell and returns false.
    if (date < first)
        previousMonth();
    else
        nextMonth();
}

bool MonthGrid::goToDay(QDate date)
{
    if (!date.isValid())
        return false;
    if (cellOfDate(date) < 0)
        showMonthOf(date);
    const int cell = cellOfDate(date);
    if (cell < 0)
        return false;
    clickCell(cell);
    return true;
}

void MonthGrid::keyPressEvent(QKeyEvent* event)
{
    const QDate from = keyboardDay();
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter opens the starting day only when none is open, and dayEntered is emitted even if
        // that day could not be opened.
        if (selectedCell_ < 0)
            goToDay(from);
        Q_EMIT dayEntered();
        return;
    }
    // Keys that dayAfterKey maps to a date move there; all others go to the base handler.
    if (const auto to = dayAfterKey(from, event->key())) {
        goToDay(*to);
        return;
    }
    QWidget::keyPressEvent(event);
}

void MonthGrid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // Redrawn so that the frame width and key focus follow the grid's focus.
    selectCell(selectedCell_);
}

void MonthGrid::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    selectCell(selectedCell_);
}

void MonthGrid::clickCell(int cell)
{
    // Indexes outside the cells are ignored; the shell opens the day on the signal.
    if (cell >= 0 && cell < gridCellCount)
        Q_EMIT dayCellClicked(cell);
}

// The edit text, so a year beyond the list, reached with the buttons, is still read.
QString MonthGrid::yearText() const { return cmbAnio->currentText(); }

void MonthGrid::setYearText(const QString& year)
{
    const int index = cmbAnio->findText(year);
    // A year not in the list gives index -1, which clears the text. The edit text must therefore
    // be set after the index, or a year such as 2101 would show blank.
    cmbAnio->setCurrentIndex(index);
    cmbAnio->setEditText(year);
}

int MonthGrid::yearNumber() const { return yearText().toInt(); }

// With no month chosen, the index -1 gives 0.
int MonthGrid::displayedMonth() const { return cmbMes->currentIndex() + 1; }

QDate MonthGrid::dateOfCell(int cell) const
{
    if (cell < 0 || cell >= gridCellCount || ARRDias[cell]->text().isEmpty())
        return {};
    // The day comes from the cell's own text, not from the layout.
    return QDate(yearNumber(), displayedMonth(), ARRDias[cell]->text().toInt());
}

int MonthGrid::cellOfDate(QDate date) const
{
    if (!date.isValid() || date.year() != yearNumber() || date.month() != displayedMonth())
        return -1;
    // The inverse of dateOfCell: with firstDayColumn_ 4, day 10 is cell 12.
    return firstDayColumn_ + date.day() - 2;
}

void MonthGrid::yearChosen()
{
    if (!leavingAllowed())
        return;
    combos();
    Q_EMIT saveNoteIfDirtyRequested();
    // The grid is drawn first, then the open note's save is asked for, then the days are marked.
    actualizaCombo();
}

void MonthGrid::monthChosen()
{
    if (!leavingAllowed())
        return;
    combos();
    Q_EMIT saveNoteIfDirtyRequested();
    actualizaCombo();
}

void MonthGrid::showMonth(int month)
{
    // Setting the index the list already has emits no change, so the handler is called directly.
    if (cmbMes->currentIndex() == month - 1)
        monthChosen();
    else
        cmbMes->setCurrentIndex(month - 1);
}

void MonthGrid::nextYear()
{
    if (!leavingAllowed())
        return;
    setYearText(QString::number(yearNumber() + 1));
    combos();
    actualizaCombo();
    // Here the days are marked before the save is asked for, unlike the list handlers.
    Q_EMIT saveNoteIfDirtyRequested();
}

void MonthGrid::previousYear()
{
    if (!leavingAllowed())
        return;
    setYearText(QString::number(yearNumber() - 1));
    combos();
    actualizaCombo();
    Q_EMIT saveNoteIfDirtyRequested();
}

void MonthGrid::nextMonth()
{
    if (!leavingAllowed())
        return;
    // December steps to January of the next year; past 2100, the year lives only in the edit text.
    if (cmbMes->currentIndex() == 11) {
        setYearText(QString::number(yearNumber() + 1));
        cmbMes->setCurrentIndex(0);
    } else {
        cmbMes->setCurrentIndex(cmbMes->currentIndex() + 1);
    }
    combos();
    actualizaCombo();
    Q_EMIT saveNoteIfDirtyRequested();
}

void MonthGrid::previousMonth()
{
    if (!leavingAllowed())
        return;
    // January steps back to December of the previous year.
    if (cmbMes->currentIndex() == 0) {
        setYearText(QString::number(yearNumber() - 1));
        cmbMes->setCurrentIndex(11);
    } else {
        cmbMes->setCurrentIndex(cmbMes->currentIndex() - 1);
    }
    combos();
    Q_EMIT saveNoteIfDirtyRequested();
    actualizaCombo();
}

} // namespace varen::calendar
