#pragma once

#include <QString>

namespace varen::calendar {
class NoteBox;
}

namespace varen::notetools {

// The note box in stored positions and lengths (a line break counting two), which every note
// tool works in; the box itself holds LF breaks.
QString storedText(const calendar::NoteBox& box);
int storedSelectionStart(const calendar::NoteBox& box);
int storedSelectionLength(const calendar::NoteBox& box);
QString storedSelectedText(const calendar::NoteBox& box);
void selectStored(calendar::NoteBox& box, int start, int length);
// Replaces the whole note as one step of the box's undo history, so the text before stays
// recoverable with Undo; the caret goes to the start.
void replaceNote(calendar::NoteBox& box, const QString& storedText);

} // namespace varen::notetools
