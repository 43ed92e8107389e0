// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/daymarks.h"
#include "core/filehelpers.h"

#include "../support/temproot.h"

#include <gtest/gtest.h>

using namespace varen::calendar;

TEST(DayMarks, NotesAndAnniversariesOfTheDisplayedMonth)
{
    const QStringList notes{"20031225.dat", "20031201.dat", "20041225.dat", "20031125.dat"};
    const QStringList anniversaries{"1225.dat", "1201.dat", "0101.dat"};
    // Note names are YYYYMMDD and anniversary names MMDD. Only 20031225 and 20031201 fall in
    // December 2003; 20041225 is another year and 20031125 another month.
    const DayMarks marks = markDays(notes, anniversaries, QStringLiteral("2003"), 12, QStringLiteral("20031215"));
    EXPECT_EQ(marks.noteDays, (QSet<int>{25, 1}));
    EXPECT_EQ(marks.anniversaryDays, (QSet<int>{25, 1})); // every December, whatever the year
    EXPECT_FALSE(marks.noNotes);

    // A year with no notes still shows the month's anniversaries, which carry no year.
    const DayMarks otherYear = markDays(notes, anniversaries, QStringLiteral("1999"), 12, QStringLiteral("20031215"));
    EXPECT_TRUE(otherYear.noteDays.isEmpty());
    EXPECT_EQ(otherYear.anniversaryDays, (QSet<int>{25, 1}));
}

TEST(DayMarks, NotesBeforeToday)
{
    const QString today = QStringLiteral("20031215");
    // Each case is a listing and whether it holds a date key before 20031215. Today and later days
    // do not count, and neither do names that are not date keys.
    const std::pair<QStringList, bool> cases[] = {
        {{}, false},
        {{"20031215.dat"}, false}, // today
        {{"20040101.dat", "20031216.dat"}, false},
        {{"20031216.dat", "20031214.dat"}, true}, // yesterday
        {{"2003121x.dat"}, false},                // not a date key
        {{"itemA.dat", "1234x.dat"}, false},
    };
    for (const auto& [notes, expected] : cases) {
        const DayMarks marks = markDays(notes, {}, QStringLiteral("2003"), 12, today);
        EXPECT_EQ(marks.hasNotesBeforeToday, expected) << notes.join(u' ').toStdString();
        // noNotes follows whether the listing is empty at all. "itemA.dat", which marks no day,
        // still makes it false.
        EXPECT_EQ(marks.noNotes, notes.isEmpty());
    }
}

TEST(DayMarks, NamesThatFitNoKeyMarkNothing)
{
    // Day 99, day 00, a name too short and 31 February each fail as date keys.
    const QStringList notes{"2003x.dat", "notes.dat", "20031299.dat", "20031200.dat", "200312.dat", "20030231.dat"};
    EXPECT_TRUE(markDays(notes, {"12.dat", "1299.dat", "xx25.dat"}, QStringLiteral("2003"), 12, QStringLiteral("20031215"))
                    .noteDays.isEmpty());
    EXPECT_TRUE(markDays(notes, {"12.dat", "1299.dat", "xx25.dat"}, QStringLiteral("2003"), 12, QStringLiteral("20031215"))
                    .anniversaryDays.isEmpty());
    // Only "20030231.dat" names month 2, and February has no 31st, so no day is marked.
    EXPECT_TRUE(markDays(notes, {}, QStringLiteral("2003"), 2, QStringLiteral("20031215")).noteDays.isEmpty()); // 31 Feb
}

TEST(DayMarks, FromTheFolderIndexesAsFromTheListings)
{
    QTemporaryDir notesDir;
    QTemporaryDir anniversariesDir;
    const QString notes = notesDir.path() + u'/';
    const QString anniversaries = anniversariesDir.path() + u'/';
    // The names mix date keys with odd ones: an upper-case ending, spaces, letters, nine digits, a
    // leading minus. The index must read each one as the listing does.
    for (const char* name : {"20031225.dat", "20031201.dat", "20031231.dat", "20041225.dat", "20031125.dat", "20030229.dat",
                             "20040229.dat", "2003122x.dat", "2003 1 7.dat", "20031299.dat", "20031200.dat", "200312 3.dat",
                             "200312041.dat", "20031205.DAT", "19991231.dat", "itemA.dat", "0200.dat", "-0011203.dat"})
        varen::test::writeBytes(notes + QString::fromLatin1(name), "x");
    for (const char* name : {"1225.dat", "1201.dat", "0229.dat", "1299.dat", "xx25.dat", "12 6.dat"})
        varen::test::writeBytes(anniversaries + QString::fromLatin1(name), "x");
    // Each index is refreshed after its files are written, then read by markDays beside a fresh
    // listing of the same folder.
    varen::core::DataFolderIndex noteIndex(notes);
    varen::core::DataFolderIndex anniversaryIndex(anniversaries);
    noteIndex.refresh();
    anniversaryIndex.refresh();

    // The shown months include month 0, a three-digit year, a negative year, an empty year, and
    // days before every note.
    const std::tuple<const char*, int, const char*> shown[] = {
        {"2003", 12, "20031215"}, {"2003", 2, "20031215"},  {"2004", 2, "19991231"},
        {"2004", 12, "19990101"}, {"1999", 12, "20031215"}, {"2003", 0, "20031215"},
        {"200", 12, "20031215"},  {"-001", 12, "20031215"}, {"", 1, "20031215"},
    };
    for (const auto& [year, month, today] : shown) {
        SCOPED_TRACE(std::string(year) + ' ' + std::to_string(month) + ' ' + today);
        const DayMarks listed = markDays(varen::core::listDataFiles(notes, true), varen::core::listDataFiles(anniversaries, true),
                                         QString::fromLatin1(year), month, QString::fromLatin1(today));
        const DayMarks indexed
            = markDays(noteIndex, anniversaryIndex, QString::fromLatin1(year), month, QString::fromLatin1(today));
        // For each shown month, the index and the listing must agree on every field of the result.
        EXPECT_EQ(indexed.noteDays, listed.noteDays);
        EXPECT_EQ(indexed.anniversaryDays, listed.anniversaryDays);
        EXPECT_EQ(indexed.hasNotesBeforeToday, listed.hasNotesBeforeToday);
        EXPECT_EQ(indexed.noNotes, listed.noNotes);
    }
    // December 2003: the date keys, and the odd names read as the listing reads them
    // ("2003122x" the 2nd, "200312 3" the 3rd, "200312041" the 4th).
    EXPECT_EQ(markDays(noteIndex, anniversaryIndex, QStringLiteral("2003"), 12, QStringLiteral("20031215")).noteDays,
              (QSet<int>{1, 2, 3, 4, 25, 31}));
}
