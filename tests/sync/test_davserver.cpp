// SPDX-License-Identifier: GPL-3.0-or-later
// The WebDAV requests against a real server (Radicale) on this machine.
#include "sync/davclient.h"
#include "sync/davdiscovery.h"
#include "sync/davxml.h"

#include "../support/davserver.h"

#include <gtest/gtest.h>

namespace {

using namespace varen;
using namespace varen::sync;

// The content type sent with every event PUT in this file.
const QByteArray calendarType = "text/calendar; charset=utf-8";

// Builds a minimal calendar with one event. uid and summary are spliced in unescaped, so callers
// pass plain text without line breaks.
QByteArray event(const char* uid, const char* summary)
{
    return QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:") + uid
        + "\r\nDTSTAMP:20261213T100000Z\r\nDTSTART:20261214T090000\r\nSUMMARY:" + summary + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// One local server per test, with a client logged in as that server's user.
class DavAgainstRadicale : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, and the server's start error is
    // shown.
    void SetUp() override
    {
        if (!server_.running())
            GTEST_FAIL() << server_.startError().toStdString();
    }
    test::DavServer server_{test::DavServer::Kind::Radicale, QStringLiteral("ana"), QStringLiteral("s3creta")};
    DavClient client_{DavAccount{server_.url(), QStringLiteral("ana"), QStringLiteral("s3creta")}};
};

TEST_F(DavAgainstRadicale, FindsTheUsersHomesAndTheCollectionsMadeThere)
{
    DavCollections found = discoverCollections(client_);
    ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
    EXPECT_EQ(found.principal.path(), QStringLiteral("/ana/"));
    ASSERT_FALSE(found.calendarHome.isEmpty());
    ASSERT_FALSE(found.addressbookHome.isEmpty());
    // A new account starts with no calendars, so the one made below is the only one found
    // afterwards.
    EXPECT_TRUE(found.calendars.isEmpty()) << "a new account holds no calendar";

    EXPECT_EQ(makeCalendar(client_, found.calendarHome, QStringLiteral("varen"), QStringLiteral("Varen")).status, 201);
    EXPECT_EQ(makeAddressbook(client_, found.addressbookHome, QStringLiteral("contactos"), QStringLiteral("Contactos")).status,
              201);
    // Discovery is run again, and each new collection must appear under the principal with its
    // display name.
    found = discoverCollections(client_);
    ASSERT_EQ(found.calendars.size(), 1);
    EXPECT_EQ(found.calendars[0].href, QStringLiteral("/ana/varen/"));
    EXPECT_EQ(found.calendars[0].displayName, QStringLiteral("Varen"));
    ASSERT_EQ(found.addressbooks.size(), 1);
    EXPECT_EQ(found.addressbooks[0].href, QStringLiteral("/ana/contactos/"));
}

// Items are written only over the version last seen, and the sync report gives what changed since
// a token: nothing at all, in one request, when nothing did.
TEST_F(DavAgainstRadicale, WritesOnlyOverTheVersionSeenAndReportsOnlyWhatChanged)
{
    const DavCollections found = discoverCollections(client_);
    ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
    ASSERT_EQ(makeCalendar(client_, found.calendarHome, QStringLiteral("varen"), QStringLiteral("Varen")).status, 201);
    const QUrl calendar = found.calendarHome.resolved(QUrl(QStringLiteral("varen/")));
    const QUrl item = calendar.resolved(QUrl(QStringLiteral("uno.ics")));

    // Giving no version makes the PUT only create an item; the reply's etag is kept as the version
    // to write over later.
    const DavReply made = client_.put(item, event("uno", "Reunión"), calendarType, {});
    ASSERT_EQ(made.status, 201);
    ASSERT_FALSE(made.etag.isEmpty());
    // The item already exists, so a create-only PUT must answer 412. A PUT naming a version the
    // server does not have must also answer 412.
    EXPECT_EQ(client_.put(item, event("uno", "Otra"), calendarType, {}).status, 412) << "not over an item that is there";
    EXPECT_EQ(client_.put(item, event("uno", "Otra"), calendarType, "\"stale\"").status, 412) << "not over another version";
    EXPECT_TRUE(client_.get(item).body.contains("SUMMARY:Reunión"));

    // An empty token asks for the whole collection, and the reply carries the token for the next
    // report.
    const DavReply first = client_.report(calendar, syncCollectionReport({}));
    ASSERT_EQ(first.status, 207);
    const Multistatus all = parseMultistatus(first.body);
    ASSERT_TRUE(all.ok) << all.error.toStdString();
    ASSERT_EQ(all.resources.size(), 1);
    EXPECT_EQ(all.resources[0].href, QStringLiteral("/ana/varen/uno.ics"));
    EXPECT_EQ(all.resources[0].etag.toUtf8(), made.etag);
    ASSERT_FALSE(all.syncToken.isEmpty());

    // requestCount shows that a report with an unchanged token costs exactly one request and lists
    // nothing.
    const int before = client_.requestCount();
    const Multistatus unchanged = parseMultistatus(client_.report(calendar, syncCollectionReport(all.syncToken)).body);
    EXPECT_EQ(client_.requestCount(), before + 1);
    ASSERT_TRUE(unchanged.ok);
    EXPECT_TRUE(unchanged.resources.isEmpty());

    // Writing over the version last seen may answer any 2xx, so only the hundreds digit is
    // checked.
    const DavReply changed = client_.put(item, event("uno", "Reunión movida"), calendarType, made.etag);
    ASSERT_EQ(changed.status / 100, 2);
    // dos.ics is made and removed after the token was taken, so the next report must list it as
    // 404, a deletion.
    ASSERT_EQ(client_.put(calendar.resolved(QUrl(QStringLiteral("dos.ics"))), event("dos", "Café"), calendarType, {}).status,
              201);
    ASSERT_EQ(client_.remove(calendar.resolved(QUrl(QStringLiteral("dos.ics"))), {}).status / 100, 2);
    const Multistatus since = parseMultistatus(client_.report(calendar, syncCollectionReport(all.syncToken)).body);
    ASSERT_TRUE(since.ok);
    QStringList seen;
    // Each href is paired with its status and sorted, so the check does not depend on the server's
    // order.
    for (const DavResource& r : since.resources)
        seen << r.href + u' ' + QString::number(r.status);
    seen.sort();
    EXPECT_EQ(seen, QStringList({"/ana/varen/dos.ics 404", "/ana/varen/uno.ics 200"}));

    const DavReply got
        = client_.report(calendar, multigetReport(CollectionKind::Calendar, {QStringLiteral("/ana/varen/uno.ics")}));
    const Multistatus items = parseMultistatus(got.body);
    ASSERT_EQ(items.resources.size(), 1);
    EXPECT_TRUE(items.resources[0].data.contains(QStringLiteral("SUMMARY:Reunión movida")));
}

TEST_F(DavAgainstRadicale, AWrongPasswordAServerDownAndAnAddressInClearAreToldAndSendNothing)
{
    DavClient wrong(DavAccount{server_.url(), QStringLiteral("ana"), QStringLiteral("otra")});
    const DavCollections refused = discoverCollections(wrong);
    EXPECT_EQ(refused.status, 401);
    EXPECT_FALSE(refused.error.isEmpty());

    QUrl nowhere = server_.url();
    // Port 1 has no listener, so no HTTP answer comes back and the status is 0.
    nowhere.setPort(1); // nothing listens there
    DavClient down(DavAccount{nowhere, QStringLiteral("ana"), QStringLiteral("s3creta")});
    const DavCollections unreachable = discoverCollections(down);
    EXPECT_EQ(unreachable.status, 0);
    EXPECT_FALSE(unreachable.error.isEmpty());

    // A plain http address on another machine must be refused before any request is made; the same
    // host over https gives no reason to refuse.
    DavClient clear(DavAccount{QUrl(QStringLiteral("http://calendar.example.org/")), QStringLiteral("ana"), QStringLiteral("x")});
    const DavCollections notSent = discoverCollections(clear);
    EXPECT_FALSE(notSent.error.isEmpty());
    EXPECT_EQ(clear.requestCount(), 0) << "a password is never sent in clear to another machine";
    EXPECT_TRUE(unsafeAddressReason(QUrl(QStringLiteral("https://calendar.example.org/"))).isEmpty());
}

} // namespace
