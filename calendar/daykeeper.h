#pragma once

#include "calendar/openday.h"
#include "core/atomicfile.h"
#include "core/environment.h"
#include "i18n/lengua.h"

#include <QObject>

#include <functional>

class QWidget;

namespace varen::calendar {

class AgendaPage;
class MonthGrid;
class NoteBox;
class NotePage;

// The open day and its keeping: the day click, reading and storing its note and agenda, the
// minute autosave, and keeping both at every way of ending. It works on the month grid and the
// two pages; the frame around it hears of what changes through signals.
class DayKeeper final : public QObject {
    Q_OBJECT
public:
    // `noteTabSelected` tells whether the frame's tab strip shows the notes tab.
    DayKeeper(core::Environment& environment, MonthGrid& grid, NotePage& notes, AgendaPage& agenda, QWidget* dialogParent,
              std::function<bool()> noteTabSelected);

    const OpenDay& openDay() const { return day_; }
    NoteBox* noteBox() const;

    void dayClick(int cell);
    void closeDay();
    void saveNote();
    void saveNoteIfDirty();
    void deleteCurrentNote();
    void minuteTick();     // autosave of a modified note
    void keepOpenNote();   // an emptied note deleted, a modified one saved
    void keepOpenAgenda(); // a changed agenda stored, or its file dropped when emptied
    void keepOpenDay();    // both, as every way of ending does
    void daysMarked();     // the grid marked its days: the open-day flags start again
    // The open note is among notes deleted by a command: it must not be written back.
    void forgetNoteChanges() { day_.noteDirty = false; }

    void reportWriteFailure(const QString& file, const QString& error);
    // Carries out an entry of the numbered text table about the open day.
    i18n::LenguaEntry lengua(int numero);

Q_SIGNALS:
    void deleteNoteAvailable(bool available);   // the delete-note item and toolbar button
    void deleteButtonAvailable(bool available); // the toolbar button alone
    void notesExist(bool exist);                // the delete-all-notes item
    void noteSavable(bool savable);             // the save-note-as item
    void anniversaryNoticeOff();                // the anniversary notice item starts disabled
    void dayOpened();                           // a day was opened: caption and status to refresh
    void dayClosed();

private:
    void noteChanged();
    void loadNote();
    bool writeNoteFile();
    void deleteNoteFileIfEmptied();
    bool notesFolderHasNotes() const;

    core::Environment& environment_;
    MonthGrid& grid_;
    NotePage& notes_;
    AgendaPage& agenda_;
    QWidget* dialogParent_;
    std::function<bool()> noteTabSelected_;

    OpenDay day_;
    bool loadingNote_ = false;
    int writeLimit_ = 0; // a note that came longer than the limit is never cut by saving it
    bool writeFailureShown_ = false;
};

} // namespace varen::calendar
