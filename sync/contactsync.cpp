// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/contactsync.h"

#include "contacts/contactpage.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "exchange/vcard.h"
#include "sync/collectionsync.h"
#include "sync/davxml.h"
#include "sync/reconcile.h"
#include "sync/syncstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace varen::sync {

namespace {

const QByteArray cardType = "text/vcard; charset=utf-8";

// A contact of the notebook as the sync names it: by its name, and by its place among the
// contacts of that name on its page (1 for the first).
struct ContactName {
    QString name;
    int occurrence = 1;

    QString key() const
    {
        return QStringLiteral("contact/") + name + (occurrence > 1 ? QStringLiteral("#%1").arg(occurrence) : QString());
    }
    QString uid() const
    {
        return QStringLiteral("contact-") + QString::fromLatin1(name.toUtf8().toHex())
            + (occurrence > 1 ? QStringLiteral("-%1").arg(occurrence) : QString()) + QStringLiteral("@varen");
    }
};

std::optional<ContactName> ownContactOfUid(const QString& uid)
{
    static const QRegularExpression own(QStringLiteral(R"(^contact-((?:[0-9a-f]{2})+)(?:-(\d+))?@varen$)"));
    const QRegularExpressionMatch match = own.match(uid);
    if (!match.hasMatch())
        return std::nullopt;
    const int occurrence = match.captured(2).isEmpty() ? 1 : match.captured(2).toInt();
    return ContactName{QString::fromUtf8(QByteArray::fromHex(match.captured(1).toLatin1())), std::max(1, occurrence)};
}

QString uidOfCard(const QByteArray& card)
{
    static const QRegularExpression uid(QStringLiteral(R"(^UID:(.*?)\r?$)"),
                                        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    return uid.match(QString::fromUtf8(card)).captured(1).trimmed();
}

// The vCard of one contact, under the UID given.
QByteArray cardOf(const exchange::CardContact& contact, const QString& uid)
{
    QByteArray card = exchange::writeVCards({contact});
    card.replace("VERSION:4.0\r\n", "VERSION:4.0\r\nUID:" + uid.toUtf8() + "\r\n");
    return card;
}

struct LocalContact {
    ContactName name;
    exchange::CardContact contact;
};

QString pagePath(const core::DataPaths& paths, const QString& name)
{
    return paths.contactsFolder + QStringLiteral("item") + contacts::pageLetterOf(name) + QStringLiteral(".dat");
}

QString unreadablePage(const QString& path, const QString& error)
{
    return QCoreApplication::translate("varen::sync::ContactSync",
                                       "la página %1 de la libreta no se puede leer bien (%2): no se sincronizaron los contactos")
        .arg(QDir::toNativeSeparators(path), error);
}

// Every contact of the notebook, by key; false (and why) when a page cannot be read exactly.
bool readContacts(const core::DataPaths& paths, QMap<QString, LocalContact>& read, QString& error)
{
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString path = paths.contactsFolder + QStringLiteral("item") + QChar(letter) + QStringLiteral(".dat");
        const core::TextFileReading page = core::readTextFile(path, contacts::largestContactPageBytes);
        if (page.status == core::TextFileReading::Status::Missing)
            continue;
        if (!page.readExactly()) {
            error = unreadablePage(path, page.error);
            return false;
        }
        QMap<QString, int> seen;
        for (const contacts::ContactRecord& record : contacts::parseContactPage(page.text)) {
            const ContactName name{record.name, ++seen[record.name]};
            read.insert(name.key(), LocalContact{name, {record.name, contacts::contactFields(page.text, record, true)}});
        }
    }
    return true;
}

// Sets a contact's fields, adding it at the end of its page when the page has fewer of that name;
// an empty `fields` deletes it.
core::WriteOutcome storeContact(const core::DataPaths& paths, const ContactName& name, const std::optional<QStringList>& fields)
{
    const QString path = pagePath(paths, name.name);
    const core::TextFileReading page = core::readTextFile(path, contacts::largestContactPageBytes);
    if (page.status != core::TextFileReading::Status::Missing && !page.readExactly())
        return {false, unreadablePage(path, page.error)};
    const QList<contacts::ContactRecord> records = contacts::parseContactPage(page.text);
    int index = -1;
    for (int k = 0, seen = 0; k < records.size() && index < 0; ++k)
        if (records[k].name == name.name && ++seen == name.occurrence)
            index = k;
    QString content;
    if (!fields)
        content = index < 0 ? page.text : contacts::withContactDeleted(page.text, records, index);
    else if (index < 0)
        content = exchange::withContactsAdded(page.text, {exchange::CardContact{name.name, *fields}});
    else
        content = contacts::withFieldsSaved(page.text, records, index, *fields);
    if (content == page.text)
        return {true, {}};
    return core::writeFileAtomically(path, core::encodeText(content));
}

int contactsNamed(const QMap<QString, LocalContact>& contacts, const QString& name)
{
    int count = 0;
    for (const LocalContact& contact : contacts)
        count += contact.name.name == name ? 1 : 0;
    return count;
}

} // namespace

SyncOutcome syncContacts(DavClient& client, const QUrl& collection, const core::DataPaths& paths, const QString& statePath,
                         const SyncHooks& hooks)
{
    SyncOutcome outcome;
    const int requestsBefore = client.requestCount();
    const auto finish = [&] {
        outcome.requests = client.requestCount() - requestsBefore;
        return outcome;
    };

    const SyncStateReading reading = readSyncState(statePath);
    if (reading.status == SyncStateReading::Status::Damaged)
        outcome.told << QCoreApplication::translate(
                            "varen::sync::ContactSync",
                            "el estado de la última sincronización de contactos no se pudo leer (%1): se comparó uno por uno")
                            .arg(reading.error);
    SyncState state = reading.state;
    if (state.collection != collection.path())
        state = SyncState{collection.path(), {}, {}, {}, {}};

    // Nothing changed here nor there: one request.
    const QByteArray folderBefore = foldersFingerprint({paths.contactsFolder}, {QStringLiteral("item*.dat")});
    if (nothingChanged(client, collection, state, statePath, folderBefore)) {
        outcome.ok = true;
        return finish();
    }

    QMap<QString, LocalContact> here;
    if (!readContacts(paths, here, outcome.error))
        return finish();
    QMap<QString, KnownItem> known; // by key
    for (const KnownItem& item : state.items)
        known.insert(item.key, item);
    const auto localCard = [&](const QString& key) { return cardOf(here[key].contact, here[key].name.uid()); };
    const auto hrefOf = [&](const ContactName& name) { return itemHref(collection, name.uid(), QStringLiteral(".vcf")); };
    QList<LocalItem> local;
    for (auto contact = here.cbegin(); contact != here.cend(); ++contact)
        local << LocalItem{contact.key(), hrefOf(contact->name), contentHash(localCard(contact.key()))};

    const std::optional<Round> round
        = planRound(client, collection, state, local, hooks.deletionsConsented,
                    QCoreApplication::translate("varen::sync::ContactSync",
                                                "la sincronización borraría %1 contactos de %2: se pregunta antes"),
                    outcome);
    if (!round)
        return finish();
    const Listing& listing = round->listing;
    const SyncPlan& plan = round->plan;

    // What is read from the server: what comes here, and the cards an edit here is written over
    // where the state does not keep them (a state of an earlier version).
    QStringList wanted;
    bool changesHere = false;
    for (const SyncStep& step : plan.steps) {
        const bool comes = step.action == Action::Download || step.action == Action::Conflict;
        if (comes || (step.action == Action::Upload && known.value(step.key).object.isEmpty()))
            wanted << step.href;
        changesHere = changesHere || comes || step.action == Action::DeleteLocal;
    }
    const QMap<QString, DavResource> fetched = fetch(client, collection, CollectionKind::Addressbook, wanted);

    // A contact new on both sides alike is one contact, now agreed: another program's card that a
    // sync cut short took in here before noting it, or the same contact entered on both.
    QList<SyncStep> steps;
    QMultiHash<QString, QString> newHere; // name -> key, for contacts new here
    for (const SyncStep& step : plan.steps)
        if (step.action == Action::UploadNew && !known.contains(step.key))
            newHere.insert(here[step.key].contact.name, step.key);
    QSet<QString> agreed;
    for (const SyncStep& step : plan.steps) {
        if (step.action == Action::Download && step.key.isEmpty() && fetched.contains(step.href)) {
            const exchange::CardReading card = exchange::readVCards(fetched[step.href].data);
            const QString same = card.contacts.size() != 1 ? QString() : [&] {
                for (const QString& key : newHere.values(card.contacts.first().name))
                    if (!agreed.contains(key) && here[key].contact.fields == card.contacts.first().fields)
                        return key;
                return QString();
            }();
            if (!same.isEmpty()) {
                agreed.insert(same);
                known.insert(same,
                             KnownItem{same, step.href, fetched[step.href].etag, contentHash(localCard(same)),
                                       fetched[step.href].data.toUtf8()});
                continue;
            }
        }
        steps << step;
    }
    steps.removeIf([&](const SyncStep& step) { return step.action == Action::UploadNew && agreed.contains(step.key); });
    if (changesHere && hooks.beforeLocalChanges && !hooks.beforeLocalChanges()) {
        outcome.error = QCoreApplication::translate(
            "varen::sync::ContactSync", "no se pudo guardar una copia de los datos antes de cambiarlos: no se sincronizó");
        return finish();
    }

    bool deferred = false;
    QSet<QString> written; // keys whose content here was written by this sync
    const auto failed = [&](const QString& key, const QString& why) {
        // A contact by its name; a card not taken in by its name on the server.
        const QString shown = key.startsWith(QStringLiteral("contact/")) ? key.mid(8) : key.section(u'/', -1);
        outcome.told << shown + QStringLiteral(": ") + why;
        ++outcome.notDone;
        deferred = true;
    };
    // A contact goes up written over the server's card where there is one: only what the notebook
    // changed is written again, so what it has no field for stays there (another program's
    // company, nickname, third e-mail address, the types of its lines), and the card keeps its UID.
    const auto upload = [&](const SyncStep& step, const QString& overEtag, const QByteArray& serverCard) {
        const exchange::CardContact& contact = here[step.key].contact;
        QByteArray card = localCard(step.key);
        if (const std::optional<QByteArray> patched = exchange::patchedVCard(serverCard, contact))
            card = *patched;
        else if (const QString theirs = uidOfCard(serverCard); !theirs.isEmpty())
            card = cardOf(contact, theirs);
        if (card == serverCard) { // as the server has it already (an earlier version's hash)
            known.insert(step.key, KnownItem{step.key, step.href, overEtag, contentHash(localCard(step.key)), card});
            return;
        }
        const DavReply reply = client.put(client.resolve(step.href), card, cardType, overEtag.toUtf8());
        if (!reply.ok()) {
            outcome.told << QCoreApplication::translate("varen::sync::ContactSync", "%1 no se pudo enviar: %2")
                                .arg(here[step.key].contact.name, failureOf(reply));
            ++outcome.notDone;
            return;
        }
        known.insert(
            step.key,
            KnownItem{step.key, step.href, etagAfterWrite(client, reply, step.href), contentHash(localCard(step.key)), card});
        ++outcome.uploaded;
    };
    // A card of the server made a contact here: the one its name gives, else (another program's
    // card) the one it was taken into, else a new one after those of its name.
    const auto takeIn = [&](const SyncStep& step) -> std::optional<QString> {
        const QByteArray data = fetched.value(step.href).data.toUtf8();
        const exchange::CardReading card = exchange::readVCards(QString::fromUtf8(data));
        if (card.contacts.size() != 1) {
            failed(step.href, QCoreApplication::translate("varen::sync::ContactSync", "no es una tarjeta de contacto"));
            return std::nullopt;
        }
        const exchange::CardContact& contact = card.contacts.first();
        std::optional<ContactName> name = ownContactOfUid(uidOfCard(data));
        if (name && (name->name != contact.name || step.href != hrefOf(*name)))
            name.reset(); // renamed elsewhere, or its UID taken by another card: a contact of its own
        if (!name && !step.key.isEmpty() && here.contains(step.key) && here[step.key].contact.name == contact.name)
            name = here[step.key].name;
        if (!name)
            name = ContactName{contact.name, contactsNamed(here, contact.name) + 1};
        const core::WriteOutcome stored = storeContact(paths, *name, contact.fields);
        if (!stored.ok) {
            failed(name->key(), stored.error);
            return std::nullopt;
        }
        outcome.told << card.changed << card.skipped;
        here.insert(name->key(), LocalContact{*name, contact});
        written.insert(name->key());
        return name->key();
    };

    // Cards of this program come in by their place among the contacts of their name: a second
    // "EVA" after the first, whatever the order of the server's names.
    const auto placeOf = [&](const SyncStep& step) {
        if (step.action == Action::DeleteLocal) // the last of a name first: the others keep their place
            return std::pair(0,
                             here[step.key].name.name
                                 + QStringLiteral("\n%1").arg(999999 - here[step.key].name.occurrence, 6, 10, QChar(u'0')));
        if (step.action != Action::Download)
            return std::pair(1, QString());
        const std::optional<ContactName> name = ownContactOfUid(uidOfCard(fetched.value(step.href).data.toUtf8()));
        return std::pair(2, name ? name->name + QStringLiteral("\n%1").arg(name->occurrence, 6, 10, QChar(u'0')) : step.href);
    };
    std::stable_sort(steps.begin(), steps.end(), [&](const SyncStep& a, const SyncStep& b) { return placeOf(a) < placeOf(b); });
    int done = 0;
    for (const SyncStep& step : steps) {
        if (hooks.progress)
            hooks.progress(done++, static_cast<int>(steps.size()));
        switch (step.action) {
        case Action::Upload: {
            const QByteArray kept = known.value(step.key).object;
            upload(step, step.etag, kept.isEmpty() ? fetched.value(step.href).data.toUtf8() : kept);
            break;
        }
        case Action::UploadNew: upload(step, {}, {}); break;
        case Action::DeleteRemote: {
            const DavReply reply = client.remove(client.resolve(step.href), step.etag.toUtf8());
            if (reply.ok() || reply.status == 404) {
                known.remove(step.key);
                ++outcome.deletedThere;
            } else {
                failed(step.key, failureOf(reply));
            }
            break;
        }
        case Action::DeleteLocal: {
            const core::WriteOutcome removed = storeContact(paths, here[step.key].name, std::nullopt);
            if (removed.ok) {
                known.remove(step.key);
                ++outcome.deletedHere;
            } else {
                failed(step.key, removed.error);
            }
            break;
        }
        case Action::Forget: known.remove(step.key); break;
        case Action::Download: {
            if (!fetched.contains(step.href)) {
                failed(step.href, QCoreApplication::translate("varen::sync::ContactSync", "el servidor no la da"));
                break;
            }
            if (!step.key.isEmpty() && known.contains(step.key) && known[step.key].href == step.href)
                known.remove(step.key); // taken in again below, maybe under another name
            if (const std::optional<QString> key = takeIn(step)) {
                known.insert(*key, KnownItem{*key, step.href, fetched[step.href].etag, {}, fetched[step.href].data.toUtf8()});
                ++outcome.downloaded;
                // Renamed there: the contact of its old name goes (it was not changed here).
                if (!step.key.isEmpty() && *key != step.key && here.contains(step.key)
                    && storeContact(paths, here[step.key].name, std::nullopt).ok)
                    here.remove(step.key);
            }
            break;
        }
        case Action::Conflict: {
            if (!fetched.contains(step.href)) {
                failed(step.key, QCoreApplication::translate("varen::sync::ContactSync", "el servidor no la da"));
                break;
            }
            const exchange::CardReading theirs = exchange::readVCards(fetched[step.href].data);
            const LocalContact mine = here[step.key];
            const bool same = theirs.contacts.size() == 1 && theirs.contacts.first().name == mine.contact.name
                && theirs.contacts.first().fields == mine.contact.fields;
            if (same) { // nothing to send
                known.insert(step.key,
                             KnownItem{step.key, step.href, fetched[step.href].etag, contentHash(localCard(step.key)),
                                       fetched[step.href].data.toUtf8()});
                break;
            }
            if (theirs.contacts.size() == 1) {
                // The server's version as a second contact of its name; it goes up at the next sync.
                const exchange::CardContact& other = theirs.contacts.first();
                const ContactName second{other.name, contactsNamed(here, other.name) + 1};
                const core::WriteOutcome kept = storeContact(paths, second, other.fields);
                if (!kept.ok) {
                    failed(step.key, kept.error);
                    break;
                }
                here.insert(second.key(), LocalContact{second, other});
                ++outcome.conflicts;
                outcome.told << QCoreApplication::translate(
                                    "varen::sync::ContactSync",
                                    "%1 cambió en los dos lados: la versión del servidor se guardó como otro contacto")
                                    .arg(mine.contact.name);
            }
            upload(step, fetched[step.href].etag, fetched[step.href].data.toUtf8());
            break;
        }
        }
    }

    // The content here of the contacts written, as the next sync compares it.
    for (const QString& key : written)
        if (known.contains(key) && here.contains(key))
            known[key].hash = contentHash(localCard(key));
    state.items = known.values();
    if (!deferred)
        state.token = tokenToKeep(client, collection, listing.token, state.items, outcome.uploaded + outcome.deletedThere > 0);
    state.folders = changesHere || !outcome.told.isEmpty() ? QByteArray() : folderBefore;
    keepSyncState(statePath, state, outcome.told);
    outcome.ok = true;
    return finish();
}

} // namespace varen::sync
