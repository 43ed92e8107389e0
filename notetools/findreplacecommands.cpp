// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/findreplacecommands.h"

#include "calendar/daykeeper.h"
#include "calendar/monthgrid.h"
#include "core/formregistry.h"
#include "core/notebox.h"
#include "notetools/form9.h"
#include "notetools/notecaret.h"
#include "notetools/notesearch.h"

#include <QEvent>

namespace varen::notetools {

// Parented to the day keeper, so it is destroyed with it.
FindReplaceCommands::FindReplaceCommands(const NoteToolContext& tools, NoteSearch& search)
    : QObject(&tools.day), tools_(tools), search_(search)
{
    // The filter sits on the viewport because that is where the note box's mouse events arrive.
    tools_.box().viewport()->installEventFilter(this);
    // A redraw of the month closes find and replace.
    connect(&tools_.grid, &calendar::MonthGrid::dayClosed, this, &FindReplaceCommands::closeFindReplace);
}

FindReplaceCommands::~FindReplaceCommands() = default;

void FindReplaceCommands::openFindReplace()
{
    // The window is made on the first open and again after each unload, which deletes it.
    // findState_ outlives it, so the terms survive a reopening.
    if (!form9_)
        form9_.reset(new Form9(tools_.environment, tools_.window, tools_.box(), findState_, tools_.parentWidget()));
    form9_->applyCaptions();
    core::bringToFront(form9_);
}

void FindReplaceCommands::closeFindReplace()
{
    // Nothing is done when the window is not open.
    if (form9_)
        form9_->unload();
}

bool FindReplaceCommands::eventFilter(QObject* watched, QEvent* event)
{
    // On release, the selection made by a drag is already final. The event is still passed on to
    // the box.
    if (event->type() == QEvent::MouseButtonRelease && watched == tools_.box().viewport())
        noteBoxClicked();
    return QObject::eventFilter(watched, event);
}

void FindReplaceCommands::noteBoxClicked()
{
    if (!form9_)
        return;
    const bool selected = tools_.box().textCursor().hasSelection();
    // The day keeper is told whether a selection was taken, even when there is none.
    tools_.day.setFindSelectionTaken(selected);
    if (selected) {
        search_.takeSelection(storedSelectedText(tools_.box()), storedSelectionStart(tools_.box()),
                              storedSelectionLength(tools_.box()));
        form9_->activateWindow();
    }
    // When the click left no selection, the find box is emptied.
    form9_->takeNoteSelection(selected ? storedSelectedText(tools_.box()) : QString());
}

} // namespace varen::notetools
