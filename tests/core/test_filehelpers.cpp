// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/filehelpers.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace varen::core;
using varen::test::writeBytes;

namespace {

class DataFolder : public testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path() + u'/'; }
    // Creates a one-byte file with the given name in the temporary folder.
    void touch(const QString& name) { writeBytes(dir.filePath(name), "x"); }
};

} // namespace

TEST(NamePattern, MatchesAsWindowsDoes)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"20030101.dat", "*.dat", true},
        {"20030101.DAT", "*.dat", true},
        {"20030101.dat", "2003????.dat", true},
        {"2003011.dat", "2003????.dat", false},
        {"notes", "*.*", true},
        {"a.b.c", "*.c", true},
        {"abc", "a*c*", true},
        {"abc", "a*d", false},
        {"comdlg32.ocx", "COMDLG32.OCX", true},
    };
    for (const auto& [name, pattern, expected] : cases)
        EXPECT_EQ(matchesNamePattern(QString::fromUtf8(name), QString::fromUtf8(pattern)), expected) << name << " ~ " << pattern;
}

TEST_F(DataFolder, FileExistsForPathsAndPatterns)
{
    // Nothing matches *.dat in a folder that is still empty.
    EXPECT_FALSE(fileExists(folder() + QStringLiteral("*.dat")));
    touch(QStringLiteral("notes.dat")); // any data file counts, listed or not
    EXPECT_TRUE(fileExists(folder() + QStringLiteral("*.dat")));
    EXPECT_TRUE(fileExists(folder() + QStringLiteral("NOTES.*")));
    EXPECT_TRUE(fileExists(folder() + QStringLiteral("notes.dat")));
    EXPECT_FALSE(fileExists(folder() + QStringLiteral("other.dat")));
    // A pattern in a missing folder, an empty path and a path of invalid characters all give false
    // rather than failing.
    EXPECT_FALSE(fileExists(folder() + QStringLiteral("missing/*.dat")));
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_FALSE(fileExists(QStringLiteral("\x01:/\\<>|*")));
}

TEST_F(DataFolder, ListingKeepsOnlyDataFilesNamedByAKeyInCharacterOrder)
{
    for (const char* name : {"20030105.dat", "20021231.dat", "notes.dat", "1234x.dat", "2003x.dat", "20030101.DAT", "itemB.dat",
                             "itemA.dat", "Item.dat", "0101.dat", ".20030102.dat", "20030103.dat.tmp", "20030104.txt"})
        touch(QString::fromLatin1(name));
    QDir(dir.path()).mkdir(QStringLiteral("20030106.dat")); // a folder is no data file

    // The kept names are in character order, with digits before letters. Wrong-case extensions,
    // hidden and temporary names, other extensions, the folder, "notes.dat" and "Item.dat" are all
    // left out.
    EXPECT_EQ(listDataFiles(folder()),
              (QStringList{"0101.dat", "1234x.dat", "20021231.dat", "20030105.dat", "2003x.dat", "itemA.dat", "itemB.dat"}));

    // With true, the same names come back without sorting; sorting them gives the default result.
    QStringList unsorted = listDataFiles(folder(), true);
    EXPECT_EQ(unsorted.size(), 7);
    unsorted.sort();
    EXPECT_EQ(unsorted, listDataFiles(folder()));

    // Nothing was removed or renamed by listing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 14);
}

TEST_F(DataFolder, ListingAMissingFolderOrAFileGivesNothing)
{
    EXPECT_TRUE(listDataFiles(folder() + QStringLiteral("missing/")).isEmpty());
    touch(QStringLiteral("plain"));
    // A path that names a file, not a folder, lists nothing.
    EXPECT_TRUE(listDataFiles(folder() + QStringLiteral("plain/")).isEmpty());
}

TEST(TrimSpaces, RemovesTheSpaceCharacterOnly)
{
    // Only the space character U+0020 is trimmed, and only at the ends. Tabs, line ends and
    // no-break spaces are kept, as are spaces inside the text.
    const std::pair<const char*, const char*> cases[] = {
        {"  hello  ", "hello"},
        {"   ", ""},
        {"", ""},
        {"\thello\t", "\thello\t"},
        {" \r\n ", "\r\n"},
        {" a b ", "a b"},
        {"\xc2\xa0x\xc2\xa0", "\xc2\xa0x\xc2\xa0"}, // no-break spaces stay
    };
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(trimSpaces(QString::fromUtf8(text)), QString::fromUtf8(trimmed)) << text;
}

TEST(DaysInMonth, FollowsTheGregorianCalendar)
{
    // Years divisible by 100 but not by 400, such as 1900 and 2100, keep February at 28 days,
    // while 2000 has 29. The month numbers 13 and 0, outside 1 to 12, give 30.
    const std::tuple<int, int, int> cases[] = {
        {2, 1900, 28}, {2, 2000, 29}, {2, 2004, 29},  {2, 2003, 28},  {2, 2100, 28},  {1, 2003, 31}, {4, 2003, 30},
        {7, 2003, 31}, {8, 2003, 31}, {12, 2003, 31}, {11, 2003, 30}, {13, 2003, 30}, {0, 2003, 30},
    };
    for (const auto& [month, year, days] : cases)
        EXPECT_EQ(daysInMonth(month, year), days) << month << "/" << year;
}
