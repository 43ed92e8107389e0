// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace varen::core {

// True when the path names an existing file or folder or, when its last part holds the
// wildcards '*' and '?', when at least one entry of the folder matches. Names match the way
// Windows matches them: letter case ignored, and "*.*" also matches a name without a dot.
bool fileExists(const QString& pathOrPattern);
bool matchesNamePattern(const QString& name, const QString& pattern);

// The data files of a folder: ordinary, visible files named "*.dat" whose first four
// characters are "item" or read as a number and whose last four are ".dat" exactly (letter case
// counts). Sorted by character code unless noSort; then in the file system's order. A missing
// folder gives an empty list.
QStringList listDataFiles(const QString& folder, bool noSort = false);
// The name rule of that listing alone: first four characters "item" or a number, last four ".dat".
bool keptAsDataFileName(const QString& name);

// The text without its leading and trailing spaces: only the space character is removed, tabs
// and line breaks stay.
QString trimSpaces(const QString& text);

// Days of a month of the Gregorian calendar; a month number other than 1 to 12 gives 30.
int daysInMonth(int month, int year);

} // namespace varen::core
