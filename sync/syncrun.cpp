// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/syncrun.h"

#include "exchange/backupkeeper.h"
#include "sync/davdiscovery.h"

namespace varen::sync {

namespace {

// The moment the sync started, for the snapshot's name: the sync runs on a thread of its own, and
// the organiser's clock belongs to the window's.
class MomentClock final : public platform::Clock {
public:
    // Every call to now() gives this one moment, so each snapshot taken during a sync is named
    // after the sync's start, however long the sync then runs.
    explicit MomentClock(QDateTime moment) : moment_(std::move(moment)) {}
    QDateTime now() const override { return moment_; }
    // The tick count is the same moment in milliseconds since the epoch, so it stands still too.
    qint64 tickCount() const override { return moment_.toMSecsSinceEpoch(); }
    // Waiting does nothing: the clock never moves, so there is nothing to wait for.
    void wait(int) override {}

private:
    QDateTime moment_;
};

} // namespace

ConnectionTest testConnection(const DavAccount& login)
{
    ConnectionTest tested;
    // An address refused here ends the test before a DavClient is built, so no request goes out to
    // it. An empty reason means the address is accepted.
    if (const QString unsafe = unsafeAddressReason(login.server); !unsafe.isEmpty()) {
        tested.error = unsafe;
        return tested;
    }
    DavClient client(login);
    const DavCollections found = discoverCollections(client);
    // The discovery's error and status are passed on as they are. A refused login is told by its
    // status, for instance 401.
    tested.error = found.error;
    tested.status = found.status;
    tested.calendars = found.calendars;
    tested.addressbooks = found.addressbooks;
    return tested;
}

AccountOnServer prepareAccount(const DavAccount& login, const SyncAccount& wanted)
{
    AccountOnServer prepared;
    if (const QString unsafe = unsafeAddressReason(login.server); !unsafe.isEmpty()) {
        prepared.error = unsafe;
        return prepared;
    }
    DavClient client(login);
    const DavCollections found = discoverCollections(client);
    // A failed discovery ends here, before chooseCollections runs, so nothing can be made on the
    // server.
    if (!found.error.isEmpty()) {
        prepared.error = found.error;
        return prepared;
    }
    const ChosenCollections chosen = chooseCollections(client, found, wanted.calendar, wanted.addressbook);
    if (!chosen.error.isEmpty()) {
        prepared.error = chosen.error;
        return prepared;
    }
    // The account starts from `wanted` so that its other settings carry over. Server and user then
    // come from the login, and the collections and their names from what was chosen, replacing
    // whatever `wanted` named.
    prepared.account = wanted;
    prepared.account.server = login.server;
    prepared.account.user = login.user;
    prepared.account.calendar = chosen.calendar;
    prepared.account.addressbook = chosen.addressbook;
    prepared.account.calendarName = chosen.calendarName;
    prepared.account.addressbookName = chosen.addressbookName;
    prepared.made = chosen.made;
    return prepared;
}

SyncRun runAccountSync(const SyncAccount& account, const QString& password, const core::DataPaths& paths, const QDateTime& now,
                       bool deletionsConsented, const std::function<void(int done, int total)>& progress)
{
    SyncRun run;
    if (const QString unsafe = unsafeAddressReason(account.server); !unsafe.isEmpty()) {
        run.outcome.error = unsafe;
        return run;
    }
    const MomentClock moment(now);
    SyncHooks hooks;
    hooks.deletionsConsented = deletionsConsented;
    hooks.progress = progress;
    // The hook holds `run`, `paths` and `moment` by reference, and syncAccount calls it while all
    // three still live. `changedHere` is set only by a snapshot that was taken, so a sync that
    // never reaches its first local change leaves it false.
    hooks.beforeLocalChanges = [&] {
        const exchange::BackupOutcome taken
            = exchange::BackupKeeper::forPaths(paths, moment).snapshotBefore(exchange::SnapshotReason::Sync);
        run.snapshotError = taken.error;
        run.changedHere = taken.ok;
        return taken.ok;
    };
    // The password is given on its own and goes only into this client's login.
    DavClient client(DavAccount{account.server, account.user, password});
    run.outcome = syncAccount(client, account, paths, now, hooks);
    // This check comes after syncAccount because the hook fills snapshotError during the run.
    // Adding the error to `told` shows it beside the sync's own messages.
    if (!run.snapshotError.isEmpty())
        run.outcome.told << run.snapshotError;
    return run;
}

QString collectionCaption(const DavResource& collection)
{
    // For example, display name "Work" and href "/cal/work/" give "Work (/cal/work/)". An empty
    // display name, or one equal to the href, gives the href alone.
    if (collection.displayName.isEmpty() || collection.displayName == collection.href)
        return collection.href;
    return QStringLiteral("%1 (%2)").arg(collection.displayName, collection.href);
}

} // namespace varen::sync
