// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/contactpage.h"
#include "core/textcodec.h"
#include "exchange/vcard.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace varen;
using test::readBytes;
using test::writeBytes;

// A page as the notebook leaves it: each contact added, then its fields kept when some are filled.
QString notebookPage(const QList<exchange::CardContact>& people, QString page = {})
{
    // Each contact goes through the same calls the notebook makes, so a page built here is the
    // reference that import output is compared against. The page is parsed again after each
    // addition because withContactAdded changes it.
    for (const exchange::CardContact& person : people) {
        page = contacts::withContactAdded(page, person.name);
        // A contact with every field empty is left exactly as withContactAdded wrote it, as ÁLVARO
        // is below.
        if (std::any_of(person.fields.begin(), person.fields.end(), [](const QString& v) { return !v.isEmpty(); })) {
            const auto records = contacts::parseContactPage(page);
            // The fields are saved into the last parsed record, size() - 1, which assumes
            // withContactAdded put the new contact last. For a page holding ANA and then ÁLVARO,
            // the third contact is saved at index 2.
            page = contacts::withFieldsSaved(page, records, static_cast<int>(records.size()) - 1, person.fields);
        }
    }
    return page;
}

// Pads the given values with empty strings up to contacts::contactFieldCount, so fields({"9"}) is
// "9" followed by empty fields. Values past that count are kept, not cut.
QStringList fields(std::initializer_list<const char*> values)
{
    QStringList list;
    for (const char* value : values)
        list << QString::fromUtf8(value);
    while (list.size() < contacts::contactFieldCount)
        list << QString();
    return list;
}

// Maps each file name in the folder to its raw bytes. The folder must end in '/', which folder()
// supplies, because names are joined to it directly.
QMap<QString, QByteArray> pagesOf(const QString& folder)
{
    QMap<QString, QByteArray> pages;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        pages.insert(name, readBytes(folder + name));
    return pages;
}

class VCard : public ::testing::Test {
protected:
    // The trailing '/' lets callers append a file name with plain concatenation.
    QString folder(const char* name) const { return root_.file(QString::fromLatin1(name)) + u'/'; }
    QString file(const char* name) const { return root_.file(QString::fromLatin1(name)); }
    // Each test gets its own root_, so files written by one test never reach another.
    test::TempRoot root_;
};

TEST_F(VCard, ExportThenImportIntoAnEmptyNotebookGivesTheSamePagesByteForByte)
{
    // Replacing three 'x' at index 5000 keeps the length at 10 000 but puts multi-byte UTF-8
    // characters in the middle of a long value. Folding must then cut that line without splitting
    // one of them.
    const QString longNote = QString(10000, u'x').replace(5000, 3, QStringLiteral("ñü€"));
    // Five contacts in all, which is the count both reports must give: itemA holds ANA twice and
    // ÁLVARO with no field filled, and the other two pages hold one each. The ANA fields carry
    // spaces, a backslash, commas and semicolons, all of which must survive the round trip
    // unchanged.
    const QMap<QString, QString> pages{
        {"itemA.dat",
         notebookPage(
             {{"ANA",
               fields({"555 123", " 555 124 ", "600", "ana@x.org", "", "ana_msn", "http://a.org/x?q", "Calle Mayor, 5; 2º",
                       "Madrid", "M", "28001", "España", "17/05/1980", "trae\\ vino, siempre; ok"})},
              {"ÁLVARO", fields({})},
              {"ANA", fields({"", "", "", "", "otra@x.org"})}})},
        {"itemZ.dat",
         notebookPage({{"ZOE", fields({"1", "2", "3", "", "", "", "", "", "", "", "", "", "", longNote.toUtf8().constData()})}})},
        {"itemO.dat", notebookPage({{"OMEGA", fields({"", "", "", "", "", "", "", "", "", "", "", "", "", "Ωμέγα"})}})},
    };
    // The source folder gets the encoded pages, and the target folder starts empty, so the import
    // must rebuild every page from the vCard alone.
    for (auto page = pages.cbegin(); page != pages.cend(); ++page)
        writeBytes(folder("from") + page.key(), core::encodeText(page.value()));
    QDir().mkpath(folder("to"));

    const exchange::ExchangeReport exported = exchange::exportContacts(folder("from"), file("book.vcf"));
    ASSERT_TRUE(exported.ok) << exported.error.toStdString();
    EXPECT_EQ(exported.count, 5);
    const exchange::ExchangeReport imported = exchange::importContacts(folder("to"), file("book.vcf"));
    ASSERT_TRUE(imported.ok) << imported.error.toStdString();
    EXPECT_EQ(imported.count, 5);
    EXPECT_EQ(imported.skipped, QStringList());
    const auto to = pagesOf(folder("to"));
    const auto from = pagesOf(folder("from"));
    // Both folders must hold the same file names before their bytes are compared.
    ASSERT_EQ(to.keys(), from.keys());
    for (const QString& page : from.keys())
        EXPECT_EQ(QString::fromLatin1(to.value(page).toHex(' ')).toStdString(),
                  QString::fromLatin1(from.value(page).toHex(' ')).toStdString())
            << page.toStdString();
}

TEST_F(VCard, LinesAreFoldedAtSeventyFiveOctetsBetweenCharactersAndTextIsEscaped)
{
    const QString note = QString(300, u'é') + QStringLiteral("a,b;c\\d\ne");
    QStringList withNote = fields({});
    withNote[13] = note;
    const QByteArray text = exchange::writeVCards({{"LUIS", withNote}});
    ASSERT_TRUE(text.endsWith("END:VCARD\r\n"));
    // Text ends in CR LF, so splitting on '\n' leaves a final empty element; taking it off leaves
    // only real lines.
    QList<QByteArray> lines = text.split('\n');
    ASSERT_TRUE(lines.takeLast().isEmpty());
    QString unfolded;
    for (QByteArray line : lines) {
        ASSERT_TRUE(line.endsWith('\r')) << "every line ends in CR LF";
        line.chop(1);
        // The 75-octet limit counts the line without its CR LF, which was removed just above.
        EXPECT_LE(line.size(), 75);
        // A new decoder for each line means a character cut at a fold shows up as an error in that
        // line instead of being carried into the next.
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString decoded = utf8.decode(line);
        EXPECT_FALSE(utf8.hasError()) << "a line was cut inside a character: " << line.toStdString();
        // A continuation line starts with one space, which is dropped before joining. Any other
        // line opens a new logical line with '\n', so each logical line ends up between '\n' marks
        // that the contains checks below rely on.
        unfolded += line.startsWith(' ') ? decoded.mid(1) : u'\n' + decoded;
    }
    EXPECT_TRUE(unfolded.contains(QStringLiteral("\nNOTE:") + QString(300, u'é') + QStringLiteral("a\\,b\\;c\\\\d\\ne\n")))
        << unfolded.toStdString();
    EXPECT_TRUE(unfolded.contains(QStringLiteral("\nVERSION:4.0\n")));
    // And read back as it was.
    const exchange::CardReading back = exchange::readVCards(QString::fromUtf8(text));
    ASSERT_EQ(back.contacts.size(), 1);
    // Reading turns the escaped \n into a space, so this value differs from what was written. That
    // is why back.changed holds one entry.
    EXPECT_EQ(back.contacts[0].fields[13], QString(note).replace(u'\n', u' ')) << "a line break cannot stand in a field";
    EXPECT_EQ(back.changed.size(), 1);
}

TEST_F(VCard, ReadsCardsOfOtherProgramsIntoTheFourteenFields)
{
    // The first card is a 3.0 card with CR LF line ends. The second is a 2.1 card with bare LF and
    // a quoted-printable note whose trailing '=' joins the next line. The third is a 4.0 card with
    // no name, so only two contacts are expected.
    const QString text = QStringLiteral(
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Pérez;Juan;;;\r\nFN:Juan Pérez\r\nTEL;TYPE=HOME,VOICE:111\r\nTEL;TYPE=CELL:222\r\n"
        "TEL;TYPE=WORK:333\r\nTEL;TYPE=HOME:444\r\nEMAIL;TYPE=INTERNET:j@p.es\r\nEMAIL:j2@p.es\r\nEMAIL:j3@p.es\r\n"
        "ADR;TYPE=HOME:Apdo 7;Piso 2;Sol 1;Madrid;;28013;España\r\nBDAY:1970-01-02\r\nORG:Acme\r\n"
        "URL:http://p.es/?a=b\r\nNOTE:uno\\ndos\r\nEND:VCARD\r\n"
        "BEGIN:VCARD\nVERSION:2.1\nN:Ruiz;Eva\nTEL;FAX:555\nNOTE;ENCODING=QUOTED-PRINTABLE;CHARSET=UTF-8:caf=C3=A9 y "
        "=\nm=C3=A1s\nEND:VCARD\n"
        "BEGIN:VCARD\nVERSION:4.0\nEMAIL:nadie@x.org\nEND:VCARD\n");
    const exchange::CardReading read = exchange::readVCards(text);
    ASSERT_EQ(read.contacts.size(), 2);
    // FN is upper-cased to give the name. The second card has no FN, so its name comes from N,
    // given name first: "Ruiz;Eva" becomes EVA RUIZ.
    EXPECT_EQ(read.contacts[0].name, QStringLiteral("JUAN PÉREZ"));
    // Field 0 takes the HOME number, field 1 WORK and field 2 CELL, and the second HOME number has
    // no place. Two e-mail slots are filled in order, '=' in the URL becomes %3D, and the first
    // three ADR parts are joined with ", ". The empty region stays empty, and the escaped \n in
    // NOTE becomes a space.
    EXPECT_EQ(read.contacts[0].fields,
              fields({"111", "333", "222", "j@p.es", "j2@p.es", "", "http://p.es/?a%3Db", "Apdo 7, Piso 2, Sol 1", "Madrid", "",
                      "28013", "España", "1970-01-02", "uno dos"}));
    EXPECT_EQ(read.contacts[1].name, QStringLiteral("EVA RUIZ"));
    EXPECT_EQ(read.contacts[1].fields[1], QStringLiteral("555"));
    // The soft break "=\n" joins "caf=C3=A9 y " to "m=C3=A1s", which decodes to "café y más".
    EXPECT_EQ(read.contacts[1].fields[13], QStringLiteral("café y más"));
    const QString skipped = read.skipped.join(u'\n');
    // Values with no field, such as the extra phone, the third e-mail, ORG and the nameless card,
    // must each be named in skipped.
    for (const char* left : {"444", "j3@p.es", "ORG", "nadie@x.org"})
        EXPECT_TRUE(skipped.contains(QString::fromUtf8(left))) << left << " is listed: " << skipped.toStdString();
}

// Numbers typed by another program go to the fields their types name, in whatever order they
// come, and go back out with those types: a round trip keeps each number in its field.
TEST_F(VCard, TelephoneNumbersGoToTheFieldTheirTypeNamesAndBackOutWithIt)
{
    const QString theirs
        = QStringLiteral("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ana Gil\r\nTEL;TYPE=WORK,VOICE:333\r\nTEL;TYPE=CELL:222\r\n"
                         "TEL;TYPE=HOME:111\r\nEND:VCARD\r\n"
                         "BEGIN:VCARD\nVERSION:2.1\nFN:Luis Paz\nTEL;CELL:666\nTEL;WORK;FAX:555\nTEL;VOICE:444\nEND:VCARD\n");
    const exchange::CardReading read = exchange::readVCards(theirs);
    ASSERT_EQ(read.contacts.size(), 2);
    const auto phones = [](const exchange::CardContact& contact) { return contact.fields.mid(0, 3); };
    // The input order is WORK, CELL, HOME, yet the fields come out HOME, WORK, CELL. In the 2.1
    // card, a bare VOICE goes to field 0 and WORK;FAX to field 1.
    EXPECT_EQ(phones(read.contacts[0]), QStringList({"111", "333", "222"}));
    EXPECT_EQ(phones(read.contacts[1]), QStringList({"444", "555", "666"}));

    const QString ours = QString::fromUtf8(exchange::writeVCards(read.contacts));
    // Types on output come from the field, not from the input: field 0 is written home,voice,
    // field 1 fax and field 2 cell, all lower case. So the WORK number 333 goes out as fax, which
    // reads back into field 1 again.
    EXPECT_TRUE(ours.contains(QStringLiteral("TEL;TYPE=home,voice:111")));
    EXPECT_TRUE(ours.contains(QStringLiteral("TEL;TYPE=fax:333")));
    EXPECT_TRUE(ours.contains(QStringLiteral("TEL;TYPE=cell:222")));
    const exchange::CardReading back = exchange::readVCards(ours);
    ASSERT_EQ(back.contacts.size(), 2);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(back.contacts[k].fields, read.contacts[k].fields) << k;
}

TEST_F(VCard, ImportAddsASecondRecordBesideOneOfTheSameNameAndNeverTouchesTheFirst)
{
    const QString existing = notebookPage({{"ANA", fields({"1", "2"})}, {"ANTONIO", fields({})}});
    writeBytes(folder("book") + QStringLiteral("itemA.dat"), core::encodeText(existing));
    writeBytes(file("ana.vcf"), "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ana\r\nTEL:9\r\nEND:VCARD\r\n");
    const exchange::ExchangeReport imported = exchange::importContacts(folder("book"), file("ana.vcf"));
    ASSERT_TRUE(imported.ok);
    const QString page = core::decodeText(readBytes(folder("book") + QStringLiteral("itemA.dat")));
    // Everything of the existing page except its last two characters must stay as a prefix, so the
    // new contact is appended after ANTONIO rather than merged into the first ANA.
    EXPECT_TRUE(page.startsWith(existing.chopped(2))) << page.toStdString();
    const auto records = contacts::parseContactPage(page);
    // The result is ANA, ANTONIO and then the imported ANA, each keeping its own fields.
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].name, QStringLiteral("ANA"));
    EXPECT_EQ(contacts::contactFields(page, records[0]), fields({"1", "2"}));
    EXPECT_EQ(records[2].name, QStringLiteral("ANA"));
    EXPECT_EQ(contacts::contactFields(page, records[2]), fields({"9"}));
}

TEST_F(VCard, BadFilesAreRefusedOrListedAndNoPageChanges)
{
    const QByteArray page = core::encodeText(notebookPage({{"ANA", fields({"1"})}}));
    writeBytes(folder("book") + QStringLiteral("itemA.dat"), page);
    const QByteArray longLine = "BEGIN:VCARD\r\nFN:Ana Larga\r\nNOTE:" + QByteArray(10000, 'n') + "\r\nEND:VCARD\r\n";
    // Refused means the report is not ok and carries an error. Listed is text that must appear in
    // skipped or changed. All cases import into the same page one after another, so the accepted
    // ones accumulate there.
    const struct {
        const char* what;
        QByteArray bytes;
        bool refused;
        const char* listed; // in skipped or changed
    } cases[] = {
        {"empty", "", true, nullptr},
        {"only blank lines", "\r\n\r\n  \r\n", true, nullptr},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true, nullptr},
        {"text that is no vCard", "hello\r\nworld\r\n", false, "hello"},
        {"no END", "BEGIN:VCARD\r\nFN:Ana Sin Fin\r\n", false, "END:VCARD"},
        {"no name", "BEGIN:VCARD\r\nTEL:5\r\nEND:VCARD\r\n", false, "sin nombre"},
        {"a name with no page", "BEGIN:VCARD\r\nFN:42 Club\r\nEND:VCARD\r\n", false, "42 CLUB"},
        {"a name with brackets", "BEGIN:VCARD\r\nFN:Ana [casa]\r\nEND:VCARD\r\n", false, "ANA (CASA)"},
        {"Latin-1",
         "BEGIN:VCARD\r\nFN:Ana Pe\xf1"
         "a\r\nEND:VCARD\r\n",
         false, "Windows-1252"},
        {"a line of 10 000 characters", longLine, false, nullptr},
    };
    for (const auto& c : cases) {
        writeBytes(file("in.vcf"), c.bytes);
        const exchange::ExchangeReport imported = exchange::importContacts(folder("book"), file("in.vcf"));
        // A case passes only if refusal matches exactly: an accepted file may not report failure,
        // and a refused one may not report success.
        EXPECT_EQ(!imported.ok, c.refused) << c.what;
        if (c.refused) {
            EXPECT_FALSE(imported.error.isEmpty()) << c.what;
            EXPECT_EQ(readBytes(folder("book") + QStringLiteral("itemA.dat")), page) << c.what;
        }
        if (c.listed) {
            const QString told = (imported.skipped + imported.changed).join(u'\n');
            EXPECT_TRUE(told.contains(QString::fromLatin1(c.listed))) << c.what << ": " << told.toStdString();
        }
        // Whatever came in, the first record is as it was.
        const QString now = core::decodeText(readBytes(folder("book") + QStringLiteral("itemA.dat")));
        // Whatever each case added, the decoded page must still begin with the original one, so
        // imports only ever append.
        EXPECT_TRUE(now.startsWith(core::decodeText(page))) << c.what;
    }
    // Upper-casing "Ana Peña" read as Windows-1252 gives [ANA PEÑA]. The 10 000-character note,
    // written as n=, is kept whole instead of being cut.
    const QString latin = core::decodeText(readBytes(folder("book") + QStringLiteral("itemA.dat")));
    EXPECT_TRUE(latin.contains(QStringLiteral("[ANA PEÑA]")));
    EXPECT_TRUE(latin.contains(QStringLiteral("n=") + QString(10000, u'n')));

    // A file of 100 MB is refused before it is read.
    QFile huge(file("huge.vcf"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // resize extends the file with zero bytes without writing them, so making a 100 MB file stays
    // quick.
    ASSERT_TRUE(huge.resize(100LL * 1024 * 1024));
    huge.close();
    const exchange::ExchangeReport tooLarge = exchange::importContacts(folder("book"), file("huge.vcf"));
    EXPECT_FALSE(tooLarge.ok);
    EXPECT_TRUE(tooLarge.error.contains(QStringLiteral("100 MB"))) << tooLarge.error.toStdString();
    // Deleting the large file keeps it from sitting in the temporary tree until cleanup.
    QFile::remove(file("huge.vcf"));
}

TEST_F(VCard, APageThatCannotBeReadExactlyIsLeftAsItIs)
{
    // The page starts with a UTF-8 byte order mark but ends in bytes that are not valid UTF-8.
    const QByteArray broken = "\xef\xbb\xbf[ANA]\r\na=\xff\xfe";
    writeBytes(folder("book") + QStringLiteral("itemA.dat"), broken);
    writeBytes(file("in.vcf"), "BEGIN:VCARD\r\nFN:Ana\r\nEND:VCARD\r\nBEGIN:VCARD\r\nFN:Berta\r\nEND:VCARD\r\n");
    const exchange::ExchangeReport imported = exchange::importContacts(folder("book"), file("in.vcf"));
    ASSERT_TRUE(imported.ok);
    // Ana belongs on that page, so she is skipped and the page keeps its bytes. Berta goes to a
    // new itemB.dat, and only she counts.
    EXPECT_EQ(imported.count, 1);
    EXPECT_EQ(readBytes(folder("book") + QStringLiteral("itemA.dat")), broken);
    EXPECT_TRUE(imported.skipped.join(u'\n').contains(QStringLiteral("ANA")));
    EXPECT_TRUE(QFileInfo::exists(folder("book") + QStringLiteral("itemB.dat")));
}

} // namespace

// Adding several contacts in one call must give the same page as adding them one at a time. The
// start pages have odd endings: empty, no final CR LF, trailing spaces, a lone CR, an extra LF, a
// name with no line end, and text before any contact.
TEST(VCardPages, ContactsAddedTogetherGiveThePageOfAddingThemOneByOne)
{
    // The notebook's own way, one contact at a time over the whole page, is the reference.
    const auto oneByOne = [](QString page, const QList<exchange::CardContact>& added) {
        for (const exchange::CardContact& contact : added) {
            page = contacts::withContactAdded(page, contact.name);
            if (std::any_of(contact.fields.begin(), contact.fields.end(), [](const QString& v) { return !v.isEmpty(); })) {
                const QList<contacts::ContactRecord> records = contacts::parseContactPage(page);
                page = contacts::withFieldsSaved(page, records, static_cast<int>(records.size()) - 1, contact.fields);
            }
        }
        return page;
    };
    // QStringList(n) gives n empty strings. Field 0 keeps trailing spaces, and ALBA has no field
    // filled, so her record is left as added.
    QStringList fields(contacts::contactFieldCount);
    fields[0] = QStringLiteral("555 1234  ");
    fields[13] = QStringLiteral("tea");
    const QList<exchange::CardContact> added{{QStringLiteral("ANA"), fields},
                                             {QStringLiteral("ALBA"), QStringList(contacts::contactFieldCount)},
                                             {QStringLiteral("ABEL"), fields}};
    const char* const pages[] = {
        "",
        "[ADA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=",
        "[ADA]\r\na=1b=c=d=e=f=g=h=i=j=k=l=m=n=\r\n",
        "[ADA]\r\na=b=c=d=e=f=g=h=i=j=k=l=m=n=   ",
        "[ADA]\r",
        "[ADA]\r\n\n",
        "[ADA]",
        "stray text before any contact\r\n[ADA]\r\na=2b=c=d=e=f=g=h=i=j=k=l=m=n=x\n\r",
    };
    for (const char* page : pages) {
        const QString start = QString::fromLatin1(page);
        EXPECT_EQ(exchange::withContactsAdded(start, added), oneByOne(start, added)) << page;
    }
}

TEST_F(VCard, AnImportRunAgainAddsNoContactTwice)
{
    writeBytes(file("book.vcf"),
               "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ana\r\nTEL:9\r\nEND:VCARD\r\n"
               "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Alba\r\nEMAIL:alba@example.org\r\nEND:VCARD\r\n");
    ASSERT_TRUE(QDir().mkpath(folder("book")));
    const exchange::ExchangeReport first = exchange::importContacts(folder("book"), file("book.vcf"));
    ASSERT_TRUE(first.ok);
    // The first run must have written everything, so that the second run starts from a complete
    // page.
    ASSERT_EQ(first.failedWrites, 0);
    const QByteArray once = readBytes(folder("book") + QStringLiteral("itemA.dat"));
    // Run again, as after an import cut short: each contact stays once, and all count as taken in.
    const exchange::ExchangeReport again = exchange::importContacts(folder("book"), file("book.vcf"));
    ASSERT_TRUE(again.ok);
    // Contacts already on the page still count as taken in, while the page bytes and its two
    // records stay unchanged.
    EXPECT_EQ(again.count, 2);
    EXPECT_EQ(readBytes(folder("book") + QStringLiteral("itemA.dat")), once);
    EXPECT_EQ(contacts::parseContactPage(core::decodeText(once)).size(), 2);
}
