// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ownedwindow.h"
#include "notetools/findreplacestate.h"
#include "notetools/notetoolcontext.h"

#include <QObject>

namespace varen::notetools {

class Form9;
class NoteSearch;

// Find and replace in the note on display (mnuBuscarActual): the window Form9, which works on the
// note box and shares the current term and match with the search across notes.
class FindReplaceCommands final : public QObject {
    Q_OBJECT
public:
    FindReplaceCommands(const NoteToolContext& tools, NoteSearch& search);
    ~FindReplaceCommands() override;

    void openFindReplace(); // mnuBuscarActual
    void closeFindReplace();
    // The note box's click: with find and replace open, a selection becomes its term.
    void noteBoxClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    NoteToolContext tools_;
    NoteSearch& search_;
    FindReplaceState findState_; // lives as long as the program
    core::OwnedWindow<Form9> form9_;
};

} // namespace varen::notetools
