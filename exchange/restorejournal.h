// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace varen::exchange {

// A restore swaps whole folders of the data root (the data and the settings) with the snapshot's,
// two renames a folder: the present one aside into "backups/.replaced/", the snapshot's in from
// "backups/.restoring/". A journal says from the start what is under way, first while the snapshot
// is staged, then while the folders are swapped, so that a restore cut short (a crash, a kill, the
// power) is finished or undone at the next start, before anything reads the data, never leaves the
// root without its notes or settings, and the user is told which.
struct RestoreJournal {
    enum class Phase {
        Preparing, // the snapshot's data is being staged: nothing in the root has changed yet
        Swapping,  // staged whole: the folders are being swapped
    };
    QString snapshot;    // the snapshot being put in place
    QString before;      // the snapshot of the data as it was before
    QStringList folders; // swapped, relative to the root
    Phase phase = Phase::Swapping;
};

// "<backups>/.restore-journal", written atomically; false (with the reason) when it cannot be.
core::WriteOutcome writeRestoreJournal(const QString& backupsFolder, const RestoreJournal& journal);
std::optional<RestoreJournal> readRestoreJournal(const QString& backupsFolder);
bool removeRestoreJournal(const QString& backupsFolder);

struct RestoreRecovery {
    enum class Outcome {
        Nothing,    // no restore was under way
        Completed,  // the snapshot's data is in place, whole
        RolledBack, // the data from before the restore is back in place
        Failed,     // neither could be done: the message says where the data is
    };
    Outcome outcome = Outcome::Nothing;
    QString message; // for the user, unless Nothing
};

// At every start, before anything reads the data: a restore cut short is completed when the
// snapshot's data is whole, otherwise rolled back. The working folders of a restore that had
// finished, or had not begun its renames, are cleared.
RestoreRecovery recoverInterruptedRestore(const QString& rootFolder);

} // namespace varen::exchange
