// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/registry.h"

#include "../support/filesizelimit.h"
#include "../support/temproot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace varen::platform;
using varen::test::readBytes;
using varen::test::writeBytes;

namespace {

class RegistryTest : public testing::Test {
protected:
    // Declared before registry because members are built in declaration order and registry's
    // folder is taken from dir's path.
    QTemporaryDir dir;
    // Each test gets its own empty temporary directory, so no hive file exists until a test writes
    // one.
    Registry registry{dir.filePath(QStringLiteral("registry"))};
    // The key path has three levels separated by backslashes; tests add a trailing backslash or a
    // "\Sub" level to it.
    const QString key = QStringLiteral("Software\\Maker\\App");
};

} // namespace

TEST_F(RegistryTest, ValuesPersistInTheHiveFileOfTheirRoot)
{
    // The key is given with a trailing backslash here but read back without one, so both spellings
    // must name the same key. Only the CurrentUser hive file, HKCU.reg, is expected to be created.
    ASSERT_TRUE(registry.setValue(RootKey::CurrentUser, key + u'\\', QStringLiteral("Idioma"), {RegSz, "2"}));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("registry/HKCU.reg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("registry/HKLM.reg"))));

    // A second Registry on the same folder has no state of its own, so finding the value proves it
    // was read from the file.
    Registry reopened(registry.folder());
    const auto value = reopened.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->data, QByteArray("2"));
    // The same key and name under LocalMachine stays absent, so roots do not share values.
    EXPECT_FALSE(reopened.queryValue(RootKey::LocalMachine, key, QStringLiteral("Idioma")));
}

TEST_F(RegistryTest, AKeyWithSubkeysIsNotDeleted)
{
    registry.setValue(RootKey::CurrentUser, key + QStringLiteral("\\Sub"), QStringLiteral("v"), {RegSz, "x"});
    // Deleting a key that still has a subkey fails, and the subkey and its value survive.
    EXPECT_FALSE(registry.deleteKey(RootKey::CurrentUser, key));
    EXPECT_TRUE(registry.keyExists(RootKey::CurrentUser, key + QStringLiteral("\\Sub")));

    // The subkey is accepted with a trailing backslash. Once it is gone, its parent can be
    // deleted.
    EXPECT_TRUE(registry.deleteKey(RootKey::CurrentUser, key + QStringLiteral("\\Sub\\")));
    EXPECT_TRUE(registry.deleteKey(RootKey::CurrentUser, key));
    EXPECT_FALSE(registry.keyExists(RootKey::CurrentUser, key));
    EXPECT_FALSE(registry.deleteKey(RootKey::CurrentUser, key)); // already gone
}

TEST_F(RegistryTest, ValuesAreDeletedOneByOne)
{
    registry.setValue(RootKey::LocalMachine, key, QStringLiteral("a"), {RegSz, "1"});
    registry.setValue(RootKey::LocalMachine, key, QStringLiteral("b"), {RegSz, "2"});
    // Value names are matched without regard to case: "A" removes the value stored as "a", while
    // "b" is left alone.
    EXPECT_TRUE(registry.deleteValue(RootKey::LocalMachine, key, QStringLiteral("A")));
    EXPECT_FALSE(registry.queryValue(RootKey::LocalMachine, key, QStringLiteral("a")));
    EXPECT_TRUE(registry.queryValue(RootKey::LocalMachine, key, QStringLiteral("b")));
    EXPECT_FALSE(registry.deleteValue(RootKey::LocalMachine, key, QStringLiteral("missing")));
}

TEST_F(RegistryTest, ADamagedHiveIsKeptAsideReportedOnceAndStartedAfresh)
{
    const QString hive = registry.hiveFile(RootKey::CurrentUser);
    // The header line holds a NUL byte and never closes its bracket, so the hive cannot be parsed.
    static constexpr char bytes[] = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Soft\0ware\r\ngarbage";
    // The length is given explicitly so the embedded NUL is kept and only the literal's
    // terminating NUL is dropped.
    const QByteArray damaged(bytes, sizeof bytes - 1);
    writeBytes(hive, damaged);

    // A damaged hive yields no value rather than partial data.
    EXPECT_FALSE(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma")));
    // Exactly one notice is queued, and taking the notices empties the queue.
    const QStringList notices = registry.takeDamageNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(registry.takeDamageNotices().isEmpty());

    // The damaged bytes are kept whole under a new name, named in the notice.
    const QStringList kept = QDir(registry.folder()).entryList({QStringLiteral("HKCU.reg.damaged-*")});
    ASSERT_EQ(kept.size(), 1);
    // The kept copy is byte-for-byte the damaged file, including its NUL.
    EXPECT_EQ(readBytes(QDir(registry.folder()).filePath(kept.first())), damaged);
    EXPECT_TRUE(notices.first().contains(kept.first()));

    // A fresh hive works and nothing more is reported.
    EXPECT_TRUE(registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "1"}));
    EXPECT_TRUE(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma")));
    EXPECT_TRUE(registry.takeDamageNotices().isEmpty());
}

TEST_F(RegistryTest, AFailedWriteLeavesTheOldValue)
{
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("v"), {RegSz, "old"});
    // The hive file's place is taken by a folder: the write cannot be committed.
    const QString hive = registry.hiveFile(RootKey::LocalMachine);
    // A directory now sits where the LocalMachine hive file should be, so a write cannot replace
    // it.
    QDir().mkpath(hive);
    EXPECT_FALSE(registry.setValue(RootKey::LocalMachine, key, QStringLiteral("v"), {RegSz, "new"}));

    // The folder path given to this registry is an ordinary file holding user data. The write must
    // fail and leave that file's bytes as they were.
    Registry unwritable(dir.filePath(QStringLiteral("a-file")));
    writeBytes(dir.filePath(QStringLiteral("a-file")), "user data");
    EXPECT_FALSE(unwritable.setValue(RootKey::CurrentUser, key, QStringLiteral("v"), {RegSz, "new"}));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("a-file"))), QByteArray("user data"));
    // Neither failed write touched the CurrentUser hive written earlier.
    EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("v"))->data, QByteArray("old"));
}

TEST_F(RegistryTest, AHiveIsParsedOnceAndReadAgainOnlyWhenItChangesOnDisk)
{
    for (int i = 0; i < 20; ++i)
        registry.setValue(RootKey::CurrentUser, key, QStringLiteral("v%1").arg(i), {RegSz, "1"});
    // The hive is read through a separate object, so the count of parses reflects only its own
    // reads.
    Registry other(registry.folder()); // as another program on the same hive
    // 100 queries cycle through the 20 names (i % 20), yet the count of parses stays at 1: the
    // parsed hive is reused while the file is unchanged.
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(other.queryValue(RootKey::CurrentUser, key, QStringLiteral("v%1").arg(i % 20))->data, QByteArray("1"));
    EXPECT_EQ(other.hiveParses(), 1u);

    // A change of the same size, at once: seen.
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("v7"), {RegSz, "2"});
    EXPECT_EQ(other.queryValue(RootKey::CurrentUser, key, QStringLiteral("v7"))->data, QByteArray("2"));

    // A change in place by another program that keeps the size and puts the old modification
    // time back: seen all the same.
    const QString hive = registry.hiveFile(RootKey::CurrentUser);
    // The file's times are saved so they can be put back after the edit.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(hive).constData(), &before), 0);
    QByteArray text = readBytes(hive);
    // The edit swaps one character for another, so the file keeps its size.
    text.replace("\"v3\"=\"1\"", "\"v3\"=\"9\"");
    {
        QFile inPlace(hive);
        // Opened ReadWrite without truncation and written with text of the same length, so the
        // file is overwritten in place.
        ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite));
        inPlace.write(text);
    }
    // For utimensat, element 0 is the access time and element 1 the modification time. Restoring
    // both hides the edit from size and modification-time checks.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(hive).constData(), times, 0), 0);
    EXPECT_EQ(other.queryValue(RootKey::CurrentUser, key, QStringLiteral("v3"))->data, QByteArray("9"));

    // Seen once more when the clock has moved on since the last change.
    const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(hive).constData(), hourAgo, 0), 0);
    EXPECT_EQ(other.queryValue(RootKey::CurrentUser, key, QStringLiteral("v3"))->data, QByteArray("9"));
    // The count is taken after the read above, so the check below counts only the parses caused by
    // the next change.
    const quint64 parses = other.hiveParses();
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("v3"), {RegSz, "8"});
    EXPECT_EQ(other.queryValue(RootKey::CurrentUser, key, QStringLiteral("v3"))->data, QByteArray("8"));
    for (int i = 0; i < 50; ++i)
        other.queryValue(RootKey::CurrentUser, key, QStringLiteral("v3"));
    // The change by registry costs exactly one parse: the first query re-reads the file and the 50
    // after it reuse the result.
    EXPECT_EQ(other.hiveParses(), parses + 1);
}

TEST_F(RegistryTest, AHiveTooLargeToBeSettingsIsKeptAsideWhole)
{
    const QString hive = registry.hiveFile(RootKey::CurrentUser);
    QByteArray huge = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software]\r\n";
    // maxHiveBytes semicolons follow the header, so the file exceeds the limit by the header's
    // length.
    huge += QByteArray(Registry::maxHiveBytes, ';');
    writeBytes(hive, huge);

    // Writing to an oversized hive still succeeds: the file is set aside and a fresh hive is
    // started, with one notice.
    EXPECT_TRUE(registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "1"}));
    EXPECT_EQ(registry.takeDamageNotices().size(), 1);
    const QStringList kept = QDir(registry.folder()).entryList({QStringLiteral("HKCU.reg.damaged-*")});
    ASSERT_EQ(kept.size(), 1);
    // The kept file has the full size of the oversized hive.
    EXPECT_EQ(QFileInfo(QDir(registry.folder()).filePath(kept.first())).size(), huge.size());
    EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"))->data, QByteArray("1"));
}

TEST_F(RegistryTest, AFullDiskLeavesTheHiveWholeAndIsReported)
{
    QList<HiveProblem> problems;
    // The listener gathers every problem reported, so the test can count them.
    registry.setProblemListener([&](const HiveProblem& problem) { problems << problem; });
    ASSERT_TRUE(registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "2"}));
    const QString hive = registry.hiveFile(RootKey::CurrentUser);
    const QByteArray old = readBytes(hive);

    // The limit is either 0 bytes or the old size plus 10 bytes. Either way a hive holding the new
    // 4000-byte value cannot be written in full.
    for (const rlim_t limit : {rlim_t(0), rlim_t(old.size() + 10)}) {
        SCOPED_TRACE(limit);
        bool limited = false;
        bool stored = true;
        {
            varen::test::FileSizeLimit full(limit);
            // The test asserts after the block that the limit took hold, so a pass cannot come
            // from an unlimited write.
            limited = full.active();
            stored = registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Notas"), {RegSz, QByteArray(4000, 'x')});
        }
        ASSERT_TRUE(limited);
        EXPECT_FALSE(stored);
        // The hive's bytes are unchanged. The rejected value is absent from memory too, and the
        // old value is intact.
        EXPECT_EQ(readBytes(hive), old);
        EXPECT_FALSE(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Notas")));
        EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"))->data, QByteArray("2"));
        // Only HKCU.reg is left in the folder, hidden files included, so a failed write leaves no
        // partial or temporary file behind.
        EXPECT_EQ(QDir(registry.folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("HKCU.reg")});
    }
    // Reported once, with the reason, until a write goes through again.
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first().kind, HiveProblem::Kind::Unwritable);
    EXPECT_EQ(problems.first().hiveFile, hive);
    EXPECT_FALSE(problems.first().detail.isEmpty());
    // A successful write clears that state, so the next failure below is reported as a second
    // problem.
    EXPECT_TRUE(registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Notas"), {RegSz, "x"}));
    {
        varen::test::FileSizeLimit full(0);
        registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Notas"), {RegSz, "y"});
    }
    EXPECT_EQ(problems.size(), 2);
}

TEST_F(RegistryTest, AHiveThatCannotBeReadIsLeftAloneAndReportedOnce)
{
    struct Case {
        const char* name;
        std::function<void(const QString& hive)> block;
        std::function<void(const QString& hive)> unblock;
        bool skippedForRoot; // permissions do not hold back the superuser
    };
    // Each block function puts something unreadable at the hive path, and the matching unblock
    // removes it.
    const Case cases[] = {
        {"a folder in its place", [](const QString& hive) { writeBytes(hive + QStringLiteral("/a file"), "kept"); },
         [](const QString& hive) { QDir(hive).removeRecursively(); }, false},
        {"a pipe in its place", [](const QString& hive) { ::mkfifo(QFile::encodeName(hive).constData(), 0600); },
         [](const QString& hive) { QFile::remove(hive); }, false},
        {"no permission to read it",
         [](const QString& hive) {
             writeBytes(hive, "REGEDIT4\r\n");
             ::chmod(QFile::encodeName(hive).constData(), 0200);
         },
         [](const QString& hive) { QFile::remove(hive); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.skippedForRoot && ::geteuid() == 0)
            continue;
        // Each case gets its own folder and registry, so reports from one case do not carry into
        // the next.
        QTemporaryDir folder;
        Registry blocked(folder.path());
        QList<HiveProblem> problems;
        blocked.setProblemListener([&](const HiveProblem& problem) {
            problems << problem;
            // The listener calls back into the registry. The count of exactly one problem below
            // shows this call does not raise a further report.
            blocked.keyExists(RootKey::CurrentUser, key); // the listener may use the registry
        });
        const QString hive = blocked.hiveFile(RootKey::CurrentUser);
        c.block(hive);
        // System is included so the FIFO appears in the listing. Comparing listings afterwards
        // shows the unreadable entry was neither moved nor renamed.
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        // A read, a write and a delete all fail, yet together they raise only one report.
        EXPECT_FALSE(blocked.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma")));
        EXPECT_FALSE(blocked.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "1"}));
        EXPECT_FALSE(blocked.deleteKey(RootKey::CurrentUser, key));
        ASSERT_EQ(problems.size(), 1);
        EXPECT_EQ(problems.first().kind, HiveProblem::Kind::Unreadable);
        EXPECT_EQ(problems.first().hiveFile, hive);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), before);
        // An unreadable hive is not treated as damaged, so no damage notice is queued.
        EXPECT_TRUE(blocked.takeDamageNotices().isEmpty());

        // Once it can be used again it is, and a new block is a new report.
        c.unblock(hive);
        // Once the block is removed, writing works at once.
        EXPECT_TRUE(blocked.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "1"}));
        QFile::remove(hive);
        c.block(hive);
        // After the block is put back, the next access raises a new report.
        blocked.keyExists(RootKey::CurrentUser, key);
        EXPECT_EQ(problems.size(), 2);
    }
}

TEST_F(RegistryTest, DamageFoundWhileInUseIsReportedWhenItIsFound)
{
    QList<HiveProblem> problems;
    registry.setProblemListener([&](const HiveProblem& problem) { problems << problem; });
    ASSERT_TRUE(registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "2"}));
    // The hive is cut short in mid-header by a direct write. No problem is reported until the
    // registry next reads the file.
    writeBytes(registry.hiveFile(RootKey::CurrentUser), "REGEDIT4\r\n[HKEY_CURRENT_USER\\Soft"); // another program spoils it
    EXPECT_TRUE(problems.isEmpty());

    EXPECT_FALSE(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma")));
    ASSERT_EQ(problems.size(), 1);
    // For KeptAside, the detail holds the path of the set-aside copy, and that copy contains the
    // spoiled bytes.
    EXPECT_EQ(problems.first().kind, HiveProblem::Kind::KeptAside);
    EXPECT_EQ(readBytes(problems.first().detail), QByteArray("REGEDIT4\r\n[HKEY_CURRENT_USER\\Soft"));
    // The fresh hive takes the write, and no further problem is reported.
    EXPECT_TRUE(registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "3"}));
    EXPECT_EQ(problems.size(), 1);
}

TEST_F(RegistryTest, StoringWhatIsStoredAlreadyWritesNothing)
{
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Path"), {RegSz, "/opt/varen"});
    const QString hive = registry.hiveFile(RootKey::CurrentUser);
    // The count of hive writes and the file's modification time are taken as a baseline.
    const quint64 writes = registry.hiveWrites();
    const QFileInfo before(hive);

    // A trailing backslash and a name differing only in case address the stored value. Storing the
    // same type and data again writes nothing.
    EXPECT_TRUE(registry.setValue(RootKey::CurrentUser, key + u'\\', QStringLiteral("path"), {RegSz, "/opt/varen"}));
    // Creating a key that exists already, or deleting an absent value, writes nothing either.
    EXPECT_TRUE(registry.createKey(RootKey::CurrentUser, key));
    EXPECT_FALSE(registry.deleteValue(RootKey::CurrentUser, key, QStringLiteral("absent")));
    EXPECT_EQ(registry.hiveWrites(), writes);
    EXPECT_EQ(QFileInfo(hive).lastModified(), before.lastModified());

    // The same text as another type, or other text, is a change.
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Path"), {RegExpandSz, "/opt/varen"});
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Path"), {RegSz, "/opt/varen2"});
    // A change of type with the same text and a change of text each cost one write.
    EXPECT_EQ(registry.hiveWrites(), writes + 2);
    EXPECT_EQ(Registry(registry.folder()).queryValue(RootKey::CurrentUser, key, QStringLiteral("Path"))->data,
              QByteArray("/opt/varen2"));
}

TEST_F(RegistryTest, DeferredChangesAreWrittenOnceAsTheyWouldHaveBeenOneByOne)
{
    QTemporaryDir otherDir;
    // A second registry in its own directory applies the same changes without deferral, as the
    // reference result.
    Registry oneByOne(otherDir.filePath(QStringLiteral("registry")));
    // The changes set 26 CurrentUser values, add and then delete a subkey, delete v3, set one
    // LocalMachine value and overwrite Idioma.
    const std::function<void(Registry&)> changes = [this](Registry& each) {
        each.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "1"});
        for (int i = 0; i < 25; ++i)
            each.setValue(RootKey::CurrentUser, key + u'\\', QStringLiteral("v%1").arg(i), {RegSz, QByteArray::number(i)});
        each.setValue(RootKey::CurrentUser, key + QStringLiteral("\\Sub"), QStringLiteral("gone"), {RegSz, "x"});
        each.deleteKey(RootKey::CurrentUser, key + QStringLiteral("\\Sub"));
        each.deleteValue(RootKey::CurrentUser, key, QStringLiteral("v3"));
        each.setValue(RootKey::LocalMachine, key, QStringLiteral("Run"), {RegSz, "/bin/varen"});
        each.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "2"});
    };
    changes(oneByOne);
    {
        const Registry::DeferredWrites held(registry);
        {
            // Holders nest: the inner one ending while the outer is still held writes nothing, as
            // the zero count below shows.
            const Registry::DeferredWrites nested(registry);
            changes(registry);
        }
        // Read back while held, nothing is on disk yet.
        EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"))->data, QByteArray("2"));
        EXPECT_FALSE(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("v3")));
        EXPECT_FALSE(QFile::exists(registry.hiveFile(RootKey::CurrentUser)));
        EXPECT_EQ(registry.hiveWrites(), 0u);
    }
    // When the outer holder ends, each changed hive is written once: CurrentUser and LocalMachine
    // make 2.
    EXPECT_EQ(registry.hiveWrites(), 2u); // one per hive changed
    // Both deferred files are byte-for-byte those written one change at a time.
    for (const RootKey root : {RootKey::CurrentUser, RootKey::LocalMachine})
        EXPECT_EQ(readBytes(registry.hiveFile(root)), readBytes(oneByOne.hiveFile(root)));
}

TEST_F(RegistryTest, AHiveRewrittenByAnotherProgramWhileChangesAreHeldKeepsBoth)
{
    // Both values exist on disk before the hold begins.
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Dias"), {RegSz, "0"});
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Musica"), {RegSz, "0"});
    Registry other(registry.folder()); // another program on the same hive
    {
        const Registry::DeferredWrites held(registry);
        registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Dias"), {RegSz, "1"});
        registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Nuevo"), {RegSz, "a"});
        // other writes straight to the file while registry's changes are held.
        other.setValue(RootKey::CurrentUser, key, QStringLiteral("Musica"), {RegSz, "/home/me/bell.wav"});
        other.setValue(RootKey::CurrentUser, key, QStringLiteral("Ajeno"), {RegSz, "b"});
        // Read while held: the other program's values and the held ones.
        EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Musica"))->data,
                  QByteArray("/home/me/bell.wav"));
        // Reads during the hold combine the file's current values from other with registry's held
        // changes.
        EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Dias"))->data, QByteArray("1"));
        // Rewritten once more after the last read: still kept.
        other.setValue(RootKey::CurrentUser, key, QStringLiteral("Ajeno"), {RegSz, "c"});
    }
    // A fresh reader sees only what was written to disk. All four values must be there, each with
    // its newest data.
    Registry reader(registry.folder());
    const std::pair<const char*, QByteArray> expected[]
        = {{"Dias", "1"}, {"Nuevo", "a"}, {"Musica", "/home/me/bell.wav"}, {"Ajeno", "c"}};
    // Dias and Nuevo come from the held changes, Musica and Ajeno from other. Ajeno's "c" was
    // written after registry's last read, so the final write must combine with the file as it is
    // when the hold ends.
    for (const auto& [name, data] : expected) {
        const auto value = reader.queryValue(RootKey::CurrentUser, key, QString::fromLatin1(name));
        ASSERT_TRUE(value) << name;
        EXPECT_EQ(value->data, data) << name;
    }
}

TEST_F(RegistryTest, DeferredChangesToAFullDiskAreReportedAndTheOldFileKept)
{
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Dias"), {RegSz, "0"});
    const QByteArray before = readBytes(registry.hiveFile(RootKey::CurrentUser));
    QList<HiveProblem> problems;
    registry.setProblemListener([&](const HiveProblem& problem) { problems << problem; });
    bool limited = false;
    qsizetype problemsWhileHeld = -1;
    {
        // The limit equals the old file's size, so the hive cannot grow to hold the 4000-byte
        // value. The limit's scope encloses the holder, so the deferred write happens under it.
        varen::test::FileSizeLimit full(rlim_t(before.size()));
        limited = full.active();
        {
            const Registry::DeferredWrites held(registry);
            registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Notas"), {RegSz, QByteArray(4000, 'x')});
            // Taken while held, this count shows the held change raised no report before the write
            // was attempted.
            problemsWhileHeld = problems.size();
        } // the held change is written here, as the last holder ends
    }
    ASSERT_TRUE(limited);
    EXPECT_EQ(problemsWhileHeld, 0); // nothing was written before
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.first().kind, HiveProblem::Kind::Unwritable);
    // The hive keeps its old bytes, and the held value is dropped from memory as well.
    EXPECT_EQ(readBytes(registry.hiveFile(RootKey::CurrentUser)), before);
    EXPECT_FALSE(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Notas")));
}
