// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/davclient.h"
#include "sync/davxml.h"

#include <QList>
#include <QString>
#include <QUrl>

namespace varen::sync {

// What a server offers the user: the calendars (that hold events) and the address books of the
// user's home collections, found from the address the user gave (the server's root, a
// /.well-known address, or the principal itself).
struct DavCollections {
    QString error;  // why nothing could be found, for the user
    int status = 0; // the HTTP status that ended the search (401: user or password refused)
    QUrl principal;
    QUrl calendarHome;
    QUrl addressbookHome;
    QList<DavResource> calendars;
    QList<DavResource> addressbooks;
};

DavCollections discoverCollections(DavClient& client);

// Makes a calendar (events and journal entries) or an address book named `displayName` in the
// home collection, at `name`; gives the reply (201 when made).
DavReply makeCalendar(DavClient& client, const QUrl& home, const QString& name, const QString& displayName);
DavReply makeAddressbook(DavClient& client, const QUrl& home, const QString& name, const QString& displayName);

} // namespace varen::sync
