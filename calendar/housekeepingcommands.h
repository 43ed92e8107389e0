// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"

#include <QObject>

#include <functional>

class QWidget;

namespace varen::calendar {

class AgendaPage;
class DayKeeper;
class MonthGrid;

// The note housekeeping commands of the File menu, going to a typed date, and turning an agenda
// slot into an alarm.
class HousekeepingCommands final : public QObject {
    Q_OBJECT
public:
    HousekeepingCommands(core::Environment& environment, DayKeeper& day, MonthGrid& grid, AgendaPage& agenda,
                         QWidget* dialogParent);

    void deleteNoteCommand();      // the open day's note
    void deleteNotesBeforeToday(); // after the user's yes
    void deleteAllNotesCommand();  // after the user's yes
    // Reads the stored choice (storing the default when missing), cleans past agendas when it is
    // on, and returns it.
    bool applyAgendaMaintenance();
    void setAgendaMaintenance(bool maintain);
    // Asked after the user's yes and before notes are deleted, with true for all notes and false
    // for those before today; the notes stay when it answers false (the keeper said why).
    using NotesKeeper = std::function<bool(bool allNotes)>;
    void setBeforeDeletingNotes(NotesKeeper keeper);
    void goToDate();
    void turnSlotIntoAlarm(int slot);

Q_SIGNALS:
    void alarmSet(); // an agenda slot became an alarm file

private:
    QString todayKey() const;

    core::Environment& environment_;
    DayKeeper& day_;
    MonthGrid& grid_;
    AgendaPage& agenda_;
    QWidget* dialogParent_;
    NotesKeeper beforeDeletingNotes_;
};

} // namespace varen::calendar
