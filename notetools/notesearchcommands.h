// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "notetools/notesearch.h"
#include "notetools/notetoolcontext.h"

#include <QObject>
#include <QStringList>

namespace varen::notetools {

// The search across all notes (mnuBuscar) and its next match (mnuBuscarSig, F3): each found note
// is opened as a click on its day would, the match selected in the note box.
class NoteSearchCommands final : public QObject {
    Q_OBJECT
public:
    explicit NoteSearchCommands(const NoteToolContext& tools);

    void fullSearch(); // mnuBuscar
    void nextMatch();  // mnuBuscarSig
    NoteSearch& search() { return search_; }
    const NoteSearch& search() const { return search_; }

Q_SIGNALS:
    void nextMatchAvailable(bool available); // mnuBuscarSig
    void anniversaryNoticeCancelled();       // a search opened a day: no anniversary notice for it
    void matchShown();                       // the search selected a match in the note box

private:
    void tellUnsearchedNotes(const QString& title); // after the search's last message
    bool suspendAnniversaries();
    void resumeAnniversaries(bool suspended);
    bool openNoteDay(const QString& key); // true when that day is open afterwards
    QStringList noteList() const;

    NoteToolContext tools_;
    NoteSearch search_;
};

} // namespace varen::notetools
