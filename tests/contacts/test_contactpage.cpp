// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/contactpage.h"

#include <gtest/gtest.h>

namespace {

using namespace varen::contacts;

// Tests the contact page format, in which each record is a bracketed name line followed by one
// field line of markers a= to n=. parseContactPage finds each record's position in the text, and
// the other functions use those positions to read or rewrite just that record and return a new
// page. The tests check that damaged, unterminated or non-Latin records keep their neighbours'
// text intact. They also cover the phone list text, page letters and which characters a field may
// hold. `empty` is a field line with all fourteen markers and no values.
const QString empty = QStringLiteral("a=b=c=d=e=f=g=h=i=j=k=l=m=n=");

QStringList values(std::initializer_list<const char*> given)
{
    // Starts with contactFieldCount empty strings and fills the first ones from given, in order.
    // Given must not hold more values than that count, or the index runs past the end of the list.
    QStringList list(contactFieldCount);
    int k = 0;
    for (const char* value : given)
        list[k++] = QString::fromUtf8(value);
    return list;
}

TEST(ContactPage, ReadsHeadersAndFieldsAsTheyStand)
{
    const QString page = QStringLiteral("[ANA]\r\na= 555 1234 b=c=d=ana@example.org e=f=g=www.ana.org h=i=j=k=l=m=n=likes tea\r\n"
                                        "[\u00c1LVARO]\r\n")
        + empty;
    const auto records = parseContactPage(page);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].name, QStringLiteral("ANA"));
    EXPECT_EQ(records[1].name, QStringLiteral("\u00c1LVARO"));
    // A value runs up to the next marker and is trimmed of spaces by default, so b=c= gives an
    // empty b.
    EXPECT_EQ(contactFields(page, records[0]),
              values({"555 1234", "", "", "ana@example.org", "", "", "www.ana.org", "", "", "", "", "", "", "likes tea"}));
    // With true, the value comes back exactly as stored, spaces included.
    EXPECT_EQ(contactFields(page, records[0], true)[0], QStringLiteral(" 555 1234 "));
    // A header with no field line under it reads as all fields empty.
    EXPECT_EQ(contactFields(page, records[1]), QStringList(contactFieldCount));
}

TEST(ContactPage, DamagedRecordsLoseNothingAndLendNothingToTheirNeighbours)
{
    // A header without a field line, a field line missing markers, markers out of order.
    const QString page = QStringLiteral("[NOFIELDS]\r\n[SOME]\r\na=1b=2n=14\r\n[ORDER]\r\nb=2a=1c=3\r\n[LAST]");
    const auto records = parseContactPage(page);
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(contactFields(page, records[0]), QStringList(contactFieldCount));
    // Missing markers read as empty, and the markers that are present keep their values, so n=14
    // still lands in the last field.
    EXPECT_EQ(contactFields(page, records[1]), values({"1", "2", "", "", "", "", "", "", "", "", "", "", "", "14"}));
    const QStringList order = contactFields(page, records[2]);
    // Markers are found by their letter, not by their order, so b= before a= still yields a as 1
    // and c as 3.
    EXPECT_EQ(order[0], QStringLiteral("1"));
    EXPECT_EQ(order[2], QStringLiteral("3"));
    // [LAST] ends the page with no line end and no fields. It reads as empty, without taking any
    // values from SOME or ORDER.
    EXPECT_EQ(contactFields(page, records[3]), QStringList(contactFieldCount));
}

TEST(ContactPage, SavingTheLastContactLeavesItsFieldLineWithoutALineEnd)
{
    const QString page = QStringLiteral("[ANA]\r\n") + empty + QStringLiteral("\r\n[BOB]\r\n") + empty + QStringLiteral("\r\n");
    auto records = parseContactPage(page);
    // Saving record 1, the last one, drops the line end that its field line had on the page.
    const QString saved = withFieldsSaved(page, records, 1, values({"555"}));
    EXPECT_EQ(saved, QStringLiteral("[ANA]\r\n") + empty + QStringLiteral("\r\n[BOB]\r\na=555b=c=d=e=f=g=h=i=j=k=l=m=n="));

    records = parseContactPage(saved);
    // Saving the first record keeps its line end, since another record follows it.
    const QString first
        = withFieldsSaved(saved, records, 0, values({"1", "", "", "", "", "", "", "", "", "", "", "", "", "tea"}));
    EXPECT_EQ(first, QStringLiteral("[ANA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=tea\r\n[BOB]\r\na=555b=c=d=e=f=g=h=i=j=k=l=m=n="));

    // Adding after that puts a line break before the new header.
    EXPECT_EQ(withContactAdded(first, QStringLiteral("BEA")),
              first + QStringLiteral("\r\n[BEA]\r\n") + empty + QStringLiteral("\r\n"));
    // On an empty page, the header starts the text with no leading line break.
    EXPECT_EQ(withContactAdded(QString(), QStringLiteral("\u00c1NGELA")),
              QStringLiteral("[\u00c1NGELA]\r\n") + empty + QStringLiteral("\r\n"));
}

TEST(ContactPage, DeletingTakesTheRecordOutAndTheOnlyOneLeavesAnEmptyPage)
{
    const QString page
        = QStringLiteral("[ANA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=\r\n[BOB]\r\na=2b=c=d=e=f=g=h=i=j=k=l=m=n=\r\n[BEA]\r\n") + empty;
    const auto records = parseContactPage(page);
    // Taking out a middle record removes its header, its field line and both of their line ends.
    EXPECT_EQ(withContactDeleted(page, records, 1),
              QStringLiteral("[ANA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=\r\n[BEA]\r\n") + empty);
    // Taking out the last record keeps the line end that closed BOB's field line.
    EXPECT_EQ(withContactDeleted(page, records, 2),
              QStringLiteral("[ANA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=\r\n[BOB]\r\na=2b=c=d=e=f=g=h=i=j=k=l=m=n=\r\n"));
    const QString only = QStringLiteral("[ANA]\r\n") + empty;
    // Deleting the only record yields an empty page.
    EXPECT_EQ(withContactDeleted(only, parseContactPage(only), 0), QString());
}

TEST(ContactPage, SavingAContactWhoseHeaderEndsThePageGivesItAFieldLineOfItsOwn)
{
    // A header on the page's last line, without its line end: the fields go on the next line,
    // never onto the header, and the header keeps every character, which would change the
    // contact's name.
    const QString fields = QStringLiteral("\r\na=555b=c=d=e=f=g=h=i=j=k=l=m=n=");
    const QString saved = QStringLiteral("[ANA]") + fields;
    const struct {
        QString page;
        int index;
        QString expected;
    } cases[] = {
        {QStringLiteral("[ANA]"), 0, saved},
        {QStringLiteral("[ANA]   "), 0, QStringLiteral("[ANA]   ") + fields},
        {QStringLiteral("[ANAX "), 0, QStringLiteral("[ANAX ") + fields}, // no bracket: the space is cut as one
        {QStringLiteral("[ANA]\r"), 0, saved},                            // a lone carriage return would stay in the header line
        {QStringLiteral("[BOB]\r\n") + empty + QStringLiteral("\r\n[ANA]"), 1,
         QStringLiteral("[BOB]\r\n") + empty + QStringLiteral("\r\n") + saved},
    };
    // Each case saves and then parses again, checking the record count, the unchanged name and the
    // stored first field. A field line merged into the header would show up as a changed name.
    for (const auto& c : cases) {
        const QString page = withFieldsSaved(c.page, parseContactPage(c.page), c.index, values({"555"}));
        EXPECT_EQ(page, c.expected) << c.page.toStdString();
        const auto records = parseContactPage(page);
        ASSERT_EQ(records.size(), c.index + 1);
        EXPECT_EQ(records.last().name, parseContactPage(c.page).last().name) << c.page.toStdString();
        EXPECT_EQ(contactFields(page, records.last())[0], QStringLiteral("555"));
    }
}

TEST(ContactPage, AddingAfterAPageEndingInALoneCarriageReturnKeepsTheLastName)
{
    const QString pages[] = {QStringLiteral("[ANA]\r"), QStringLiteral("[BOB]\r\n") + empty + QStringLiteral("\r\n[ANA]\r"),
                             QStringLiteral("[ANA]\r\n\n"), QStringLiteral("[ANA]\r\n\r")};
    // These pages end in a lone carriage return or a stray line end. The added header must come
    // out as a record of its own, and ANA's name must stay as it was.
    for (const QString& page : pages) {
        const QString added = withContactAdded(page, QStringLiteral("BEA"));
        const auto records = parseContactPage(added);
        ASSERT_GE(records.size(), 2) << page.toStdString();
        EXPECT_EQ(records[records.size() - 2].name, QStringLiteral("ANA")) << page.toStdString();
        EXPECT_EQ(records.last().name, QStringLiteral("BEA"));
    }
}

TEST(ContactPage, DeletingTheLastContactKeepsTheOthersWhateverTheirHeadersHold)
{
    // The contacts before the deleted one stay, even when no "]" is left in the page; a page whose
    // only contact is deleted is empty, whatever brackets its other text holds.
    const struct {
        QString page;
        int index;
        QString expected;
    } cases[] = {
        {QStringLiteral("[ANA\r\n") + empty + QStringLiteral("\r\n[BOB]\r\n") + empty, 1,
         QStringLiteral("[ANA\r\n") + empty + QStringLiteral("\r\n")},
        {QStringLiteral("[ANA\r\n[BOB]\r\n") + empty, 1, QStringLiteral("[ANA\r\n")},
        {QStringLiteral("[ANA]\r\n[BOB]"), 1, QStringLiteral("[ANA]\r\n")},
        {QStringLiteral("note [1]\r\n[BOB]\r\n") + empty, 0, QString()},
    };
    for (const auto& c : cases) {
        // The records come from the same page that is passed in, since withContactDeleted cuts the
        // text at their positions.
        const auto records = parseContactPage(c.page);
        EXPECT_EQ(withContactDeleted(c.page, records, c.index), c.expected) << c.page.toStdString();
    }
}

TEST(ContactPage, TextBeyondTheSingleByteCodePageStaysInItsRecord)
{
    // Positions are positions in the text, whatever bytes a character takes in the file.
    const QString page = QStringLiteral(
        "[\u0141UKASZ \u4e2d]\r\na=\u20ac\u20acb=c=d=e=f=g=h=i=j=k=l=m=n=\u00f1\r\n[LENA]\r\na=7b=c=d=e=f=g=h=i=j=k=l=m=n=");
    // Records hold positions in the QString, so characters outside the single-byte code page don't
    // shift the positions of LENA's record.
    auto records = parseContactPage(page);
    const QString saved
        = withFieldsSaved(page, records, 0, values({"\u4e2d\u6587", "", "", "", "", "", "", "", "", "", "", "", "", "\u00f1"}));
    records = parseContactPage(saved);
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(records[0].name, QStringLiteral("\u0141UKASZ \u4e2d"));
    EXPECT_EQ(contactFields(saved, records[0])[0], QStringLiteral("\u4e2d\u6587"));
    EXPECT_EQ(contactFields(saved, records[1])[0], QStringLiteral("7"));
}

TEST(PageLetterOf, FoldsAccentedCapitalsOnly)
{
    struct Case {
        const char16_t* name;
        char16_t letter;
    };
    // Accented capitals fold to their base letter, and Æ folds to A. Ł, digits and plain letters
    // stay as they are.
    const Case cases[]
        = {{u"ÁLVARO", u'A'}, {u"ÆSIR", u'A'},   {u"ÇA", u'C'},  {u"ÑANDÚ", u'N'},  {u"ÈVE", u'E'},   {u"ÏNES", u'I'},
           {u"ÕSCAR", u'O'},  {u"ÛRSULA", u'U'}, {u"ZOE", u'Z'}, {u"9LIVES", u'9'}, {u"ŁUKASZ", u'Ł'}};
    for (const Case& c : cases)
        EXPECT_EQ(pageLetterOf(QString::fromUtf16(c.name)), QChar(c.letter));
    // An empty name gives a null QChar rather than a letter.
    EXPECT_TRUE(pageLetterOf(QString()).isNull());
}

TEST(PhonesText, ListsEveryPageWithContactsUnderItsFirstHeadersLetter)
{
    const QString pageA = QStringLiteral("[\u00c1NGELA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=tea\r\n[ANA]\r\n") + empty;
    // The empty page and the page with no header add nothing, as the text ends with ANA's empty
    // Notes line.
    const QString text = phonesText({pageA, QString(), QStringLiteral("no contacts here")});
    // Each record shows its name in brackets, then one labelled line per field in marker order,
    // from Tel-1 for a through Notes for n. The lines are joined with CR LF, with no line end
    // after the last one.
    const QString angela
        = QStringLiteral("[\u00c1NGELA]\r\nTel-1: 1\r\nTel-2: \r\nTel-3: \r\n@Mail-1: \r\n@Mail-2: \r\nMessenger: \r\n"
                         "Web Site: \r\nAddress: \r\nCity: \r\nProv / State: \r\nZip Code: \r\nCountry: \r\n"
                         "Birthday: \r\nNotes: tea");
    // The page banner shows the first header's own first letter, Á here, not the folded letter
    // that pageLetterOf gives. Records are separated by a blank line.
    EXPECT_TRUE(
        text.startsWith(QStringLiteral("[ *** \u00c1 *** ]\r\n\r\n") + angela + QStringLiteral("\r\n\r\n[ANA]\r\nTel-1: \r\n")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Notes: ")));
}

TEST(FitsInField, RefusesWhatWouldBreakThePageFormat)
{
    EXPECT_TRUE(fitsInField(QStringLiteral("Ana <ana@example.org>; +34 (91) 555")));
    // Each of =, [, ], line feed and carriage return is refused, since on the page it would read
    // as a marker, a header or a line break.
    for (const char* bad : {"a=b", "[x", "x]", "two\nlines", "cr\r"})
        EXPECT_FALSE(fitsInField(QString::fromLatin1(bad))) << bad;
}

} // namespace

namespace {

TEST(ContactPage, AHugePageKeepsEveryRecordWhenOneIsSaved)
{
    QString page;
    const int count = 100000; // about 5 MB
    for (int k = 0; k < count; ++k)
        page += QStringLiteral("[N%1]\r\na=%1b=c=d=e=f=g=h=i=j=k=l=m=n=\r\n").arg(k);
    // 100000 records, each a header and a field line that holds its own number in a=.
    auto records = parseContactPage(page);
    ASSERT_EQ(records.size(), count);
    QStringList values(contactFieldCount);
    values[0] = QStringLiteral("changed");
    // Saving the middle record must rewrite only that record's field line.
    const QString saved = withFieldsSaved(page, records, count / 2, values);
    records = parseContactPage(saved);
    ASSERT_EQ(records.size(), count);
    EXPECT_EQ(contactFields(saved, records[count / 2])[0], QStringLiteral("changed"));
    // The record after it and the last record keep their own numbers, so no text shifted between
    // records.
    EXPECT_EQ(contactFields(saved, records[count / 2 + 1])[0], QString::number(count / 2 + 1));
    EXPECT_EQ(contactFields(saved, records.last())[0], QString::number(count - 1));
}

} // namespace
