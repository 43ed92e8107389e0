// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace varen::shell {

// What the main window's state is when a menu opens; the rules below decide which items the
// user may choose. Kept apart from the window so that every rule is tested without a display.
struct MenuState {
    bool notesInFront = true;     // frontTab "0"
    bool firstTabSelected = true; // the "Notas" tab
    bool dayOpen = false;         // the note box is shown
    QString selectedDate;         // YYYYMMDD of the open day
    QString todayKey;             // YYYYMMDD
    bool noteEmpty = true;
    bool notePresent = false;
    bool noteSavable = false;
    bool hasNotesBeforeToday = false;
    bool noNotes = true;
    bool notesFolderHasDataFile = false;
    bool anniversaryFileExists = false;
    bool anniversariesFolderHasDataFile = false;
    bool agendaVisible = false;
    bool canUndo = false;
    bool clipboardHasText = false;
    bool hasSelection = false;
    bool selectionCoversNote = false;
    bool findSelectionTaken = false;
};

// Items by name, each with whether the user may choose it, for the window to apply as they are.
using ItemStates = std::vector<std::pair<const char*, bool>>;

struct FileMenuItems {
    bool mnuOKalarma = false, mnuAbrir = false, mnuGuardar = false, mnuBorrar = false, mnuAnterior = false, mnuTodas = false,
         mnuImprimir = false, mnuNotaMail = false, mnuImpCita = false, mnuImpreAgen = false, mnuAcita = false,
         mnuBuscarCita = false, mnuBcita = false;
    ItemStates byName() const;
};

struct EditMenuItems {
    bool mnuAnular = false, mnuCortar = false, mnuCopiar = false, mnuPegar = false, mnuEliminar = false, mnuSeleccionar = false,
         mnuBuscarActual = false, mnuDeshacer = false, mnuFecha = false, mnuOrtogra = false, mnuBuscar = false,
         mnuBuscarSig = false, mnuConvertir = false;
    ItemStates byName() const; // the items; mnuConvertir is a submenu, left to the caller
};

struct ToolsMenuItems {
    bool mnuCifrar = false;
    bool mnuDescifrar = false;
    bool changesTasks = false; // when false, the task scheduler item keeps its state
    bool mnuTarea = false;
    ItemStates byName() const; // mnuTarea only when changesTasks
};

FileMenuItems fileMenuItems(const MenuState& state);
EditMenuItems editMenuItems(const MenuState& state);
ToolsMenuItems toolsMenuItems(const MenuState& state);
// "Pieles": the note font and note background items.
bool skinNoteItemsEnabled(const MenuState& state);
ItemStates skinMenuItems(const MenuState& state);

} // namespace varen::shell
