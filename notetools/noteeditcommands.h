// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notetools/notetoolcontext.h"

#include <QObject>

namespace varen::notetools {

class FindReplaceCommands;

// The Edit menu's commands on the note box, and moving note text in and out: a text file inserted,
// the note saved as a file or sent by mail, the spelling check.
class NoteEditCommands final : public QObject {
    Q_OBJECT
public:
    // After a dialog of its own the note box is clicked again for find and replace.
    NoteEditCommands(const NoteToolContext& tools, FindReplaceCommands& findReplace);

    void undo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();
    void dropSelection();
    void upperCase();
    void lowerCase();
    void addDate();

    void insertTextFile(); // mnuAbrir
    void saveNoteAsFile(); // mnuGuardar
    void mailNote();       // mnuNotaMail
    void spellCheck();     // mnuOrtogra
    // The dictionary of the current language is installed.
    bool spellingAvailable() const;

Q_SIGNALS:
    void selectAllAvailable(bool available); // mnuSeleccionar, and mnuAnular the other way

private:
    template <typename Dialog> auto withTopmostOff(Dialog&& dialog);
    void insertAtCaret(const QString& storedText);
    void changeSelectionCase(bool upper);

    NoteToolContext tools_;
    FindReplaceCommands& findReplace_;
};

} // namespace varen::notetools
