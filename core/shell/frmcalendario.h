#pragma once

#include "core/environment.h"
#include "core/openday.h"

#include <QMainWindow>

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace varen::calendar {
class MonthGrid;
class NoteBox;
}

namespace varen::core {

// The organiser's main window: the frame around the month grid and the open day.
class frmCalendario final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCalendario(Environment& environment, QWidget* parent = nullptr);

    // The loading steps, in their order.
    void mainWindowLoad();

    calendar::MonthGrid* monthGrid() const { return grid_; }
    const OpenDay& openDay() const { return day_; }

    void dayClick(int cell);
    void saveNote();
    void saveNoteIfDirty();
    void deleteCurrentNote();
    // The minute timer's work: autosave of a modified note.
    void minuteTick();
    // What every way of ending keeps: an emptied note is deleted, a modified one saved.
    void keepOpenNote();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildNotesPage(QWidget* client);
    void noteChanged();
    void closeDay();
    void loadNote();
    bool writeNoteFile();
    void applyDayFont();
    void applyDayColors();
    void applyWeekLayout();
    void centreOnScreen();

    Environment& environment_;
    calendar::MonthGrid* grid_ = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* notesPage_ = nullptr;
    calendar::NoteBox* Text1 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QTimer* Timer3 = nullptr;
    OpenDay day_;
    bool loadingNote_ = false;
    bool writeFailureShown_ = false;
};

} // namespace varen::core
