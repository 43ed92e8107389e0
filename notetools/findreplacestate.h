// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::notetools {

// What find and replace keeps from one opening of its window to the next. Positions are 1-based
// in the note's stored text; 0 means not set.
struct FindReplaceState {
    QString findText;    // trimmed of spaces at both ends
    QString replaceText; // as typed
    int findNextStart = 0;
    int findFoundAt = 0;
    bool replaceDone = false;
};

} // namespace varen::notetools
