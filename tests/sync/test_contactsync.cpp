// SPDX-License-Identifier: GPL-3.0-or-later
// Two machines keeping one contacts notebook in an address book of a real server on this machine.
#include "contacts/contactpage.h"
#include "core/textcodec.h"
#include "exchange/vcard.h"
#include "sync/contactsync.h"
#include "sync/davdiscovery.h"
#include "sync/davxml.h"

#include "../support/calendarroot.h"
#include "../support/davserver.h"
#include "../support/temproot.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

namespace {

using namespace varen;
using namespace varen::sync;

// A notebook page as the notebook writes it: each contact's header and its fourteen fields.
QString pageWith(const QList<exchange::CardContact>& contacts) { return exchange::withContactsAdded(QString(), contacts); }
// Builds a full field list of contactFieldCount empty strings and fills only the listed indexes.
// For example, {{0, "111"}} gives "111" first and empty strings everywhere else; an index at or
// past the count would fall outside the list.
QStringList fields(std::initializer_list<std::pair<int, const char*>> set)
{
    QStringList values(contacts::contactFieldCount);
    for (const auto& [index, value] : set)
        values[index] = QString::fromUtf8(value);
    return values;
}

// Each test runs once per server kind given as the suite's parameter. Every test gets its own
// server object and one new address book, which both machines sync against.
class ContactSync : public ::testing::TestWithParam<test::DavServer::Kind> {
protected:
    // Any failed ASSERT here stops the test: the server did not start, discovery reported an
    // error, or making the book did not answer 201. book_ is resolved under the home with a
    // trailing slash, so later relative URLs resolve inside the book.
    void SetUp() override
    {
        ASSERT_TRUE(server_.running()) << server_.startError().toStdString();
        const DavCollections found = discoverCollections(client_);
        ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
        ASSERT_EQ(makeAddressbook(client_, found.addressbookHome, QStringLiteral("varen"), QStringLiteral("Varen")).status, 201);
        book_ = found.addressbookHome.resolved(QUrl(QStringLiteral("varen/")));
    }
    // Each machine keeps its own sync state in sync-contacts.txt under its own data root, so the
    // two machines' knowledge of the server stays apart. A failed outcome is recorded but does not
    // stop the test; the unreadable-page test calls syncContacts directly for that reason.
    SyncOutcome sync(const core::DataPaths& paths)
    {
        const SyncOutcome outcome = syncContacts(client_, book_, paths, paths.dataRoot + QStringLiteral("sync-contacts.txt"));
        EXPECT_TRUE(outcome.ok) << outcome.error.toStdString();
        return outcome;
    }
    // Replaces the whole page file item<letter>.dat, encoded as the notebook encodes text, so any
    // contact not passed is gone from that page.
    void writePage(const core::DataPaths& paths, char letter, const QList<exchange::CardContact>& contacts)
    {
        test::writeBytes(paths.contactsFolder + QStringLiteral("item%1.dat").arg(QChar::fromLatin1(letter)),
                         core::encodeText(pageWith(contacts)));
    }
    QString page(const core::DataPaths& paths, char letter)
    {
        return core::decodeText(
            test::readBytes(paths.contactsFolder + QStringLiteral("item%1.dat").arg(QChar::fromLatin1(letter))));
    }
    // Each card of the server, href by href.
    QMap<QString, QString> onServer()
    {
        // Takes two requests. A depth-1 PROPFIND lists the members; the book's own entry and any
        // non-200 answer are dropped. One multiget then fetches every remaining card, keyed by
        // href.
        QStringList hrefs;
        for (const DavResource& r : parseMultistatus(client_.propfind(book_, 1, etagQuery()).body).resources)
            if (r.href != book_.path() && r.status == 200)
                hrefs << r.href;
        QMap<QString, QString> cards;
        for (const DavResource& r :
             parseMultistatus(client_.report(book_, multigetReport(CollectionKind::Addressbook, hrefs)).body).resources)
            cards.insert(r.href, r.data);
        return cards;
    }

    // Members are built in declaration order. server_ must exist before client_ takes its URL, and
    // root_ before the two data paths are made under it.
    test::DavServer server_{GetParam(), QStringLiteral("ana"), QStringLiteral("s3creta")};
    DavClient client_{DavAccount{server_.url(), QStringLiteral("ana"), QStringLiteral("s3creta")}};
    QUrl book_;
    test::TempRoot root_;
    // Two data roots under one temporary root stand for two machines that share only the server.
    core::DataPaths laptop_ = test::dataFoldersUnder(root_.file(QStringLiteral("laptop")));
    core::DataPaths desktop_ = test::dataFoldersUnder(root_.file(QStringLiteral("desktop")));
};

TEST_P(ContactSync, TwoMachinesKeepOneNotebookEditsAndDeletionsTravelAndConflictsKeepBoth)
{
    // Two contacts with one name on a single page, plus one more on page L, so the first sync must
    // upload 2 + 1 = 3 cards.
    writePage(laptop_, 'E',
              {{QStringLiteral("EVA LÓPEZ"), fields({{0, "912 345 678"}, {3, "eva@example.org"}})},
               {QStringLiteral("EVA LÓPEZ"), fields({{2, "600 111 222"}})}});
    writePage(laptop_, 'L', {{QStringLiteral("LEO"), fields({{13, "vecino"}})}});

    const SyncOutcome first = sync(laptop_);
    EXPECT_EQ(first.uploaded, 3) << "two contacts of one name are two cards";
    EXPECT_EQ(onServer().size(), 3);
    // The desktop starts empty, so all three cards come down and must rebuild both pages exactly
    // as the laptop has them.
    EXPECT_EQ(sync(desktop_).downloaded, 3);
    EXPECT_EQ(page(desktop_, 'E').toStdString(), page(laptop_, 'E').toStdString());
    EXPECT_EQ(page(desktop_, 'L'), page(laptop_, 'L'));
    // With nothing changed on either side, a sync is expected to cost one request and do no work.
    const SyncOutcome quiet = sync(desktop_);
    EXPECT_EQ(quiet.requests, 1);
    EXPECT_EQ(quiet.uploaded + quiet.downloaded + quiet.deletedHere + quiet.deletedThere, 0);

    // An edit travels to the same card; a deletion travels.
    writePage(desktop_, 'L', {{QStringLiteral("LEO"), fields({{13, "vecino del 3º"}})}});
    // Removing page E takes away both of its contacts, so two cards are deleted on the server and
    // only the one from page L remains.
    QFile::remove(desktop_.contactsFolder + QStringLiteral("itemE.dat"));
    const SyncOutcome edited = sync(desktop_);
    EXPECT_EQ(edited.uploaded, 1);
    EXPECT_EQ(edited.deletedThere, 2);
    EXPECT_EQ(onServer().size(), 1);
    // The laptop then takes in the edit and deletes both contacts of page E here.
    const SyncOutcome followed = sync(laptop_);
    EXPECT_EQ(followed.downloaded, 1);
    EXPECT_EQ(followed.deletedHere, 2);
    EXPECT_TRUE(page(laptop_, 'L').contains(QStringLiteral("vecino del 3º")));
    EXPECT_FALSE(page(laptop_, 'E').contains(QStringLiteral("EVA")));

    // Changed on both sides: the second keeps the server's version as another contact of the name.
    writePage(laptop_, 'L', {{QStringLiteral("LEO"), fields({{0, "111"}})}});
    writePage(desktop_, 'L', {{QStringLiteral("LEO"), fields({{0, "222"}})}});
    EXPECT_EQ(sync(laptop_).uploaded, 1);
    const SyncOutcome conflict = sync(desktop_);
    EXPECT_EQ(conflict.conflicts, 1);
    // After the conflict, the desktop page is expected to hold its own edit first ("222") and the
    // server's version ("111") second, as another contact of the same name.
    const QList<contacts::ContactRecord> records = contacts::parseContactPage(page(desktop_, 'L'));
    ASSERT_EQ(records.size(), 2);
    EXPECT_EQ(contacts::contactFields(page(desktop_, 'L'), records[0]).value(0), QStringLiteral("222"));
    EXPECT_EQ(contacts::contactFields(page(desktop_, 'L'), records[1]).value(0), QStringLiteral("111"));
    // The desktop's next sync sends up the added contact and the laptop's takes it in, after which
    // both pages are expected to be equal.
    sync(desktop_);
    sync(laptop_);
    EXPECT_EQ(page(laptop_, 'L'), page(desktop_, 'L'));
}

// Another program's card becomes a contact here; an edit here goes back to that same card, under
// its own UID, so the other program still has one contact; its deletion there travels here.
TEST_P(ContactSync, AnotherProgramsCardStaysOneCard)
{
    // A card is put straight on the server, as another program would, under its own file name and
    // UID.
    const QUrl phone = book_.resolved(QUrl(QStringLiteral("phone-7.vcf")));
    ASSERT_EQ(client_
                  .put(phone,
                       "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-7@example.org\r\nFN:Marta Ruiz\r\nN:Ruiz;Marta;;;\r\n"
                       "TEL;TYPE=CELL:600 999 888\r\nEND:VCARD\r\n",
                       "text/vcard", {})
                  .status,
              201);
    // The downloaded card lands on page M, with its formatted name in capitals as the contact
    // header.
    EXPECT_EQ(sync(laptop_).downloaded, 1);
    EXPECT_TRUE(page(laptop_, 'M').contains(QStringLiteral("[MARTA RUIZ]")));
    EXPECT_TRUE(page(laptop_, 'M').contains(QStringLiteral("600 999 888")));
    // A second sync must not upload the contact it has just taken in.
    const SyncOutcome quiet = sync(laptop_);
    EXPECT_EQ(quiet.uploaded + quiet.downloaded, 0) << "the card is not sent back as a contact of this program";

    // Rewriting the page edits that contact. The upload must go to the existing href, so the
    // server still holds one card with its original UID.
    writePage(laptop_, 'M', {{QStringLiteral("MARTA RUIZ"), fields({{2, "600 999 888"}, {13, "prima"}})}});
    EXPECT_EQ(sync(laptop_).uploaded, 1);
    const QMap<QString, QString> cards = onServer();
    ASSERT_EQ(cards.keys(), QStringList{phone.path()});
    EXPECT_TRUE(cards.first().contains(QStringLiteral("UID:phone-7@example.org")));
    EXPECT_TRUE(cards.first().contains(QStringLiteral("prima")));

    // The same contact typed on a second machine meets the card as one contact.
    writePage(desktop_, 'M', {{QStringLiteral("MARTA RUIZ"), fields({{2, "600 999 888"}, {13, "prima"}})}});
    const SyncOutcome met = sync(desktop_);
    EXPECT_EQ(met.uploaded + met.downloaded, 0);
    EXPECT_EQ(contacts::parseContactPage(page(desktop_, 'M')).size(), 1);
    EXPECT_EQ(onServer().size(), 1);

    // Deleting the card on the server is expected to delete the contact on the laptop's page at
    // its next sync.
    ASSERT_TRUE(client_.remove(phone, {}).ok());
    EXPECT_EQ(sync(laptop_).deletedHere, 1);
    EXPECT_FALSE(page(laptop_, 'M').contains(QStringLiteral("MARTA")));
}

// A phone's card edited in the notebook keeps, there, all the notebook has no field for: the
// company, nickname, third e-mail, typed and grouped lines, the split name, the birthday as a date.
TEST_P(ContactSync, APhoneCardEditedHereKeepsWhatTheNotebookHasNoFieldFor)
{
    const QUrl phone = book_.resolved(QUrl(QStringLiteral("phone-9.vcf")));
    // The card carries things the notebook has no field for: a grouped e-mail with its label line,
    // a work phone, a third e-mail, a split name, categories and an extension property.
    const QByteArray card = "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-9@example.org\r\nN:Ruiz;Marta;Isabel;;\r\n"
                            "FN:Marta Ruiz\r\nNICKNAME:Martita\r\nORG:Acme;Ventas\r\nTEL;TYPE=CELL:600 999 888\r\n"
                            "TEL;TYPE=WORK,VOICE:91 111 22 33\r\nitem1.EMAIL;TYPE=INTERNET,HOME:marta@casa.es\r\n"
                            "item1.X-ABLabel:casa\r\nEMAIL;TYPE=INTERNET,WORK:marta@acme.es\r\nEMAIL;TYPE=INTERNET:m3@otro.es\r\n"
                            "BDAY:19800412\r\nCATEGORIES:familia\r\nX-PHONE-RINGTONE:campana\r\nEND:VCARD\r\n";
    ASSERT_EQ(client_.put(phone, card, "text/vcard", {}).status, 201);
    EXPECT_EQ(sync(laptop_).downloaded, 1);

    // The notebook changes the mobile number and adds a note.
    const QString before = page(laptop_, 'M');
    const QList<contacts::ContactRecord> records = contacts::parseContactPage(before);
    ASSERT_EQ(records.size(), 1);
    // Passing true is expected to give the birthday as a date, so BDAY:19800412 reads as
    // 1980-04-12 at index 12.
    QStringList edited = contacts::contactFields(before, records.first(), true);
    EXPECT_EQ(edited.value(12), QStringLiteral("1980-04-12"));
    // Index 2 holds the number that matched the CELL phone, and index 13 is the note; NOTE:prima
    // is checked below.
    edited[2] = QStringLiteral("611 222 333");
    edited[13] = QStringLiteral("prima");
    // withFieldsSaved rewrites record 0 of the page with the edited list, and the result is
    // written back as the page file.
    test::writeBytes(laptop_.contactsFolder + QStringLiteral("itemM.dat"),
                     core::encodeText(contacts::withFieldsSaved(before, records, 0, edited)));
    const SyncOutcome sent = sync(laptop_);
    EXPECT_EQ(sent.uploaded, 1);
    // notDone counts steps that were planned but not carried out; here every step must have gone
    // through.
    EXPECT_EQ(sent.notDone, 0);

    const QMap<QString, QString> cards = onServer();
    ASSERT_EQ(cards.keys(), QStringList{phone.path()}) << "the same card, not a second one";
    // Names of properties and parameters are alike in any case (a server may write them in capitals).
    const auto lines = [](QString text) {
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n "), QString());
        QStringList read;
        for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
            read << line.section(u':', 0, 0).toUpper() + u':' + line.section(u':', 1);
        return read;
    };
    const QStringList there = lines(cards.first());
    // Every line of the original card, BEGIN and END included, must still be on the server except
    // the old CELL number, which the edit replaced.
    for (const QString& kept : lines(QString::fromUtf8(card))) {
        if (!kept.startsWith(QStringLiteral("TEL;TYPE=CELL"))) {
            EXPECT_TRUE(there.contains(kept)) << kept.toStdString() << " kept in\n" << cards.first().toStdString();
        }
    }
    EXPECT_TRUE(there.contains(QStringLiteral("TEL;TYPE=CELL:611 222 333"))) << cards.first().toStdString();
    EXPECT_TRUE(there.contains(QStringLiteral("NOTE:prima"))) << cards.first().toStdString();
    // Once the card is uploaded, the next sync must find nothing to do.
    const SyncOutcome quiet = sync(laptop_);
    EXPECT_EQ(quiet.uploaded + quiet.downloaded, 0);
}

// A page that cannot be read exactly is told; nothing of it changes, and nothing is deleted on
// either side for it.
TEST_P(ContactSync, AnUnreadablePageChangesNothing)
{
    writePage(laptop_, 'L', {{QStringLiteral("LEO"), fields({{0, "111"}})}});
    EXPECT_EQ(sync(laptop_).uploaded, 1);
    // These bytes cannot be read back exactly as text.
    const QByteArray broken("\xef\xbb\xbf[LEO]\r\na=111\xff\xfe");
    test::writeBytes(laptop_.contactsFolder + QStringLiteral("itemL.dat"), broken);
    // Called directly rather than through sync(), because a failure is the expected outcome here.
    const SyncOutcome refused = syncContacts(client_, book_, laptop_, laptop_.dataRoot + QStringLiteral("sync-contacts.txt"));
    EXPECT_FALSE(refused.ok);
    EXPECT_TRUE(refused.error.contains(QStringLiteral("itemL.dat"))) << refused.error.toStdString();
    // The page must be left byte for byte as it was, and its card must not be deleted on the
    // server.
    EXPECT_EQ(test::readBytes(laptop_.contactsFolder + QStringLiteral("itemL.dat")), broken);
    EXPECT_EQ(onServer().size(), 1) << "not deleted there for a page that could not be read";

    // Mended, it syncs again: nothing was lost on either side meanwhile.
    writePage(laptop_, 'L', {{QStringLiteral("LEO"), fields({{0, "111"}})}});
    const SyncOutcome mended = sync(laptop_);
    EXPECT_EQ(mended.uploaded + mended.downloaded + mended.deletedHere + mended.deletedThere, 0);
    EXPECT_EQ(onServer().size(), 1);
}

// Instantiates every test of the fixture once per server kind; the lambda gives each instance a
// readable name suffix.
INSTANTIATE_TEST_SUITE_P(Servers, ContactSync,
                         ::testing::Values(test::DavServer::Kind::Radicale, test::DavServer::Kind::Xandikos),
                         [](const auto& info) {
                             return info.param == test::DavServer::Kind::Radicale ? std::string("Radicale")
                                                                                  : std::string("Xandikos");
                         });

} // namespace
