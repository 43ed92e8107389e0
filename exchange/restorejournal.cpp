// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/restorejournal.h"

#include "core/atomicfile.h"
#include "exchange/backupkeeper.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace varen::exchange {

namespace {

const QString journalName = QStringLiteral(".restore-journal");
const QString journalHeading = QStringLiteral("varen restore 1");
const QString stagingName = QStringLiteral(".restoring/");
const QString replacedName = QStringLiteral(".replaced/");
const QString preparingPhase = QStringLiteral("preparing");
const QString swappingPhase = QStringLiteral("swapping");

bool exists(const QString& path) { return QFileInfo::exists(path); }

// A name of the journal's folder list: one folder of the root, nothing that leads elsewhere.
bool plainFolderName(const QString& name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != QStringLiteral(".")
        && name != QStringLiteral("..");
}

} // namespace

core::WriteOutcome writeRestoreJournal(const QString& backupsFolder, const RestoreJournal& journal)
{
    const QString phase = journal.phase == RestoreJournal::Phase::Preparing ? preparingPhase : swappingPhase;
    const QString text = journalHeading + u'\n' + QStringLiteral("snapshot=") + journal.snapshot + u'\n'
        + QStringLiteral("before=") + journal.before + u'\n' + QStringLiteral("folders=") + journal.folders.join(u',') + u'\n'
        + QStringLiteral("phase=") + phase + u'\n';
    return core::writeFileAtomically(backupsFolder + journalName, text.toUtf8());
}

std::optional<RestoreJournal> readRestoreJournal(const QString& backupsFolder)
{
    // Read at every start: a pipe or a device in its place must not hold the start up.
    QFile file;
    if (!platform::openRegularFile(file, backupsFolder + journalName).isEmpty())
        return std::nullopt;
    const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split(u'\n');
    if (lines.value(0) != journalHeading)
        return RestoreJournal{}; // there, but damaged: what it would name is read from the folders
    RestoreJournal journal;
    for (const QString& line : lines.mid(1)) {
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        if (key == QStringLiteral("snapshot"))
            journal.snapshot = value;
        else if (key == QStringLiteral("before"))
            journal.before = value;
        else if (key == QStringLiteral("phase"))
            journal.phase = value == preparingPhase ? RestoreJournal::Phase::Preparing : RestoreJournal::Phase::Swapping;
        else if (key == QStringLiteral("folders"))
            for (const QString& folder : value.split(u',', Qt::SkipEmptyParts))
                if (plainFolderName(folder))
                    journal.folders << folder;
    }
    return journal;
}

bool removeRestoreJournal(const QString& backupsFolder)
{
    return QFile::remove(backupsFolder + journalName) || !exists(backupsFolder + journalName);
}

RestoreRecovery recoverInterruptedRestore(const QString& rootFolder)
{
    const QString backups = rootFolder + QStringLiteral("backups/");
    const QString staging = backups + stagingName;
    const QString replaced = backups + replacedName;
    // A write of the journal cut before its rename leaves its temporary file, never the journal.
    for (const QString& name :
         QDir(backups).entryList({journalName + QStringLiteral(".*.varen-tmp")}, QDir::Files | QDir::Hidden))
        QFile::remove(backups + name);
    const std::optional<RestoreJournal> journal = readRestoreJournal(backups);
    RestoreRecovery recovery;
    if (!journal) {
        // No restore under way: what a finished one, or one cut before its renames, left behind.
        QDir(staging).removeRecursively();
        QDir(replaced).removeRecursively();
        return recovery;
    }

    // Each folder is in one of three states: not swapped yet (the snapshot's copy still waits in
    // the staging folder), half swapped (the present one aside, the snapshot's still waiting), or
    // swapped (no copy waits: the one in the root is the snapshot's).
    // A damaged journal still says a restore was under way: the folders a restore swaps are
    // known, and each one's state is read from where its copies lie.
    const QStringList folders = journal->folders.isEmpty() ? BackupKeeper::keptFolders() : journal->folders;
    const QString snapshot = journal->snapshot.isEmpty() ? QStringLiteral("?") : journal->snapshot;
    const QString before = journal->before.isEmpty() ? QStringLiteral("?") : journal->before;
    // Cut while the snapshot was staged, or with nothing set aside yet and a journal that cannot
    // say the staged copy is whole: the root is as it was, and stays so.
    const bool nothingSetAside
        = std::none_of(folders.begin(), folders.end(), [&](const QString& folder) { return exists(replaced + folder); });
    if (journal->phase == RestoreJournal::Phase::Preparing || (journal->folders.isEmpty() && nothingSetAside)) {
        QDir(staging).removeRecursively();
        QDir(replaced).removeRecursively();
        removeRestoreJournal(backups);
        recovery.outcome = RestoreRecovery::Outcome::RolledBack;
        recovery.message = QCoreApplication::translate("varen::exchange::RestoreJournal",
                                                       "Una restauración de la copia %1 se interrumpió antes de cambiar nada: "
                                                       "los datos están como estaban antes de ella.")
                               .arg(snapshot);
        return recovery;
    }
    bool completed = true;
    for (const QString& folder : folders) {
        if (!exists(staging + folder)) {
            completed = completed && exists(rootFolder + folder);
            continue;
        }
        if (exists(rootFolder + folder) && !QDir().rename(rootFolder + folder, replaced + folder)) {
            completed = false;
            break;
        }
        if (!QDir().rename(staging + folder, rootFolder + folder)) {
            completed = false;
            break;
        }
    }
    if (!completed) {
        // Undone instead: every folder set aside goes back to its place.
        bool rolledBack = true;
        for (const QString& folder : folders) {
            if (!exists(replaced + folder))
                continue;
            if (exists(rootFolder + folder)) {
                QDir(staging).mkpath(QStringLiteral("."));
                QDir(staging + folder).removeRecursively();
                rolledBack = QDir().rename(rootFolder + folder, staging + folder) && rolledBack;
            }
            rolledBack = QDir().rename(replaced + folder, rootFolder + folder) && rolledBack;
        }
        if (!rolledBack) {
            recovery.outcome = RestoreRecovery::Outcome::Failed;
            recovery.message
                = QCoreApplication::translate("varen::exchange::RestoreJournal",
                                              "Una restauración de los datos quedó a medias y no se pudo terminar ni deshacer. "
                                              "Los datos siguen en %1 y en la copia %2; no se ha borrado nada.")
                      .arg(QDir::toNativeSeparators(backups), before);
            return recovery; // the journal stays: the next start tries again
        }
        recovery.outcome = RestoreRecovery::Outcome::RolledBack;
        recovery.message
            = QCoreApplication::translate("varen::exchange::RestoreJournal",
                                          "Una restauración de la copia %1 quedó a medias: se ha deshecho y los datos están como "
                                          "estaban antes de ella.")
                  .arg(snapshot);
    } else {
        recovery.outcome = RestoreRecovery::Outcome::Completed;
        recovery.message
            = QCoreApplication::translate("varen::exchange::RestoreJournal",
                                          "Una restauración de la copia %1 quedó a medias: se ha terminado. Los datos de antes "
                                          "están en la copia %2.")
                  .arg(snapshot, before);
    }
    removeRestoreJournal(backups);
    QDir(staging).removeRecursively();
    QDir(replaced).removeRecursively();
    return recovery;
}

} // namespace varen::exchange
