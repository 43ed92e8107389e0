// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/housekeeping.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace varen::calendar;
using varen::test::writeBytes;

TEST(GoToDate, ReadsDayMonthYearWhateverTheSeparators)
{
    // A reference date of 20 May 2003 fills in what is not typed. "7" becomes the 7th of May 2003,
    // and "08/01" the 8th of January 2003.
    const QDate in2003(2003, 5, 20);
    struct Case {
        const char* typed;
        TypedDate::Outcome outcome;
        const char* formatted;
    };
    // A two-digit year such as "03" reads as 2003. Invalid input still keeps a formatted text
    // built from what was typed, as in "ho/y/2003".
    const Case cases[] = {
        {"08012003", TypedDate::Outcome::Date, "08/01/2003"},
        {"8.1.2003", TypedDate::Outcome::Date, "08/01/2003"},
        {"8-1-03", TypedDate::Outcome::Date, "08/01/2003"},
        {"08/01", TypedDate::Outcome::Date, "08/01/2003"},
        {"7", TypedDate::Outcome::Date, "07/05/2003"},
        {"31/04/2003", TypedDate::Outcome::Date, "31/04/2003"}, // April has no 31st: the month is shown, no day opens
        {"32/01/2003", TypedDate::Outcome::Invalid, "32/01/2003"},
        {"2003/01/08", TypedDate::Outcome::Date, "03/01/2008"}, // day first, always
        {"hoy", TypedDate::Outcome::Invalid, "ho/y/2003"},
        {"\t", TypedDate::Outcome::Invalid, "\t/5/2003"}, // only spaces are trimmed
        {"1/1/0999", TypedDate::Outcome::OutOfRange, "01/01/0999"},
        {"", TypedDate::Outcome::Nothing, ""},
    };
    for (const Case& c : cases) {
        // Each case checks both the outcome and the formatted text, including for input that is
        // not a date.
        const TypedDate date = readTypedDate(QString::fromUtf8(c.typed), in2003);
        EXPECT_EQ(date.outcome, c.outcome) << c.typed;
        EXPECT_EQ(date.formatted, QString::fromUtf8(c.formatted)) << c.typed;
    }
    const TypedDate eighth = readTypedDate(QStringLiteral("8-1-03"), in2003);
    // The numeric fields must agree with the formatted text: day 8, month 1, year 2003.
    EXPECT_EQ(QDate(eighth.year, eighth.month, eighth.day), QDate(2003, 1, 8));
    EXPECT_EQ(normalizeTypedDate(QStringLiteral("08012003"), in2003), QStringLiteral("08/01/2003"));
}

TEST(Housekeeping, NotesBeforeTodayGoTodaysAndLaterStay)
{
    QTemporaryDir dir;
    const QString notes = dir.path() + u'/';
    for (const char* name :
         {"20031214.dat", "20020101.dat", "20031215.dat", "20040101.dat", "notes.dat", "itemA.dat", "20031210.txt"})
        writeBytes(notes + QString::fromLatin1(name), "x");
    // Only .dat files named by a date key before today are removed, and their names come back
    // sorted. "20031210.txt" stays for its ending, today's note for its date.
    EXPECT_EQ(deleteNotesBefore(notes, QStringLiteral("20031215")), (QStringList{"20020101.dat", "20031214.dat"}));
    EXPECT_EQ(QDir(notes).entryList(QDir::Files, QDir::Name),
              (QStringList{"20031210.txt", "20031215.dat", "20040101.dat", "itemA.dat", "notes.dat"}));

    // "notes.dat" survives this too, so the data file listing leaves it out, while "itemA.dat" is
    // removed.
    EXPECT_EQ(deleteAllNotes(notes), (QStringList{"20031215.dat", "20040101.dat", "itemA.dat"})); // every listed data file
    EXPECT_EQ(QDir(notes).entryList(QDir::Files, QDir::Name), (QStringList{"20031210.txt", "notes.dat"}));
}

TEST(Housekeeping, AgendaMaintenanceKeepsTodayAndLater)
{
    QTemporaryDir dir;
    const QString agendas = dir.path() + u'/';
    for (const char* name : {"20031214.dat", "20031101.dat", "20031215.dat", "20031216.dat"})
        writeBytes(agendas + QString::fromLatin1(name), "[00]x");
    // As with notes, only the days before today go; the agendas of the 15th and the 16th stay.
    EXPECT_EQ(agendaMaintenance(agendas, QStringLiteral("20031215")), (QStringList{"20031101.dat", "20031214.dat"}));
    EXPECT_TRUE(QFileInfo::exists(agendas + QStringLiteral("20031215.dat")));
    EXPECT_TRUE(QFileInfo::exists(agendas + QStringLiteral("20031216.dat")));
    // A folder that does not exist deletes nothing and gives an empty list.
    EXPECT_TRUE(agendaMaintenance(dir.filePath(QStringLiteral("missing/")), QStringLiteral("20031215")).isEmpty());
}
