// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/daymarks.h"
#include "contacts/anniversaryfile.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace varen;

// Tests the anniversary store, one file per day named by month and day, such as 0315.dat. The
// tests cover which days of a shown month get marked, how text is trimmed, encoded and deleted,
// how a folder of such files becomes a dated list, and how a search reports its matches. The
// markDays test runs a table of years through one month. The list and search tests share the
// AnniversaryFolder fixture, whose files are written before each test reads them.
TEST(AnniversaryMarks, TheTwentyNinthOfFebruaryShowsOnlyInLeapYearsAndNonsenseNamesNever)
{
    const QStringList names{QStringLiteral("0229.dat"), QStringLiteral("0230.dat"), QStringLiteral("1301.dat"),
                            QStringLiteral("0214.dat")};
    struct Case {
        const char* year;
        int month;
        QSet<int> days;
    };
    // 2028 and 2000 are leap years, while 2027 and 2100 are not, since a century year must divide
    // by 400. 0230 and 1301 never mark a day, and month 1 gets nothing because no name starts with
    // 01.
    const Case cases[] = {{"2028", 2, {14, 29}}, {"2027", 2, {14}}, {"2100", 2, {14}}, {"2000", 2, {14, 29}}, {"2027", 1, {}}};
    for (const Case& c : cases)
        EXPECT_EQ(calendar::markDays({}, names, QString::fromLatin1(c.year), c.month, QStringLiteral("20270101")).anniversaryDays,
                  c.days)
            << c.year << "-" << c.month;
}

TEST(StoreAnniversary, KeepsTheTextTrimmedOfSpacesAndDeletesTheFileForAnEmptyText)
{
    test::TempRoot root;
    const QString file = root.file(QStringLiteral("0315.dat"));
    ASSERT_TRUE(contacts::storeAnniversary(file, QStringLiteral("  Ana's birthday\r\n  1980  ")).ok);
    // Only the spaces at the two ends are cut, so the line break and the spaces after it stay
    // inside the text.
    EXPECT_EQ(test::readBytes(file), QByteArray("Ana's birthday\r\n  1980"));
    ASSERT_TRUE(contacts::storeAnniversary(file, QStringLiteral("Caf\u00e9 \u20ac")).ok);
    // Each character is written as one byte of a single-byte code page, as the expected bytes
    // show, and reading maps those bytes back to the same text.
    EXPECT_EQ(test::readBytes(file), QByteArray("Caf\xe9 \x80"));
    EXPECT_EQ(contacts::readAnniversary(file), QStringLiteral("Caf\u00e9 \u20ac"));
    ASSERT_TRUE(contacts::storeAnniversary(file, QStringLiteral("   ")).ok);
    // Text that trims to nothing removes the file rather than leaving an empty one.
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(contacts::storeAnniversary(file, QString()).ok); // nothing to delete is no failure

    // A folder in the file's place: neither written nor deleted, and said why.
    QDir().mkpath(file);
    EXPECT_FALSE(contacts::storeAnniversary(file, QStringLiteral("text")).ok);
    EXPECT_FALSE(contacts::storeAnniversary(file, QString()).ok);
    EXPECT_TRUE(QFileInfo(file).isDir());
}

struct AnniversaryFolder {
    test::TempRoot root;
    QString folder = root.path() + u'/';
    AnniversaryFolder()
    {
        test::writeBytes(folder + QStringLiteral("1225.dat"), "Christmas");
        test::writeBytes(folder + QStringLiteral("0315.dat"), "Ana\r\nbirthday");
        // Three byte-order-mark bytes come first, then UTF-8 text: 3 + 2 + 2 for é + 8 = 15 bytes.
        // The list and the search read this as UTF-8.
        test::writeBytes(folder + QStringLiteral("0704.dat"),
                         QByteArray("\xef\xbb\xbfSp\xc3\xa9"
                                    "cial ana",
                                    15));
        test::writeBytes(folder + QStringLiteral("0101.dat"), QByteArray(2 * 1024 * 1024, 'x')); // no anniversary of ours
    }
};

TEST(AnniversaryList, HeadsEachDayInTheLanguagesDateForm)
{
    AnniversaryFolder f;
    EXPECT_EQ(
        contacts::anniversaryListText(f.folder, QStringLiteral("Aniversarios y Cumpleaños"), false),
        QStringLiteral("ANIVERSARIOS Y CUMPLEAÑOS\r\n\r\n<< 15/03 >>\r\nAna\r\nbirthday\r\n<< 04/07 >>\r\nSp\u00e9cial ana\r\n"
                       "<< 25/12 >>\r\nChristmas\r\n"));
    // With true, the day heading takes month-day order, 03-15, instead of 15/03. Days come in file
    // name order, and the 2 MB file is left out.
    EXPECT_TRUE(contacts::anniversaryListText(f.folder, QStringLiteral("Anniversaries and Birthday"), true)
                    .startsWith(QStringLiteral("ANNIVERSARIES AND BIRTHDAY\r\n\r\n<< 03-15 >>\r\n")));
}

TEST(FindAnniversaries, FindsTheTermInCapitalsInNameOrder)
{
    AnniversaryFolder f;
    const auto found = contacts::findAnniversaries(f.folder, QStringLiteral("ana"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].name, QStringLiteral("0315.dat"));
    EXPECT_EQ(found[0].text, QStringLiteral("ANA\r\nBIRTHDAY"));
    EXPECT_EQ(found[1].text, QStringLiteral("SP\u00c9CIAL ANA"));
    // The term is matched as plain text, so pattern characters find nothing.
    EXPECT_TRUE(contacts::findAnniversaries(f.folder, QStringLiteral("(.*)")).isEmpty());
}

} // namespace
