// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::calendar {

// The day open in the main window: its keys, the paths of its files and the note's flags.
struct OpenDay {
    QString selectedDate; // YYYYMMDD
    QString dayKey;       // DDMMYYYY
    QString noteFile;
    QString agendaFile;
    QString anniversaryFile;
    QString noteFileName;    // selectedDate + ".dat"
    QString noteDateCaption; // the date as the caption shows it
    int selectedCell = -1;
    bool noteDirty = false;
    bool notePresent = false;
    bool noteSavable = false;
    bool suppressMarking = false;
    bool agendaDirty = false;        // some agenda slot changed since the agenda was loaded
    bool findSelectionTaken = false; // find and replace took the note's selection as its term
};

} // namespace varen::calendar
