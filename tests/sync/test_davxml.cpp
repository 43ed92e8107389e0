// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/davxml.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace varen::sync;

// A single body covers a collection, a principal with home sets, a deleted member, an item with
// data, and a top-level sync token.
TEST(DavXml, AMultistatusGivesEachResourceWithTheFoundPropertiesOnly)
{
    // Prefixes as servers choose them, a property the server lacks (404), an encoded href.
    const QByteArray body = R"(<?xml version="1.0" encoding="utf-8"?>
<multistatus xmlns="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav" xmlns:CR="urn:ietf:params:xml:ns:carddav">
 <response>
  <href>/ana/calendario%20casa/</href>
  <propstat><prop>
    <resourcetype><collection/><C:calendar/></resourcetype>
    <displayname>Casa</displayname>
    <sync-token>http://radicale.org/ns/sync/abc</sync-token>
    <C:supported-calendar-component-set><C:comp name="VEVENT"/><C:comp name="vjournal"/></C:supported-calendar-component-set>
  </prop><status>HTTP/1.1 200 OK</status></propstat>
  <propstat><prop><getetag/></prop><status>HTTP/1.1 404 Not Found</status></propstat>
 </response>
 <response>
  <href>/ana/</href>
  <propstat><prop>
   <current-user-principal><href>/ana/</href></current-user-principal>
   <C:calendar-home-set><href>/ana/</href></C:calendar-home-set>
   <CR:addressbook-home-set><href>/ana/libretas/</href></CR:addressbook-home-set>
  </prop><status>HTTP/1.1 200 OK</status></propstat>
 </response>
 <response><href>/ana/casa/borrado.ics</href><status>HTTP/1.1 404 Not Found</status></response>
 <response>
  <href>/ana/casa/1.ics</href>
  <propstat><prop><getetag>"e1"</getetag><C:calendar-data>BEGIN:VCALENDAR&#13;
END:VCALENDAR&#13;
</C:calendar-data></prop><status>HTTP/1.1 200 OK</status></propstat>
 </response>
 <sync-token>http://radicale.org/ns/sync/def</sync-token>
</multistatus>)";
    const Multistatus read = parseMultistatus(body);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.resources.size(), 4);
    const DavResource& calendar = read.resources[0];
    // The percent-encoded space in the href is decoded.
    EXPECT_EQ(calendar.href, QStringLiteral("/ana/calendario casa/"));
    EXPECT_TRUE(calendar.isCalendar());
    EXPECT_FALSE(calendar.isAddressbook());
    EXPECT_EQ(calendar.displayName, QStringLiteral("Casa"));
    // Component names are uppercased, so "vjournal" reads as VJOURNAL.
    EXPECT_EQ(calendar.components, QStringList({"VEVENT", "VJOURNAL"}));
    EXPECT_EQ(calendar.syncToken, QStringLiteral("http://radicale.org/ns/sync/abc"));
    EXPECT_EQ(calendar.status, 200);
    // getetag sat only in a 404 propstat, so no etag is taken from it.
    EXPECT_TRUE(calendar.etag.isEmpty());
    EXPECT_EQ(read.resources[1].principal, QStringLiteral("/ana/"));
    EXPECT_EQ(read.resources[1].calendarHome, QStringLiteral("/ana/"));
    EXPECT_EQ(read.resources[1].addressbookHome, QStringLiteral("/ana/libretas/"));
    // A response with only a status line and no propstat keeps that status, 404.
    EXPECT_EQ(read.resources[2].status, 404) << "a deletion in a sync report";
    EXPECT_EQ(read.resources[3].etag, QStringLiteral("\"e1\""));
    // The &#13; entities come back as CR, so the data keeps its CRLF line ends.
    EXPECT_EQ(read.resources[3].data, QStringLiteral("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
    // The sync token at the top level is kept apart from the per-resource token read above.
    EXPECT_EQ(read.syncToken, QStringLiteral("http://radicale.org/ns/sync/def"));
}

TEST(DavXml, WhatIsNotAMultistatusIsAnErrorNeverAnEmptyList)
{
    // The bodies are empty input, an HTML page, a truncated multistatus, and a multistatus root in
    // a non-DAV namespace; each must be reported as an error.
    for (const QByteArray& body :
         {QByteArray(), QByteArray("<html><body>Login</body></html>"), QByteArray("<multistatus xmlns=\"DAV:\"><response>"),
          QByteArray("<d:multistatus xmlns:d=\"urn:other\"/>")}) {
        const Multistatus read = parseMultistatus(body);
        EXPECT_FALSE(read.ok) << body.toStdString();
        EXPECT_FALSE(read.error.isEmpty()) << body.toStdString();
    }
}

// The request bodies are well-formed XML in the right namespaces, and carry what they must.
TEST(DavXml, RequestBodiesAreWellFormedAndCarryTheirArguments)
{
    // Each case names a request body, the namespace and name its root element must have, and the
    // text fragments it must contain.
    struct Case {
        const char* what;
        QByteArray body;
        const char* rootNamespace;
        const char* root;
        QStringList contains;
    };
    const Case cases[] = {
        {"principal", principalQuery(), "DAV:", "propfind", {"current-user-principal"}},
        {"homes", homeSetQuery(), "DAV:", "propfind", {"calendar-home-set", "addressbook-home-set"}},
        {"sync", syncCollectionReport(QStringLiteral("tok<1>")), "DAV:", "sync-collection", {"tok&lt;1&gt;", "getetag"}},
        {"multiget",
         multigetReport(CollectionKind::Calendar, {QStringLiteral("/ana/casa/un evento.ics")}),
         "urn:ietf:params:xml:ns:caldav",
         "calendar-multiget",
         {"/ana/casa/un%20evento.ics", "calendar-data"}},
        {"address multiget",
         multigetReport(CollectionKind::Addressbook, {QStringLiteral("/a/b.vcf")}),
         "urn:ietf:params:xml:ns:carddav",
         "addressbook-multiget",
         {"address-data"}},
        {"calendar",
         newCalendarBody(QStringLiteral("Varen")),
         "urn:ietf:params:xml:ns:caldav",
         "mkcalendar",
         {"Varen", "VEVENT", "VJOURNAL"}},
        {"address book", newAddressbookBody(QStringLiteral("Varen")), "DAV:", "mkcol", {"addressbook", "Varen"}},
    };
    for (const Case& c : cases) {
        // Checks the root element's namespace and name, then reads to the end so that any
        // malformed XML sets hasError. The contents check is done on the raw bytes.
        QXmlStreamReader xml(c.body);
        ASSERT_TRUE(xml.readNextStartElement()) << c.what;
        EXPECT_EQ(xml.namespaceUri().toString(), QString::fromLatin1(c.rootNamespace)) << c.what;
        EXPECT_EQ(xml.name().toString(), QString::fromLatin1(c.root)) << c.what;
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << c.what << ": " << xml.errorString().toStdString();
        for (const QString& part : c.contains)
            EXPECT_TRUE(c.body.contains(part.toUtf8()))
                << c.what << " lacks " << part.toStdString() << " in " << c.body.toStdString();
    }
}

} // namespace
