#include "calendar/daymarks.h"

#include <gtest/gtest.h>

using namespace varen::calendar;

TEST(DayMarks, NotesAndAnniversariesOfTheDisplayedMonth)
{
    const QStringList notes{"20031225.dat", "20031201.dat", "20041225.dat", "20031125.dat"};
    const QStringList anniversaries{"1225.dat", "1201.dat", "0101.dat"};
    const DayMarks marks = markDays(notes, anniversaries, QStringLiteral("2003"), 12, QStringLiteral("20031215"));
    EXPECT_EQ(marks.noteDays, (QSet<int>{25, 1}));
    EXPECT_EQ(marks.anniversaryDays, (QSet<int>{25, 1})); // every December, whatever the year
    EXPECT_FALSE(marks.noNotes);

    const DayMarks otherYear = markDays(notes, anniversaries, QStringLiteral("1999"), 12, QStringLiteral("20031215"));
    EXPECT_TRUE(otherYear.noteDays.isEmpty());
    EXPECT_EQ(otherYear.anniversaryDays, (QSet<int>{25, 1}));
}

TEST(DayMarks, NotesBeforeToday)
{
    const QString today = QStringLiteral("20031215");
    const std::pair<QStringList, bool> cases[] = {
        {{}, false},
        {{"20031215.dat"}, false},          // today
        {{"20040101.dat", "20031216.dat"}, false},
        {{"20031216.dat", "20031214.dat"}, true}, // yesterday
        {{"2003121x.dat"}, false},          // not a date key
        {{"itemA.dat", "1234x.dat"}, false},
    };
    for (const auto& [notes, expected] : cases) {
        const DayMarks marks = markDays(notes, {}, QStringLiteral("2003"), 12, today);
        EXPECT_EQ(marks.hasNotesBeforeToday, expected) << notes.join(u' ').toStdString();
        EXPECT_EQ(marks.noNotes, notes.isEmpty());
    }
}

TEST(DayMarks, NamesThatFitNoKeyMarkNothing)
{
    const QStringList notes{"2003x.dat", "notes.dat", "20031299.dat", "20031200.dat", "200312.dat", "20030231.dat"};
    EXPECT_TRUE(markDays(notes, {"12.dat", "1299.dat", "xx25.dat"}, QStringLiteral("2003"), 12, QStringLiteral("20031215")).noteDays.isEmpty());
    EXPECT_TRUE(markDays(notes, {"12.dat", "1299.dat", "xx25.dat"}, QStringLiteral("2003"), 12, QStringLiteral("20031215")).anniversaryDays.isEmpty());
    EXPECT_TRUE(markDays(notes, {}, QStringLiteral("2003"), 2, QStringLiteral("20031215")).noteDays.isEmpty()); // 31 Feb
}
