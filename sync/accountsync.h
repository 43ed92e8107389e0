// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "core/settings.h"
#include "sync/calendarsync.h"
#include "sync/davclient.h"
#include "sync/davdiscovery.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

namespace varen::sync {

// The sync account as the settings keep it. The password is never among them: it is in the
// desktop's secret store, or asked for.
struct SyncAccount {
    QUrl server;
    QString user;
    QString calendar;     // the path of the calendar collection on the server
    QString addressbook;  // the path of the address book; empty: contacts are not synced
    QString calendarName; // their names on the server, as the user chose them; empty when unknown
    QString addressbookName;
    int everyMinutes = 0;       // a sync every so many minutes while the organiser runs; 0: only when asked
    bool notesAsEvents = false; // day notes as all-day events (phones show them), not journal entries

    bool isSet() const { return server.isValid() && !server.isEmpty() && !calendar.isEmpty(); }
};

SyncAccount readSyncAccount(const core::SettingsStore& settings);
void writeSyncAccount(core::SettingsStore& settings, const SyncAccount& account);

// The sync every so many minutes: never more often than every 5 minutes nor less than once a day;
// anything else in the settings reads as "only when asked".
inline constexpr int fewestSyncMinutes = 5;
inline constexpr int mostSyncMinutes = 24 * 60;

// The collections an account syncs with, among those the server offers: the ones already chosen
// where the server still offers them, else the organiser's own ("varen"), else the first. Where
// the server offers none, one is made in the user's home ("Varen"), and said in `made`.
struct ChosenCollections {
    QString error; // for the user: nothing is chosen
    QString calendar;
    QString addressbook;  // empty where the server keeps no address books for the user
    QString calendarName; // their names on the server
    QString addressbookName;
    QStringList made; // what was made on the server, a line each
};
ChosenCollections chooseCollections(DavClient& client, const DavCollections& offered, const QString& calendarWanted,
                                    const QString& addressbookWanted);

// One sync of the account: the calendar, then the contacts. The state of each is kept in the data
// root ("sync-calendar.txt", "sync-contacts.txt").
struct AccountSyncOutcome {
    bool ok = false;
    QString error;             // why it stopped
    bool needsConsent = false; // it would delete many items: nothing was done
    SyncOutcome calendar;
    SyncOutcome contacts;
    QStringList told; // what the user is told, a line each, the counts last

    // Done, but some items were refused by either side or left for the next sync (named in `told`).
    int notDone() const { return calendar.notDone + contacts.notDone; }
};
AccountSyncOutcome syncAccount(DavClient& client, const SyncAccount& account, const core::DataPaths& paths, const QDateTime& now,
                               const SyncHooks& hooks);

QString calendarStatePath(const core::DataPaths& paths);
QString contactsStatePath(const core::DataPaths& paths);

} // namespace varen::sync
