// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "sync/accountsync.h"
#include "sync/davclient.h"
#include "sync/davxml.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace varen::sync {

// What the organiser asks of a sync account while it runs, each a whole piece of work that waits
// on the server: the window runs them on a thread of their own, one at a time. None writes the
// settings; the caller does, on its own thread, with what they give.

// Who the user is and what the server offers, without changing anything anywhere.
struct ConnectionTest {
    QString error;  // why nothing could be found, for the user; empty when the server answered
    int status = 0; // the HTTP status that ended the search (401: user or password refused)
    QList<DavResource> calendars;
    QList<DavResource> addressbooks;
};
ConnectionTest testConnection(const DavAccount& login);

// The account as it is to be kept: the collections chosen among those the server offers (`wanted`
// where offered; else the organiser's own, made where there is none). Nothing is made on the
// server when the user or the password is refused.
struct AccountOnServer {
    QString error; // for the user: the account is not to be kept
    SyncAccount account;
    QStringList made; // what was made on the server, a line each
};
AccountOnServer prepareAccount(const DavAccount& login, const SyncAccount& wanted);

// One sync of the account. The data here is kept in a snapshot before its first change; a sync
// that would change nothing here takes none.
struct SyncRun {
    AccountSyncOutcome outcome;
    bool changedHere = false; // the data here may have changed: whoever shows it reads it again
    QString snapshotError;    // why the snapshot before the changes failed (then nothing changed here)
};
SyncRun runAccountSync(const SyncAccount& account, const QString& password, const core::DataPaths& paths, const QDateTime& now,
                       bool deletionsConsented, const std::function<void(int done, int total)>& progress = {});

// The collection's name as the user is shown it: its display name and its path, or the path alone.
QString collectionCaption(const DavResource& collection);

} // namespace varen::sync
