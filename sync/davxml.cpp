// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/davxml.h"

#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace varen::sync {

namespace {

// The WebDAV, CalDAV and CardDAV namespaces; request bodies are written in them and answers are
// matched against them.
const QString dav = QStringLiteral("DAV:");
const QString caldav = QStringLiteral("urn:ietf:params:xml:ns:caldav");
const QString carddav = QStringLiteral("urn:ietf:params:xml:ns:carddav");

// A document in the namespaces of the requests, its root element open in `root`'s namespace.
class Body {
public:
    // bytes_ is declared before xml_, so it already exists when the writer is pointed at it.
    Body(const QString& rootNamespace, const QString& root) : xml_(&bytes_)
    {
        xml_.writeStartDocument();
        // Prefixes declared before the root element go on the root, so every element written later
        // uses d:, c: or card:.
        xml_.writeNamespace(dav, QStringLiteral("d"));
        xml_.writeNamespace(caldav, QStringLiteral("c"));
        xml_.writeNamespace(carddav, QStringLiteral("card"));
        xml_.writeStartElement(rootNamespace, root);
    }
    QXmlStreamWriter& xml() { return xml_; }
    void empty(const QString& ns, const QString& name) { xml_.writeEmptyElement(ns, name); }
    void open(const QString& ns, const QString& name) { xml_.writeStartElement(ns, name); }
    void close() { xml_.writeEndElement(); }
    // writeEndDocument closes every element still open, so builders need not close the outer ones.
    QByteArray done()
    {
        xml_.writeEndDocument();
        return bytes_;
    }

private:
    QByteArray bytes_;
    QXmlStreamWriter xml_;
};

// Builds a PROPFIND body that asks for each listed property as an empty element inside <d:prop>;
// each namespace is passed as a pointer to one of the strings above.
QByteArray propfind(std::initializer_list<std::pair<const QString*, const char*>> properties)
{
    Body body(dav, QStringLiteral("propfind"));
    body.open(dav, QStringLiteral("prop"));
    for (const auto& [ns, name] : properties)
        body.empty(*ns, QString::fromLatin1(name));
    body.close();
    return body.done();
}

int statusOf(const QString& line)
{
    // "HTTP/1.1 200 OK"
    const QStringList parts = line.simplified().split(u' ');
    // The second word of the status line is the code: HTTP/1.1 404 Not Found gives 404, and a line
    // with fewer words gives 0.
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// Reads one <propstat>'s <prop> into `into`, and gives the propstat's status.
void readProperties(QXmlStreamReader& xml, DavResource& into)
{
    // Reads to the end of <prop>. Each property either fills a field of `into` or is skipped
    // whole, so the reader always ends past that property's end tag.
    while (xml.readNextStartElement()) {
        const auto ns = xml.namespaceUri();
        const auto name = xml.name();
        auto hrefInside = [&] {
            QString href;
            while (xml.readNextStartElement()) {
                if (xml.namespaceUri() == dav && xml.name() == u"href")
                    href = QUrl::fromPercentEncoding(xml.readElementText().trimmed().toUtf8());
                else
                    xml.skipCurrentElement();
            }
            return href;
        };
        if (ns == dav && name == u"getetag") {
            into.etag = xml.readElementText().trimmed();
        } else if (ns == dav && name == u"displayname") {
            into.displayName = xml.readElementText().trimmed();
        } else if (ns == dav && name == u"sync-token") {
            into.syncToken = xml.readElementText().trimmed();
        } else if (ns == dav && name == u"resourcetype") {
            while (xml.readNextStartElement()) {
                // Only the local name is kept, without its namespace: collection, calendar or
                // addressbook.
                into.resourceTypes << xml.name().toString();
                xml.skipCurrentElement();
            }
        } else if (ns == dav && name == u"current-user-principal") {
            into.principal = hrefInside();
        } else if (ns == caldav && name == u"calendar-home-set") {
            into.calendarHome = hrefInside();
        } else if (ns == carddav && name == u"addressbook-home-set") {
            into.addressbookHome = hrefInside();
        } else if (ns == caldav && name == u"supported-calendar-component-set") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"comp")
                    into.components << xml.attributes().value(QStringLiteral("name")).toString().toUpper();
                xml.skipCurrentElement();
            }
        } else if ((ns == caldav && name == u"calendar-data") || (ns == carddav && name == u"address-data")) {
            // Object data is kept untrimmed, exactly as the server sent it.
            into.data = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
}

DavResource readResponse(QXmlStreamReader& xml)
{
    DavResource resource;
    int foundStatus = 0;
    // Reads to the end of this <response>.
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() != dav) {
            xml.skipCurrentElement();
        } else if (xml.name() == u"href") {
            resource.href = QUrl::fromPercentEncoding(xml.readElementText().trimmed().toUtf8());
        } else if (xml.name() == u"status") {
            resource.status = statusOf(xml.readElementText());
        } else if (xml.name() == u"propstat") {
            DavResource found;
            int status = 0;
            while (xml.readNextStartElement()) {
                if (xml.namespaceUri() == dav && xml.name() == u"prop")
                    readProperties(xml, found);
                else if (xml.namespaceUri() == dav && xml.name() == u"status")
                    status = statusOf(xml.readElementText());
                else
                    xml.skipCurrentElement();
            }
            // A propstat with a non-2xx status, such as 404 for properties the server lacks, adds
            // nothing.
            if (status / 100 != 2)
                continue; // properties the server does not have
            foundStatus = status;
            // The properties read replace the resource whole, keeping the href and response-level
            // status read so far; a later 2xx propstat replaces an earlier one the same way.
            const QString href = resource.href;
            const int own = resource.status;
            found.href = href;
            found.status = own;
            resource = found;
        } else {
            xml.skipCurrentElement();
        }
    }
    // A response-level status wins, such as 404 for a member that a sync-collection report lists
    // as removed. Otherwise the status of the last 2xx propstat is used.
    if (resource.status == 0)
        resource.status = foundStatus;
    return resource;
}

} // namespace

Multistatus parseMultistatus(const QByteArray& body)
{
    Multistatus answer;
    QXmlStreamReader xml(body);
    // The root must be DAV: multistatus. Anything else, including a body that is not XML, leaves
    // ok false with a reason.
    if (!xml.readNextStartElement() || xml.namespaceUri() != dav || xml.name() != u"multistatus") {
        answer.error = xml.hasError() ? xml.errorString() : QStringLiteral("the answer is not a WebDAV multi-status document");
        return answer;
    }
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri() == dav && xml.name() == u"response")
            answer.resources << readResponse(xml);
        else if (xml.namespaceUri() == dav && xml.name() == u"sync-token")
            answer.syncToken = xml.readElementText().trimmed();
        else
            xml.skipCurrentElement();
    }
    // A parse error anywhere leaves ok false, even though the resources read before it stay in the
    // result.
    if (xml.hasError()) {
        answer.error = xml.errorString();
        return answer;
    }
    answer.ok = true;
    return answer;
}

QByteArray principalQuery() { return propfind({{&dav, "current-user-principal"}}); }

QByteArray homeSetQuery() { return propfind({{&caldav, "calendar-home-set"}, {&carddav, "addressbook-home-set"}}); }

QByteArray collectionQuery()
{
    return propfind(
        {{&dav, "resourcetype"}, {&dav, "displayname"}, {&dav, "sync-token"}, {&caldav, "supported-calendar-component-set"}});
}

QByteArray etagQuery() { return propfind({{&dav, "getetag"}}); }

// Asks for the members changed since `token`, with their ETags, one level deep.
QByteArray syncCollectionReport(const QString& token)
{
    Body body(dav, QStringLiteral("sync-collection"));
    body.xml().writeTextElement(dav, QStringLiteral("sync-token"), token);
    body.xml().writeTextElement(dav, QStringLiteral("sync-level"), QStringLiteral("1"));
    body.open(dav, QStringLiteral("prop"));
    body.empty(dav, QStringLiteral("getetag"));
    body.close();
    return body.done();
}

QByteArray multigetReport(CollectionKind kind, const QStringList& hrefs)
{
    const bool calendar = kind == CollectionKind::Calendar;
    // The root element and the data property follow `kind`: calendar-multiget with calendar-data,
    // or addressbook-multiget with address-data.
    Body body(calendar ? caldav : carddav,
              calendar ? QStringLiteral("calendar-multiget") : QStringLiteral("addressbook-multiget"));
    body.open(dav, QStringLiteral("prop"));
    body.empty(dav, QStringLiteral("getetag"));
    body.empty(calendar ? caldav : carddav, calendar ? QStringLiteral("calendar-data") : QStringLiteral("address-data"));
    body.close();
    for (const QString& href : hrefs)
        body.xml().writeTextElement(dav, QStringLiteral("href"), QString::fromUtf8(QUrl::toPercentEncoding(href, "/")));
    return body.done();
}

QByteArray newCalendarBody(const QString& displayName)
{
    Body body(caldav, QStringLiteral("mkcalendar"));
    body.open(dav, QStringLiteral("set"));
    body.open(dav, QStringLiteral("prop"));
    body.xml().writeTextElement(dav, QStringLiteral("displayname"), displayName);
    body.open(caldav, QStringLiteral("supported-calendar-component-set"));
    for (const char* component : {"VEVENT", "VJOURNAL"}) {
        body.empty(caldav, QStringLiteral("comp"));
        // The attribute goes on the comp element just written, since an empty element still takes
        // attributes until the next write.
        body.xml().writeAttribute(QStringLiteral("name"), QString::fromLatin1(component));
    }
    return body.done(); // the writer closes what is open
}

QByteArray newAddressbookBody(const QString& displayName)
{
    Body body(dav, QStringLiteral("mkcol"));
    body.open(dav, QStringLiteral("set"));
    body.open(dav, QStringLiteral("prop"));
    body.open(dav, QStringLiteral("resourcetype"));
    body.empty(dav, QStringLiteral("collection"));
    body.empty(carddav, QStringLiteral("addressbook"));
    // Closes only resourcetype; set, prop and the root are closed by done.
    body.close();
    body.xml().writeTextElement(dav, QStringLiteral("displayname"), displayName);
    return body.done();
}

} // namespace varen::sync
