// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/agendafile.h"

#include "../support/temproot.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace varen::calendar;
using varen::test::readBytes;
using varen::test::writeBytes;

namespace {

QStringList withSlot(int slot, const QString& text)
{
    // Every slot starts empty and only `slot` is filled, so `slot` must lie within 0 to
    // agendaSlotCount - 1.
    QStringList slots(agendaSlotCount, QString());
    slots[slot] = text;
    return slots;
}

} // namespace

// Slot 0 is 06:00 and each slot is half an hour later. Slot 15 is 6:00 plus 7.5 hours, 1330, and
// slot 35 is 2330. A half-hour label shows only ":30", padded to the width of a full hour.
TEST(AgendaFile, MarkersLabelsAndTimes)
{
    EXPECT_EQ(agendaMarker(0), QStringLiteral("[00]"));
    EXPECT_EQ(agendaMarker(9), QStringLiteral("[09]"));
    EXPECT_EQ(agendaMarker(35), QStringLiteral("[35]"));
    EXPECT_EQ(agendaSlotLabel(0), QStringLiteral("06:00"));
    EXPECT_EQ(agendaSlotLabel(1), QStringLiteral("  :30"));
    EXPECT_EQ(agendaSlotLabel(34), QStringLiteral("23:00"));
    EXPECT_EQ(agendaSlotTime(15), QStringLiteral("1330"));
    EXPECT_EQ(agendaSlotTime(35), QStringLiteral("2330"));
}

TEST(AgendaFile, TheExampleAgendaIs151CharactersAndReadsBack)
{
    const QString content = formatAgenda(withSlot(6, QStringLiteral("Dentist")));
    // 151 is 36 markers of four characters, 144, plus the 7 of "Dentist".
    EXPECT_EQ(content.size(), 151);
    EXPECT_TRUE(content.startsWith(QStringLiteral("[00][01][02][03][04][05][06]Dentist[07]")));
    EXPECT_TRUE(content.endsWith(QStringLiteral("[34][35]")));
    EXPECT_EQ(parseAgenda(content), withSlot(6, QStringLiteral("Dentist")));
}

TEST(AgendaFile, SlotsAreTrimmedOfSpacesOnly)
{
    const QString content = formatAgenda(withSlot(15, QStringLiteral("  Meeting  ")));
    EXPECT_EQ(parseAgenda(content)[15], QStringLiteral("Meeting"));
    // The tab survives and the trailing space goes: trimming takes spaces only.
    EXPECT_EQ(parseAgenda(formatAgenda(withSlot(0, QStringLiteral("\tTab kept ")))).at(0), QStringLiteral("\tTab kept"));
}

TEST(AgendaFile, ADamagedFileLoadsWhatItCanWithoutMovingText)
{
    // [07] is missing and [20] stands in lower case.
    QString content = formatAgenda(withSlot(6, QStringLiteral("Dentist")));
    // With [07] gone, slot 7 reads empty while "Dentist" stays in slot 6 and nothing after it
    // shifts.
    content.remove(QStringLiteral("[07]"));
    content.replace(QStringLiteral("[20]"), QStringLiteral("[20]Lunch"));
    const QStringList slots = parseAgenda(content);
    ASSERT_EQ(slots.size(), agendaSlotCount);
    EXPECT_EQ(slots[6], QStringLiteral("Dentist"));
    EXPECT_EQ(slots[7], QString());
    EXPECT_EQ(slots[20], QStringLiteral("Lunch"));

    // Empty text, text without markers, markers out of order and a cut-off marker still give a
    // list of agendaSlotCount slots.
    for (const QString& garbage :
         {QString(), QStringLiteral("no markers at all"), QStringLiteral("[35][00]x"), QStringLiteral("[0")})
        EXPECT_EQ(parseAgenda(garbage).size(), agendaSlotCount);
}

TEST(AgendaFile, MarkerLikeTextCannotReachAFile)
{
    // The brackets, the '=' and the CR LF are dropped, so "b = c" keeps its two spaces and the
    // line break disappears.
    EXPECT_EQ(slotTextFilter(QStringLiteral("a[07]b = c\r\nd")), QStringLiteral("a07b  cd"));
    // Even unfiltered, a marker inside a slot cannot move the text of another slot.
    const QStringList slots = parseAgenda(formatAgenda(withSlot(3, QStringLiteral("see [20] later"))));
    // Formatting does not filter, so the marker-like text is written as typed and read back into
    // slot 3 alone.
    EXPECT_EQ(slots[3], QStringLiteral("see [20] later"));
    EXPECT_EQ(slots[20], QString());
}

TEST(AgendaFile, IsWrittenWhileASlotHasTextAndDeletedWhenEmptied)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("20031225.dat"));
    ASSERT_TRUE(storeOrDropAgenda(path, withSlot(6, QStringLiteral("Dentist"))).ok);
    // The content is all ASCII, so its 151 characters are 151 bytes on disk.
    EXPECT_EQ(readBytes(path).size(), 151);
    EXPECT_EQ(readAgenda(path)[6], QStringLiteral("Dentist"));

    // A slot holding only spaces counts as empty, so the file is removed. Reading a missing file
    // then gives every slot empty.
    ASSERT_TRUE(storeOrDropAgenda(path, withSlot(6, QStringLiteral("   "))).ok);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(readAgenda(path), QStringList(agendaSlotCount, QString()));

    // Only a file named by a date key is ever deleted.
    const QString other = dir.filePath(QStringLiteral("notes.dat"));
    writeBytes(other, "keep");
    // "notes.dat" is not a date key, so an all-empty agenda leaves it in place.
    storeOrDropAgenda(other, QStringList(agendaSlotCount, QString()));
    EXPECT_TRUE(QFileInfo::exists(other));
}
