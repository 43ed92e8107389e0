// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/openday.h"
#include "core/atomicfile.h"
#include "core/environment.h"
#include "i18n/lengua.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {

class AgendaPage;
class MonthGrid;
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
    core::NoteBox* noteBox() const;

    void dayClick(int cell);
    void closeDay();
    void saveNoteIfDirty(); // a modified note stored (an emptied one deleted)
    void deleteCurrentNote();
    // Stores the open note while the user stays on the day (the minute's autosave, before an
    // export or a sync): the grid is not re-marked, so the day's commands keep their state.
    void keepOpenNoteInPlace();
    void minuteTick(); // autosave of a modified note
    // Each keeps what changed (an emptied note deleted, a modified one saved; a changed agenda
    // stored, or its file dropped when emptied) and tells the user of any failure; what failed
    // stays modified, so the next keeping tries again.
    void keepOpenNote();
    void keepOpenAgenda();
    // Before the open day is left (another day or month, the end): keeps it, and when that fails
    // the user decides: try again, discard the changes, or stay with the text still on screen.
    // True when the day may be left.
    bool mayLeaveDay();
    // An end nobody can answer (a termination signal, a session ending without interaction):
    // what cannot be stored in its file is written to a rescue copy in the data root.
    void keepAtForcedEnd();
    // Tells the user at start when the notes folder cannot be read.
    void checkNotesFolder();
    void daysMarked(); // the grid marked its days: the open-day flags start again
    // The open note is among notes deleted by a command: it must not be written back.
    void forgetNoteChanges() { day_.noteDirty = false; }
    // Find and replace took the note's selection as its term (or a click dropped it).
    void setFindSelectionTaken(bool taken) { day_.findSelectionTaken = taken; }

    void reportWriteFailure(const QString& file, const QString& error);
    void reportReadOnly(const QString& notice);
    // Carries out an entry of the numbered text table about the open day.
    i18n::LenguaEntry lengua(int numero);

Q_SIGNALS:
    void deleteNoteAvailable(bool available);   // the delete-note item and toolbar button
    void deleteButtonAvailable(bool available); // the toolbar button alone
    void notesExist(bool exist);                // the delete-all-notes item
    void noteSavable(bool savable);             // the save-note-as item
    void anniversaryNoticeOff();                // the anniversary notice item starts disabled
    void dayLeaving();                          // the open day was kept and is about to change
    void dayOpened();                           // a day was opened: caption and status to refresh
    void dayClosed();

private:
    struct Failure {
        QString file;
        QString error;
    };
    std::optional<Failure> storeNote();
    std::optional<Failure> storeAgenda();
    bool keepOrAsk(bool withAgenda);
    void noteChanged();
    void loadNote();
    void loadAgenda();
    bool notesFolderHasNotes() const; // as of the last marking

    core::Environment& environment_;
    MonthGrid& grid_;
    NotePage& notes_;
    AgendaPage& agenda_;
    QWidget* dialogParent_;
    std::function<bool()> noteTabSelected_;

    OpenDay day_;
    bool loadingNote_ = false;
    int writeLimit_ = 0; // a note that came longer than the limit is never cut by saving it
    // A note or agenda that could not be read exactly is shown read-only and never written.
    bool noteWritable_ = true;
    bool agendaWritable_ = true;
    bool reporting_ = false; // a failure is being shown: a timer tick does not stack another
};

} // namespace varen::calendar
