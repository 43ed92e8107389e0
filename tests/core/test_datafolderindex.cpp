// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/atomicfile.h"
#include "core/datafolderindex.h"
#include "core/filehelpers.h"
#include "platform/folderwatch.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>

using namespace varen::core;
using varen::test::writeBytes;

namespace {

// Each test runs twice: with the system's change notifications, and as on a system that refuses
// a watch, where the folder's time stamps are all there is.
class DataFolderIndexTest : public testing::TestWithParam<bool> {
protected:
    // A false parameter refuses new watches, so the index must rely on folder time stamps alone.
    void SetUp() override { varen::platform::FolderWatch::refuseNewWatches(!GetParam()); }
    // Lifted again so that later tests get watches.
    void TearDown() override { varen::platform::FolderWatch::refuseNewWatches(false); }

    QTemporaryDir dir;
    // Ends with a slash, the form the index and listDataFiles are given the folder in.
    QString folder() const { return dir.path() + u'/'; }
    QString path(const QString& name) const { return folder() + name; }
    void touch(const QString& name) const { writeBytes(path(name), "x"); }

    // What the index answers is what listing the folder answers.
    static void expectAsListed(DataFolderIndex& index)
    {
        // Refreshes first so that changes made since the last question are taken in, then compares
        // against a fresh listing.
        index.refresh();
        EXPECT_EQ(index.dataFiles(), listDataFiles(index.folder()));
        EXPECT_EQ(index.isEmpty(), listDataFiles(index.folder()).isEmpty());
        // holdsDatEntry is compared with a pattern lookup rather than the listing, so an entry
        // such as X.DAT that the listing leaves out still counts.
        EXPECT_EQ(index.holdsDatEntry(), fileExists(index.folder() + QStringLiteral("*.dat")));
    }
    // The folder as last changed an hour ago, so that its stamp can be trusted.
    void ageFolder() const
    {
        // Both the access and the modification time are set an hour back.
        const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
        // Asserted, since the listing-count checks rely on the aged stamp.
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(dir.path()).constData(), hourAgo, 0), 0);
    }
};

} // namespace

TEST_P(DataFolderIndexTest, AnswersAsTheListingOfAFolderOfOddEntries)
{
    // Names around the edges of the rules: wrong case, hidden, temporary, wrong extension, and
    // seven or nine digits.
    for (const char* name : {"20261201.dat", "19991231.dat", "notes.dat", "2026x.dat", "1234x.dat", "itemA.dat", "0101.dat",
                             "20261203.DAT", ".20261208.dat", "20261209.dat.AbC123.varen-tmp", "20261210.txt", "20261211.dat.bak",
                             "2026121.dat", "202612011.dat", " 2026.dat"})
        touch(QString::fromLatin1(name));
    // A folder with a note's name, which must not be listed.
    QDir().mkdir(path(QStringLiteral("20261204.dat")));
    QFile::link(path(QStringLiteral("20261201.dat")), path(QStringLiteral("20261205.dat"))); // a link to a note
    QFile::link(path(QStringLiteral("missing")), path(QStringLiteral("20261206.dat")));      // a link to nothing
    QFile::link(path(QStringLiteral("20261204.dat")), path(QStringLiteral("20261207.dat"))); // a link to a folder

    DataFolderIndex index(folder());
    expectAsListed(index);
    // Sorted in character order, so " 2026.dat" comes first. The link to a file is listed; the
    // link to nothing and the link to a folder are not.
    EXPECT_EQ(index.dataFiles(),
              (QStringList{" 2026.dat", "0101.dat", "1234x.dat", "19991231.dat", "20261201.dat", "202612011.dat", "20261205.dat",
                           "2026121.dat", "2026x.dat", "itemA.dat"}));
    // Keys come only from names that are exactly eight digits and ".dat": 2026121.dat and
    // 202612011.dat give none, while the linked 20261205.dat does.
    EXPECT_EQ(index.dateKeys(), (std::vector<int>{19991231, 20261201, 20261205}));
}

TEST_P(DataFolderIndexTest, ChangesMadeByAnotherProgramAreSeenAtTheNextRefresh)
{
    touch(QStringLiteral("20261201.dat"));
    touch(QStringLiteral("20261202.dat"));
    DataFolderIndex index(folder());
    expectAsListed(index);

    // Applied in order, since later steps depend on earlier ones: 20261213.dat is made, later
    // turned into a folder, and finally removed.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a note made", [&] { touch(QStringLiteral("20261213.dat")); }},
        {"a note removed", [&] { QFile::remove(path(QStringLiteral("20261201.dat"))); }},
        {"a note renamed", [&] { QFile::rename(path(QStringLiteral("20261202.dat")), path(QStringLiteral("20251202.dat"))); }},
        {"a note written whole", [&] { writeFileAtomically(path(QStringLiteral("20261224.dat")), "Nochebuena"); }},
        {"a note made a folder",
         [&] {
             QFile::remove(path(QStringLiteral("20261213.dat")));
             QDir().mkdir(path(QStringLiteral("20261213.dat")));
         }},
        {"an odd name only", [&] { touch(QStringLiteral("X.DAT")); }},
        {"every note removed",
         [&] {
             for (const QString& name : listDataFiles(folder()))
                 QFile::remove(path(name));
         }},
        {"nothing named .dat left",
         [&] {
             QDir(path(QStringLiteral("20261213.dat"))).removeRecursively();
             QFile::remove(path(QStringLiteral("X.DAT")));
         }},
    };
    for (const auto& [what, change] : changes) {
        // Names the step whose comparison fails.
        SCOPED_TRACE(what);
        change();
        expectAsListed(index);
    }
    // After the last step the folder holds no note and no entry matching *.dat.
    EXPECT_TRUE(index.isEmpty());
    EXPECT_FALSE(index.holdsDatEntry());
}

TEST_P(DataFolderIndexTest, AnUnchangedFolderIsListedOnceAndAChangedOneAtMostOncePerRefresh)
{
    touch(QStringLiteral("20261201.dat"));
    ageFolder();
    DataFolderIndex index(folder());
    for (int i = 0; i < 10; ++i)
        index.refresh();
    // With the folder aged and unchanged, ten refreshes cost only the first listing.
    EXPECT_EQ(index.listings(), 1u);

    for (int i = 0; i < 5; ++i)
        touch(QStringLiteral("2025010%1.dat").arg(i + 1));
    index.refresh();
    EXPECT_EQ(index.dateKeys().size(), 6u);
    // The watch tells each name; without it, the changed folder is listed once more.
    EXPECT_EQ(index.listings(), GetParam() ? 1u : 2u);
}

TEST_P(DataFolderIndexTest, AFolderRemovedOrMovedAwayAndMadeAgainIsListedAfresh)
{
    const QString sub = dir.filePath(QStringLiteral("notes"));
    QDir().mkdir(sub);
    writeBytes(sub + QStringLiteral("/20261201.dat"), "x");
    DataFolderIndex index(sub + u'/');
    index.refresh();
    EXPECT_EQ(index.dateKeys(), std::vector<int>{20261201});

    // Removing the watched folder empties the index instead of leaving old keys.
    QDir(sub).removeRecursively();
    index.refresh();
    EXPECT_TRUE(index.isEmpty());
    QDir().mkdir(sub);
    writeBytes(sub + QStringLiteral("/20270101.dat"), "x");
    index.refresh();
    // A folder made again at the same path is listed afresh.
    EXPECT_EQ(index.dateKeys(), std::vector<int>{20270101});
    writeBytes(sub + QStringLiteral("/20270102.dat"), "x");
    index.refresh();
    // Later changes in the new folder are seen as well.
    EXPECT_EQ(index.dateKeys(), (std::vector<int>{20270101, 20270102}));

    // Moved away and another made in its place: the index follows the path, not the folder.
    ASSERT_TRUE(QDir().rename(sub, dir.filePath(QStringLiteral("old-notes"))));
    QDir().mkdir(sub);
    // The index follows the path, so the moved folder's note no longer counts.
    index.refresh();
    EXPECT_TRUE(index.isEmpty());
    writeBytes(sub + QStringLiteral("/20280101.dat"), "x");
    // Written into the moved folder, so this file must not appear.
    writeBytes(dir.filePath(QStringLiteral("old-notes/20280102.dat")), "x");
    index.refresh();
    EXPECT_EQ(index.dateKeys(), std::vector<int>{20280101});
}

TEST_P(DataFolderIndexTest, AFolderOfManyFilesThatAreNotNotes)
{
    // Twenty thousand non-note names around a single note.
    for (int i = 0; i < 20000; ++i)
        touch(QStringLiteral("photo%1.jpg").arg(i));
    touch(QStringLiteral("20261201.dat"));
    DataFolderIndex index(folder());
    expectAsListed(index);
    EXPECT_EQ(index.dateKeys(), std::vector<int>{20261201});

    for (int i = 0; i < 100; ++i)
        touch(QStringLiteral("more%1.jpg").arg(i));
    touch(QStringLiteral("20261202.dat"));
    // Further changes among the many other files still leave the index matching the listing.
    expectAsListed(index);
}

TEST(DataFolderIndex, AMissingFolderHoldsNothingUntilItIsMade)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("later")) + u'/';
    DataFolderIndex index(folder);
    // A missing folder refreshes without failing and holds nothing.
    index.refresh();
    EXPECT_TRUE(index.isEmpty());
    EXPECT_FALSE(index.holdsDatEntry());
    writeBytes(folder + QStringLiteral("20261201.dat"), "x");
    index.refresh();
    // Once the folder and a note appear, the next refresh finds them.
    EXPECT_EQ(index.dateKeys(), std::vector<int>{20261201});
    EXPECT_TRUE(index.holdsDatEntry());
}

TEST(DataFolderIndex, DateKeysAreReadOnlyFromNamesThatAreExactlyOne)
{
    // Only eight ASCII digits followed by lowercase ".dat" give a key; anything else gives -1.
    // Leading zeros are lost in the number, so 00000101.dat gives 101.
    const std::pair<const char*, int> cases[] = {
        {"20261213.dat", 20261213}, {"00000101.dat", 101}, {"20261213.DAT", -1}, {"2026121x.dat", -1}, {"2026121.dat", -1},
        {"202612131.dat", -1},      {" 2026121.dat", -1},  {"20261213.da", -1},  {"20261213_dat", -1}, {"", -1},
    };
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(dateKeyOfName(std::string_view(name)), key) << name;
        // The byte-string and Qt-string forms must agree on every case.
        EXPECT_EQ(dateKeyOfName(QStringView(QString::fromLatin1(name))), key) << name;
    }
}

// Runs every parameterised test twice, named Watched for true and Unwatched for false.
INSTANTIATE_TEST_SUITE_P(WatchedOrNot, DataFolderIndexTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Unwatched"; });

TEST_P(DataFolderIndexTest, TwoIndexesOfOneFolderEachSeeEveryChange)
{
    DataFolderIndex first(folder());
    auto second = std::make_unique<DataFolderIndex>(folder());
    first.refresh();
    second->refresh();
    // Both indexes were refreshed before the change, so each must learn of it through its own
    // refresh.
    touch(QStringLiteral("20261201.dat"));
    first.refresh(); // takes its share of what the system told, and not the other's
    second->refresh();
    EXPECT_EQ(first.dateKeys(), std::vector<int>{20261201});
    EXPECT_EQ(second->dateKeys(), std::vector<int>{20261201});

    second.reset(); // the folder stays watched for the other
    touch(QStringLiteral("20261202.dat"));
    first.refresh();
    // The remaining index still sees new notes after the other has gone.
    EXPECT_EQ(first.dateKeys(), (std::vector<int>{20261201, 20261202}));
}

TEST_P(DataFolderIndexTest, AListingOnAWorkerAnswersAsOneOfItsOwnAndMissesNoLaterChange)
{
    for (int day = 1; day <= 28; ++day)
        touch(QStringLiteral("202612%1.dat").arg(day, 2, 10, QLatin1Char('0')));
    // A leftover temporary file beside the 28 notes; it adds no key.
    touch(QStringLiteral("20261213.dat.Ab12Cd.varen-tmp"));
    DataFolderIndex index(folder());
    index.refreshInBackground();
    // Any question waits for the listing: here the leftover it found, and its one listing.
    EXPECT_EQ(index.leftoversAtLastListing(), QStringList{QStringLiteral("20261213.dat.Ab12Cd.varen-tmp")});
    EXPECT_EQ(index.listings(), 1u);
    EXPECT_EQ(index.dateKeys().size(), 28u);
    touch(QStringLiteral("20261231.dat"));
    QFile::remove(path(QStringLiteral("20261201.dat")));
    // Changes after the background listing are still seen at the next refresh.
    expectAsListed(index);
    index.refreshInBackground(); // and again, with nothing asked before the index goes
}
