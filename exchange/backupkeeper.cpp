// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/backupkeeper.h"

#include "core/atomicfile.h"
#include "exchange/restorejournal.h"
#include "exchange/snapshotarchive.h"
#include "platform/privatefolder.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <map>

namespace varen::exchange {

namespace {

// Ties a reason to the word that stands for it in snapshot file names.
struct ReasonName {
    SnapshotReason reason;
    const char* name;
};
// The table is read both ways: nameOf writes a reason's word and snapshotOfFileName reads it back.
// Each word must therefore be unique and made only of lowercase letters, because the name pattern
// accepts only [a-z]+ there.
constexpr ReasonName reasonNames[] = {
    {SnapshotReason::Daily, "daily"},
    {SnapshotReason::DeleteAllNotes, "deleteall"},
    {SnapshotReason::DeleteNotesBeforeToday, "deletepast"},
    {SnapshotReason::RestoreValues, "values"},
    {SnapshotReason::Import, "import"},
    {SnapshotReason::Restore, "restore"},
    {SnapshotReason::Sync, "sync"},
};

QString nameOf(SnapshotReason reason)
{
    for (const ReasonName& entry : reasonNames)
        if (entry.reason == reason)
            return QString::fromLatin1(entry.name);
    // A reason missing from the table would be written as "daily" and read back as Daily, so the
    // daily pattern would prune it.
    return QStringLiteral("daily");
}

const QString dataFolderName = QStringLiteral("dorvanel");
const QString settingsFolderName = QStringLiteral("registry");
const QString restoringName = QStringLiteral(".restoring");
const QString replacedName = QStringLiteral(".replaced");

// Strictly more than 7 days before today: a change snapshot taken on a Monday is still kept on the
// following Monday (7 days) and is removed from the Tuesday after that (8 days).
bool isOlderThanAWeek(const SnapshotInfo& info, QDate today) { return info.taken.date().daysTo(today) > 7; }

// Moves the folders a restore replaced from its hidden working folder to one in sight beside the
// snapshots, "set-aside-YYYYMMDD-hhmmss", named in `where`.
bool keepInSight(const QString& replaced, const QString& backupsFolder, const QDateTime& now, QString& where)
{
    // backupsFolder already ends with '/', as folder() returns it.
    const QString stem = backupsFolder + QStringLiteral("set-aside-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = stem;
    // If the name is taken, this tries "-2", "-3" and so on until it finds a name that does not
    // exist.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + u'-' + QString::number(n);
    // If the rename fails, `where` is left unchanged and the caller reports the hidden folder
    // instead.
    if (!QDir().rename(replaced, target))
        return false;
    where = QDir::toNativeSeparators(target);
    return true;
}

// Writes every entry under a new folder, stopping at the first failure.
core::WriteOutcome stage(const QList<SnapshotEntry>& entries, const QString& folder, const QStringList& tops)
{
    const auto noFolder = [](const QString& path) {
        return core::WriteOutcome{false,
                                  QCoreApplication::translate("varen::exchange::BackupKeeper", "No se puede crear la carpeta %1")
                                      .arg(QDir::toNativeSeparators(path))};
    };
    // Each kept top folder is created even when the snapshot has no entry under it. swapInStaged
    // renames staging + top for every kept folder, so each one must exist.
    for (const QString& top : tops)
        if (!platform::ensurePrivateFolder(folder + top))
            return noFolder(folder + top);
    // Entry paths are relative; `folder` ends with '/', so the two are joined by plain
    // concatenation.
    for (const SnapshotEntry& entry : entries) {
        const QString path = folder + entry.path;
        if (entry.folder) {
            if (!platform::ensurePrivateFolder(path))
                return noFolder(path);
            continue;
        }
        platform::ensurePrivateFolder(QFileInfo(path).path());
        // The first failed write is returned as it is. Anything already written stays under
        // `folder`, and the caller removes that folder.
        if (const core::WriteOutcome written = core::writeFileAtomically(path, entry.bytes); !written.ok)
            return written;
    }
    return {true, {}};
}

} // namespace

QString snapshotFileName(const QDateTime& taken, SnapshotReason reason, int sequence)
{
    // For example, an Import snapshot taken at 14:05:09 gets the name "snapshot-<8 date
    // digits>-140509-import.tar.gz". Sequence 2 adds "-2" before ".tar.gz", and sequence 1 adds
    // nothing.
    QString name = QStringLiteral("snapshot-") + taken.toString(QStringLiteral("yyyyMMdd-HHmmss")) + u'-' + nameOf(reason);
    if (sequence > 1)
        name += u'-' + QString::number(sequence);
    return name + QStringLiteral(".tar.gz");
}

std::optional<SnapshotInfo> snapshotOfFileName(const QString& fileName)
{
    // The pattern is anchored at both ends: 8 date digits, 6 time digits, a lowercase reason word
    // and an optional sequence number. A name with a folder part or other text can never match.
    static const QRegularExpression pattern(QStringLiteral(R"(^snapshot-(\d{8}-\d{6})-([a-z]+)(?:-(\d+))?\.tar\.gz$)"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    SnapshotInfo info;
    info.fileName = fileName;
    // Digits that form no real date or time, such as month 13, give an invalid QDateTime, so the
    // file is not treated as a snapshot.
    info.taken = QDateTime::fromString(match.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
    if (!info.taken.isValid())
        return std::nullopt;
    const QString reason = match.captured(2);
    const auto known = std::find_if(std::begin(reasonNames), std::end(reasonNames),
                                    [&](const ReasonName& entry) { return reason == QLatin1String(entry.name); });
    // A name with a reason word outside the table is not one of ours. snapshots() skips it, so
    // prune never removes it.
    if (known == std::end(reasonNames))
        return std::nullopt;
    info.reason = known->reason;
    // A missing suffix counts as sequence 1, which mirrors snapshotFileName leaving the suffix off
    // for 1.
    info.sequence = match.captured(3).isEmpty() ? 1 : match.captured(3).toInt();
    return info;
}

QStringList dailySnapshotsToKeep(const QList<SnapshotInfo>& daily)
{
    // Sorting newest first makes the first snapshot met in each period that period's newest.
    QList<SnapshotInfo> newestFirst = daily;
    std::sort(newestFirst.begin(), newestFirst.end(),
              [](const SnapshotInfo& a, const SnapshotInfo& b) { return a.taken > b.taken; });
    QSet<QString> keep;
    // The newest snapshot of each of the last `count` periods that have one.
    auto keepNewestOfPeriods = [&](int count, auto periodOf) {
        QSet<qint64> seen;
        for (const SnapshotInfo& info : newestFirst) {
            const qint64 period = periodOf(info.taken.date());
            if (seen.contains(period))
                continue;
            // This check comes after the contains test. Once `count` periods are found, the loop
            // stops only at a snapshot from a new period; older snapshots of periods already seen
            // are simply skipped.
            if (seen.size() == count)
                break;
            seen.insert(period);
            // The three passes fill one set, so a single snapshot can count as the newest of its
            // day, its week and its month at once. At most 7 + 4 + 12 = 23 files are kept.
            keep.insert(info.fileName);
        }
    };
    keepNewestOfPeriods(7, [](QDate day) { return day.toJulianDay(); });
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so each day maps to the Monday of its
    // week. A Thursday (4) moves back 3 days.
    keepNewestOfPeriods(4, [](QDate day) { return day.addDays(1 - day.dayOfWeek()).toJulianDay(); });
    // year * 12 + month gives each month its own number: month 12 of one year is followed by month
    // 1 of the next as consecutive values.
    keepNewestOfPeriods(12, [](QDate day) { return qint64(day.year()) * 12 + day.month(); });
    QStringList kept;
    for (const SnapshotInfo& info : newestFirst)
        if (keep.contains(info.fileName))
            kept << info.fileName;
    return kept;
}

QString dailySnapshotFailureMessage(const QString& error)
{
    // The two line breaks leave a blank line between the heading and the error.
    return QCoreApplication::translate("varen::exchange::BackupKeeper", "No se pudo hacer la copia de seguridad de hoy:")
        + QStringLiteral("\r\n\r\n") + error;
}

BackupKeeper::BackupKeeper(QString rootFolder, const platform::Clock& clock) : root_(std::move(rootFolder)), clock_(clock)
{
    // The trailing '/' lets every path below be built by appending, as in root_ + "backups/".
    if (!root_.endsWith(u'/'))
        root_ += u'/';
}

BackupKeeper BackupKeeper::forPaths(const core::DataPaths& paths, const platform::Clock& clock)
{
    QString dataRoot = paths.dataRoot;
    // Trailing slashes are stripped first; otherwise QFileInfo::path would return the data root
    // itself instead of the folder that holds it.
    while (dataRoot.endsWith(u'/'))
        dataRoot.chop(1);
    return BackupKeeper(QFileInfo(dataRoot).path(), clock);
}

QString BackupKeeper::folder() const { return root_ + QStringLiteral("backups/"); }

QStringList BackupKeeper::keptFolders() { return {dataFolderName, settingsFolderName}; }

core::WriteOutcome BackupKeeper::ensureFolder() const
{
    // Being able to create the folder is not enough: a folder that exists but cannot be written to
    // is refused too, with the same message.
    if (!platform::ensurePrivateFolder(folder()) || !QFileInfo(folder()).isWritable())
        return {false,
                QCoreApplication::translate("varen::exchange::BackupKeeper", "No se puede escribir en la carpeta de copias %1")
                    .arg(QDir::toNativeSeparators(folder()))};
    return {true, {}};
}

bool BackupKeeper::tookSnapshotToday() const
{
    const QDate today = clock_.today();
    const QList<SnapshotInfo> all = snapshots();
    return std::any_of(all.begin(), all.end(), [&](const SnapshotInfo& info) {
        // Only a Daily snapshot counts. A snapshot taken earlier today before an import does not
        // replace the day's snapshot.
        return info.reason == SnapshotReason::Daily && info.taken.date() == today;
    });
}

BackupOutcome BackupKeeper::dailySnapshot()
{
    // Succeeds with no fileName, meaning nothing was written.
    if (tookSnapshotToday())
        return {true, {}, {}, {}, {}};
    BackupOutcome outcome = take(SnapshotReason::Daily);
    // Pruning runs only after a successful snapshot, so a failed day never removes older
    // snapshots.
    if (outcome.ok)
        prune();
    return outcome;
}

BackupOutcome BackupKeeper::snapshotBefore(SnapshotReason reason) { return take(reason); }

BackupOutcome BackupKeeper::take(SnapshotReason reason)
{
    BackupOutcome outcome;
    if (const core::WriteOutcome writable = ensureFolder(); !writable.ok) {
        outcome.error = writable.error;
        return outcome;
    }
    // Items the packer leaves out do not make it fail; they are reported in `skipped` and passed
    // up to the caller.
    const PackedSnapshot packed = packSnapshot(root_, keptFolders());
    if (!packed.ok) {
        outcome.error = packed.error;
        return outcome;
    }
    outcome.skipped = packed.skipped;
    const QDateTime now = clock_.now();
    int sequence = 1;
    // The first sequence number not yet used for this second and reason is chosen. Two snapshots
    // in the same second become "-<reason>" and "-<reason>-2".
    while (QFileInfo::exists(folder() + snapshotFileName(now, reason, sequence)))
        ++sequence;
    outcome.fileName = snapshotFileName(now, reason, sequence);
    // Written whole under a temporary name, then renamed: a snapshot cut short never bears a snapshot's name.
    const core::WriteOutcome written = core::writeFileAtomically(folder() + outcome.fileName, packed.archive);
    if (!written.ok) {
        outcome.error = written.error;
        // Cleared so that callers never see the name of a snapshot that was not written.
        outcome.fileName.clear();
        return outcome;
    }
    outcome.ok = true;
    return outcome;
}

QList<SnapshotInfo> BackupKeeper::snapshots() const
{
    QList<SnapshotInfo> found;
    // Only plain files are listed, so the hidden restore folders and the "set-aside-" folders are
    // never taken for snapshots.
    const QFileInfoList files = QDir(folder()).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        std::optional<SnapshotInfo> info = snapshotOfFileName(file.fileName());
        if (!info)
            continue;
        info->size = file.size();
        found.append(*info);
    }
    std::sort(found.begin(), found.end(), [](const SnapshotInfo& a, const SnapshotInfo& b) {
        // Snapshots taken in the same second are ordered by sequence, the highest first.
        return a.taken != b.taken ? a.taken > b.taken : a.sequence > b.sequence;
    });
    return found;
}

QStringList BackupKeeper::prune()
{
    QStringList removed;
    const QDate today = clock_.today();
    QList<SnapshotInfo> daily;
    QStringList toRemove;
    // Daily snapshots are judged only by the pattern, whatever their age. Every other reason is
    // judged only by the one-week rule.
    for (const SnapshotInfo& info : snapshots()) {
        if (info.reason == SnapshotReason::Daily)
            daily.append(info);
        else if (isOlderThanAWeek(info, today))
            toRemove << info.fileName;
    }
    const QStringList keep = dailySnapshotsToKeep(daily);
    for (const SnapshotInfo& info : daily)
        if (!keep.contains(info.fileName))
            toRemove << info.fileName;
    // What a write cut short left ("<snapshot>.XXXXXX.varen-tmp"): never a whole snapshot.
    for (const QString& name : QDir(folder()).entryList({QStringLiteral("snapshot-*.varen-tmp")}, QDir::Files))
        toRemove << name;
    for (const QString& name : toRemove)
        if (QFile::remove(folder() + name))
            removed << name;
    return removed;
}

// The snapshot read whole and checked, or why it cannot be restored; nothing is touched here.
UnpackedSnapshot BackupKeeper::readForRestore(const QString& fileName) const
{
    UnpackedSnapshot outcome;
    // Only a name of the snapshot form gets through. It can hold no folder part, so the path built
    // below always names a file directly in the backups folder.
    if (!snapshotOfFileName(fileName)) {
        outcome.error
            = QCoreApplication::translate("varen::exchange::BackupKeeper", "%1 no es una copia de los datos").arg(fileName);
        return outcome;
    }
    QFile file;
    const QString refused = platform::openRegularFile(file, folder() + fileName);
    // The compressed file is measured against the unpacked limit before any of it is read, so a
    // file larger than that limit is refused without being read.
    if (refused.isEmpty() && file.size() > largestUnpackedSnapshot) {
        outcome.error = QCoreApplication::translate("varen::exchange::BackupKeeper",
                                                    "La copia %1 no se puede restaurar: %2. Los datos actuales no se han tocado.")
                            .arg(fileName,
                                 QCoreApplication::translate("varen::exchange::SnapshotArchive",
                                                             "la copia ocupa más de %1 MB al descomprimirla")
                                     .arg(largestUnpackedSnapshot / (1024 * 1024)));
        return outcome;
    }
    if (!refused.isEmpty()) {
        outcome.error = QCoreApplication::translate("varen::exchange::BackupKeeper", "No se puede leer la copia %1: %2")
                            .arg(fileName, refused);
        return outcome;
    }
    // At most one byte more than the limit is read. That is enough to tell a file over the limit
    // from one exactly at it, without reading the rest.
    outcome = unpackSnapshot(file.read(largestUnpackedSnapshot + 1), keptFolders());
    if (!outcome.ok)
        outcome.error = QCoreApplication::translate("varen::exchange::BackupKeeper",
                                                    "La copia %1 no se puede restaurar: %2. Los datos actuales no se han tocado.")
                            .arg(fileName, outcome.error);
    return outcome;
}

// Each folder is swapped by two renames on the same disk; a failure puts back what was moved and
// says what failed (empty: all swapped).
QString BackupKeeper::swapInStaged(const QString& staging, const QString& replaced)
{
    QStringList swapped;
    QString error;
    for (const QString& top : keptFolders()) {
        // A kept folder missing from the root has nothing to set aside; the staged copy is simply
        // put in its place.
        const bool present = QFileInfo::exists(root_ + top);
        if (present && !QDir().rename(root_ + top, replaced + top)) {
            error = QCoreApplication::translate("varen::exchange::BackupKeeper", "No se puede mover %1")
                        .arg(QDir::toNativeSeparators(root_ + top));
            break;
        }
        if (!QDir().rename(staging + top, root_ + top)) {
            if (present)
                QDir().rename(replaced + top, root_ + top);
            error = QCoreApplication::translate("varen::exchange::BackupKeeper", "No se puede colocar %1")
                        .arg(QDir::toNativeSeparators(root_ + top));
            break;
        }
        swapped << top;
    }
    if (!error.isEmpty())
        for (const QString& top : swapped) {
            // The folders already swapped are undone in two steps: the restored copy goes back to
            // staging, then the earlier data returns to the root.
            QDir().rename(root_ + top, staging + top);
            QDir().rename(replaced + top, root_ + top);
        }
    return error;
}

BackupOutcome BackupKeeper::restore(const QString& fileName)
{
    BackupOutcome outcome;
    // The whole snapshot is read and checked before anything is written, so a damaged snapshot
    // fails here with the data untouched.
    const UnpackedSnapshot unpacked = readForRestore(fileName);
    if (!unpacked.ok) {
        outcome.error = unpacked.error;
        return outcome;
    }

    // The present data is kept first; without that snapshot nothing is replaced.
    const BackupOutcome before = take(SnapshotReason::Restore);
    if (!before.ok) {
        outcome.error = QCoreApplication::translate(
                            "varen::exchange::BackupKeeper",
                            "No se pudo guardar una copia de los datos actuales: %1. Los datos actuales no se han tocado.")
                            .arg(before.error);
        return outcome;
    }

    // Both working folders sit in the backups folder under the root, on the same disk as the data,
    // so swapInStaged can move folders with renames.
    const QString staging = folder() + restoringName + u'/';
    const QString replaced = folder() + replacedName + u'/';
    // Used for any failure before the swap starts. The root has not been touched yet, so clearing
    // both working folders and the journal is all the undo needed.
    const auto notTouched = [&](const QString& why) {
        QDir(staging).removeRecursively();
        QDir(replaced).removeRecursively();
        removeRestoreJournal(folder());
        outcome.error = QCoreApplication::translate("varen::exchange::BackupKeeper",
                                                    "La copia no se pudo preparar: %1. Los datos actuales no se han tocado.")
                            .arg(why);
        return outcome;
    };
    // From here on a journal says what is under way, so that a start after a crash finishes or
    // undoes it and tells the user which.
    RestoreJournal journal{fileName, before.fileName, keptFolders(), RestoreJournal::Phase::Preparing};
    if (const core::WriteOutcome written = writeRestoreJournal(folder(), journal); !written.ok)
        return notTouched(written.error);
    // Leftovers of an earlier restore are removed before staging, so the staged copy holds only
    // this snapshot.
    QDir(staging).removeRecursively();
    QDir(replaced).removeRecursively();
    if (const core::WriteOutcome staged = stage(unpacked.entries, staging, keptFolders()); !staged.ok)
        return notTouched(staged.error);
    // swapInStaged renames into this folder, so it has to exist before the swap.
    platform::ensurePrivateFolder(replaced);
    journal.phase = RestoreJournal::Phase::Swapping; // the staged copy is whole
    if (const core::WriteOutcome written = writeRestoreJournal(folder(), journal); !written.ok)
        return notTouched(written.error);
    // On failure, swapInStaged has already put the earlier folders back in the root.
    if (const QString error = swapInStaged(staging, replaced); !error.isEmpty()) {
        removeRestoreJournal(folder());
        QDir(staging).removeRecursively();
        outcome.error = QCoreApplication::translate(
                            "varen::exchange::BackupKeeper",
                            "La copia no se pudo restaurar: %1. Los datos actuales siguen en su sitio y en la copia %2.")
                            .arg(error, before.fileName);
        return outcome;
    }
    // Done: what is set aside is in the snapshot taken before, unless that snapshot left something
    // out (a pipe, a name that is not text): then the earlier folders are kept whole, in sight, and
    // the user is told where. The journal goes last, so that a start after a crash in between
    // still says the restore was finished.
    if (before.skipped.isEmpty())
        QDir(replaced).removeRecursively();
    else if (!keepInSight(replaced, folder(), clock_.now(), outcome.setAside))
        outcome.setAside = QDir::toNativeSeparators(replaced);
    QDir(staging).removeRecursively();
    removeRestoreJournal(folder());
    outcome.ok = true;
    // The name returned is the snapshot of the data before the restore, not the snapshot that was
    // restored.
    outcome.fileName = before.fileName;
    if (!outcome.setAside.isEmpty())
        outcome.skipped = before.skipped;
    return outcome;
}

BeforeImportWrites snapshotBeforeImport(const core::DataPaths& paths, const platform::Clock& clock)
{
    // `paths` is copied into the hook, while `clock` is held by reference.
    return [paths, &clock](ExchangeReport& report) {
        // A new keeper is built on every call, from the data root in `paths`.
        const BackupOutcome taken = BackupKeeper::forPaths(paths, clock).snapshotBefore(SnapshotReason::Import);
        if (!taken.ok)
            report.error = QCoreApplication::translate("varen::exchange::BackupKeeper",
                                                       "No se pudo hacer la copia de seguridad previa; no se importó nada: %1")
                               .arg(taken.error);
        // false stops the import before its first write, and report.error says why.
        return taken.ok;
    };
}

} // namespace varen::exchange
