// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"
#include "core/datafolders.h"
#include "exchange/exchangereport.h"
#include "platform/clock.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace varen::exchange {

struct UnpackedSnapshot;

// Why a snapshot was taken. The daily one is pruned to the 7 / 4 / 12 pattern; one taken before
// a change is kept for a week, whatever else was taken that day.
enum class SnapshotReason {
    Daily,
    DeleteAllNotes,
    DeleteNotesBeforeToday,
    RestoreValues,
    Import,
    Restore,
    Sync,
};

struct SnapshotInfo {
    QString fileName; // "snapshot-YYYYMMDD-hhmmss-<reason>[-n].tar.gz"
    QDateTime taken;
    SnapshotReason reason = SnapshotReason::Daily;
    int sequence = 1; // of snapshots taken in the same second for the same reason
    qint64 size = 0;
};

// The file name of a snapshot, and the snapshot a file name stands for (nothing when it is none).
QString snapshotFileName(const QDateTime& taken, SnapshotReason reason, int sequence = 1);
std::optional<SnapshotInfo> snapshotOfFileName(const QString& fileName);

// Of the daily snapshots, those to keep: the newest of each of the last 7 days that have one, of
// each of the last 4 weeks (Monday to Sunday) and of each of the last 12 months.
QStringList dailySnapshotsToKeep(const QList<SnapshotInfo>& daily);

struct BackupOutcome {
    bool ok = false;
    QString fileName;    // the snapshot written, if any
    QString error;       // for the user, when not ok
    QStringList skipped; // left out of the snapshot, "path: why"
    QString setAside;    // after a restore: where what the snapshot before it could not hold was kept
};

// The snapshots of one data root: the data folder and the settings hives, kept in "backups" beside
// them under the root, so that a data folder deleted by hand can be brought back.
// What the user is told when the day's snapshot could not be taken (the program goes on).
QString dailySnapshotFailureMessage(const QString& error);

class BackupKeeper {
public:
    // `rootFolder` holds the data folder "dorvanel" and the settings folder "registry".
    BackupKeeper(QString rootFolder, const platform::Clock& clock);
    static BackupKeeper forPaths(const core::DataPaths& paths, const platform::Clock& clock);

    QString folder() const;           // "<root>/backups/"
    static QStringList keptFolders(); // what a snapshot holds, relative to the root

    // The first call of a day takes that day's snapshot and prunes; later calls of the day do
    // nothing and succeed.
    BackupOutcome dailySnapshot();
    bool tookSnapshotToday() const;
    // A snapshot taken before a change (not pruned by the daily pattern).
    BackupOutcome snapshotBefore(SnapshotReason reason);

    // Newest first. Files of other names in the folder are none of ours and stay.
    QList<SnapshotInfo> snapshots() const;

    // Puts the data of a snapshot back in place of the present data, after a snapshot of the
    // present data. A damaged snapshot changes nothing and says so; so does any step that fails.
    BackupOutcome restore(const QString& fileName);

    // Removes the daily snapshots the pattern lets go and the snapshots taken before a change that
    // are older than a week, and the temporary files of snapshots cut short. Returns what went.
    QStringList prune();

private:
    BackupOutcome take(SnapshotReason reason);
    UnpackedSnapshot readForRestore(const QString& fileName) const;
    QString swapInStaged(const QString& staging, const QString& replaced);
    core::WriteOutcome ensureFolder() const;

    QString root_;
    const platform::Clock& clock_;
};

// The snapshot an import takes before its first write (the import's hook); when it cannot be
// taken, the import stops with that as its error. `clock` must outlive the hook.
BeforeImportWrites snapshotBeforeImport(const core::DataPaths& paths, const platform::Clock& clock);

} // namespace varen::exchange
