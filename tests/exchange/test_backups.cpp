// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/backupkeeper.h"
#include "exchange/dailysnapshots.h"
#include "exchange/restorejournal.h"
#include "exchange/snapshotarchive.h"

#include "../support/calendarroot.h"
#include "../support/filesizelimit.h"
#include "../support/scripted.h"
#include "../support/temproot.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace varen;
using exchange::BackupKeeper;
using exchange::SnapshotReason;
using test::readBytes;
using test::writeBytes;

// Every file under the root's data and settings folders, by relative path, with its bytes.
QMap<QString, QByteArray> dataOf(const QString& root)
{
    // Keys are paths relative to the root, so maps taken from two different roots compare equal
    // when their files match. QMap equality then demands the same set of files with identical
    // bytes, whatever order the walk found them in.
    QMap<QString, QByteArray> files;
    // Walks only the folders the keeper itself snapshots, so whatever the keeper leaves out is
    // left out of the comparison too.
    for (const QString& top : BackupKeeper::keptFolders()) {
        // Hidden files are included and subfolders are walked. Empty folders add no entry, so they
        // must be checked on their own, as the first restore test does.
        QDirIterator walk(root + u'/' + top, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (walk.hasNext()) {
            const QString path = walk.next();
            files.insert(QDir(root).relativeFilePath(path), readBytes(path));
        }
    }
    return files;
}

// Each test gets a fresh temporary root holding a small data set, and a clock fixed at 2026-12-13
// 08:30. Tests move the clock by hand, so every snapshot name they expect is known in advance.
class Backups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bytes include some outside ASCII, and one file is mostly NULs, so a snapshot has to
        // keep raw bytes exactly rather than text.
        writeBytes(root_.file(QStringLiteral("dorvanel/dorvnota/20261213.dat")), "Dentista\r\na las \xe9 nueve");
        writeBytes(root_.file(QStringLiteral("dorvanel/dorvagen/20261213.dat")), "[00][01]Reuni\xf3n[02]");
        writeBytes(root_.file(QStringLiteral("dorvanel/dorvfono/itemA.dat")), "[ANA]\r\na=555b=c=d=e=f=g=h=i=j=k=l=m=n=");
        writeBytes(root_.file(QStringLiteral("dorvanel/anniver.txt")), QByteArray(3000, '\0') + "\xff\x01 binary too");
        writeBytes(root_.file(QStringLiteral("registry/HKCU.reg")), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER]\r\n");
        // Empty folders hold no file, so dataOf never sees them; restoring them is checked
        // separately.
        QDir().mkpath(root_.file(QStringLiteral("dorvanel/dorvtask")));
        QDir().mkpath(root_.file(QStringLiteral("dorvanel/dorvalar")));
    }

    // Builds a new keeper on every call, sharing only the root and the clock. Anything that
    // carries from one call to the next must therefore be on disk, and each call reads the clock's
    // current time.
    BackupKeeper keeper() { return BackupKeeper(root_.path(), clock_); }

    test::TempRoot root_;
    // 2026-12-13 is a Sunday, which the pruning test relies on when it counts weeks.
    test::FixedClock clock_{QDateTime(QDate(2026, 12, 13), QTime(8, 30))};
};

TEST_F(Backups, RestoreBringsBackADataFolderDeletedByHand)
{
    // Taken before the snapshot, so a restore that matches it brings back every file and adds
    // none.
    const QMap<QString, QByteArray> before = dataOf(root_.path());
    const exchange::BackupOutcome taken = keeper().dailySnapshot();
    ASSERT_TRUE(taken.ok) << taken.error.toStdString();
    // Both kinds of damage at once: a data folder gone whole and a settings file changed in place.
    ASSERT_TRUE(QDir(root_.file(QStringLiteral("dorvanel"))).removeRecursively());
    writeBytes(root_.file(QStringLiteral("registry/HKCU.reg")), "REGEDIT4\r\n");

    // One minute on, so the snapshot the restore takes of the present data carries a later time
    // than the snapshot being restored.
    clock_.set(clock_.now().addSecs(60));
    const exchange::BackupOutcome restored = keeper().restore(taken.fileName);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    // The whole map has to match, so files that are missing, extra or altered all fail here.
    EXPECT_EQ(dataOf(root_.path()), before);
    EXPECT_TRUE(QFileInfo(root_.file(QStringLiteral("dorvanel/dorvtask"))).isDir()) << "empty folders come back too";

    // What was there before the restore is itself a snapshot, and restores as it was.
    ASSERT_FALSE(restored.fileName.isEmpty());
    // Restoring the restore's own snapshot goes back to the damaged state: the deleted folder is
    // gone again and the shortened settings file returns.
    clock_.set(clock_.now().addSecs(60));
    ASSERT_TRUE(keeper().restore(restored.fileName).ok);
    EXPECT_FALSE(QFileInfo::exists(root_.file(QStringLiteral("dorvanel/dorvnota/20261213.dat"))));
    EXPECT_EQ(readBytes(root_.file(QStringLiteral("registry/HKCU.reg"))), QByteArray("REGEDIT4\r\n"));
    // No working folder of the restore is left beside the snapshots.
    EXPECT_EQ(QDir(keeper().folder()).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// Only regular files are data: a named pipe, a socket and a link to a device among the notes are
// never opened (a pipe would wait for ever, a device never end); the snapshot lists them and holds
// the real data, which it restores.
TEST_F(Backups, PipesSocketsAndDevicesAreLeftOutAndListed)
{
    // Taken before the special entries exist. The final equality then also shows that none of them
    // comes back after the restore.
    const QMap<QString, QByteArray> before = dataOf(root_.path());
    const QString notes = root_.file(QStringLiteral("dorvanel/dorvnota/"));
    // A named pipe: opening it for reading would block until some writer appeared.
    ASSERT_EQ(::mkfifo(QFile::encodeName(notes + QStringLiteral("20261214.dat")).constData(), 0600), 0);
    // A symbolic link to an endless device; following it and reading would never reach an end.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), notes + QStringLiteral("20261215.dat")));
    // A bound Unix socket, which leaves a socket entry in the file system under a note's name.
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socketPath = QFile::encodeName(notes + QStringLiteral("20261216.dat"));
    // sun_path has a fixed size. The address was zero-filled, so keeping the path strictly shorter
    // leaves its terminating NUL in place.
    ASSERT_LT(static_cast<size_t>(socketPath.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    // The snapshot is taken while the socket is still bound, so its entry is present during the
    // walk.
    const exchange::BackupOutcome taken = keeper().dailySnapshot();
    ::close(listening);
    ASSERT_TRUE(taken.ok) << taken.error.toStdString();
    // Exactly the three special entries are skipped, not the regular notes beside them.
    ASSERT_EQ(taken.skipped.size(), 3) << taken.skipped.join(u'|').toStdString();
    for (const char* day : {"20261214.dat", "20261215.dat", "20261216.dat"})
        EXPECT_TRUE(taken.skipped.join(u'|').contains(QString::fromLatin1(day))) << day;

    // Deleting the folder also removes the special entries. The restore must rebuild the regular
    // files alone, matching the state taken before they were made.
    ASSERT_TRUE(QDir(root_.file(QStringLiteral("dorvanel"))).removeRecursively());
    clock_.set(clock_.now().addSecs(60));
    const exchange::BackupOutcome restored = keeper().restore(taken.fileName);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    EXPECT_EQ(dataOf(root_.path()), before);
}

// A name that is not valid text cannot come back under the same name, so the snapshot lists it
// rather than drop it without a word; a restore over it keeps the earlier folders whole, in sight,
// and says where.
TEST_F(Backups, NamesThatAreNotTextAreListedAndKeptAsideByARestore)
{
    // The file name ends in a single byte that is not valid UTF-8, so it is built from raw bytes
    // and created through the POSIX call, not through QString paths.
    const QByteArray oddName = QFile::encodeName(root_.file(QStringLiteral("dorvanel/dorvfono/"))) + "caf\xe9.dat";
    {
        // O_EXCL makes the call fail if such a file already exists, so the five bytes checked
        // later are surely these.
        const int fd = ::open(oddName.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "[ANA]", 5), 5);
        ::close(fd);
    }
    const exchange::BackupOutcome taken = keeper().dailySnapshot();
    ASSERT_TRUE(taken.ok) << taken.error.toStdString();
    // Only the odd name is listed; the fixture's regular files all go into the snapshot.
    ASSERT_EQ(taken.skipped.size(), 1) << taken.skipped.join(u'|').toStdString();
    EXPECT_TRUE(taken.skipped.first().contains(QStringLiteral("caf"))) << taken.skipped.first().toStdString();

    clock_.set(clock_.now().addSecs(60));
    const exchange::BackupOutcome restored = keeper().restore(taken.fileName);
    ASSERT_TRUE(restored.ok) << restored.error.toStdString();
    // The restore first takes its own snapshot of the present data, which meets the same name, so
    // it reports the same skipped entry.
    EXPECT_EQ(restored.skipped, taken.skipped) << "the restore says what its own snapshot could not hold";
    // setAside names where the replaced folders were kept. That is the only place the odd file
    // survives, since the snapshot could not hold it.
    ASSERT_FALSE(restored.setAside.isEmpty());
    EXPECT_FALSE(restored.setAside.contains(QStringLiteral("/."))) << "kept in sight, not hidden";
    // The kept copy sits under its original relative path inside the set-aside folder.
    const QByteArray keptAt = QFile::encodeName(restored.setAside) + "/dorvanel/dorvfono/caf\xe9.dat";
    struct stat status {};
    ASSERT_EQ(::stat(keptAt.constData(), &status), 0) << keptAt.constData();
    // Five bytes, the size written above, so the file was moved or copied whole.
    EXPECT_EQ(status.st_size, 5);
    // The data folder now in place came from the snapshot, so the file its snapshot could not hold
    // is absent from it.
    EXPECT_NE(::stat(oddName.constData(), &status), 0) << "the restored folder is the snapshot's";
}

// The snapshot's data as a restore stages it, beside the snapshots.
void stageNewData(const QString& staging)
{
    // staging ends in a slash, so plain concatenation builds the paths inside it.
    writeBytes(staging + QStringLiteral("dorvanel/dorvnota/20270101.dat"), "the restored note");
    writeBytes(staging + QStringLiteral("registry/HKCU.reg"), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\restored]\r\n");
}

// Simulates a kill after each possible number of renames, from none to all four. Each time it
// checks that recovery completes the restore, leaves no working folders and finds nothing to do on
// a second run.
TEST_F(Backups, ARestoreCutAtAnyRenameIsFinishedAtTheNextStart)
{
    const QMap<QString, QByteArray> old = dataOf(root_.path());
    // A separate root holding only the staged data, giving the exact state a completed restore
    // must leave.
    test::TempRoot expected;
    stageNewData(expected.path() + u'/');
    const QMap<QString, QByteArray> restored = dataOf(expected.path());
    const QString root = root_.path() + u'/';
    const QString backups = root + QStringLiteral("backups/");
    // Hidden working folders inside the backups folder: the snapshot unpacked for the restore, and
    // the folders it replaces.
    const QString staging = backups + QStringLiteral(".restoring/");
    const QString aside = backups + QStringLiteral(".replaced/");
    // The renames of a restore, in order: each folder aside, then the snapshot's in its place.
    const std::pair<QString, QString> renames[] = {
        {root + QStringLiteral("dorvanel"), aside + QStringLiteral("dorvanel")},
        {staging + QStringLiteral("dorvanel"), root + QStringLiteral("dorvanel")},
        {root + QStringLiteral("registry"), aside + QStringLiteral("registry")},
        {staging + QStringLiteral("registry"), root + QStringLiteral("registry")},
    };
    // done == 0 means the journal was written but nothing was moved yet. done == 4 means every
    // folder was swapped and only cleanup remained.
    for (int done = 0; done <= 4; ++done) {
        // The root as the kill left it: the data as before, then `done` renames made.
        QDir(root + QStringLiteral("dorvanel")).removeRecursively();
        QDir(root + QStringLiteral("registry")).removeRecursively();
        QDir(backups).removeRecursively();
        SetUp();
        ASSERT_EQ(dataOf(root_.path()), old);
        stageNewData(staging);
        QDir().mkpath(aside);
        // The journal names the snapshot being restored, the snapshot taken of the data before it,
        // and the folders involved. No phase is given, unlike the Preparing journal in the next
        // test.
        ASSERT_TRUE(exchange::writeRestoreJournal(backups,
                                                  {QStringLiteral("snapshot-20261201-083000-daily.tar.gz"),
                                                   QStringLiteral("snapshot-20261213-083000-restore.tar.gz"),
                                                   BackupKeeper::keptFolders()})
                        .ok);
        // The first done renames, in the order a restore makes them; a kill could stop between any
        // two.
        for (int k = 0; k < done; ++k)
            ASSERT_TRUE(QDir().rename(renames[k].first, renames[k].second)) << k;

        const exchange::RestoreRecovery recovery = exchange::recoverInterruptedRestore(root);
        EXPECT_EQ(recovery.outcome, exchange::RestoreRecovery::Outcome::Completed) << done;
        // The message names the snapshot of the data before, the one that could undo the restore.
        EXPECT_TRUE(recovery.message.contains(QStringLiteral("snapshot-20261213-083000-restore.tar.gz"))) << done;
        EXPECT_EQ(dataOf(root_.path()), restored) << "after " << done << " renames";
        // No staging folder, no set-aside folder and no journal remain once recovery is done.
        EXPECT_EQ(QDir(backups).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList()) << done;
        // A second start finds nothing to do.
        EXPECT_EQ(exchange::recoverInterruptedRestore(root).outcome, exchange::RestoreRecovery::Outcome::Nothing);
    }
}

// Covers the ways recovery undoes a restore or only clears it away: a staged copy that is missing,
// a journal that cannot be read, a journal in the Preparing phase, and staged data with no journal
// at all.
TEST_F(Backups, ARestoreThatCannotBeFinishedIsUndoneAndLeftoversWithoutAJournalGo)
{
    const QMap<QString, QByteArray> old = dataOf(root_.path());
    const QString root = root_.path() + u'/';
    const QString backups = root + QStringLiteral("backups/");
    // The data folder was set aside, and the snapshot's copy of it is gone.
    stageNewData(backups + QStringLiteral(".restoring/"));
    // Without the staged copy of the folder already set aside, recovery cannot finish, so it must
    // move the set-aside folder back.
    QDir(backups + QStringLiteral(".restoring/dorvanel")).removeRecursively();
    QDir().mkpath(backups + QStringLiteral(".replaced"));
    ASSERT_TRUE(QDir().rename(root + QStringLiteral("dorvanel"), backups + QStringLiteral(".replaced/dorvanel")));
    ASSERT_TRUE(exchange::writeRestoreJournal(
                    backups, {QStringLiteral("s.tar.gz"), QStringLiteral("b.tar.gz"), BackupKeeper::keptFolders()})
                    .ok);
    const exchange::RestoreRecovery recovery = exchange::recoverInterruptedRestore(root);
    EXPECT_EQ(recovery.outcome, exchange::RestoreRecovery::Outcome::RolledBack);
    EXPECT_EQ(dataOf(root_.path()), old);

    // A damaged journal still finishes the restore it stands for, from where the copies lie.
    stageNewData(backups + QStringLiteral(".restoring/"));
    QDir().mkpath(backups + QStringLiteral(".replaced"));
    ASSERT_TRUE(QDir().rename(root + QStringLiteral("dorvanel"), backups + QStringLiteral(".replaced/dorvanel")));
    writeBytes(backups + QStringLiteral(".restore-journal"), "\xff\xfe garbage");
    EXPECT_EQ(exchange::recoverInterruptedRestore(root).outcome, exchange::RestoreRecovery::Outcome::Completed);
    EXPECT_EQ(readBytes(root + QStringLiteral("dorvanel/dorvnota/20270101.dat")), QByteArray("the restored note"));
    // Resets the root to the fixture's data for the cases that follow.
    QDir(root + QStringLiteral("dorvanel")).removeRecursively();
    QDir(root + QStringLiteral("registry")).removeRecursively();
    SetUp();

    // Cut while the snapshot was staged: the journal says so, and the staged half copy goes.
    stageNewData(backups + QStringLiteral(".restoring/"));
    // Only part of the snapshot is staged, as if unpacking had been cut short.
    QDir(backups + QStringLiteral(".restoring/registry")).removeRecursively();
    // The Preparing phase records that nothing in the data folders had been moved yet, so recovery
    // only discards the staged copy.
    ASSERT_TRUE(exchange::writeRestoreJournal(backups,
                                              {QStringLiteral("s.tar.gz"), QStringLiteral("b.tar.gz"),
                                               BackupKeeper::keptFolders(), exchange::RestoreJournal::Phase::Preparing})
                    .ok);
    const exchange::RestoreRecovery cutWhileStaging = exchange::recoverInterruptedRestore(root);
    EXPECT_EQ(cutWhileStaging.outcome, exchange::RestoreRecovery::Outcome::RolledBack);
    EXPECT_TRUE(cutWhileStaging.message.contains(QStringLiteral("antes de cambiar nada")))
        << cutWhileStaging.message.toStdString();
    EXPECT_EQ(dataOf(root_.path()), old);
    // Even the journal itself is gone.
    EXPECT_EQ(QDir(backups).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // A damaged journal with nothing set aside yet cannot vouch for the staged copy: kept as it was.
    stageNewData(backups + QStringLiteral(".restoring/"));
    writeBytes(backups + QStringLiteral(".restore-journal"), "varen rest");
    EXPECT_EQ(exchange::recoverInterruptedRestore(root).outcome, exchange::RestoreRecovery::Outcome::RolledBack);
    EXPECT_EQ(dataOf(root_.path()), old);

    // Cut while the snapshot was being unpacked, before any rename: no journal, nothing changed.
    stageNewData(backups + QStringLiteral(".restoring/"));
    EXPECT_EQ(exchange::recoverInterruptedRestore(root).outcome, exchange::RestoreRecovery::Outcome::Nothing);
    EXPECT_FALSE(QFileInfo::exists(backups + QStringLiteral(".restoring")));
    EXPECT_EQ(dataOf(root_.path()), old);
}

// Checks how snapshot names are formed: a second daily on the same day takes nothing, and two
// snapshots in the same second get a -2 suffix.
TEST_F(Backups, OneDailySnapshotADayAndSnapshotsBeforeChangesBesideIt)
{
    ASSERT_TRUE(keeper().dailySnapshot().ok);
    clock_.set(clock_.now().addSecs(3600));
    // An hour later on the same day. This call succeeds, but the final list holds only one daily
    // for the 13th.
    ASSERT_TRUE(keeper().dailySnapshot().ok);
    ASSERT_TRUE(keeper().snapshotBefore(SnapshotReason::DeleteAllNotes).ok);
    ASSERT_TRUE(keeper().snapshotBefore(SnapshotReason::DeleteAllNotes).ok) << "two in the same second get names of their own";
    // One minute into the next day, so a new daily snapshot is due.
    clock_.set(QDateTime(QDate(2026, 12, 14), QTime(0, 1)));
    ASSERT_TRUE(keeper().dailySnapshot().ok);

    QStringList names;
    for (const exchange::SnapshotInfo& info : keeper().snapshots()) {
        names << info.fileName;
        EXPECT_GT(info.size, 0);
    }
    // Newest first. The two delete snapshots share one second, and the suffixed one lists first.
    EXPECT_EQ(names,
              QStringList({"snapshot-20261214-000100-daily.tar.gz", "snapshot-20261213-093000-deleteall-2.tar.gz",
                           "snapshot-20261213-093000-deleteall.tar.gz", "snapshot-20261213-083000-daily.tar.gz"}));
}

// A program left running takes the new day's snapshot when the day turns, once; a day whose
// snapshot fails is told once, not at every minute after.
TEST_F(Backups, TheRunningProgramTakesEachDaysSnapshotOnceWhenTheDayTurns)
{
    // DailySnapshots keeps in memory which day it last handled and whether that day's failure was
    // already reported, so it is built once and polled the way a timer would poll it.
    const core::DataPaths paths = test::dataFoldersUnder(root_.path());
    exchange::DailySnapshots daily(paths, clock_);
    const auto dailyNames = [&] {
        QStringList names;
        for (const exchange::SnapshotInfo& info : keeper().snapshots())
            if (info.reason == SnapshotReason::Daily)
                names << info.fileName;
        return names;
    };
    // The first poll takes the day's snapshot and still returns None; a snapshot that succeeds
    // with nothing left out gives no notice.
    EXPECT_EQ(daily.takeWhenDue().kind, exchange::DailySnapshotNotice::Kind::None);
    for (int minute = 0; minute < 3; ++minute) {
        clock_.set(clock_.now().addSecs(60));
        EXPECT_EQ(daily.takeWhenDue().kind, exchange::DailySnapshotNotice::Kind::None);
    }
    EXPECT_EQ(dailyNames(), QStringList{"snapshot-20261213-083000-daily.tar.gz"});

    // Thirty seconds after midnight. The poll takes the new day's snapshot, stamped with that
    // time.
    clock_.set(QDateTime(QDate(2026, 12, 14), QTime(0, 0, 30)));
    EXPECT_EQ(daily.takeWhenDue().kind, exchange::DailySnapshotNotice::Kind::None);
    clock_.set(clock_.now().addSecs(60));
    // A poll one minute later must not take another; the list that follows has a single daily for
    // the 14th.
    daily.takeWhenDue();
    EXPECT_EQ(dailyNames(), QStringList({"snapshot-20261214-000030-daily.tar.gz", "snapshot-20261213-083000-daily.tar.gz"}));

    // A day whose snapshot cannot be taken: told at the turn, then not again that day.
    ASSERT_TRUE(QDir(keeper().folder()).removeRecursively());
    writeBytes(root_.file(QStringLiteral("backups")), "a file where the folder should be");
    clock_.set(QDateTime(QDate(2026, 12, 15), QTime(0, 0, 10)));
    const exchange::DailySnapshotNotice failed = daily.takeWhenDue();
    EXPECT_EQ(failed.kind, exchange::DailySnapshotNotice::Kind::Failed);
    EXPECT_TRUE(failed.text.contains(QStringLiteral("backups"))) << failed.text.toStdString();
    clock_.set(clock_.now().addSecs(60));
    // Still the same failing day, so the failure is not reported again.
    EXPECT_EQ(daily.takeWhenDue().kind, exchange::DailySnapshotNotice::Kind::None);
}

// What a snapshot left out is told when it is first seen, not at every day's snapshot after.
TEST_F(Backups, WhatTheDailySnapshotLeftOutIsToldOnceWhileItStaysTheSame)
{
    // A pipe among the notes is always skipped, so every daily snapshot leaves something out.
    const QString notes = root_.file(QStringLiteral("dorvanel/dorvnota/"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(notes + QStringLiteral("20261214.dat")).constData(), 0600), 0);
    exchange::DailySnapshots daily(test::dataFoldersUnder(root_.path()), clock_);
    const exchange::DailySnapshotNotice first = daily.takeWhenDue();
    EXPECT_EQ(first.kind, exchange::DailySnapshotNotice::Kind::LeftOut);
    EXPECT_TRUE(first.text.contains(QStringLiteral("20261214.dat"))) << first.text.toStdString();
    clock_.set(clock_.now().addDays(1));
    // Next day, same skipped set: nothing new to tell.
    EXPECT_EQ(daily.takeWhenDue().kind, exchange::DailySnapshotNotice::Kind::None);
    ASSERT_EQ(::mkfifo(QFile::encodeName(notes + QStringLiteral("20261215.dat")).constData(), 0600), 0);
    clock_.set(clock_.now().addDays(1));
    // A second pipe changes the skipped set, so the poll reports it again and names the new entry.
    const exchange::DailySnapshotNotice changed = daily.takeWhenDue();
    EXPECT_EQ(changed.kind, exchange::DailySnapshotNotice::Kind::LeftOut);
    EXPECT_TRUE(changed.text.contains(QStringLiteral("20261215.dat"))) << changed.text.toStdString();
}

// A snapshot every day of 2026 at 09:00. After pruning, the days left must be exactly the expected
// set.
TEST_F(Backups, PruningOverAYearKeepsSevenDaysFourWeeksAndTwelveMonths)
{
    // One start a day, every day of 2026; then the year's last day is a Thursday.
    for (QDate day(2026, 1, 1); day.year() == 2026; day = day.addDays(1)) {
        clock_.set(QDateTime(day, QTime(9, 0)));
        ASSERT_TRUE(keeper().dailySnapshot().ok) << day.toString(Qt::ISODate).toStdString();
    }
    // The result is reduced to MMdd strings and sorted, so the order of the listing does not
    // matter.
    QStringList days;
    for (const exchange::SnapshotInfo& info : keeper().snapshots())
        days << info.taken.date().toString(QStringLiteral("MMdd"));
    days.sort();
    // 1231 is month end, newest of its week and one of the last seven days, but is kept once. 1227
    // is a Sunday and also within the last seven days, so it appears only once. That gives 20 days
    // in all.
    const QStringList expected{// the months' last days (December's is today)
                               "0131", "0228", "0331", "0430", "0531", "0630", "0731", "0831", "0930", "1031", "1130",
                               // the last three Sundays; this week's newest is today
                               "1213", "1220", "1227",
                               // the last seven days
                               "1225", "1226", "1228", "1229", "1230", "1231"};
    QStringList sortedExpected = expected;
    sortedExpected.sort();
    EXPECT_EQ(days, sortedExpected);
}

// A snapshot taken before an import is kept for seven days no matter how the daily snapshots are
// pruned.
TEST_F(Backups, SnapshotsBeforeChangesStayAWeekWhateverTheDailyOnesDo)
{
    ASSERT_TRUE(keeper().snapshotBefore(SnapshotReason::Import).ok);
    for (int day = 1; day <= 8; ++day) {
        clock_.set(clock_.now().addDays(1));
        ASSERT_TRUE(keeper().dailySnapshot().ok);
        const bool kept = QFileInfo::exists(keeper().folder() + QStringLiteral("snapshot-20261213-083000-import.tar.gz"));
        // Still present after the seventh day's daily snapshot, gone after the eighth.
        EXPECT_EQ(kept, day <= 7) << "day " << day;
    }
}

TEST_F(Backups, ADamagedSnapshotChangesNothingAndSaysSo)
{
    const exchange::BackupOutcome taken = keeper().dailySnapshot();
    ASSERT_TRUE(taken.ok);
    // The intact archive's bytes, from which each damaged version below is made.
    const QByteArray whole = readBytes(keeper().folder() + taken.fileName);
    // A file that exists only after the snapshot, so any restore that went ahead, even partly,
    // would change the data.
    writeBytes(root_.file(QStringLiteral("dorvanel/dorvnota/20261214.dat")), "written after the snapshot");
    const QMap<QString, QByteArray> present = dataOf(root_.path());

    QByteArray flipped = whole;
    // XOR with 0x55 always changes the byte, since 0x55 is not zero.
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x55);
    const struct {
        const char* what;
        QByteArray bytes;
    } damages[] = {
        {"cut in half", whole.left(whole.size() / 2)},
        {"cut before its last bytes", whole.chopped(8)},
        {"a byte changed", flipped},
        {"empty", QByteArray()},
        {"not an archive", QByteArray("hello, I am no snapshot")},
    };
    int n = 0;
    for (const auto& damage : damages) {
        // Seconds 01 to 05 give each damaged copy its own valid snapshot name, so the keeper lists
        // it and will try to restore it.
        const QString name = QStringLiteral("snapshot-20261201-0000%1-daily.tar.gz").arg(++n, 2, 10, QChar(u'0'));
        writeBytes(keeper().folder() + name, damage.bytes);
        const qsizetype snapshotsBefore = keeper().snapshots().size();
        const exchange::BackupOutcome restored = keeper().restore(name);
        EXPECT_FALSE(restored.ok) << damage.what;
        EXPECT_TRUE(restored.error.contains(name)) << damage.what << ": " << restored.error.toStdString();
        EXPECT_EQ(dataOf(root_.path()), present) << damage.what;
        // A restore that fails on its archive takes no snapshot of the present data first, so the
        // count stays the same.
        EXPECT_EQ(keeper().snapshots().size(), snapshotsBefore) << damage.what << ": nothing to keep, nothing taken";
    }
}

// Three files of 40 KiB each, 120 KiB in total. A 200 KiB bound passes them; a 100 KiB bound is
// passed by the third.
TEST(SnapshotArchive, RefusesMoreThanItsBoundUnpacked)
{
    test::TempRoot root;
    for (const char* name : {"dorvanel/a.dat", "dorvanel/b.dat", "dorvanel/c.dat"})
        writeBytes(root.file(QString::fromLatin1(name)), QByteArray(40 * 1024, 'x'));
    const exchange::PackedSnapshot packed = exchange::packSnapshot(root.path(), {QStringLiteral("dorvanel")});
    ASSERT_TRUE(packed.ok);
    // Each entry alone is far below the bound; together they pass it.
    EXPECT_TRUE(exchange::unpackSnapshot(packed.archive, {QStringLiteral("dorvanel")}, 200 * 1024).ok);
    const exchange::UnpackedSnapshot tooLarge
        = exchange::unpackSnapshot(packed.archive, {QStringLiteral("dorvanel")}, 100 * 1024);
    EXPECT_FALSE(tooLarge.ok);
    for (const exchange::SnapshotEntry& entry : tooLarge.entries)
        EXPECT_NE(entry.path, QStringLiteral("dorvanel/c.dat")) << "what passes the bound is never read";
    EXPECT_TRUE(tooLarge.error.contains(QStringLiteral("al descomprimirla"))) << tooLarge.error.toStdString();
}

// The archive holds two top folders. Unpacking with only one of them allowed fails and names the
// other.
TEST(SnapshotArchive, RefusesPathsOutsideItsFolders)
{
    test::TempRoot root;
    writeBytes(root.file(QStringLiteral("dorvanel/a.dat")), "a");
    writeBytes(root.file(QStringLiteral("elsewhere/b.dat")), "b");
    const exchange::PackedSnapshot packed
        = exchange::packSnapshot(root.path(), {QStringLiteral("dorvanel"), QStringLiteral("elsewhere")});
    ASSERT_TRUE(packed.ok);
    EXPECT_TRUE(exchange::unpackSnapshot(packed.archive, {QStringLiteral("dorvanel"), QStringLiteral("elsewhere")}).ok);
    const exchange::UnpackedSnapshot narrower = exchange::unpackSnapshot(packed.archive, {QStringLiteral("dorvanel")});
    EXPECT_FALSE(narrower.ok);
    EXPECT_TRUE(narrower.error.contains(QStringLiteral("elsewhere"))) << narrower.error.toStdString();
}

// A plain file where the backups folder belongs. The snapshot fails without touching that file or
// the data.
TEST_F(Backups, ABackupsFolderThatCannotBeWrittenIsToldAndTouchesNothing)
{
    const QMap<QString, QByteArray> present = dataOf(root_.path());
    writeBytes(root_.file(QStringLiteral("backups")), "a file where the folder should be");
    const exchange::BackupOutcome taken = keeper().dailySnapshot();
    EXPECT_FALSE(taken.ok);
    EXPECT_TRUE(taken.error.contains(QStringLiteral("backups"))) << taken.error.toStdString();
    EXPECT_EQ(dataOf(root_.path()), present);
    EXPECT_EQ(readBytes(root_.file(QStringLiteral("backups"))), QByteArray("a file where the folder should be"));
}

TEST_F(Backups, AWriteCutShortLeavesNoHalfSnapshot)
{
    // Big enough, and random enough not to compress, that the limit stops the write half way.
    QByteArray noise(600 * 1024, '\0');
    // A fixed seed makes the noise the same on every run. Random bytes barely compress, so the
    // archive goes past the limit.
    QRandomGenerator random(20261213);
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    writeBytes(root_.file(QStringLiteral("dorvanel/dorvnota/20261212.dat")), noise);
    // The folder is made before the limit applies. The listing afterwards then reads a real
    // folder, and an empty result means nothing was left in it.
    QDir().mkpath(keeper().folder());
    {
        // The limit lasts to the end of this block; the later snapshot runs without it.
        test::FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.active());
        const exchange::BackupOutcome taken = keeper().dailySnapshot();
        EXPECT_FALSE(taken.ok);
    }
    EXPECT_TRUE(keeper().snapshots().isEmpty());
    // Hidden files are listed too, so a temporary file left by the cut write would show up here.
    EXPECT_EQ(QDir(keeper().folder()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // A process killed while writing leaves its temporary file: never listed, and swept at the next daily snapshot.
    const QString leftover = keeper().folder() + QStringLiteral("snapshot-20261212-090000-daily.tar.gz.Ab12Cd.varen-tmp");
    writeBytes(leftover, noise.left(1000));
    EXPECT_TRUE(keeper().snapshots().isEmpty());
    // The next daily snapshot clears the leftover and then takes its own snapshot.
    ASSERT_TRUE(keeper().dailySnapshot().ok);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_EQ(keeper().snapshots().size(), 1);
}

// Only names that match the snapshot pattern exactly, with a real date, a known reason and an
// optional number, are taken as snapshots.
TEST(SnapshotNames, OnlyOurNamesAreSnapshots)
{
    const struct {
        const char* name;
        bool snapshot;
    } cases[] = {
        {"snapshot-20261213-083000-daily.tar.gz", true},
        {"snapshot-20261213-083000-values-3.tar.gz", true},
        {"snapshot-20261313-083000-daily.tar.gz", false}, // no such month
        {"snapshot-20261213-083000-weekly.tar.gz", false},
        {"snapshot-20261213-083000-daily.tar.gz.Ab12Cd.varen-tmp", false},
        {"notes.tar.gz", false},
    };
    // Only whether a name parses is checked here, not which fields it yields.
    for (const auto& c : cases)
        EXPECT_EQ(exchange::snapshotOfFileName(QString::fromLatin1(c.name)).has_value(), c.snapshot) << c.name;
}

} // namespace
