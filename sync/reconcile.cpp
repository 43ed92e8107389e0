// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/reconcile.h"

#include <QSet>

namespace varen::sync {

bool isForeign(const QString& key) { return key.startsWith(QStringLiteral("foreign/")); }

SyncPlan reconcile(const QList<KnownItem>& known, const QList<LocalItem>& local, const QMap<QString, QString>& remote)
{
    SyncPlan plan;
    QMap<QString, const LocalItem*> localByKey;
    for (const LocalItem& item : local)
        localByKey.insert(item.key, &item);
    QSet<QString> hrefsSeen;
    QSet<QString> keysSeen;

    for (const KnownItem& was : known) {
        keysSeen.insert(was.key);
        hrefsSeen.insert(was.href);
        const bool there = remote.contains(was.href);
        if (isForeign(was.key)) {
            // Another program's item, taken into the notes and slots here: it follows the server
            // (taken in again when changed there, and taken away where it is still as it came in
            // when deleted there); it is deleted there only when what it brought was taken away
            // here (it is not among the local items) and it did not change there meanwhile.
            if (!there) {
                plan.steps << SyncStep{Action::DeleteLocal, was.key, was.href, {}};
                ++plan.deletions;
            } else if (remote.value(was.href) != was.etag) {
                plan.steps << SyncStep{Action::Download, was.key, was.href, remote.value(was.href)};
            } else if (!localByKey.contains(was.key)) {
                plan.steps << SyncStep{Action::DeleteRemote, was.key, was.href, was.etag};
                ++plan.deletions;
            }
            continue;
        }
        const LocalItem* here = localByKey.value(was.key);
        const bool changedHere = here && here->hash != was.hash;
        const bool changedThere = there && remote.value(was.href) != was.etag;
        const QString etagNow = remote.value(was.href);
        if (here && there) {
            if (changedHere && changedThere)
                plan.steps << SyncStep{Action::Conflict, was.key, was.href, etagNow};
            else if (changedHere)
                plan.steps << SyncStep{Action::Upload, was.key, was.href, was.etag};
            else if (changedThere)
                plan.steps << SyncStep{Action::Download, was.key, was.href, etagNow};
        } else if (there) { // deleted here
            if (changedThere) {
                plan.steps << SyncStep{Action::Download, was.key, was.href, etagNow};
            } else {
                plan.steps << SyncStep{Action::DeleteRemote, was.key, was.href, was.etag};
                ++plan.deletions;
            }
        } else if (here) { // deleted there
            if (changedHere) {
                plan.steps << SyncStep{Action::UploadNew, was.key, was.href, {}};
            } else {
                plan.steps << SyncStep{Action::DeleteLocal, was.key, was.href, {}};
                ++plan.deletions;
            }
        } else {
            plan.steps << SyncStep{Action::Forget, was.key, was.href, {}};
        }
    }

    // New here: written where its name puts it, unless the server has an item there already (a
    // first sync of a second machine), which both sides then keep as a conflict would.
    for (const LocalItem& item : local) {
        if (keysSeen.contains(item.key))
            continue;
        hrefsSeen.insert(item.href);
        if (remote.contains(item.href))
            plan.steps << SyncStep{Action::Conflict, item.key, item.href, remote.value(item.href)};
        else
            plan.steps << SyncStep{Action::UploadNew, item.key, item.href, {}};
    }
    // New there.
    for (auto it = remote.cbegin(); it != remote.cend(); ++it)
        if (!hrefsSeen.contains(it.key()))
            plan.steps << SyncStep{Action::Download, {}, it.key(), it.value()};

    plan.needsConsent = known.size() >= consentFloor && plan.deletions > consentShare * known.size();
    return plan;
}

} // namespace varen::sync
