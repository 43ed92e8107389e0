// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menurules.h"

#include <gtest/gtest.h>

using namespace varen::shell;

namespace {

// Dates here are yyyyMMdd strings, and today is fixed at 20261213, so "20261212" is a past day and
// "20270101" a future one. Only the fields set here change; every other flag keeps its default.
MenuState openDay(const char* date)
{
    MenuState state;
    state.dayOpen = true;
    state.agendaVisible = true;
    state.selectedDate = QString::fromLatin1(date);
    state.todayKey = QStringLiteral("20261213");
    return state;
}

} // namespace

// A past day with a stored, savable note offers every note command but the alarm.
TEST(FileMenu, OnAPastDayTheAlarmIsNeverOffered)
{
    MenuState notes = openDay("20261212");
    notes.noteEmpty = false;
    notes.notePresent = true;
    notes.noteSavable = true;
    const FileMenuItems past = fileMenuItems(notes);
    EXPECT_FALSE(past.mnuOKalarma);
    EXPECT_TRUE(past.mnuAbrir && past.mnuGuardar && past.mnuBorrar && past.mnuNotaMail && past.mnuImprimir);
    EXPECT_TRUE(past.mnuAcita);
    // Items tied to the agenda stay off while the notes are in front.
    EXPECT_FALSE(past.mnuBcita || past.mnuImpreAgen);

    // Dates equal to or later than todayKey both turn the alarm back on.
    notes.selectedDate = QStringLiteral("20261213");
    EXPECT_TRUE(fileMenuItems(notes).mnuOKalarma); // today
    notes.selectedDate = QStringLiteral("20270101");
    EXPECT_TRUE(fileMenuItems(notes).mnuOKalarma);
}

TEST(FileMenu, WithTheAgendaInFrontOnlyPrintingAndAnniversariesRemain)
{
    // A past day and today are each checked, and the alarm is expected only for today.
    for (const auto& [date, alarm] : {std::pair("20261212", false), std::pair("20261213", true)}) {
        MenuState agenda = openDay(date);
        agenda.notesInFront = false;
        agenda.noteEmpty = false;
        // Every note and folder flag is set true, so any item found off is off only because the
        // agenda is in front.
        agenda.notePresent = agenda.noteSavable = agenda.hasNotesBeforeToday = agenda.notesFolderHasDataFile = true;
        agenda.anniversaryFileExists = true;
        const FileMenuItems items = fileMenuItems(agenda);
        EXPECT_EQ(items.mnuOKalarma, alarm) << date;
        EXPECT_TRUE(items.mnuImpreAgen && items.mnuBcita);
        EXPECT_FALSE(items.mnuAcita || items.mnuAbrir || items.mnuGuardar || items.mnuBorrar || items.mnuAnterior
                     || items.mnuTodas || items.mnuImprimir || items.mnuNotaMail);
    }
}

// The state is left with no day open, so only the folder flags decide these items.
TEST(FileMenu, FolderWideItemsFollowTheFolders)
{
    MenuState state;
    state.todayKey = QStringLiteral("20261213");
    state.hasNotesBeforeToday = true;
    state.notesFolderHasDataFile = true;
    state.anniversariesFolderHasDataFile = true;
    const FileMenuItems items = fileMenuItems(state); // no day open
    EXPECT_TRUE(items.mnuAnterior && items.mnuTodas && items.mnuBuscarCita && items.mnuImpCita);
    // Items that act on an open day or note stay off when no day is open.
    EXPECT_FALSE(items.mnuAbrir || items.mnuOKalarma || items.mnuImprimir || items.mnuAcita);
}

TEST(EditMenu, FollowsTheTabTheDayTheNoteAndTheSelection)
{
    MenuState state = openDay("20261213");
    state.noNotes = false;
    state.noteEmpty = false;
    state.clipboardHasText = true;

    // The note has text and the clipboard holds some, but nothing is selected and nothing can be
    // undone. Only the items that need no selection are offered.
    const EditMenuItems plain = editMenuItems(state);
    EXPECT_TRUE(plain.mnuBuscar && plain.mnuOrtogra && plain.mnuBuscarActual && plain.mnuFecha && plain.mnuPegar
                && plain.mnuSeleccionar);
    // Cut, copy, delete, undo and convert all need a selection or an undo step.
    EXPECT_FALSE(plain.mnuCortar || plain.mnuCopiar || plain.mnuEliminar || plain.mnuAnular || plain.mnuConvertir
                 || plain.mnuBuscarSig || plain.mnuDeshacer);

    // A selection plus an undo step turns on every selection item, and Select All stays on while
    // the selection is partial.
    state.hasSelection = true;
    state.canUndo = true;
    const EditMenuItems selected = editMenuItems(state);
    EXPECT_TRUE(selected.mnuCortar && selected.mnuCopiar && selected.mnuEliminar && selected.mnuAnular && selected.mnuConvertir
                && selected.mnuBuscarSig && selected.mnuSeleccionar && selected.mnuDeshacer);
    // Once the selection spans the whole note, Select All is off. Taking the selection for a
    // search turns off Find Next.
    state.selectionCoversNote = true;
    state.findSelectionTaken = true;
    EXPECT_FALSE(editMenuItems(state).mnuSeleccionar);
    EXPECT_FALSE(editMenuItems(state).mnuBuscarSig);

    // Even the selection kept from above offers nothing once the second tab is chosen.
    state.firstTabSelected = false; // "Agenda" selected: nothing at all
    const EditMenuItems agenda = editMenuItems(state);
    EXPECT_FALSE(agenda.mnuBuscar || agenda.mnuFecha || agenda.mnuPegar || agenda.mnuCortar || agenda.mnuSeleccionar);

    // In a default state only noNotes is cleared: search across the notes is offered, while the
    // date and paste items need an open day.
    MenuState closed;
    closed.noNotes = false;
    const EditMenuItems noDay = editMenuItems(closed);
    EXPECT_TRUE(noDay.mnuBuscar);
    EXPECT_FALSE(noDay.mnuFecha || noDay.mnuPegar);
}

TEST(ToolsMenu, CipherNeedsANoteAndTasksNeedTodayOrLater)
{
    // On a past day with noteEmpty left untouched, neither the cipher nor a task is offered.
    MenuState state = openDay("20261212");
    EXPECT_FALSE(toolsMenuItems(state).mnuCifrar);
    EXPECT_FALSE(toolsMenuItems(state).mnuTarea);
    // A note with text on today's date offers cipher, decipher and tasks together.
    state.noteEmpty = false;
    state.selectedDate = QStringLiteral("20261213");
    EXPECT_TRUE(toolsMenuItems(state).mnuCifrar && toolsMenuItems(state).mnuDescifrar && toolsMenuItems(state).mnuTarea);

    // With no day open, the selected date no longer matters for tasks, even a date years in the
    // past. The cipher still needs an open day.
    state.dayOpen = false;
    state.selectedDate = QStringLiteral("19990101");
    EXPECT_TRUE(toolsMenuItems(state).mnuTarea); // no day open: always
    EXPECT_FALSE(toolsMenuItems(state).mnuCifrar);

    // Choosing the second tab stops both the task commands and the skin's note items.
    state.firstTabSelected = false;
    EXPECT_FALSE(toolsMenuItems(state).changesTasks);
    EXPECT_FALSE(skinNoteItemsEnabled(state));
}
