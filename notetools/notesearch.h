// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace varen::notetools {

// The search across all notes compares upper-case copies. Each character is folded on its own
// (a letter whose capital is two letters keeps its one), so a position in the copy is the same
// position in the note.
QString foldedForSearch(const QString& text);
// 0-based position of `foldedTerm` in `foldedText` at or after `from`; -1 when it is not there.
qsizetype findFolded(const QString& foldedText, const QString& foldedTerm, qsizetype from = 0);

struct NoteMatch {
    int fileIndex = -1; // in the note list
    int matchStart = 0; // 0-based, in the note's stored text (a line break counting two)
};

// Where the search across all notes stands between the full search and the next-match commands.
// It keeps no note text: each command reads the files again.
class NoteSearch {
public:
    using Progress = std::function<void(int fileIndex)>;

    const QString& searchText() const { return searchText_; } // always in upper case
    void setSearchText(const QString& term) { searchText_ = foldedForSearch(term); }
    int searchFileIndex() const { return searchFileIndex_; }
    int matchStart() const { return matchStart_; }
    int matchLength() const { return matchLength_; }
    bool searchLeftNote() const { return searchLeftNote_; }
    // Notes the scans since the last full search could not look into: unreadable, or too large
    // for a note. They hold no match, and the user is told how many there were.
    int unsearchedNotes() const { return unsearched_; }
    // A selection in the note handed over as the current match.
    void takeSelection(const QString& selected, int start, int length);

    // The full search: scans `notes` (file names in date order) from the first one.
    std::optional<NoteMatch> fullSearch(const QString& notesFolder, const QStringList& notes, const Progress& progress = {});
    // The next match, first in the rest of `shownNote` (the note on display, stored form) behind
    // the current match, then in the files after the last matched one. A result with fileIndex
    // -1 is a match in the note on display.
    std::optional<NoteMatch> nextMatch(const QString& shownNote, const QString& notesFolder, const QStringList& notes,
                                       const Progress& progress = {});

private:
    std::optional<NoteMatch> scanFrom(int first, const QString& notesFolder, const QStringList& notes, const Progress& progress);

    QString searchText_;
    int searchFileIndex_ = 0;
    int matchStart_ = 0;
    int matchLength_ = 0;
    bool searchLeftNote_ = false;
    int unsearched_ = 0;
};

} // namespace varen::notetools
