// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/calendarsync.h"

#include "calendar/notefile.h"
#include "contacts/anniversaryfile.h"
#include "exchange/icalendar.h"
#include "exchange/importfile.h"
#include "sync/collectionsync.h"
#include "sync/davxml.h"
#include "sync/itemnames.h"
#include "sync/reconcile.h"
#include "sync/syncstate.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>
#include <QSet>

#include <algorithm>

namespace varen::sync {

namespace {

const QByteArray calendarType = "text/calendar; charset=utf-8";

QString hrefFor(const QUrl& collection, const QString& uid) { return itemHref(collection, uid, QStringLiteral(".ics")); }

// The server's version of an item changed on both sides, kept where the user sees it: in the
// note of its day, or in the anniversary itself.
core::WriteOutcome keepServerVersion(const core::DataPaths& paths, const QString& key, const QByteArray& ics)
{
    const QString kind = key.section(u'/', 0, 0);
    const exchange::CalendarObjectText object = exchange::calendarObjectText(ics);
    const QString text = object.description.isEmpty() || object.description == object.summary
        ? object.summary
        : object.summary + u'\n' + object.description;
    if (kind == QStringLiteral("anniversary")) {
        const QString path = paths.anniversariesFolder + key.section(u'/', 1, 1) + QStringLiteral(".dat");
        const QString present = contacts::readAnniversary(path).value_or(QString());
        return contacts::storeAnniversary(path,
                                          present + QStringLiteral("\r\n")
                                              + QCoreApplication::translate("varen::sync::CalendarSync", "Versión del servidor: ")
                                              + text);
    }
    const QString day = key.section(u'/', 1, 1).left(8);
    const QString path = calendar::noteFilePath(paths.notesFolder, day);
    const calendar::NoteReading note = calendar::readNoteFile(path);
    if (QFile::exists(path) && !note.readExactly())
        return {false,
                QCoreApplication::translate("varen::sync::CalendarSync",
                                            "la nota de ese día no se puede leer bien y queda como está")};
    const QString line
        = QCoreApplication::translate("varen::sync::CalendarSync", "Versión del servidor de %1: %2").arg(shownName(key), text);
    return calendar::writeNote(path, note.text.isEmpty() ? line : note.text + u'\n' + line);
}

// A slot that another program's event brought, edited here: the edit goes back to that event.
struct ForeignEdit {
    QString key;        // the slot
    QString foreignKey; // the event, as the state knows it
    QByteArray object;  // the event with the slot's new text as its summary
    QByteArray hash;    // the slot's content now
};

// The edit here of what `tie` brought, written over the event it came from, where it maps to one:
// one event (no repeats) whose whole text is this slot's and nothing else here. Only the summary
// changes; the place, end and description the slot shows after the title stay as the event has them.
std::optional<ForeignEdit> foreignEditOf(const TakenItem& tie, const exchange::CalendarItem& item,
                                         const QMap<QString, KnownItem>& known)
{
    if (tie.hrefs.size() != 1 || !tie.key.startsWith(QStringLiteral("agenda/")))
        return std::nullopt;
    const KnownItem event = known.value(QStringLiteral("foreign/") + tie.hrefs.first());
    const std::optional<exchange::SlotPlacement> placed = exchange::foreignSlotPlacement(event.object);
    if (event.object.isEmpty() || !placed || placed->key != tie.key)
        return std::nullopt;
    const QString now = exchange::calendarObjectText(item.ics).summary;
    const QString after = placed->text.startsWith(placed->title) ? placed->text.mid(placed->title.size()) : QString();
    const QString summary = !after.isEmpty() && now.endsWith(after) ? now.chopped(after.size()).trimmed() : now;
    const std::optional<QByteArray> patched = exchange::withEventSummary(event.object, summary);
    if (!patched || summary.isEmpty())
        return std::nullopt;
    return ForeignEdit{tie.key, event.key, *patched, contentHash(item.ics)};
}

// Whether taking away `tie` here may delete there the event it came from: a slot or note of a day
// still to come. An alarm rings and goes, and past days are cleared by the agenda's clean-up.
bool deletionTravels(const TakenItem& tie, const QDateTime& now)
{
    const QString kind = tie.key.section(u'/', 0, 0);
    return (kind == QStringLiteral("agenda") || kind == QStringLiteral("note"))
        && tie.key.section(u'/', 1, 1) >= now.date().toString(QStringLiteral("yyyyMMdd"));
}

// What the calendar's folders hold, and how notes go: a change of either is a change here.
QByteArray calendarFingerprint(const core::DataPaths& paths, exchange::NotesAs notesAs)
{
    return foldersFingerprint(
               {paths.notesFolder, paths.agendaFolder, paths.alarmsFolder, paths.tasksFolder, paths.anniversariesFolder})
        + (notesAs == exchange::NotesAs::AllDayEvent ? QByteArray("E") : QByteArray());
}

// One round: what each side changed since the last sync goes to the other.
SyncOutcome syncRound(DavClient& client, const QUrl& collection, const core::DataPaths& paths, const QString& statePath,
                      const QDateTime& now, const SyncHooks& hooks, bool& takenIn)
{
    SyncOutcome outcome;
    const int requestsBefore = client.requestCount();
    const auto finish = [&] {
        outcome.requests = client.requestCount() - requestsBefore;
        return outcome;
    };

    SyncStateReading reading = readSyncState(statePath);
    if (reading.status == SyncStateReading::Status::Damaged)
        outcome.told << QCoreApplication::translate(
                            "varen::sync::CalendarSync",
                            "el estado de la última sincronización no se pudo leer (%1): se comparó elemento por elemento")
                            .arg(reading.error);
    SyncState state = reading.state;
    if (state.collection != collection.path())
        state = SyncState{collection.path(), {}, {}, {}, {}}; // another collection: nothing of it is known

    // Nothing changed here since the last sync (the folders as they were then) and nothing there
    // (the server's token says so): one request, and nothing is read or written here. The request
    // holds the data root's lock, so nothing else writes here meanwhile.
    const QByteArray foldersBefore = calendarFingerprint(paths, hooks.notesAs);
    if (nothingChanged(client, collection, state, statePath, foldersBefore)) {
        outcome.ok = true;
        return finish();
    }

    // What other programs' items brought here and is still as they left it stands for them: it is
    // not sent as an item of this program. Changed here, the change goes back to their item where
    // it maps to it, else it becomes an item of this program; deleted here, their item is deleted
    // there when all it brought to days still to come is gone.
    QMap<QString, TakenItem> taken;
    for (const TakenItem& item : state.taken)
        taken.insert(item.key, item);
    QMap<QString, KnownItem> known; // by key
    for (const KnownItem& item : state.items)
        known.insert(item.key, item);
    QList<ForeignEdit> foreignEdits;
    exchange::ExchangeReport readHere;
    QMap<QString, exchange::CalendarItem> localItems;
    QList<LocalItem> local;
    for (const exchange::CalendarItem& item : exchange::calendarItems(paths, now, readHere, hooks.notesAs)) {
        localItems.insert(item.key, item);
        const QByteArray hash = contentHash(item.ics);
        if (const auto tie = taken.constFind(item.key); tie != taken.cend() && !known.contains(item.key)) {
            if (tie->hash == hash)
                continue;
            if (const std::optional<ForeignEdit> edit = foreignEditOf(*tie, item, known)) {
                foreignEdits << *edit;
                continue;
            }
            outcome.told << QCoreApplication::translate(
                                "varen::sync::CalendarSync",
                                "%1 vino de otro programa y se cambió aquí: se envía como un elemento propio")
                                .arg(shownName(item.key));
        }
        taken.remove(item.key);
        local << LocalItem{item.key, hrefFor(collection, item.uid), hash};
    }
    QSet<QString> untied;        // other programs' items some of whose ties went here
    QSet<QString> goneByTheUser; // and whose going may travel
    for (auto tie = taken.begin(); tie != taken.end();) {
        if (localItems.contains(tie.key())) {
            ++tie;
            continue;
        }
        for (const QString& href : tie->hrefs) {
            untied.insert(href);
            if (deletionTravels(*tie, now))
                goneByTheUser.insert(href);
        }
        tie = taken.erase(tie);
    }
    QSet<QString> stillTied;
    for (const TakenItem& tie : taken)
        for (const QString& href : tie.hrefs)
            if (tie.key.startsWith(QStringLiteral("agenda/")) || tie.key.startsWith(QStringLiteral("note/")))
                stillTied.insert(href);
    // Other programs' items stand here unless the user took away what they brought.
    for (const KnownItem& item : state.items) {
        if (!isForeign(item.key))
            continue;
        if (goneByTheUser.contains(item.href) && !stillTied.contains(item.href))
            continue;
        if (untied.contains(item.href) && goneByTheUser.contains(item.href))
            outcome.told << QCoreApplication::translate("varen::sync::CalendarSync",
                                                        "%1 vino de otro programa y sólo se borró aquí una parte: no se "
                                                        "borra en el servidor")
                                .arg(shownName(item.key));
        local << LocalItem{item.key, item.href, item.hash};
    }
    outcome.told << readHere.skipped;

    const std::optional<Round> round
        = planRound(client, collection, state, local, hooks.deletionsConsented,
                    QCoreApplication::translate("varen::sync::CalendarSync",
                                                "la sincronización borraría %1 elementos de %2: se pregunta antes"),
                    outcome);
    if (!round)
        return finish();
    const Listing& listing = round->listing;
    const SyncPlan& plan = round->plan;
    // An edit here of what an event brought, where the event changed or went there meanwhile: the
    // slot stays here as an item of this program (sent at the next sync), and is not taken away
    // with what the event brought.
    QSet<QString> stepped;
    for (const SyncStep& step : plan.steps)
        stepped.insert(step.key);
    bool tiesTouched = false;
    foreignEdits.removeIf([&](const ForeignEdit& edit) {
        if (!stepped.contains(edit.foreignKey))
            return false;
        taken.remove(edit.key);
        tiesTouched = true;
        outcome.told << QCoreApplication::translate("varen::sync::CalendarSync",
                                                    "%1 cambió aquí y en el otro programa: se queda aquí como un elemento propio")
                            .arg(shownName(edit.key));
        return true;
    });

    QStringList wanted;
    bool changesHere = false;
    for (const SyncStep& step : plan.steps) {
        if (step.action == Action::Download || step.action == Action::Conflict)
            wanted << step.href;
        changesHere = changesHere || step.action == Action::Download || step.action == Action::Conflict
            || step.action == Action::DeleteLocal || (step.action == Action::DeleteRemote && isForeign(step.key));
    }
    const QMap<QString, DavResource> fetched = fetch(client, collection, CollectionKind::Calendar, wanted);
    if (changesHere && hooks.beforeLocalChanges && !hooks.beforeLocalChanges()) {
        outcome.error = QCoreApplication::translate(
            "varen::sync::CalendarSync", "no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó");
        return finish();
    }

    QSet<QString> downloadedKeys;
    QSet<QString> clearedKeys; // taken away here this round, as their other program's item changed or went
    // What another program's item brought here, taken away where it is as it came: before the item
    // is taken in again (changed there), or when it was deleted there. False when some could not.
    const auto takeAwayWhatCameFrom = [&](const QString& href) {
        bool all = true;
        for (auto tie = taken.begin(); tie != taken.end();) {
            if (!tie->hrefs.contains(href)) {
                ++tie;
                continue;
            }
            tiesTouched = true;
            if (tie->hrefs.size() > 1) { // still stands for others: it stays
                tie->hrefs.removeAll(href);
                ++tie;
                continue;
            }
            const core::WriteOutcome removed = exchange::removeCalendarItem(paths, tie.key());
            if (!removed.ok) {
                outcome.told << shownName(tie.key()) + QStringLiteral(": ") + removed.error;
                ++outcome.notDone;
                all = false;
                ++tie;
                continue;
            }
            clearedKeys.insert(tie.key());
            tie = taken.erase(tie);
        }
        return all;
    };
    // An item of the server left for later is seen by the next sync only if it lists from where
    // this one started: then the server's token is not moved on.
    bool deferred = false;
    const auto notGiven = [&](const SyncStep& step) {
        outcome.told << QCoreApplication::translate("varen::sync::CalendarSync",
                                                    "%1: el servidor no lo dio; se intentará en la próxima sincronización")
                            .arg(shownName(step.key.isEmpty() ? QStringLiteral("foreign/") + step.href : step.key));
        ++outcome.notDone;
        deferred = true;
    };
    // An item goes up written over what the server has where another program added to it: what
    // this program writes is its own, and their alarms, attendees and properties of their own stay.
    const auto upload = [&](const SyncStep& step, const QString& overEtag, const QByteArray& serverObject) {
        const exchange::CalendarItem& item = localItems[step.key];
        const QByteArray sent
            = serverObject.isEmpty() ? item.ics : exchange::withOwnProperties(serverObject, item.ics).value_or(item.ics);
        const DavReply reply = client.put(client.resolve(step.href), sent, calendarType, overEtag.toUtf8());
        if (!reply.ok()) {
            outcome.told << QCoreApplication::translate("varen::sync::CalendarSync", "%1 no se pudo enviar: %2")
                                .arg(shownName(step.key), failureOf(reply));
            ++outcome.notDone;
            return false;
        }
        known.insert(step.key,
                     KnownItem{step.key, step.href, etagAfterWrite(client, reply, step.href), contentHash(item.ics),
                               sent == item.ics ? QByteArray() : sent});
        ++outcome.uploaded;
        return true;
    };

    int done = 0;
    for (const SyncStep& step : plan.steps) {
        if (hooks.progress)
            hooks.progress(done++, static_cast<int>(plan.steps.size()));
        switch (step.action) {
        case Action::Upload: upload(step, step.etag, known.value(step.key).object); break;
        case Action::UploadNew: upload(step, {}, {}); break;
        case Action::DeleteRemote: {
            const DavReply reply = client.remove(client.resolve(step.href), step.etag.toUtf8());
            if (reply.ok() || reply.status == 404) {
                known.remove(step.key);
                ++outcome.deletedThere;
                // Another program's event taken away here: what else it brought (its alarms) goes too.
                if (isForeign(step.key))
                    takeAwayWhatCameFrom(step.href);
            } else {
                outcome.told << QCoreApplication::translate("varen::sync::CalendarSync",
                                                            "%1 no se pudo borrar en el servidor (%2)")
                                    .arg(shownName(step.key), failureOf(reply));
                ++outcome.notDone;
            }
            break;
        }
        case Action::DeleteLocal: {
            if (isForeign(step.key)) {
                if (takeAwayWhatCameFrom(step.href)) {
                    known.remove(step.key);
                    ++outcome.deletedHere;
                }
                break;
            }
            const core::WriteOutcome removed = exchange::removeCalendarItem(paths, step.key);
            if (removed.ok) {
                known.remove(step.key);
                ++outcome.deletedHere;
            } else {
                outcome.told << shownName(step.key) + QStringLiteral(": ") + removed.error;
                ++outcome.notDone;
            }
            break;
        }
        case Action::Forget: known.remove(step.key); break;
        case Action::Download: {
            if (!fetched.contains(step.href)) {
                // Not read (gone since it was listed, or the server did not give it): the next sync sees it.
                notGiven(step);
                break;
            }
            const DavResource& item = fetched[step.href];
            const QByteArray data = item.data.toUtf8();
            // An item of this program is where this program puts it: another with its UID
            // elsewhere (a UID taken by another program) is taken in as another program's item,
            // never written over what the UID names here.
            const QString uid = exchange::calendarObjectText(data).uid;
            const QString ownKey = step.href == hrefFor(collection, uid) ? exchange::itemKeyOfUid(uid) : QString();
            if (!ownKey.isEmpty() && !ownKey.startsWith(QStringLiteral("task/"))) {
                // An item of this program goes in place of what its name holds here. One that
                // cannot (its day's agenda cannot be read exactly) stays unknown, and the next
                // sync tries again.
                const exchange::ExchangeReport replaced = exchange::replaceCalendarItem(paths, data);
                if (!replaced.ok) {
                    outcome.told << shownName(ownKey) + QStringLiteral(": ") + replaced.error;
                    ++outcome.notDone;
                    deferred = true;
                    break;
                }
                known.insert(ownKey, KnownItem{ownKey, step.href, item.etag, {}, data});
                downloadedKeys.insert(ownKey);
                tiesTouched = tiesTouched || taken.remove(ownKey) > 0; // an item of this program now
                ++outcome.downloaded;
                break;
            }
            // Another program's item, or a task of this one (listed, never set from a server):
            // taken in as an import takes it, in place of what its earlier version brought, and
            // remembered by its place.
            const QString key = QStringLiteral("foreign/") + step.href;
            if (known.contains(key) && !takeAwayWhatCameFrom(step.href)) {
                deferred = true;
                break;
            }
            const exchange::ExchangeReport imported
                = exchange::importCalendar(paths, exchange::ImportText{true, step.href, QString::fromUtf8(data), {}, {}}, {}, {},
                                           now, exchange::SlotTaken::NextFreeSlot);
            outcome.told << imported.skipped;
            if (imported.ok) {
                takenIn = true;
                known.insert(key, KnownItem{key, step.href, item.etag, {}, data});
                ++outcome.downloaded;
                // What it made where nothing of this program was stands for it; so does an item
                // that holds exactly it and was never synced as this program's (a sync cut short
                // after writing it here).
                QStringList standing = imported.placed;
                for (const QString& held : imported.alreadyHeld)
                    if (!known.contains(held))
                        standing << held;
                for (const QString& placed : standing)
                    if (!localItems.contains(placed) || taken.contains(placed) || clearedKeys.contains(placed)
                        || imported.alreadyHeld.contains(placed)) {
                        TakenItem& tie = taken[placed];
                        tie.key = placed;
                        if (!tie.hrefs.contains(step.href))
                            tie.hrefs << step.href;
                        tiesTouched = true;
                    }
            }
            break;
        }
        case Action::Conflict: {
            if (!fetched.contains(step.href)) {
                notGiven(step);
                break;
            }
            const QByteArray theirs = fetched[step.href].data.toUtf8();
            const exchange::CalendarItem& mine = localItems[step.key];
            if (contentHash(theirs) == contentHash(mine.ics)) {
                // The same on both sides (a second machine's first sync): nothing to send.
                known.insert(step.key, KnownItem{step.key, step.href, fetched[step.href].etag, contentHash(mine.ics)});
                break;
            }
            const core::WriteOutcome kept = keepServerVersion(paths, step.key, theirs);
            if (!kept.ok) {
                outcome.told << shownName(step.key) + QStringLiteral(": ") + kept.error;
                ++outcome.notDone;
                deferred = true;
                break; // neither side is changed: the next sync meets the conflict again
            }
            ++outcome.conflicts;
            outcome.told << QCoreApplication::translate(
                                "varen::sync::CalendarSync",
                                "%1 cambió en los dos lados: la versión del servidor se guardó en la nota del día")
                                .arg(shownName(step.key));
            // The local version goes up as it was; where the server's was kept beside it (a note,
            // an anniversary), that change goes up at the next sync.
            upload(step, fetched[step.href].etag, theirs);
            break;
        }
        }
    }

    // Edits here of slots that other programs' events brought go back to those events, unless the
    // event changed or went there meanwhile: then the slot stays here as an item of this program,
    // sent at the next sync, and nothing of either is lost.
    for (const ForeignEdit& edit : foreignEdits) {
        const KnownItem& event = known[edit.foreignKey];
        const DavReply reply = client.put(client.resolve(event.href), edit.object, calendarType, event.etag.toUtf8());
        if (!reply.ok()) {
            outcome.told << QCoreApplication::translate("varen::sync::CalendarSync", "%1 no se pudo enviar: %2")
                                .arg(shownName(edit.key), failureOf(reply));
            ++outcome.notDone;
            deferred = true;
            continue;
        }
        known[edit.foreignKey]
            = KnownItem{event.key, event.href, etagAfterWrite(client, reply, event.href), event.hash, edit.object};
        taken[edit.key].hash = edit.hash;
        ++outcome.uploaded;
    }

    // The local content of the items written here, as the next sync will compare it.
    if (!downloadedKeys.isEmpty() || tiesTouched) {
        QSet<QString> present;
        for (const exchange::CalendarItem& item : exchange::calendarItems(paths, now, readHere, hooks.notesAs)) {
            present.insert(item.key);
            if (downloadedKeys.contains(item.key) && known.contains(item.key)) {
                KnownItem& was = known[item.key];
                was.hash = contentHash(item.ics);
                // The server's object is kept only where it holds more than this program writes.
                if (contentHash(was.object) == was.hash)
                    was.object.clear();
            }
            if (taken.contains(item.key))
                taken[item.key].hash = contentHash(item.ics);
        }
        for (auto tie = taken.begin(); tie != taken.end();)
            tie = present.contains(tie.key()) ? std::next(tie) : taken.erase(tie);
    }
    state.items = known.values();
    state.taken = taken.values();
    if (!deferred)
        state.token = tokenToKeep(client, collection, listing.token, state.items, outcome.uploaded + outcome.deletedThere > 0);
    // After writes here (some of which, as a conflict's server version kept in a note, still have to
    // go up), or a step that could not be done, the next sync reads the folders whole.
    state.folders = changesHere || !outcome.told.isEmpty() ? QByteArray() : foldersBefore;
    keepSyncState(statePath, state, outcome.told);
    outcome.ok = true;
    return finish();
}

} // namespace

SyncOutcome syncCalendar(DavClient& client, const QUrl& collection, const core::DataPaths& paths, const QString& statePath,
                         const QDateTime& now, const SyncHooks& hooks)
{
    bool takenIn = false;
    SyncOutcome outcome = syncRound(client, collection, paths, statePath, now, hooks, takenIn);
    if (!outcome.ok || !takenIn)
        return outcome;
    // Another program's events went into slots and notes here, which changed them: a second round
    // sends those, so that one sync leaves both sides settled.
    bool again = false;
    SyncHooks second = hooks;
    second.beforeLocalChanges = {}; // the snapshot of this sync is taken
    const SyncOutcome more = syncRound(client, collection, paths, statePath, now, second, again);
    outcome.ok = more.ok;
    outcome.error = more.error;
    outcome.uploaded += more.uploaded;
    outcome.downloaded += more.downloaded;
    outcome.deletedHere += more.deletedHere;
    outcome.deletedThere += more.deletedThere;
    outcome.conflicts += more.conflicts;
    outcome.requests += more.requests;
    outcome.notDone += more.notDone;
    outcome.told << more.told;
    return outcome;
}

} // namespace varen::sync
