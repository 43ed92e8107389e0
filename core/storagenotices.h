// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolderindex.h"
#include "core/datafolders.h"
#include "platform/registry.h"

#include <QString>
#include <QStringList>

namespace varen::core {

// What the user is told about the settings store and about interrupted writes. These messages
// can come before any language is known, so each gives every language, one line each.
QString settingsProblemMessage(const platform::HiveProblem& problem);
QString unusableFolderMessage(const QString& folder); // the data root or settings folder cannot be written
QString leftoverWritesMessage(const QStringList& keptAside);

// Clears the leftovers of writes cut short (the program was killed) from the settings folder, the
// six data folders and the data root; returns the files kept aside because they were the only
// copy of something.
QStringList cleanLeftoverWrites(const DataPaths& paths, const QString& settingsFolder);
// The same in two steps, for the start, which lists the notes folder while it makes its windows:
// every folder but the notes folder, then the notes folder from what its index's last listing
// found (nothing may have written there since).
QStringList cleanLeftoverWritesBesideNotes(const DataPaths& paths, const QString& settingsFolder);
QStringList cleanLeftoverNoteWrites(const DataFolderIndex& listedNotes);

} // namespace varen::core
