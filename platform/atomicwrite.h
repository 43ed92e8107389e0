// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/outcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string_view>

namespace varen::platform {

// Replaces a file's whole contents: the bytes go to a temporary file next to the target (named
// "<target>.XXXXXX.varen-tmp", so it never ends in ".dat"), every write is checked, the file is
// flushed to the disk and closed, and only then renamed over the target. When any step fails
// (a full disk, a file-size limit, no permission) the temporary file is removed, the old file is
// left whole, and the outcome says why. A link is written through; a target that exists but may not
// be written, or is not an ordinary file, is refused.
WriteOutcome replaceFileContents(const QString& path, const QByteArray& bytes);

// Whether a file name is one of the temporary files of replaceFileContents, or of the save file
// that wrote data files and hives before it ("<name>.dat.Ab12Cd", "HKCU.reg.Ab12Cd"); what it
// would have replaced, as a name in the same folder, or nothing.
QString targetOfLeftover(const QString& fileName);

// What became of the temporary files that writes cut short (the program was killed) left in a folder.
struct LeftoverCleanup {
    QStringList removed;   // their target stands whole next to them, or they held nothing
    QStringList keptAside; // the only copy of what was being written, now under this name (full paths)
};

// Removes the leftovers of killed writes from a folder, keeping nothing that is the only copy of
// anything: a leftover whose target does not exist is renamed "<target>.recovered-<date>-<time>".
LeftoverCleanup cleanLeftoverWrites(const QString& folder);
// The same on names of the folder found by a listing already made: its ordinary files (not links)
// whose raw names mayBeLeftover accepts.
LeftoverCleanup cleanLeftoverWrites(const QString& folder, const QStringList& candidates);
// True for a raw file name that can be a leftover; the cleanup looks at no other name.
bool mayBeLeftover(std::string_view name);

} // namespace varen::platform
