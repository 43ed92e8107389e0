// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/dailysnapshots.h"

#include "exchange/backupkeeper.h"

#include <QCoreApplication>
#include <QDir>

namespace varen::exchange {

DailySnapshots::DailySnapshots(core::DataPaths paths, const platform::Clock& clock) : paths_(std::move(paths)), clock_(clock) {}

// `triedOn_` is set before the snapshot, so a failed day is not tried again until the clock's date
// changes. The clock is held by reference and must outlive this object.
DailySnapshotNotice DailySnapshots::takeWhenDue()
{
    const QDate today = clock_.today();
    if (triedOn_ == today)
        return {};
    triedOn_ = today;
    const BackupOutcome taken = BackupKeeper::forPaths(paths_, clock_).dailySnapshot();
    if (!taken.ok)
        return {DailySnapshotNotice::Kind::Failed, dailySnapshotFailureMessage(taken.error)};
    // A left-out list is told only after a successful snapshot, and only when it differs from the
    // list last told.
    if (taken.skipped.isEmpty() || taken.skipped == toldLeftOut_)
        return {};
    toldLeftOut_ = taken.skipped;
    return {DailySnapshotNotice::Kind::LeftOut, leftOutOfSnapshotMessage(taken.skipped)};
}

QString leftOutOfSnapshotMessage(const QStringList& skipped)
{
    // The heading is followed by a blank line, then one native path per line, all with CR LF.
    QString text = QCoreApplication::translate("varen::exchange::BackupKeeper", "La copia de seguridad se hizo sin esto:");
    text += QStringLiteral("\r\n");
    for (const QString& path : skipped)
        text += QStringLiteral("\r\n") + QDir::toNativeSeparators(path);
    return text;
}

} // namespace varen::exchange
