// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/menurules.h"

namespace varen::shell {

namespace {

// The keys are compared as strings, which follows date order while both use the same fixed-width
// year-month-day digits. An empty selectedDate sorts before any non-empty todayKey, so it counts
// as before today.
bool todayOrLater(const MenuState& state) { return state.selectedDate >= state.todayKey; }

} // namespace

// Fields not set here keep FileMenuItems' defaults. The note branch needs the notes tab in front
// and first in the strip; otherwise only a visible agenda enables its items.
FileMenuItems fileMenuItems(const MenuState& state)
{
    FileMenuItems items;
    if (state.notesInFront && state.firstTabSelected) {
        items.mnuGuardar = state.noteSavable;
        items.mnuNotaMail = state.notePresent;
        items.mnuBorrar = state.notePresent;
        items.mnuAnterior = state.hasNotesBeforeToday;
        items.mnuTodas = state.notesFolderHasDataFile;
        if (state.dayOpen) {
            items.mnuOKalarma = todayOrLater(state);
            items.mnuImprimir = !state.noteEmpty;
            items.mnuAbrir = true;
            // Add and delete anniversary are mutually exclusive: an existing file offers only
            // deletion, a missing one only adding.
            items.mnuBcita = state.anniversaryFileExists;
            items.mnuAcita = !state.anniversaryFileExists;
        }
    } else if (state.agendaVisible) {
        items.mnuImpreAgen = true;
        items.mnuBcita = state.anniversaryFileExists;
        items.mnuAcita = !state.anniversaryFileExists;
        items.mnuOKalarma = todayOrLater(state);
    }
    // Finding and printing anniversaries depend only on the folder, whichever tab is in front.
    items.mnuBuscarCita = state.anniversariesFolderHasDataFile;
    items.mnuImpCita = state.anniversariesFolderHasDataFile;
    return items;
}

EditMenuItems editMenuItems(const MenuState& state)
{
    EditMenuItems items;
    // On any other tab every edit item keeps its default, and byName still lists them all.
    if (!state.firstTabSelected)
        return items;
    items.mnuBuscar = !state.noNotes;
    if (!state.dayOpen)
        return items;
    items.mnuOrtogra = !state.noteEmpty;
    items.mnuBuscarActual = !state.noteEmpty;
    items.mnuDeshacer = state.canUndo;
    items.mnuFecha = true;
    items.mnuPegar = state.clipboardHasText;
    if (state.hasSelection) {
        // Any selection enables the conversion submenu and the clipboard and deletion items at
        // once.
        items.mnuConvertir = items.mnuCortar = items.mnuCopiar = items.mnuEliminar = items.mnuAnular = true;
        items.mnuBuscarSig = !state.findSelectionTaken;
        // Select All is pointless when the selection already runs from 0 to the text's length.
        items.mnuSeleccionar = !state.selectionCoversNote;
    } else {
        items.mnuSeleccionar = !state.noteEmpty;
    }
    return items;
}

ToolsMenuItems toolsMenuItems(const MenuState& state)
{
    ToolsMenuItems items;
    if (!state.firstTabSelected)
        return items;
    items.mnuCifrar = items.mnuDescifrar = state.dayOpen && !state.noteEmpty;
    // Set only on the first tab, so mnuTarea is touched only there.
    items.changesTasks = true;
    // The same test as todayOrLater, but with no day open the scheduler stays available.
    items.mnuTarea = !state.dayOpen || state.selectedDate >= state.todayKey;
    return items;
}

// Only the note's font and background colour depend on the first tab; the other skin items are
// never changed by these rules.
bool skinNoteItemsEnabled(const MenuState& state) { return state.firstTabSelected; }

ItemStates skinMenuItems(const MenuState& state)
{
    const bool enabled = skinNoteItemsEnabled(state);
    return {{"mnuTipo", enabled}, {"mnuFondo", enabled}};
}

ItemStates FileMenuItems::byName() const
{
    return {
        {"mnuOKalarma", mnuOKalarma},   {"mnuAbrir", mnuAbrir},       {"mnuGuardar", mnuGuardar},
        {"mnuBorrar", mnuBorrar},       {"mnuAnterior", mnuAnterior}, {"mnuTodas", mnuTodas},
        {"mnuImprimir", mnuImprimir},   {"mnuNotaMail", mnuNotaMail}, {"mnuImpCita", mnuImpCita},
        {"mnuImpreAgen", mnuImpreAgen}, {"mnuAcita", mnuAcita},       {"mnuBuscarCita", mnuBuscarCita},
        {"mnuBcita", mnuBcita},
    };
}

ItemStates EditMenuItems::byName() const
{
    return {
        {"mnuAnular", mnuAnular},
        {"mnuCortar", mnuCortar},
        {"mnuCopiar", mnuCopiar},
        {"mnuPegar", mnuPegar},
        {"mnuEliminar", mnuEliminar},
        {"mnuSeleccionar", mnuSeleccionar},
        {"mnuBuscarActual", mnuBuscarActual},
        {"mnuDeshacer", mnuDeshacer},
        {"mnuFecha", mnuFecha},
        {"mnuOrtogra", mnuOrtogra},
        {"mnuBuscar", mnuBuscar},
        {"mnuBuscarSig", mnuBuscarSig},
    };
}

ItemStates ToolsMenuItems::byName() const
{
    ItemStates items{{"mnuCifrar", mnuCifrar}, {"mnuDescifrar", mnuDescifrar}};
    // Without changesTasks the item is left out, so mnuTarea keeps whatever state it had before.
    if (changesTasks)
        items.emplace_back("mnuTarea", mnuTarea);
    return items;
}

} // namespace varen::shell
