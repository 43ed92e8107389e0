// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/davdiscovery.h"

#include <QCoreApplication>

namespace varen::sync {

namespace {

// A collection's address always ends in a slash.
QUrl asCollection(QUrl url)
{
    // For example, /dav/calendars becomes /dav/calendars/. A relative name resolves under a
    // collection only when its address ends in a slash.
    if (!url.path().endsWith(u'/'))
        url.setPath(url.path() + u'/');
    return url;
}

// PROPFIND, following the redirects a server gives its well-known addresses.
DavReply propfindFollowing(DavClient& client, QUrl& url, int depth, const QByteArray& body)
{
    DavReply reply = client.propfind(url, depth, body);
    // At most five redirects are followed, and `url` is left at the last address asked. A redirect
    // without a usable Location ends the loop with that 3xx reply.
    for (int hop = 0; hop < 5 && reply.redirect() && reply.location.isValid(); ++hop) {
        url = reply.location;
        reply = client.propfind(url, depth, body);
    }
    return reply;
}

// The first resource of a multi-status answer, or an empty one.
DavResource firstOf(const DavReply& reply)
{
    const Multistatus read = parseMultistatus(reply.body);
    // A parse failure and an empty answer both give a DavResource whose fields are all empty.
    return read.ok && !read.resources.isEmpty() ? read.resources.first() : DavResource{};
}

} // namespace

DavCollections discoverCollections(DavClient& client)
{
    DavCollections found;
    auto fail = [&](const DavReply& reply) {
        found.status = reply.status;
        found.error = failureOf(reply);
        return found;
    };
    // Who the user is: asked where the user pointed, then at the well-known addresses.
    QUrl start = client.account().server;
    DavReply reply = propfindFollowing(client, start, 0, principalQuery());
    // Only a 207 multi-status is read; any other status leaves the principal empty.
    QString principal = reply.status == 207 ? firstOf(reply).principal : QString();
    for (const char* wellKnown : {"/.well-known/caldav", "/.well-known/carddav"}) {
        // The well-known addresses are tried only while no principal is found. A 401 or a network
        // error stops the search, since another address on the same server would fail the same
        // way.
        if (!principal.isEmpty() || reply.status == 401 || !reply.error.isEmpty())
            break;
        QUrl known = client.account().server.resolved(QUrl(QString::fromLatin1(wellKnown)));
        reply = propfindFollowing(client, known, 0, principalQuery());
        principal = reply.status == 207 ? firstOf(reply).principal : QString();
    }
    if (principal.isEmpty()) {
        // A success status without a principal is an answer the search cannot use. Any failure
        // status or error goes back through fail, with its HTTP status.
        if (reply.ok())
            found.error = QCoreApplication::translate("varen::sync::DavDiscovery",
                                                      "el servidor no dice quién es el usuario (current-user-principal)");
        else
            return fail(reply);
        return found;
    }
    // The principal's href is resolved against the account's server and made a collection address.
    found.principal = asCollection(client.resolve(principal));

    QUrl principalUrl = found.principal;
    reply = propfindFollowing(client, principalUrl, 0, homeSetQuery());
    if (reply.status != 207)
        return fail(reply);
    const DavResource homes = firstOf(reply);
    if (!homes.calendarHome.isEmpty())
        found.calendarHome = asCollection(client.resolve(homes.calendarHome));
    if (!homes.addressbookHome.isEmpty())
        found.addressbookHome = asCollection(client.resolve(homes.addressbookHome));
    if (found.calendarHome.isEmpty() && found.addressbookHome.isEmpty()) {
        found.error = QCoreApplication::translate("varen::sync::DavDiscovery",
                                                  "el servidor no ofrece calendarios ni libretas de direcciones a este usuario");
        return found;
    }

    // The collections of each home (a server may keep both in one).
    QList<QUrl> homesToList{found.calendarHome};
    // When both homes are the same collection it is listed once, so no collection is added twice.
    if (found.addressbookHome != found.calendarHome)
        homesToList << found.addressbookHome;
    for (QUrl home : homesToList) {
        if (home.isEmpty())
            continue;
        reply = client.propfind(home, 1, collectionQuery());
        if (reply.status != 207)
            return fail(reply);
        const Multistatus listed = parseMultistatus(reply.body);
        if (!listed.ok) {
            found.error = listed.error;
            return found;
        }
        for (DavResource collection : listed.resources) {
            // Hrefs are stored as paths ending in a slash, whatever form the server wrote them in.
            collection.href = asCollection(client.resolve(collection.href)).path();
            // A calendar that names its components is kept only if VEVENT is among them; one that
            // names none is taken to hold events. Address books go to addressbooks, and any other
            // resource of the listing is dropped.
            if (collection.isCalendar()
                && (collection.components.isEmpty() || collection.components.contains(QStringLiteral("VEVENT"))))
                found.calendars << collection;
            else if (collection.isAddressbook())
                found.addressbooks << collection;
        }
    }
    return found;
}

DavReply makeCalendar(DavClient& client, const QUrl& home, const QString& name, const QString& displayName)
{
    // `name` resolves relative to `home`: for example, home /cal/user/ and name work give
    // /cal/user/work/.
    return client.send("MKCALENDAR", asCollection(home.resolved(QUrl(name))), newCalendarBody(displayName));
}

DavReply makeAddressbook(DavClient& client, const QUrl& home, const QString& name, const QString& displayName)
{
    return client.send("MKCOL", asCollection(home.resolved(QUrl(name))), newAddressbookBody(displayName));
}

} // namespace varen::sync
