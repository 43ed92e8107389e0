// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"
#include "sync/reconcile.h"

#include <QList>
#include <QString>

namespace varen::sync {

// What the last sync of one collection agreed on, kept beside the data (the data root's
// "sync-calendar.txt" and "sync-contacts.txt"): the collection, the server's sync token, and for
// each item its local name, its place and version on the server, the hash of its content and the
// object the server held (what an edit here is written over, so that what this program cannot
// hold stays as the server has it).
// An item here made only of what other programs' items brought in (an event of a phone in an
// empty slot): it stands for them, so it is not sent as an item of this program while it is as
// they made it, and it goes when they are all deleted there.
struct TakenItem {
    QString key;       // the local item ("agenda/20261214/0900" ...)
    QByteArray hash;   // its content as they left it
    QStringList hrefs; // the other programs' items on the server it came from
};

struct SyncState {
    QString collection; // the collection's address
    QString token;      // the server's sync-token after the last sync; empty when it gives none
    QByteArray folders; // what the calendar's folders held then (names, sizes, times), hashed
    QList<KnownItem> items;
    QList<TakenItem> taken;
};

struct SyncStateReading {
    enum class Status { Read, Absent, Damaged };
    Status status = Status::Absent;
    QString error; // why a damaged file could not be read
    SyncState state;
};

// An absent file is a first sync. A damaged one is read as none at all, and said: the next sync
// then matches the two sides item by item, deleting nothing, and writes the file anew.
SyncStateReading readSyncState(const QString& path);
core::WriteOutcome writeSyncState(const QString& path, const SyncState& state);

// A sync state file is never larger than this; past it, it is damaged.
inline constexpr qint64 largestSyncStateBytes = 64 * 1024 * 1024;

} // namespace varen::sync
