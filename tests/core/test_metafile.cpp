// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/metafile.h"

#include "../support/metafilebuilder.h"

#include <gtest/gtest.h>

using varen::core::Metafile;
using varen::core::MetafileReading;
using varen::test::MetafileBuilder;

namespace {

// Function numbers the builder writes into each record; the tests below use only these three.
constexpr quint16 setWindowOrg = 0x020B;
constexpr quint16 setWindowExt = 0x020C;
constexpr quint16 rectangle = 0x041B;

TEST(Metafile, ThePlaceableBoxAndInchGiveTheSizeAtNinetySixDotsPerInch)
{
    struct Case {
        QRect box;
        int inch;
        QSize pixels;
    };
    // Each size is the box scaled from inch units to 96 per inch: 1440 by 720 at 1440 gives 96 by
    // 48, and 1000 by 500 at 1000 gives the same from a box whose corner is negative. A 3 by 3 box
    // at 1440 is 0.2 pixel each way, yet one pixel is reported.
    const Case cases[] = {
        {QRect(0, 0, 1440, 720), 1440, QSize(96, 48)},       // twips
        {QRect(-500, -250, 1000, 500), 1000, QSize(96, 48)}, // a box off the origin
        {QRect(0, 0, 3, 3), 1440, QSize(1, 1)},              // smaller than a pixel: one pixel
    };
    for (const auto& c : cases) {
        const auto file = Metafile::parse(MetafileBuilder(c.box, c.inch).record(rectangle, {10, 10, 0, 0}).bytes()).metafile;
        ASSERT_TRUE(file.has_value());
        EXPECT_EQ(file->frame(), c.box);
        EXPECT_EQ(file->pixelSize(), c.pixels);
        // The builder closes the file with an end record, yet only the rectangle is counted, so
        // the end record is not kept among the records.
        EXPECT_EQ(file->records().size(), 1);
    }
}

TEST(Metafile, WithoutThePlaceableHeaderTheFirstWindowIsTheFrame)
{
    const auto file = Metafile::parse(MetafileBuilder()
                                          .record(setWindowOrg, {-20, -10})
                                          .record(setWindowExt, {-200, 300}) // y first; a flipped y axis
                                          .record(setWindowExt, {5, 5})      // later windows change the drawing only
                                          .bytes())
                          .metafile;
    ASSERT_TRUE(file.has_value());
    // Each window record gives y before x, so the origin is x -10, y -20 and the extent 300 wide,
    // -200 high. The negative height spans y from -220 to -20, which the frame reports as top
    // -220, height 200. Without an inch, one window unit is one pixel.
    EXPECT_EQ(file->frame(), QRect(-10, -220, 300, 200));
    EXPECT_EQ(file->pixelSize(), QSize(300, 200));
    EXPECT_EQ(file->records().size(), 3);
}

TEST(Metafile, RecordsAfterTheEndRecordAreNotRead)
{
    QByteArray bytes = MetafileBuilder(QRect(0, 0, 100, 100), 96).record(rectangle, {1, 1, 0, 0}).bytes();
    // A file without the placeable header starts with its 18-byte metafile header; dropping it
    // leaves the rectangle and its end record, appended after the first file's end record.
    bytes += MetafileBuilder().record(rectangle, {2, 2, 0, 0}).bytes().mid(18); // a record behind the end
    const auto file = Metafile::parse(bytes).metafile;
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->records().size(), 1);
}

// Overwrites, little-endian, the 32-bit word count that opens the record at recordOffset, in a
// copy of the file.
QByteArray withRecordSize(QByteArray bytes, qsizetype recordOffset, quint32 words)
{
    qToLittleEndian(words, bytes.data() + recordOffset);
    return bytes;
}

TEST(Metafile, DamagedFilesAreRefusedWithAReason)
{
    const QByteArray good = MetafileBuilder(QRect(0, 0, 100, 100), 96).record(rectangle, {1, 1, 0, 0}).bytes();
    // The first record follows the 22-byte placeable header and the 18-byte metafile header.
    const qsizetype firstRecord = 22 + 18;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("just some text, no picture at all")},
        {"placeable header cut short", good.left(12)},
        {"no metafile header after the placeable one", good.left(22) + QByteArray(18, 'x')},
        {"a record longer than the file", withRecordSize(good, firstRecord, 0x7FFFFFFF)},
        {"a record shorter than its own head", withRecordSize(good, firstRecord, 2)},
        {"no size anywhere", MetafileBuilder().record(rectangle, {1, 1, 0, 0}).bytes()},
        {"an empty placeable box", MetafileBuilder(QRect(5, 5, 0, 0), 96).bytes()},
    };
    for (const auto& c : cases) {
        const MetafileReading reading = Metafile::parse(c.bytes);
        EXPECT_FALSE(reading.metafile.has_value()) << c.what;
        EXPECT_FALSE(reading.error.isEmpty()) << c.what;
    }
}

TEST(Metafile, ARecordCutShortIsDamageButAMissingEndRecordIsNot)
{
    const QByteArray whole
        = MetafileBuilder(QRect(0, 0, 100, 100), 96).record(rectangle, {1, 1, 0, 0}).record(rectangle, {2, 2, 0, 0}).bytes(false);
    // Dropping the last three bytes leaves the second rectangle's parameters incomplete.
    const auto file = Metafile::parse(whole.left(whole.size() - 3)).metafile; // the second record's tail is missing
    ASSERT_FALSE(file.has_value()) << "a record that runs past the end is damage, not a picture";
    const auto clean = Metafile::parse(whole).metafile; // no end record at all: what is there is drawn
    ASSERT_TRUE(clean.has_value());
    EXPECT_EQ(clean->records().size(), 2);
}

TEST(Metafile, ItsBeginningIsRecognised)
{
    // Both beginnings, with and without the placeable header, are told from the first 32 bytes
    // alone.
    EXPECT_TRUE(Metafile::looksLikeMetafile(MetafileBuilder(QRect(0, 0, 1, 1), 96).bytes().left(32)));
    EXPECT_TRUE(Metafile::looksLikeMetafile(MetafileBuilder().bytes().left(32)));
    EXPECT_FALSE(Metafile::looksLikeMetafile(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    EXPECT_FALSE(Metafile::looksLikeMetafile(QByteArray("BM")));
}

TEST(RecordWords, ReadsOutsideTheRecordGiveNothing)
{
    const QByteArray bytes("\x01\x02\x03", 3);
    const varen::core::RecordWords words(bytes);
    // Only whole 16-bit words count, so three bytes make one word, read little-endian; the odd
    // last byte never forms a second word.
    EXPECT_EQ(words.count(), 1);
    EXPECT_EQ(words.word(0), 0x0201);
    EXPECT_EQ(words.word(1), 0);
    EXPECT_EQ(words.word(-1), 0);
    // A byte range that does not fit wholly inside the record gives nothing rather than its
    // fitting part.
    EXPECT_TRUE(words.bytesFrom(0, 4).isEmpty());
    EXPECT_TRUE(words.bytesFrom(-1, 1).isEmpty());
    EXPECT_EQ(words.bytesFrom(0, 3), bytes);
}

} // namespace
