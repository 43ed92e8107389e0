// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/notesearchcommands.h"

#include "calendar/daykeeper.h"
#include "calendar/monthgrid.h"
#include "core/filehelpers.h"
#include "core/notebox.h"
#include "core/waitcursor.h"
#include "i18n/language.h"
#include "i18n/lengua.h"
#include "notetools/notecaret.h"

#include <QDate>
#include <QProgressBar>

namespace varen::notetools {

using core::MessageIcon;
using core::WaitCursor;

// Parented to the day keeper, so it is deleted with it; the tools context is held by value.
NoteSearchCommands::NoteSearchCommands(const NoteToolContext& tools) : QObject(&tools.day), tools_(tools) {}

// Always reports a suspension, so the paired resumeAnniversaries call always switches the display
// back on.
bool NoteSearchCommands::suspendAnniversaries()
{
    tools_.window.suspendAnniversaryDisplay(true);
    return true;
}

// Only a true argument turns the display back on; the cancelling signal goes out in either case.
void NoteSearchCommands::resumeAnniversaries(bool suspended)
{
    if (suspended)
        tools_.window.suspendAnniversaryDisplay(false);
    // The display was off for the whole command: no notice comes afterwards for a day the
    // command opened, the found day or today.
    Q_EMIT anniversaryNoticeCancelled();
}

QStringList NoteSearchCommands::noteList() const
{
    // Only files named by a real date key can be opened as a day.
    QStringList notes = core::listDataFiles(tools_.environment.paths.notesFolder);
    // A name whose first eight characters are not a valid yyyyMMdd date (a month 13, a day the
    // month lacks, a shorter name) is dropped, so each kept name gives openNoteDay a usable key.
    notes.removeIf([](const QString& name) { return !QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")).isValid(); });
    return notes;
}

bool NoteSearchCommands::openNoteDay(const QString& key)
{
    tools_.grid.setYearText(key.left(4));
    tools_.grid.showMonth(key.mid(4, 2).toInt());
    // The cell is the day of month plus the grid's first-day column minus 2: day 5 with
    // firstDayColumn() returning 3 clicks cell 6.
    tools_.grid.clickCell(key.mid(6, 2).toInt() + tools_.grid.firstDayColumn() - 2);
    // True only when the click really opened that key's day; otherwise the caller leaves the match
    // unselected.
    return tools_.day.openDay().selectedDate == key;
}

void NoteSearchCommands::fullSearch()
{
    // Saved first so that the file scan reads what the box shows, not an older copy on disk.
    tools_.day.saveNoteIfDirty();
    // A selection becomes the search text, which the prompt's context offers as its default
    // answer.
    if (tools_.box().textCursor().hasSelection())
        search_.setSearchText(storedSelectedText(tools_.box()));
    i18n::LenguaContext context;
    context.searchText = search_.searchText();
    const i18n::LenguaEntry prompt = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::searchPrompt, context);
    const auto answer
        = tools_.environment.dialogs.input(tools_.parentWidget(), prompt.messageText, prompt.messageTitle, prompt.defaultAnswer);
    // A cancelled or empty answer leaves no term, so the command ends without scanning, and a
    // later next match has none either until a selection or another search sets one.
    search_.setSearchText(answer.value_or(QString()));
    if (search_.searchText().isEmpty()) {
        tools_.hideProgress();
        tools_.day.setFindSelectionTaken(false);
        return;
    }
    std::optional<NoteMatch> match;
    QStringList notes;
    bool suspended = false;
    {
        // The hourglass lasts only for this block, so it is gone before any message below.
        const WaitCursor hourglass;
        suspended = suspendAnniversaries();
        notes = noteList();
        tools_.showProgress(static_cast<int>(notes.size()));
        match = search_.fullSearch(tools_.environment.paths.notesFolder, notes, [this](int i) {
            // The bar already starts at 1, its minimum, so file 0 does not set it; file i moves it
            // to i.
            if (i > 0)
                tools_.window.progressBar()->setValue(i);
        });
    }
    // Refreshed with the folded, upper-case term the scan actually used, for the messages.
    context.searchText = search_.searchText();
    if (!match) {
        Q_EMIT nextMatchAvailable(false);
        const i18n::LenguaEntry notFound = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::searchNotFound, context);
        tools_.message(notFound.messageText, notFound.messageTitle, notFound.icon);
        tellUnsearchedNotes(notFound.messageTitle);
        tools_.grid.goToToday();
    } else {
        Q_EMIT nextMatchAvailable(true);
        // The index points into the same list that was scanned; its first eight characters are the
        // day's key.
        if (openNoteDay(notes[match->fileIndex].left(8))) {
            selectStored(tools_.box(), search_.matchStart(), search_.matchLength());
            tools_.box().setFocus(); // the match is where the user goes on
        }
        tools_.hideProgress();
        // Listeners learn that a match is now selected in the note box.
        Q_EMIT matchShown();
    }
    tools_.hideProgress();
    // Reached on both paths: the anniversary display comes back only after the found day is open.
    tools_.day.setFindSelectionTaken(false);
    resumeAnniversaries(suspended);
}

void NoteSearchCommands::tellUnsearchedNotes(const QString& title)
{
    // Shown only when at least one file could not be searched since the last full search.
    if (search_.unsearchedNotes() > 0)
        tools_.message(tr("%1 notas no se pudieron buscar: no se pueden leer o son demasiado grandes para ser notas.")
                           .arg(search_.unsearchedNotes()),
                       title, MessageIcon::Exclamation);
}

// Unlike the full search, the box is not saved first: the shown note is searched as the box holds
// it now, the later notes in their files.
void NoteSearchCommands::nextMatch()
{
    // Offered for a selection before any search: the selection is the term and the current match.
    if (search_.searchText().isEmpty() && tools_.box().textCursor().hasSelection())
        search_.takeSelection(storedSelectedText(tools_.box()), storedSelectionStart(tools_.box()),
                              storedSelectionLength(tools_.box()));
    std::optional<NoteMatch> match;
    QStringList notes;
    {
        const WaitCursor hourglass;
        // The list is read anew on each call, so the file index kept by the search counts in the
        // folder as it is now.
        notes = noteList();
        tools_.showProgress(static_cast<int>(notes.size()));
        match = search_.nextMatch(storedText(tools_.box()), tools_.environment.paths.notesFolder, notes, [this](int i) {
            if (i > 0)
                tools_.window.progressBar()->setValue(i);
        });
    }
    // A match inside the shown note opens no day: the anniversary display is not touched and
    // nextMatchAvailable is not sent again.
    if (match && match->fileIndex < 0) {
        selectStored(tools_.box(), search_.matchStart(), search_.matchLength());
        tools_.box().setFocus();
        tools_.hideProgress();
        return;
    }
    if (match) {
        Q_EMIT nextMatchAvailable(true);
        // The display is suspended only while the found day is opened.
        const bool suspended = suspendAnniversaries();
        if (openNoteDay(notes[match->fileIndex].left(8))) {
            selectStored(tools_.box(), search_.matchStart(), search_.matchLength());
            tools_.box().setFocus();
        }
        tools_.hideProgress();
        resumeAnniversaries(suspended);
        return;
    }
    // Also reached with no term and no selection, since the search then returns nothing and the
    // finished message is shown.
    tools_.hideProgress();
    i18n::LenguaContext context;
    context.searchText = search_.searchText();
    const i18n::LenguaEntry finished = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::searchFinished, context);
    tools_.message(finished.messageText, finished.messageTitle, finished.icon);
    tellUnsearchedNotes(finished.messageTitle);
    Q_EMIT nextMatchAvailable(false);
    tools_.grid.goToToday();
    // Sent directly, since this path never suspended the display, yet it moved to today.
    Q_EMIT anniversaryNoticeCancelled();
}

} // namespace varen::notetools
