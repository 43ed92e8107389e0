// SPDX-License-Identifier: GPL-3.0-or-later
// An edit in the notebook written over another program's card: only the edited lines change.
#include "contacts/contactpage.h"
#include "exchange/contentlines.h"
#include "exchange/vcard.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace varen;

// A phone's card with what the notebook has no field for: a company, a nickname, a third e-mail,
// typed and grouped lines, a photo, a split name and a birthday as a date.
const QByteArray phoneCard = "BEGIN:VCARD\r\n"
                             "VERSION:3.0\r\n"
                             "PRODID:-//Phone//EN\r\n"
                             "UID:phone-7@example.org\r\n"
                             "N:Ruiz;Marta;Isabel;;\r\n"
                             "FN:Marta Ruiz\r\n"
                             "NICKNAME:Martita\r\n"
                             "ORG:Acme;Ventas\r\n"
                             "TEL;TYPE=CELL:600 999 888\r\n"
                             "TEL;TYPE=WORK,VOICE:91 111 22 33\r\n"
                             "TEL;TYPE=PAGER:555\r\n"
                             "item1.EMAIL;TYPE=INTERNET,HOME:marta@casa.es\r\n"
                             "item1.X-ABLabel:casa\r\n"
                             "EMAIL;TYPE=INTERNET,WORK:marta@acme.es\r\n"
                             "EMAIL;TYPE=INTERNET:m3@otro.es\r\n"
                             "ADR;TYPE=HOME:Apdo 7;Piso 2;Sol 1;Madrid;;28013;España\r\n"
                             "BDAY:19800412\r\n"
                             "PHOTO;ENCODING=b;TYPE=JPEG:/9j/4AAQSkZJRgABAQAAAQABAAD\r\n"
                             " /2wBDAAgGBgcGBQgHBwcJCQgKDBQNDAsLDBkSEw8U\r\n"
                             "CATEGORIES:familia,trabajo\r\n"
                             "X-PHONE-RINGTONE:campana\r\n"
                             "END:VCARD\r\n";

// Checks that patching a card read from another program rewrites only the lines a notebook edit
// touches. Each parameterized case reads phoneCard into a CardContact with readOne, applies its
// edit, and passes the original bytes and the edited contact to patchedVCard. It then compares the
// lines before and after against the case's gone and added lists, and reads the result back to see
// that it says what the edit says. Two more tests cover a card that lacked the edited fields,
// input that is not exactly one card, and what writeVCards writes for the program's own contacts.
exchange::CardContact readOne(const QByteArray& card)
{
    // readVCards takes text, so the bytes are decoded as UTF-8 first; the card's "España" needs
    // that.
    const exchange::CardReading reading = exchange::readVCards(QString::fromUtf8(card));
    // EXPECT rather than ASSERT because a gtest ASSERT cannot stop a function that returns a
    // value; on a wrong count the test goes on, and value(0) gives a default-constructed contact
    // when the list is empty.
    EXPECT_EQ(reading.contacts.size(), 1);
    return reading.contacts.value(0);
}

// Splitting on '\n' alone leaves the '\r' at the end of each CRLF line and an empty element after
// the final newline. The test relies on both: added lines are matched with '\r' appended, gone
// lines are compared after trimming, and the empty element is in both lists.
QList<QByteArray> linesOf(const QByteArray& card) { return card.split('\n'); }

// One parameterized case: what names the instance, edit changes the contact, and gone and added
// are written without their line ending.
struct Edit {
    const char* what;
    std::function<void(exchange::CardContact&)> edit;
    QList<QByteArray> gone;  // lines of the phone's card no longer there
    QList<QByteArray> added; // lines there now instead
};

class VCardPatch : public ::testing::TestWithParam<Edit> {};

TEST_P(VCardPatch, OnlyTheEditedLinesChangeAndTheCardReadsAsTheEdit)
{
    exchange::CardContact contact = readOne(phoneCard);
    GetParam().edit(contact);
    const std::optional<QByteArray> patched = exchange::patchedVCard(phoneCard, contact);
    ASSERT_TRUE(patched);
    const QList<QByteArray> before = linesOf(phoneCard);
    const QList<QByteArray> after = linesOf(*patched);
    // Every original line must still be present unless gone lists it; trimmed drops the '\r' so
    // gone can be written without it.
    for (const QByteArray& line : before)
        EXPECT_EQ(after.contains(line), !GetParam().gone.contains(line.trimmed())) << line.toStdString() << "\n"
                                                                                   << patched->toStdString();
    // Added lines must carry the '\r' that linesOf leaves, so the patch has to end them with CRLF
    // like the phone's own lines.
    for (const QByteArray& line : GetParam().added)
        EXPECT_TRUE(after.contains(line + '\r')) << line.toStdString() << " in\n" << patched->toStdString();
    // The count catches extra lines the contains checks miss, such as a duplicate. phoneCard
    // splits into 23 elements (22 lines and the empty tail), so the rename expects 23 - 2 + 2 = 23
    // and the added note expects 24.
    EXPECT_EQ(after.size(), before.size() - GetParam().gone.size() + GetParam().added.size());
    // The closing line stays last with its CRLF, so new lines such as the note go before it.
    EXPECT_TRUE(patched->endsWith("END:VCARD\r\n"));
    // Reading the patch back shows it carries the edited name and every field, not only that the
    // right lines changed.
    const exchange::CardContact back = readOne(*patched);
    EXPECT_EQ(back.name, contact.name);
    EXPECT_EQ(back.fields, contact.fields);
}

// Each case lists the exact line it expects to change. The mobile and the first e-mail keep their
// TYPE and item1 group, the note's semicolon is escaped as \;, the city replaces only the fourth
// ADR component, a date birthday stays in the basic form 19800413, words go out as VALUE=text, and
// a rename puts the whole name in the second N component.
const Edit edits[] = {
    {"nothing", [](exchange::CardContact&) {}, {}, {}},
    {"the mobile number, keeping its type",
     [](exchange::CardContact& c) { c.fields[contacts::Mobile] = QStringLiteral("611 222 333"); },
     {"TEL;TYPE=CELL:600 999 888"},
     {"TEL;TYPE=CELL:611 222 333"}},
    {"a note added, before the end",
     [](exchange::CardContact& c) { c.fields[contacts::Notes] = QStringLiteral("prima; de Ana"); },
     {},
     {"NOTE:prima\\; de Ana"}},
    {"the first e-mail, keeping its group",
     [](exchange::CardContact& c) { c.fields[contacts::Mail1] = QStringLiteral("marta@nueva.es"); },
     {"item1.EMAIL;TYPE=INTERNET,HOME:marta@casa.es"},
     {"item1.EMAIL;TYPE=INTERNET,HOME:marta@nueva.es"}},
    {"the office number cleared",
     [](exchange::CardContact& c) { c.fields[contacts::PhoneFax].clear(); },
     {"TEL;TYPE=WORK,VOICE:91 111 22 33"},
     {}},
    {"the city, keeping the post office box and the street",
     [](exchange::CardContact& c) { c.fields[contacts::City] = QStringLiteral("Toledo"); },
     {"ADR;TYPE=HOME:Apdo 7;Piso 2;Sol 1;Madrid;;28013;España"},
     {"ADR;TYPE=HOME:Apdo 7;Piso 2;Sol 1;Toledo;;28013;España"}},
    {"the birthday, still a date",
     [](exchange::CardContact& c) { c.fields[contacts::Birthday] = QStringLiteral("1980-04-13"); },
     {"BDAY:19800412"},
     {"BDAY:19800413"}},
    {"the birthday as words",
     [](exchange::CardContact& c) { c.fields[contacts::Birthday] = QStringLiteral("en abril"); },
     {"BDAY:19800412"},
     {"BDAY;VALUE=text:en abril"}},
    {"renamed: the name alone, not split",
     [](exchange::CardContact& c) { c.name = QStringLiteral("MARTA RUIZ GIL"); },
     {"N:Ruiz;Marta;Isabel;;", "FN:Marta Ruiz"},
     {"N:;MARTA RUIZ GIL;;;", "FN:MARTA RUIZ GIL"}},
};

// gtest instance names allow only letters, digits and underscores, so every other character of
// what becomes '_'; "the mobile number, keeping its type" gives
// "the_mobile_number__keeping_its_type".
INSTANTIATE_TEST_SUITE_P(Edits, VCardPatch, ::testing::ValuesIn(edits), [](const auto& info) {
    std::string name;
    // The cast to unsigned char keeps std::isalnum defined for bytes above 127.
    for (const char c : std::string(info.param.what))
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(VCardPatchOf, AFieldTheCardLackedIsAddedAsThisProgramWritesItAndOtherTextIsRefused)
{
    // The card uses bare '\n' endings, so the expected output shows which lines were kept byte for
    // byte and which were written new.
    const QByteArray bare = "BEGIN:VCARD\nVERSION:4.0\nUID:x\nFN:Leo\nEND:VCARD\n";
    exchange::CardContact leo = readOne(bare);
    leo.fields[contacts::Mail1] = QStringLiteral("leo@x.es");
    leo.fields[contacts::Street] = QStringLiteral("Mayor 1");
    const std::optional<QByteArray> patched = exchange::patchedVCard(bare, leo);
    ASSERT_TRUE(patched);
    // Untouched lines keep their bare '\n' while the two new lines come with CRLF and go before
    // END: the e-mail with PREF=1, and the street as the third ADR component with the other six
    // empty.
    EXPECT_EQ(*patched, "BEGIN:VCARD\nVERSION:4.0\nUID:x\nFN:Leo\nEMAIL;PREF=1:leo@x.es\r\nADR:;;Mayor 1;;;;\r\nEND:VCARD\n");

    // An empty input, a lone line with no BEGIN and END, and two cards joined together all give
    // nullopt, so patching needs exactly one card.
    for (const QByteArray& notOne : {QByteArray(), QByteArray("FN:Leo\r\n"), bare + bare})
        EXPECT_FALSE(exchange::patchedVCard(notOne, leo)) << notOne.toStdString();
}

// What this program writes for its own contacts: the name as typed (not taken for a family name),
// and a birthday typed as a date as a date.
TEST(VCardPatchOf, OwnCardsGiveTheNameWholeAndABirthdayDateAsADate)
{
    // Every field starts empty except the birthday set next.
    QStringList fields(contacts::contactFieldCount);
    fields[contacts::Birthday] = QStringLiteral("1985-04-12");
    // Each contact is given to writeVCards as a name and its field list.
    const QByteArray card = exchange::writeVCards({{QStringLiteral("EVA LÓPEZ"), fields}});
    // The typed name goes whole into the second N component, with no family name split off.
    EXPECT_TRUE(card.contains("\r\nN:;EVA LÓPEZ;;;\r\n")) << card.toStdString();
    EXPECT_TRUE(card.contains("\r\nBDAY:19850412\r\n")) << card.toStdString();
    // Reading the card back turns 19850412 into the typed form 1985-04-12, so the field list
    // matches exactly.
    EXPECT_EQ(readOne(card).fields, fields) << "read back as typed";
    // A date in another form is not taken as a date and is written as text.
    fields[contacts::Birthday] = QStringLiteral("12/04/1985");
    EXPECT_TRUE(exchange::writeVCards({{QStringLiteral("EVA"), fields}}).contains("\r\nBDAY;VALUE=text:12/04/1985\r\n"));
}

} // namespace
