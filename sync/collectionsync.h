// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/calendarsync.h"
#include "sync/davclient.h"
#include "sync/davxml.h"
#include "sync/syncstate.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace varen::sync {

// The server's side of a two-way sync of one collection, the same for the calendar and the
// contacts: what it holds, what an item says, fetching and writing.

// Where this program keeps an item of its own in the collection: named by its UID, without the
// organiser's domain, with the extension of its kind (".ics", ".vcf").
QString itemHref(const QUrl& collection, QString uid, const QString& extension);

// What an item says, hashed: the lines of an iCalendar object or a vCard unfolded, in any order,
// without what a server may add or write again on its own (stamps, its product's name, revision
// and modification times). An item as written here and as a server gives it back hash alike.
QByteArray contentHash(const QByteArray& item);

struct Listing {
    bool ok = false;
    QString error;
    QMap<QString, QString> remote; // href -> ETag
    QString token;
};

// What the collection holds now: what changed since the state's sync token where the server
// keeps tokens (a token it no longer knows lists everything), ETags by PROPFIND where it does not.
Listing listCollection(DavClient& client, const QUrl& collection, const SyncState& state);

// A round's listing of the collection and its plan. None when the listing failed, or when the plan
// would delete so many items that the user is asked first (and `deletionsConsented` is not set):
// `outcome` then says why, from `tooManyDeletions` ("... %1 of %2 ...") for the second.
struct Round {
    Listing listing;
    SyncPlan plan;
};
std::optional<Round> planRound(DavClient& client, const QUrl& collection, const SyncState& state, const QList<LocalItem>& local,
                               bool deletionsConsented, const QString& tooManyDeletions, SyncOutcome& outcome);

// The data of each href, fetched in batches; an href the server no longer has is left out.
QMap<QString, DavResource> fetch(DavClient& client, const QUrl& collection, CollectionKind kind, const QStringList& hrefs);

// What data folders hold, cheaply: each file's name, size and time of change (of the files whose
// names match `nameFilters`, all when none). The same value means nothing changed in them, so an
// unchanged calendar or notebook is not read whole at each sync.
QByteArray foldersFingerprint(const QStringList& folders, const QStringList& nameFilters = {});

// Nothing changed here since the last sync (its folders as they were then, `foldersNow`) nor there
// (the server's token says so): one request, and the state's token moved on. False when something
// may have changed, and the sync has to look.
bool nothingChanged(DavClient& client, const QUrl& collection, SyncState& state, const QString& statePath,
                    const QByteArray& foldersNow);

// The token to keep after a sync: the one of its listing; after its own writes, the server's token
// after them where nothing but them changed since the listing (each href as `known` now has it,
// or gone), else the listing's, so that the next sync sees what else changed. A token from before
// the writes would not do: a server need not list an item made after a token and deleted since.
QString tokenToKeep(DavClient& client, const QUrl& collection, const QString& listed, const QList<KnownItem>& known, bool wrote);

// Writes the state at the end of a sync; a failure is told (the next sync then starts afresh).
void keepSyncState(const QString& statePath, const SyncState& state, QStringList& told);

// The ETag of an item just written: from the reply, or asked for when the server gave none.
QString etagAfterWrite(DavClient& client, const DavReply& reply, const QString& href);

} // namespace varen::sync
