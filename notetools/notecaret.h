// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {
}

namespace varen::notetools {

// The note box in stored positions and lengths (a line break counting two), which every note
// tool works in; the box itself holds LF breaks.
QString storedText(const core::NoteBox& box);
int storedSelectionStart(const core::NoteBox& box);
int storedSelectionLength(const core::NoteBox& box);
QString storedSelectedText(const core::NoteBox& box);
void selectStored(core::NoteBox& box, int start, int length);
// Replaces the whole note as one step of the box's undo history, so the text before stays
// recoverable with Undo; the caret goes to the start.
void replaceNote(core::NoteBox& box, const QString& storedText);

} // namespace varen::notetools
