// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/collectionsync.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace varen::sync {

namespace {

// The most hrefs asked for in one multiget REPORT; fetch splits a longer list into requests of
// this size, so 250 hrefs take three requests (100, 100, 50).
constexpr int multigetBatch = 100;

// The lines of an item unfolded, in order, without what a server may add or write again on its own:
// two items that say the same give the same lines, whichever program wrote them.
QList<QByteArray> meaningfulLines(QByteArray ics)
{
    // CRLF becomes LF first, so that a folded line, a newline followed by a space or tab, is
    // joined to the line before it whichever line ending the writer used.
    ics.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");
    QList<QByteArray> kept;
    for (const QByteArray& line : ics.split('\n')) {
        // The property name is the text before the first colon, cut at its first parameter and
        // uppercased: "DTSTAMP;TZID=x:..." gives "DTSTAMP".
        const QByteArray name = line.left(line.indexOf(':')).split(';').first().toUpper();
        if (!line.isEmpty()
            && !QList<QByteArray>{"DTSTAMP", "PRODID", "CALSCALE", "LAST-MODIFIED", "CREATED", "SEQUENCE", "REV"}.contains(name))
            kept << line;
    }
    // Sorted, so a server that writes the same properties in another order gives the same hash.
    std::sort(kept.begin(), kept.end());
    return kept;
}

} // namespace

QString itemHref(const QUrl& collection, QString uid, const QString& extension)
{
    // "@varen" is removed wherever it appears in the UID: collection path "/cal/" and UID
    // "x@varen" with ".ics" give "/cal/x.ics".
    return collection.path() + uid.remove(QStringLiteral("@varen")) + extension;
}

QByteArray contentHash(const QByteArray& ics)
{
    // Stored hashes are compared with this value, so changing which lines are kept changes the
    // hash of items that did not change.
    return QCryptographicHash::hash(meaningfulLines(ics).join('\n'), QCryptographicHash::Sha1);
}

Listing listCollection(DavClient& client, const QUrl& collection, const SyncState& state)
{
    Listing listing;
    // With changesOnly, the state's hrefs and ETags are the base and the reply edits them: a 404
    // removes an href, a 2xx adds or replaces it. Otherwise the reply alone is the listing. False
    // when the body is not a multistatus.
    auto read = [&](const DavReply& reply, bool changesOnly) {
        const Multistatus answer = parseMultistatus(reply.body);
        if (!answer.ok)
            return false;
        if (changesOnly)
            for (const KnownItem& item : state.items)
                listing.remote.insert(item.href, item.etag);
        for (const DavResource& resource : answer.resources) {
            // The collection lists itself among its resources; it is not an item.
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
        // An incremental report that is not a readable 207 falls through to a full listing, except
        // on a transport error or 401, which stop the listing with that error.
        if (changes.status == 207 && read(changes, true))
            return listing;
        if (!changes.error.isEmpty() || changes.status == 401) {
            listing.error = failureOf(changes);
            return listing;
        }
    }
    // An empty token asks for everything; a server that refuses this gets a depth-1 PROPFIND
    // instead.
    const DavReply all = client.report(collection, syncCollectionReport({}));
    if (all.status == 207 && read(all, false))
        return listing;
    const DavReply etags = client.propfind(collection, 1, etagQuery());
    if (etags.status == 207 && read(etags, false))
        return listing;
    // A 207 that could not be parsed gets the message about XML; any other status is described by
    // failureOf.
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
        // A batch whose reply holds no resources adds nothing, so its hrefs are absent from the
        // result, like items the server no longer has.
        const Multistatus answer = parseMultistatus(client.report(collection, multigetReport(kind, batch)).body);
        for (const DavResource& resource : answer.resources)
            if (resource.status / 100 == 2 && !resource.data.isEmpty())
                fetched.insert(resource.href, resource);
    }
    return fetched;
}

QByteArray foldersFingerprint(const QStringList& folders, const QStringList& nameFilters)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& folder : folders) {
        hash.addData(folder.toUtf8());
        // Files are taken in name order, so the same files give the same fingerprint however the
        // directory lists them.
        for (const QFileInfo& file : QDir(folder).entryInfoList(nameFilters, QDir::Files, QDir::Name)) {
            hash.addData(file.fileName().toUtf8());
            // Size and modification time stand for the content; a file rewritten with the same
            // size and time counts as unchanged.
            hash.addData(QByteArray::number(file.size()) + '/'
                         + QByteArray::number(file.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch()));
        }
    }
    return hash.result();
}

bool nothingChanged(DavClient& client, const QUrl& collection, SyncState& state, const QString& statePath,
                    const QByteArray& foldersNow)
{
    // Without a token, or with folders that changed, the full sync has to run.
    if (state.token.isEmpty() || state.folders != foldersNow)
        return false;
    const Listing changes = listCollection(client, collection, state);
    QMap<QString, QString> known;
    for (const KnownItem& item : state.items)
        known.insert(item.href, item.etag);
    // The whole maps are compared: any href added, removed or with another ETag on the server
    // means a change.
    if (!changes.ok || changes.remote != known)
        return false;
    // The state is written only when the token moved, so an unchanged check writes nothing.
    if (changes.token != state.token) {
        state.token = changes.token;
        writeSyncState(statePath, state);
    }
    return true;
}

std::optional<Round> planRound(DavClient& client, const QUrl& collection, const SyncState& state, const QList<LocalItem>& local,
                               bool deletionsConsented, const QString& tooManyDeletions, SyncOutcome& outcome)
{
    Round round{listCollection(client, collection, state), {}};
    if (!round.listing.ok) {
        outcome.error = round.listing.error;
        return std::nullopt;
    }
    round.plan = reconcile(state.items, local, round.listing.remote);
    // The count is set even when the round is refused, so the caller can report it.
    outcome.deletions = round.plan.deletions;
    if (round.plan.needsConsent && !deletionsConsented) {
        outcome.needsConsent = true;
        outcome.error = tooManyDeletions.arg(round.plan.deletions).arg(state.items.size());
        return std::nullopt;
    }
    return round;
}

QString tokenToKeep(DavClient& client, const QUrl& collection, const QString& listed, const QList<KnownItem>& known, bool wrote)
{
    // Without writes, or without a listing token, the listing's token stands.
    if (!wrote || listed.isEmpty())
        return listed;
    QMap<QString, QString> expected; // href -> ETag, as this sync leaves the server
    for (const KnownItem& item : known)
        expected.insert(item.href, item.etag);
    const DavReply reply = client.report(collection, syncCollectionReport(listed));
    const Multistatus answer = parseMultistatus(reply.body);
    if (reply.status != 207 || !answer.ok || answer.syncToken.isEmpty())
        return listed;
    for (const DavResource& resource : answer.resources) {
        if (resource.href == collection.path())
            continue;
        const bool gone = resource.status == 404;
        // A 404 for an href this sync keeps, or an ETag other than the one kept (an unknown href
        // has none), is another program's change; the listing's token is kept so the next sync
        // lists it.
        if (gone ? expected.contains(resource.href) : expected.value(resource.href) != resource.etag)
            return listed;
    }
    return answer.syncToken;
}

void keepSyncState(const QString& statePath, const SyncState& state, QStringList& told)
{
    const core::WriteOutcome written = writeSyncState(statePath, state);
    // A failure is only told; the sync itself still counts as done.
    if (!written.ok)
        told << QCoreApplication::translate("varen::sync::CollectionSync",
                                            "el estado de la sincronización no se pudo guardar (%1): la próxima lo rehará")
                    .arg(written.error);
}

QString etagAfterWrite(DavClient& client, const DavReply& reply, const QString& href)
{
    if (!reply.etag.isEmpty())
        return QString::fromUtf8(reply.etag);
    // Asked for with a depth-0 PROPFIND of the item alone; empty when the answer lists nothing.
    const Multistatus answer = parseMultistatus(client.propfind(client.resolve(href), 0, etagQuery()).body);
    return answer.resources.isEmpty() ? QString() : answer.resources.first().etag;
}

} // namespace varen::sync
