// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "exchange/icalendar.h"
#include "sync/davclient.h"

#include <QDateTime>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace varen::sync {

struct SyncOutcome {
    bool ok = false;
    QString error;             // why the sync stopped; nothing here was changed after it
    bool needsConsent = false; // it would delete `deletions` items: asked first, nothing done
    int deletions = 0;
    int uploaded = 0;
    int downloaded = 0;
    int deletedHere = 0;
    int deletedThere = 0;
    int conflicts = 0;
    int requests = 0;
    int notDone = 0;  // items refused by either side or left for the next sync, each named in `told`
    QStringList told; // conflicts, and what could not go across, a line each
};

struct SyncHooks {
    std::function<bool()> beforeLocalChanges; // a snapshot, before the first change here; false stops
    std::function<void(int done, int total)> progress;
    bool deletionsConsented = false;
    exchange::NotesAs notesAs = exchange::NotesAs::Journal; // how the day notes go to the server
};

// Two-way sync of the calendar (agenda slots, alarms, tasks, anniversaries, notes) with one
// calendar collection of the server, from the state the last sync left in `statePath`.
// Every item of this program is one object of the collection, named by its UID. What changed on
// one side goes to the other; an item changed on both keeps the server's version in the day's
// note (an anniversary's, in the anniversary) and the local one goes to the server; another
// program's events are taken in as an import takes them. A sync cut short anywhere leaves each
// side whole, and the next one completes it.
SyncOutcome syncCalendar(DavClient& client, const QUrl& collection, const core::DataPaths& paths, const QString& statePath,
                         const QDateTime& now, const SyncHooks& hooks = {});

} // namespace varen::sync
