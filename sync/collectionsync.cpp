// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/collectionsync.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>

namespace varen::sync {

namespace {

constexpr int multigetBatch = 100;

// The lines of an item unfolded, in order, without what a server may add or write again on its own:
// two items that say the same give the same lines, whichever program wrote them.
QList<QByteArray> meaningfulLines(QByteArray ics)
{
    ics.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");
    QList<QByteArray> kept;
    for (const QByteArray& line : ics.split('\n')) {
        const QByteArray name = line.left(line.indexOf(':')).split(';').first().toUpper();
        if (!line.isEmpty()
            && !QList<QByteArray>{"DTSTAMP", "PRODID", "CALSCALE", "LAST-MODIFIED", "CREATED", "SEQUENCE", "REV"}.contains(name))
            kept << line;
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

} // namespace

QByteArray contentHash(const QByteArray& ics)
{
    return QCryptographicHash::hash(meaningfulLines(ics).join('\n'), QCryptographicHash::Sha1);
}

Listing listCollection(DavClient& client, const QUrl& collection, const SyncState& state)
{
    Listing listing;
    auto read = [&](const DavReply& reply, bool changesOnly) {
        const Multistatus answer = parseMultistatus(reply.body);
        if (!answer.ok)
            return false;
        if (changesOnly)
            for (const KnownItem& item : state.items)
                listing.remote.insert(item.href, item.etag);
        for (const DavResource& resource : answer.resources) {
            if (resource.href == collection.path())
                continue;
            if (resource.status == 404)
                listing.remote.remove(resource.href);
            else if (resource.status / 100 == 2)
                listing.remote.insert(resource.href, resource.etag);
        }
        listing.token = answer.syncToken;
        listing.ok = true;
        return true;
    };
    // What changed since the last sync, where the server keeps tokens; everything otherwise.
    if (!state.token.isEmpty()) {
        const DavReply changes = client.report(collection, syncCollectionReport(state.token));
        if (changes.status == 207 && read(changes, true))
            return listing;
        if (!changes.error.isEmpty() || changes.status == 401) {
            listing.error = failureOf(changes);
            return listing;
        }
    }
    const DavReply all = client.report(collection, syncCollectionReport({}));
    if (all.status == 207 && read(all, false))
        return listing;
    const DavReply etags = client.propfind(collection, 1, etagQuery());
    if (etags.status == 207 && read(etags, false))
        return listing;
    listing.error = etags.status == 207 ? QCoreApplication::translate(
                        "varen::sync::CollectionSync", "la respuesta del servidor no se entiende (no es XML de WebDAV)")
                                        : failureOf(etags);
    return listing;
}

QMap<QString, DavResource> fetch(DavClient& client, const QUrl& collection, CollectionKind kind, const QStringList& hrefs)
{
    QMap<QString, DavResource> fetched;
    for (qsizetype from = 0; from < hrefs.size(); from += multigetBatch) {
        const QStringList batch = hrefs.mid(from, multigetBatch);
        const Multistatus answer = parseMultistatus(client.report(collection, multigetReport(kind, batch)).body);
        for (const DavResource& resource : answer.resources)
            if (resource.status / 100 == 2 && !resource.data.isEmpty())
                fetched.insert(resource.href, resource);
    }
    return fetched;
}

QString tokenAfterWrites(DavClient& client, const QUrl& collection, const QString& before, const QMap<QString, QString>& expected)
{
    if (before.isEmpty())
        return before;
    const DavReply reply = client.report(collection, syncCollectionReport(before));
    const Multistatus answer = parseMultistatus(reply.body);
    if (reply.status != 207 || !answer.ok || answer.syncToken.isEmpty())
        return before;
    for (const DavResource& resource : answer.resources) {
        if (resource.href == collection.path())
            continue;
        const bool gone = resource.status == 404;
        if (gone ? expected.contains(resource.href) : expected.value(resource.href) != resource.etag)
            return before;
    }
    return answer.syncToken;
}

QString etagAfterWrite(DavClient& client, const DavReply& reply, const QString& href)
{
    if (!reply.etag.isEmpty())
        return QString::fromUtf8(reply.etag);
    const Multistatus answer = parseMultistatus(client.propfind(client.resolve(href), 0, etagQuery()).body);
    return answer.resources.isEmpty() ? QString() : answer.resources.first().etag;
}

} // namespace varen::sync
