// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::notetools {

// Find and replace in the note on display. Positions are 1-based in the note's stored text (a
// line break counting two); 0 means none. Matching is exact, letter case included.
int lookUp(const QString& text, const QString& findText, int start);

struct ReplaceAllResult {
    QString text;              // the note after the replacements
    int count = 0;             // replacements made
    int lastFoundAt = 0;       // 1-based position of the last replacement after the first; 0 when none
    bool found = false;        // at least one occurrence was found
    bool limitReached = false; // a replacement was refused: it would have passed the limit
};

// Replaces every occurrence of `findText` at or after `start` (1-based; 0 counts as 1), each
// look-up starting behind the replacement just made, so text inside a replacement is never
// replaced again. A replacement that would take the note past `limit` characters is not made:
// the replacements stop there. The text is built once, whatever the number of replacements.
ReplaceAllResult replaceAll(const QString& text, const QString& findText, const QString& replaceText, int start, int limit);

} // namespace varen::notetools
