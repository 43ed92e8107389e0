// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/accountsync.h"

#include "core/settingnames.h"
#include "sync/contactsync.h"

#include <QCoreApplication>

namespace varen::sync {

namespace {

// The collections the organiser makes, and prefers: two names, as many servers keep a user's
// calendars and address books in one home collection.
const QString ownCalendar = QStringLiteral("varen");
const QString ownAddressbook = QStringLiteral("varen-contacts");
const QString ownName = QStringLiteral("Varen"); // the name the collections it makes go by

// The name a collection the server offers goes by: its display name, else the last part of its path.
QString nameAmong(const QList<DavResource>& offered, const QString& href)
{
    // The first offered collection whose href matches exactly supplies the name, trimmed; one with
    // a blank display name falls through to the path.
    for (const DavResource& collection : offered)
        if (collection.href == href && !collection.displayName.trimmed().isEmpty())
            return collection.displayName.trimmed();
    // Collection hrefs end with '/', so the second-to-last section is the last path segment:
    // "/dav/cal/u/work/" gives "work".
    return href.section(u'/', -2, -2);
}

// The wanted one where it is offered, else the organiser's own, else the first; empty for none.
QString chosenAmong(const QList<DavResource>& offered, const QString& wanted, const QString& own)
{
    // The wanted href wins at once if offered. Otherwise the first href is held, and any later one
    // ending in "/own/" replaces it. For example, with offered "/h/work/" and "/h/varen/" and
    // wanted "/h/old/", the loop holds "/h/work/" and then switches to "/h/varen/".
    QString chosen;
    for (const DavResource& collection : offered) {
        if (collection.href == wanted)
            return wanted;
        if (chosen.isEmpty() || collection.href.endsWith(u'/' + own + u'/'))
            chosen = collection.href;
    }
    return chosen;
}

} // namespace

SyncAccount readSyncAccount(const core::SettingsStore& settings)
{
    SyncAccount account;
    account.server = QUrl(settings.read(core::setting::syncServer));
    account.user = settings.read(core::setting::syncUser);
    account.calendar = settings.read(core::setting::syncCalendar);
    account.addressbook = settings.read(core::setting::syncAddressbook);
    account.calendarName = settings.read(core::setting::syncCalendarName);
    account.addressbookName = settings.read(core::setting::syncAddressbookName);
    // Only the exact text "1" reads as true; anything else, including an unset value, reads as
    // false.
    account.notesAsEvents = settings.read(core::setting::syncNotesAsEvents) == QStringLiteral("1");
    bool number = false;
    const int minutes = settings.read(core::setting::syncEveryMinutes).toInt(&number);
    // A value that is not a number or lies outside 5 to 1440 becomes 0, meaning only when asked:
    // "3" and "abc" give 0, and "60" gives 60.
    account.everyMinutes = number && minutes >= fewestSyncMinutes && minutes <= mostSyncMinutes ? minutes : 0;
    return account;
}

void writeSyncAccount(core::SettingsStore& settings, const SyncAccount& account)
{
    settings.write(core::setting::syncServer, account.server.toString());
    settings.write(core::setting::syncUser, account.user);
    settings.write(core::setting::syncCalendar, account.calendar);
    settings.write(core::setting::syncAddressbook, account.addressbook);
    settings.write(core::setting::syncCalendarName, account.calendarName);
    settings.write(core::setting::syncAddressbookName, account.addressbookName);
    // This writes the same "1"/"0" text that readSyncAccount compares against.
    settings.write(core::setting::syncNotesAsEvents, account.notesAsEvents ? QStringLiteral("1") : QStringLiteral("0"));
    // The minutes are written as given; a value out of range is stored but reads back as 0.
    settings.write(core::setting::syncEveryMinutes, QString::number(account.everyMinutes));
}

ChosenCollections chooseCollections(DavClient& client, const DavCollections& offered, const QString& calendarWanted,
                                    const QString& addressbookWanted)
{
    ChosenCollections chosen;
    chosen.calendar = chosenAmong(offered.calendars, calendarWanted, ownCalendar);
    // A calendar is required. With none offered, one is made in the calendar home, and with no
    // home the choice fails with an error.
    if (chosen.calendar.isEmpty()) {
        if (offered.calendarHome.isEmpty()) {
            chosen.error
                = QCoreApplication::translate("varen::sync::AccountSync", "el servidor no ofrece calendarios a este usuario");
            return chosen;
        }
        // Only a 201 reply counts as made; any other status stops the choice with the server's
        // failure in the error.
        const DavReply made = makeCalendar(client, offered.calendarHome, ownCalendar, ownName);
        if (made.status != 201) {
            chosen.error
                = QCoreApplication::translate("varen::sync::AccountSync", "no se pudo crear el calendario en el servidor (%1)")
                      .arg(failureOf(made));
            return chosen;
        }
        chosen.calendar = offered.calendarHome.resolved(QUrl(ownCalendar + u'/')).path();
        chosen.calendarName = ownName;
        chosen.made << QCoreApplication::translate("varen::sync::AccountSync", "Se creó el calendario %1 en el servidor.")
                           .arg(chosen.calendar);
    }
    chosen.addressbook = chosenAmong(offered.addressbooks, addressbookWanted, ownAddressbook);
    // An address book is optional. Failing to make one is only reported in `made`, and the empty
    // addressbook then means contacts are not synced.
    if (chosen.addressbook.isEmpty() && !offered.addressbookHome.isEmpty()) {
        const DavReply made = makeAddressbook(client, offered.addressbookHome, ownAddressbook, ownName);
        if (made.status == 201) {
            chosen.addressbook = offered.addressbookHome.resolved(QUrl(ownAddressbook + u'/')).path();
            chosen.addressbookName = ownName;
            chosen.made << QCoreApplication::translate("varen::sync::AccountSync",
                                                       "Se creó la libreta de direcciones %1 en el servidor.")
                               .arg(chosen.addressbook);
        } else {
            chosen.made << QCoreApplication::translate(
                               "varen::sync::AccountSync",
                               "No se pudo crear una libreta de direcciones en el servidor (%1): los contactos no se "
                               "sincronizan.")
                               .arg(failureOf(made));
        }
    }
    // Names are looked up only for collections not made here, since made ones were already named
    // ownName.
    if (chosen.calendarName.isEmpty())
        chosen.calendarName = nameAmong(offered.calendars, chosen.calendar);
    if (chosen.addressbookName.isEmpty() && !chosen.addressbook.isEmpty())
        chosen.addressbookName = nameAmong(offered.addressbooks, chosen.addressbook);
    return chosen;
}

// The file name is appended to dataRoot with no separator added, so dataRoot is expected to end
// with one.
QString calendarStatePath(const core::DataPaths& paths) { return paths.dataRoot + QStringLiteral("sync-calendar.txt"); }
QString contactsStatePath(const core::DataPaths& paths) { return paths.dataRoot + QStringLiteral("sync-contacts.txt"); }

AccountSyncOutcome syncAccount(DavClient& client, const SyncAccount& account, const core::DataPaths& paths, const QDateTime& now,
                               const SyncHooks& hooks)
{
    AccountSyncOutcome outcome;
    // One snapshot at most, before the first change here, whichever collection makes it.
    bool snapshotTaken = false;
    // The wrapper keeps calling the caller's hook until it returns true once, then returns true
    // without calling it again. A false return lets the contacts sync try again. It captures
    // locals by reference, so it must not outlive this call.
    SyncHooks once = hooks;
    if (hooks.beforeLocalChanges)
        once.beforeLocalChanges = [&] { return snapshotTaken = snapshotTaken || hooks.beforeLocalChanges(); };
    once.notesAs = account.notesAsEvents ? exchange::NotesAs::AllDayEvent : exchange::NotesAs::Journal;
    outcome.calendar
        = syncCalendar(client, account.server.resolved(QUrl(account.calendar)), paths, calendarStatePath(paths), now, once);
    outcome.told << outcome.calendar.told;
    outcome.ok = outcome.calendar.ok;
    outcome.error = outcome.calendar.error;
    outcome.needsConsent = outcome.calendar.needsConsent;
    // Contacts sync only after a successful calendar sync and only with an address book set.
    // Otherwise `contacts` keeps its defaults, with ok false.
    if (outcome.ok && !account.addressbook.isEmpty()) {
        outcome.contacts
            = syncContacts(client, account.server.resolved(QUrl(account.addressbook)), paths, contactsStatePath(paths), once);
        outcome.told << outcome.contacts.told;
        // The contacts result replaces the calendar's ok, error and consent flag; the calendar's
        // ok was already true to get here.
        outcome.ok = outcome.contacts.ok;
        outcome.error = outcome.contacts.error;
        outcome.needsConsent = outcome.contacts.needsConsent;
    }
    const auto counts = [](const SyncOutcome& done) {
        return QCoreApplication::translate(
                   "varen::sync::AccountSync",
                   "enviados %1, recibidos %2, borrados aquí %3, borrados en el servidor %4, conflictos %5.")
            .arg(done.uploaded)
            .arg(done.downloaded)
            .arg(done.deletedHere)
            .arg(done.deletedThere)
            .arg(done.conflicts);
    };
    // The count lines are appended after all other told lines, so they come last. A skipped or
    // failed collection has ok false and gets no count line.
    if (outcome.calendar.ok)
        outcome.told << QCoreApplication::translate("varen::sync::AccountSync", "Calendario: %1").arg(counts(outcome.calendar));
    if (outcome.contacts.ok)
        outcome.told << QCoreApplication::translate("varen::sync::AccountSync", "Contactos: %1").arg(counts(outcome.contacts));
    return outcome;
}

} // namespace varen::sync
