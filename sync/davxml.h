// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace varen::sync {

// The XML of WebDAV (RFC 4918) as CalDAV (RFC 4791), CardDAV (RFC 6352) and collection
// synchronisation (RFC 6578) use it: the bodies of the requests this program sends, and what it
// reads of the servers' multi-status answers.

// One resource of a multi-status answer, with the properties the server found for it.
struct DavResource {
    QString href;   // the path, percent-decoded
    int status = 0; // the HTTP status of the resource itself, or of its found properties
    QString etag;
    QString displayName;
    QStringList resourceTypes; // local names: collection, calendar, addressbook, principal
    QStringList components;    // a calendar's supported components: VEVENT, VJOURNAL, VTODO
    QString principal;         // current-user-principal
    QString calendarHome;      // calendar-home-set
    QString addressbookHome;   // addressbook-home-set
    QString syncToken;         // a collection's sync-token
    QString data;              // calendar-data or address-data

    bool isCalendar() const { return resourceTypes.contains(QStringLiteral("calendar")); }
    bool isAddressbook() const { return resourceTypes.contains(QStringLiteral("addressbook")); }
};

struct Multistatus {
    bool ok = false;
    QString error;                // why the answer could not be read
    QList<DavResource> resources; // in the server's order
    QString syncToken;            // the new token of a sync-collection report
};

// Reads a 207 answer. A body that is not a multi-status document is an error, never an empty list.
Multistatus parseMultistatus(const QByteArray& body);

// PROPFIND bodies: who the user is; where the user's calendars and address books live; what each
// collection is; the ETag of each item.
QByteArray principalQuery();
QByteArray homeSetQuery();
QByteArray collectionQuery();
QByteArray etagQuery();

// REPORT bodies: the changes since `token` (empty: everything), with ETags; the items at `hrefs`
// with their data, from a calendar or an address book.
QByteArray syncCollectionReport(const QString& token);
enum class CollectionKind { Calendar, Addressbook };
QByteArray multigetReport(CollectionKind kind, const QStringList& hrefs);

// The bodies that make a new calendar (MKCALENDAR) and a new address book (extended MKCOL).
QByteArray newCalendarBody(const QString& displayName);
QByteArray newAddressbookBody(const QString& displayName);

} // namespace varen::sync
