// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"
#include "core/notelimit.h"
#include "core/textfile.h"

#include <QString>

namespace varen::calendar {

// A day's note is the file <notes folder>/YYYYMMDD.dat: the text with the spaces at both ends
// removed, cut to 28000 characters (a line break counting two), CR LF line breaks, nothing after
// the text, in Windows-1252 (UTF-8 behind a byte-order mark when the text needs it).
using core::noteCharacterLimit;
// A file far beyond any note the box could hold (written by another program) is not opened.
inline constexpr qint64 largestNoteFileBytes = 1024 * 1024;

QString noteFilePath(const QString& notesFolder, const QString& selectedDate);

// The text as it is stored, from the note box's text (LF breaks), cut to `limit` characters.
QString storedNoteText(const QString& widgetText, int limit = noteCharacterLimit);

// A note file as read for the note box (LF breaks). Only a note read exactly may be written
// back: any other is shown read-only and left as it is.
using NoteReading = core::TextFileReading;
NoteReading readNoteFile(const QString& path);
// The note file's text for the note box (LF breaks); a missing or unreadable file reads empty.
QString readNote(const QString& path);

// Writes the note as stored; a failed write leaves the old file whole.
core::WriteOutcome writeNote(const QString& path, const QString& widgetText, int limit = noteCharacterLimit);

// Moves every ordinary file of an earlier installation's notes folder into the notes folder when
// it holds any data file; a file whose name is taken in the notes folder stays where it is. The
// old folder is removed when no data file remains in it.
void moveLegacyNotes(const QString& legacyFolder, const QString& notesFolder);

} // namespace varen::calendar
