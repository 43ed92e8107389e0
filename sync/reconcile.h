// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace varen::sync {

// Deciding what a two-way sync does with each item, from what was known at the end of the last
// sync and what each side holds now. No item is ever lost: an edit wins over a deletion, and an
// item changed on both sides keeps both versions.

// An item as both sides agreed on it at the end of the last sync.
struct KnownItem {
    QString key;            // the local item it stands for ("agenda/20261214/0900", a contact ...)
    QString href;           // where the server keeps it
    QString etag;           // the server's version then
    QByteArray hash;        // the local content then
    QByteArray object = {}; // the item as the server last had it (fetched or written); empty when not kept
};

// An item of this machine now.
struct LocalItem {
    QString key;
    QString href;    // where it goes on the server when it is new there
    QByteArray hash; // its content now
};

enum class Action {
    Upload,       // local changed: written over the version known (If-Match)
    UploadNew,    // new here, or edited here and deleted there: written where none is (If-None-Match)
    Download,     // changed or new there: taken in here
    Conflict,     // changed on both sides: the server's version kept beside, then the local one written
    DeleteRemote, // deleted here, unchanged there
    DeleteLocal,  // deleted there, unchanged here
    Forget,       // deleted on both sides
};

struct SyncStep {
    Action action;
    QString key; // empty for an item only the server has
    QString href;
    QString etag; // the server's version the step writes over or deletes (If-Match), when one
};

struct SyncPlan {
    QList<SyncStep> steps;     // in the order of the keys, then of the server's new items
    int deletions = 0;         // items the plan deletes on either side
    bool needsConsent = false; // it would delete more than a quarter of the items known
};

// Known items of another program (taken in here, not kept here as items of their own) are named
// "foreign/" and their href: they follow the server, and are deleted there only when they are
// left out of the local items (what they brought was taken away here) and unchanged there.
bool isForeign(const QString& key);

// `remote` maps each href the server holds now to its ETag.
SyncPlan reconcile(const QList<KnownItem>& known, const QList<LocalItem>& local, const QMap<QString, QString>& remote);

// Deleting more than this share of the items known asks the user first (a wiped folder, a server
// emptied by mistake), once at least this many are known.
inline constexpr double consentShare = 0.25;
inline constexpr int consentFloor = 8;

} // namespace varen::sync
