// SPDX-License-Identifier: GPL-3.0-or-later
// Two machines keeping one calendar on a real server (Radicale on this machine).
#include "calendar/agendafile.h"
#include "calendar/notefile.h"
#include "contacts/anniversaryfile.h"
#include "core/textcodec.h"
#include "reminders/alarmfile.h"
#include "sync/calendarsync.h"
#include "sync/davdiscovery.h"
#include "sync/davxml.h"
#include "sync/syncstate.h"

#include "../support/calendarroot.h"
#include "../support/davserver.h"
#include "../support/temproot.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace varen;
using namespace varen::sync;
using test::calendarFiles;
using test::readBytes;
using test::slotsWith;
using test::writeBytes;

class CalendarSync : public ::testing::TestWithParam<test::DavServer::Kind> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server_.running()) << server_.startError().toStdString();
        const DavCollections found = discoverCollections(client_);
        ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
        ASSERT_EQ(makeCalendar(client_, found.calendarHome, QStringLiteral("varen"), QStringLiteral("Varen")).status, 201);
        collection_ = found.calendarHome.resolved(QUrl(QStringLiteral("varen/")));
    }
    SyncOutcome sync(const core::DataPaths& paths, SyncHooks hooks = {})
    {
        const SyncOutcome outcome
            = syncCalendar(client_, collection_, paths, paths.dataRoot + QStringLiteral("sync-calendar.txt"), now_, hooks);
        EXPECT_TRUE(outcome.ok || outcome.needsConsent) << outcome.error.toStdString();
        return outcome;
    }
    // What the server holds, href by href, as a second client reads it.
    QMap<QString, QString> onServer()
    {
        QMap<QString, QString> items;
        const Multistatus listed = parseMultistatus(client_.report(collection_, syncCollectionReport({})).body);
        QStringList hrefs;
        for (const DavResource& r : listed.resources)
            if (r.status == 200)
                hrefs << r.href;
        for (const DavResource& r :
             parseMultistatus(client_.report(collection_, multigetReport(CollectionKind::Calendar, hrefs)).body).resources)
            items.insert(r.href, r.data);
        return items;
    }

    QString at(const char* name) const { return collection_.path() + QString::fromLatin1(name); }

    test::DavServer server_{GetParam(), QStringLiteral("ana"), QStringLiteral("s3creta")};
    DavClient client_{DavAccount{server_.url(), QStringLiteral("ana"), QStringLiteral("s3creta")}};
    QUrl collection_;
    test::TempRoot root_;
    core::DataPaths laptop_ = test::dataFoldersUnder(root_.file(QStringLiteral("laptop")));
    core::DataPaths desktop_ = test::dataFoldersUnder(root_.file(QStringLiteral("desktop")));
    QDateTime now_{QDate(2026, 12, 13), QTime(10, 0)};
};

TEST_P(CalendarSync, TwoMachinesKeepOneCalendarEditsAndDeletionsTravelAndConflictsKeepBoth)
{
    ASSERT_TRUE(
        calendar::storeOrDropAgenda(laptop_.agendaFolder + QStringLiteral("20261214.dat"), slotsWith({{6, "Dentista"}})).ok);
    ASSERT_TRUE(calendar::writeNote(laptop_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Comprar pan")).ok);
    writeBytes(laptop_.alarmsFolder + QStringLiteral("202612141330.dat"),
               core::encodeText(reminders::editorAlarmContent({"2026", "12", "14", "13", "30"}, QStringLiteral("Llamar a Ana"))));
    ASSERT_TRUE(contacts::storeAnniversary(laptop_.anniversariesFolder + QStringLiteral("0517.dat"), QStringLiteral("Eva")).ok);

    // The laptop's items go up, one object each; the desktop takes them in as they are.
    SyncOutcome first = sync(laptop_);
    EXPECT_EQ(first.uploaded, 4);
    const QMap<QString, QString> server = onServer();
    EXPECT_EQ(server.size(), 4);
    EXPECT_TRUE(server.value(at("agenda-20261214-0900.ics")).contains(QStringLiteral("SUMMARY:Dentista")));
    EXPECT_TRUE(server.value(at("note-20261214.ics")).contains(QStringLiteral("Comprar pan")));
    EXPECT_EQ(sync(desktop_).downloaded, 4);
    EXPECT_EQ(calendarFiles(desktop_), calendarFiles(laptop_));

    // Nothing changed: one request, nothing done.
    const SyncOutcome quiet = sync(laptop_);
    EXPECT_EQ(quiet.requests, 1);
    EXPECT_EQ(quiet.uploaded + quiet.downloaded + quiet.deletedHere + quiet.deletedThere, 0);

    // An edit on one side updates the same item on the other; a deletion travels.
    ASSERT_TRUE(
        calendar::storeOrDropAgenda(desktop_.agendaFolder + QStringLiteral("20261214.dat"), slotsWith({{6, "Dentista a las 9"}}))
            .ok);
    ASSERT_TRUE(QFile::remove(desktop_.notesFolder + QStringLiteral("20261214.dat")));
    const SyncOutcome edited = sync(desktop_);
    EXPECT_EQ(edited.uploaded, 1);
    EXPECT_EQ(edited.deletedThere, 1);
    EXPECT_EQ(onServer().size(), 3);
    const SyncOutcome followed = sync(laptop_);
    EXPECT_EQ(followed.downloaded, 1);
    EXPECT_EQ(followed.deletedHere, 1);
    EXPECT_EQ(calendarFiles(laptop_), calendarFiles(desktop_));

    // Changed on both sides: the second to sync keeps the server's version in the day's note, and
    // its own goes up; the first then takes both in.
    ASSERT_TRUE(
        calendar::storeOrDropAgenda(laptop_.agendaFolder + QStringLiteral("20261214.dat"), slotsWith({{6, "Dentista: portátil"}}))
            .ok);
    ASSERT_TRUE(calendar::storeOrDropAgenda(desktop_.agendaFolder + QStringLiteral("20261214.dat"),
                                            slotsWith({{6, "Dentista: sobremesa"}}))
                    .ok);
    EXPECT_EQ(sync(laptop_).uploaded, 1);
    const SyncOutcome conflict = sync(desktop_);
    EXPECT_EQ(conflict.conflicts, 1);
    EXPECT_EQ(calendar::readAgenda(desktop_.agendaFolder + QStringLiteral("20261214.dat")).value(6),
              QStringLiteral("Dentista: sobremesa"));
    EXPECT_TRUE(
        calendar::readNote(desktop_.notesFolder + QStringLiteral("20261214.dat")).contains(QStringLiteral("Dentista: portátil")));
    sync(desktop_); // the note that now holds the server's version goes up
    sync(laptop_);
    EXPECT_EQ(calendarFiles(laptop_), calendarFiles(desktop_));
}

// Another program's events (a phone's) come into the slots here and stand for them: they are not
// sent back as items of this program (the phone would show them twice), they follow the phone's
// edits and deletions while they are as they came, and an edit here makes a slot this program's.
TEST_P(CalendarSync, AnotherProgramsEventsComeInOnceAndFollowThatProgram)
{
    const auto phoneEvent = [](const char* uid, const char* start, const char* summary, const QByteArray& more = {}) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + QByteArray(uid)
            + "\r\nDTSTAMP:20261213T090000Z\r\nDTSTART:" + start + "\r\nDURATION:PT30M\r\nSUMMARY:" + summary + "\r\n" + more
            + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    };
    const QUrl coffee = collection_.resolved(QUrl(QStringLiteral("phone-1.ics")));
    const QUrl gym = collection_.resolved(QUrl(QStringLiteral("phone-2.ics")));
    ASSERT_EQ(
        client_.put(coffee, phoneEvent("phone-1@example.org", "20261215T100000", "Café con Eva"), "text/calendar", {}).status,
        201);
    ASSERT_EQ(client_
                  .put(gym, phoneEvent("phone-2@example.org", "20261216T180000", "Gimnasio", "RRULE:FREQ=WEEKLY;COUNT=3\r\n"),
                       "text/calendar", {})
                  .status,
              201);
    const auto slotOf = [](const core::DataPaths& paths, const char* day, int slot) {
        return calendar::readAgenda(paths.agendaFolder + QString::fromLatin1(day) + QStringLiteral(".dat")).value(slot);
    };

    const SyncOutcome in = sync(laptop_);
    EXPECT_EQ(in.downloaded, 2);
    EXPECT_EQ(in.uploaded, 0) << "what came from the phone is not sent back";
    EXPECT_EQ(slotOf(laptop_, "20261215", 8), QStringLiteral("Café con Eva"));
    for (const char* day : {"20261216", "20261223", "20261230"})
        EXPECT_EQ(slotOf(laptop_, day, 24), QStringLiteral("Gimnasio")) << day;
    EXPECT_EQ(onServer().keys(), QStringList({coffee.path(), gym.path()}));
    const SyncOutcome quiet = sync(laptop_);
    EXPECT_EQ(quiet.downloaded + quiet.uploaded + quiet.deletedThere + quiet.deletedHere, 0);
    EXPECT_EQ(sync(desktop_).uploaded, 0) << "a second machine takes them in the same way";
    EXPECT_EQ(calendarFiles(desktop_), calendarFiles(laptop_));

    // The phone moves the coffee to eleven: it moves here too.
    ASSERT_TRUE(client_
                    .put(coffee, phoneEvent("phone-1@example.org", "20261215T110000", "Café con Eva"), "text/calendar",
                         client_.get(coffee).etag)
                    .ok());
    sync(laptop_);
    EXPECT_EQ(slotOf(laptop_, "20261215", 8), QString());
    EXPECT_EQ(slotOf(laptop_, "20261215", 10), QStringLiteral("Café con Eva"));

    // One gym day edited here is this program's from then on; the phone deleting the gym takes
    // away the other two, and never the edited one, which stays on the server as its own item.
    ASSERT_TRUE(
        calendar::storeOrDropAgenda(laptop_.agendaFolder + QStringLiteral("20261223.dat"), slotsWith({{24, "Gimnasio con Leo"}}))
            .ok);
    const SyncOutcome edited = sync(laptop_);
    EXPECT_EQ(edited.uploaded, 1);
    EXPECT_TRUE(onServer().value(at("agenda-20261223-1800.ics")).contains(QStringLiteral("Gimnasio con Leo")));
    ASSERT_TRUE(client_.remove(gym, {}).ok());
    const SyncOutcome gone = sync(laptop_);
    EXPECT_EQ(gone.deletedHere, 1);
    EXPECT_EQ(slotOf(laptop_, "20261216", 24), QString());
    EXPECT_EQ(slotOf(laptop_, "20261230", 24), QString());
    EXPECT_EQ(slotOf(laptop_, "20261223", 24), QStringLiteral("Gimnasio con Leo"));
    EXPECT_TRUE(onServer().contains(coffee.path())) << "the phone's events are never deleted by a sync";

    sync(desktop_);
    EXPECT_EQ(calendarFiles(desktop_), calendarFiles(laptop_));
}

// The unfolded lines of a calendar object or card, in order.
QStringList unfoldedLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QStringLiteral("\n "), QString());
    return text.split(u'\n', Qt::SkipEmptyParts);
}

// A phone's event edited here stays that one event: only its summary changes there, and its end,
// place, attendee, alarm and properties of its own stay. Taken away here, it goes there too.
TEST_P(CalendarSync, AnotherProgramsEventEditedHereStaysThatOneEventAndItsDeletionTravels)
{
    const QUrl dentist = collection_.resolved(QUrl(QStringLiteral("phone-3.ics")));
    const QByteArray event
        = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:phone-3@example.org\r\n"
          "DTSTAMP:20261213T090000Z\r\nDTSTART:20261216T090000\r\nDTEND:20261216T103000\r\n"
          "SUMMARY:Dentista\r\nLOCATION:Clínica Sol\r\nATTENDEE;CN=Eva:mailto:eva@example.org\r\n"
          "X-PHONE-COLOUR:azul\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Dentista\r\n"
          "TRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    ASSERT_EQ(client_.put(dentist, event, "text/calendar", {}).status, 201);
    const QString agenda = laptop_.agendaFolder + QStringLiteral("20261216.dat");

    EXPECT_EQ(sync(laptop_).downloaded, 1);
    EXPECT_EQ(calendar::readAgenda(agenda).value(6), QStringLiteral("Dentista @ Clínica Sol (hasta las 10:30)"))
        << "the end is shown where the slot alone does not show it";

    ASSERT_TRUE(calendar::storeOrDropAgenda(agenda, slotsWith({{6, "Dentista con Eva @ Clínica Sol (hasta las 10:30)"}})).ok);
    const SyncOutcome edited = sync(laptop_);
    EXPECT_EQ(edited.uploaded, 1);
    EXPECT_EQ(edited.notDone, 0) << edited.told.join(u'\n').toStdString();
    const QMap<QString, QString> server = onServer();
    ASSERT_EQ(server.keys(), QStringList{dentist.path()}) << "one event, not a copy";
    const QStringList there = unfoldedLines(server.first());
    EXPECT_TRUE(there.contains(QStringLiteral("SUMMARY:Dentista con Eva"))) << server.first().toStdString();
    for (const QString& line : unfoldedLines(QString::fromUtf8(event))) {
        if (!line.startsWith(QStringLiteral("SUMMARY")) && !line.startsWith(QStringLiteral("DTSTAMP"))
            && !line.startsWith(QStringLiteral("PRODID"))) {
            EXPECT_TRUE(there.contains(line)) << line.toStdString() << " kept in\n" << server.first().toStdString();
        }
    }
    const SyncOutcome quiet = sync(laptop_);
    EXPECT_EQ(quiet.uploaded + quiet.downloaded + quiet.deletedHere + quiet.deletedThere, 0);
    sync(desktop_);
    EXPECT_EQ(calendar::readAgenda(desktop_.agendaFolder + QStringLiteral("20261216.dat")).value(6),
              QStringLiteral("Dentista con Eva @ Clínica Sol (hasta las 10:30)"));

    // Taken away here, it goes there, and with it the alarm it brought; the other machine follows.
    QFile::remove(agenda);
    const SyncOutcome gone = sync(laptop_);
    EXPECT_EQ(gone.deletedThere, 1);
    EXPECT_TRUE(onServer().isEmpty());
    EXPECT_FALSE(QFile::exists(laptop_.alarmsFolder + QStringLiteral("202612160845.dat")));
    EXPECT_EQ(sync(desktop_).deletedHere, 1);
    EXPECT_EQ(calendarFiles(desktop_), calendarFiles(laptop_));
}

// What another program adds to an item of this one (an alarm, an attendee, a property of its own)
// stays there when the item is edited here: what this program writes is its own, the rest theirs.
TEST_P(CalendarSync, WhatAnotherProgramAddsToAnItemOfOursStaysWhenItIsEditedHere)
{
    const QString agenda = laptop_.agendaFolder + QStringLiteral("20261214.dat");
    ASSERT_TRUE(calendar::storeOrDropAgenda(agenda, slotsWith({{6, "Dentista"}})).ok);
    ASSERT_EQ(sync(laptop_).uploaded, 1);
    const QUrl own = collection_.resolved(QUrl(QStringLiteral("agenda-20261214-0900.ics")));
    QByteArray theirs = client_.get(own).body;
    theirs.replace("END:VEVENT",
                   "ATTENDEE;CN=Eva:mailto:eva@example.org\r\nX-PHONE-COLOUR:azul\r\nBEGIN:VALARM\r\n"
                   "ACTION:DISPLAY\r\nDESCRIPTION:Dentista\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\nEND:VEVENT");
    ASSERT_TRUE(client_.put(own, theirs, "text/calendar", client_.get(own).etag).ok());
    EXPECT_EQ(sync(laptop_).downloaded, 1);
    EXPECT_EQ(calendar::readAgenda(agenda).value(6), QStringLiteral("Dentista"));

    ASSERT_TRUE(calendar::storeOrDropAgenda(agenda, slotsWith({{6, "Dentista a las 9 y cuarto"}})).ok);
    EXPECT_EQ(sync(laptop_).uploaded, 1);
    const QStringList there = unfoldedLines(QString::fromUtf8(client_.get(own).body));
    for (const char* line :
         {"SUMMARY:Dentista a las 9 y cuarto", "ATTENDEE;CN=Eva:mailto:eva@example.org", "X-PHONE-COLOUR:azul", "TRIGGER:-PT15M"})
        EXPECT_TRUE(there.contains(QString::fromUtf8(line))) << line << " in\n" << there.join(u'\n').toStdString();
    EXPECT_EQ(there.count(QStringLiteral("BEGIN:VEVENT")), 1);
    const SyncOutcome quiet = sync(laptop_);
    EXPECT_EQ(quiet.uploaded + quiet.downloaded, 0);
}

// A phone's event at an hour that already holds the user's text is kept apart, in the next free
// slot with its time before it: the user's slot is not sent back with it, and the phone deleting
// it takes away only its text.
TEST_P(CalendarSync, AnotherProgramsEventAtATakenHourIsKeptApart)
{
    const QString agenda = laptop_.agendaFolder + QStringLiteral("20261217.dat");
    ASSERT_TRUE(calendar::storeOrDropAgenda(agenda, slotsWith({{6, "Reunión"}, {7, "Informe"}})).ok);
    EXPECT_EQ(sync(laptop_).uploaded, 2);
    const QUrl coffee = collection_.resolved(QUrl(QStringLiteral("phone-4.ics")));
    ASSERT_EQ(client_
                  .put(coffee,
                       "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:phone-4@example.org\r\n"
                       "DTSTAMP:20261213T090000Z\r\nDTSTART:20261217T090000\r\nDURATION:PT30M\r\nSUMMARY:Café\r\n"
                       "END:VEVENT\r\nEND:VCALENDAR\r\n",
                       "text/calendar", {})
                  .status,
              201);

    const SyncOutcome in = sync(laptop_);
    EXPECT_EQ(in.downloaded, 1);
    EXPECT_EQ(in.uploaded, 0) << in.told.join(u'\n').toStdString();
    const QStringList slots = calendar::readAgenda(agenda);
    EXPECT_EQ(slots.value(6), QStringLiteral("Reunión"));
    EXPECT_EQ(slots.value(7), QStringLiteral("Informe"));
    EXPECT_EQ(slots.value(8), QStringLiteral("09:00 Café"));
    EXPECT_EQ(onServer().size(), 3);
    const SyncOutcome quiet = sync(laptop_);
    EXPECT_EQ(quiet.uploaded + quiet.downloaded, 0);

    ASSERT_TRUE(client_.remove(coffee, {}).ok());
    EXPECT_EQ(sync(laptop_).deletedHere, 1);
    EXPECT_EQ(calendar::readAgenda(agenda), slotsWith({{6, "Reunión"}, {7, "Informe"}}));
    EXPECT_EQ(onServer().size(), 2);
}

// Day notes can go as all-day events, which phones show (the note's first line as the title);
// switching writes each over what it was, one object each, and a machine that sends journal
// entries takes them in as the same notes.
TEST_P(CalendarSync, DayNotesCanGoAsAllDayEventsAndSwitchingKeepsOneObjectEach)
{
    const QString note = laptop_.notesFolder + QStringLiteral("20261214.dat");
    ASSERT_TRUE(calendar::writeNote(note, QStringLiteral("Comprar pan\r\ny leche")).ok);
    SyncHooks asEvents;
    asEvents.notesAs = exchange::NotesAs::AllDayEvent;
    EXPECT_EQ(sync(laptop_, asEvents).uploaded, 1);
    QMap<QString, QString> server = onServer();
    ASSERT_EQ(server.size(), 1);
    const QStringList event = unfoldedLines(server.first());
    for (const char* line : {"BEGIN:VEVENT", "DTSTART;VALUE=DATE:20261214", "DTEND;VALUE=DATE:20261215", "SUMMARY:Comprar pan",
                             "TRANSP:TRANSPARENT"})
        EXPECT_TRUE(event.contains(QString::fromUtf8(line))) << line << " in\n" << server.first().toStdString();
    EXPECT_FALSE(server.first().contains(QStringLiteral("VJOURNAL")));
    const SyncOutcome quiet = sync(laptop_, asEvents);
    EXPECT_EQ(quiet.uploaded + quiet.downloaded, 0);

    EXPECT_EQ(sync(desktop_).downloaded, 1);
    EXPECT_EQ(calendar::readNote(desktop_.notesFolder + QStringLiteral("20261214.dat")), calendar::readNote(note));
    EXPECT_EQ(sync(desktop_).uploaded, 0) << "taken in, not sent back";

    // Switched back: the same object, a journal entry again.
    EXPECT_EQ(sync(laptop_).uploaded, 1);
    server = onServer();
    ASSERT_EQ(server.size(), 1);
    EXPECT_TRUE(server.first().contains(QStringLiteral("BEGIN:VJOURNAL"))) << server.first().toStdString();
    EXPECT_EQ(sync(desktop_).downloaded, 1);
    EXPECT_EQ(calendar::readNote(desktop_.notesFolder + QStringLiteral("20261214.dat")), calendar::readNote(note));
}

// A token the server no longer knows (expired, or from another server), or a state file damaged
// or gone: the sync lists the whole collection, matches the sides item by item and loses nothing.
TEST_P(CalendarSync, AStaleTokenOrALostStateListsEverythingAndLosesNothing)
{
    ASSERT_TRUE(calendar::writeNote(laptop_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Comprar pan")).ok);
    ASSERT_TRUE(
        calendar::storeOrDropAgenda(laptop_.agendaFolder + QStringLiteral("20261214.dat"), slotsWith({{6, "Dentista"}})).ok);
    ASSERT_EQ(sync(laptop_).uploaded, 2);
    const QString statePath = laptop_.dataRoot + QStringLiteral("sync-calendar.txt");

    SyncState state = readSyncState(statePath).state;
    state.token = QStringLiteral("http://example.org/ns/sync/unknown-token");
    state.folders.clear();
    ASSERT_TRUE(writeSyncState(statePath, state).ok);
    ASSERT_TRUE(
        calendar::writeNote(laptop_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Comprar pan y leche")).ok);
    const SyncOutcome stale = sync(laptop_);
    EXPECT_TRUE(stale.ok) << stale.error.toStdString();
    EXPECT_EQ(stale.uploaded, 1);
    EXPECT_TRUE(onServer().value(at("note-20261214.ics")).contains(QStringLiteral("Comprar pan y leche")));

    for (const QByteArray& damaged : {QByteArray("not a state file"), QByteArray()}) {
        if (damaged.isEmpty())
            QFile::remove(statePath);
        else
            test::writeBytes(statePath, damaged);
        const QMap<QString, QByteArray> before = calendarFiles(laptop_);
        const SyncOutcome again = sync(laptop_);
        EXPECT_TRUE(again.ok) << again.error.toStdString();
        EXPECT_EQ(again.deletedHere + again.deletedThere, 0) << "nothing is deleted without a state to go by";
        EXPECT_EQ(calendarFiles(laptop_), before) << "the same items on both sides: nothing changes here";
        EXPECT_EQ(onServer().size(), 2);
    }

    // A state that can be neither read nor written (a folder in its place): both are told, the
    // sync still goes through item by item, and nothing is lost or deleted.
    QFile::remove(statePath);
    ASSERT_TRUE(QDir().mkpath(statePath));
    ASSERT_TRUE(
        calendar::writeNote(laptop_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Comprar pan y miel")).ok);
    const SyncOutcome unwritable = sync(laptop_);
    EXPECT_TRUE(unwritable.ok) << unwritable.error.toStdString();
    EXPECT_EQ(unwritable.deletedHere + unwritable.deletedThere, 0);
    EXPECT_TRUE(onServer().value(at("note-20261214.ics")).contains(QStringLiteral("Comprar pan y miel")));
    const QString told = unwritable.told.join(u'\n');
    EXPECT_TRUE(told.contains(QStringLiteral("no se pudo leer")) && told.contains(QStringLiteral("no se pudo guardar")))
        << told.toStdString();
}

// An item that cannot go in here yet (its day's agenda cannot be read exactly) is told, and comes
// in at the first sync after the agenda is mended.
TEST_P(CalendarSync, AnItemThatCannotGoInYetComesInOnceItCan)
{
    ASSERT_TRUE(
        calendar::storeOrDropAgenda(laptop_.agendaFolder + QStringLiteral("20261214.dat"), slotsWith({{6, "Dentista"}})).ok);
    ASSERT_EQ(sync(laptop_).uploaded, 1);
    const QString agenda = desktop_.agendaFolder + QStringLiteral("20261214.dat");
    const QByteArray damaged = "texto suelto[00]Desayuno";
    test::writeBytes(agenda, damaged);
    const SyncOutcome refused = sync(desktop_);
    EXPECT_TRUE(refused.told.join(u'\n').contains(QStringLiteral("14/12/2026 a las 09:00")))
        << "named as the user knows it: " << refused.told.join(u'\n').toStdString();
    EXPECT_EQ(refused.notDone, 1);
    EXPECT_EQ(test::readBytes(agenda), damaged) << "what cannot be read exactly is never written back";

    ASSERT_TRUE(QFile::remove(agenda));
    const SyncOutcome mended = sync(desktop_);
    EXPECT_EQ(mended.downloaded, 1);
    EXPECT_EQ(calendar::readAgenda(agenda).value(6), QStringLiteral("Dentista"));
}

TEST_P(CalendarSync, AWipedFolderAsksBeforeDeleting)
{
    for (int day = 10; day < 30; ++day)
        ASSERT_TRUE(
            calendar::writeNote(laptop_.notesFolder + QStringLiteral("202612%1.dat").arg(day), QStringLiteral("nota %1").arg(day))
                .ok);
    EXPECT_EQ(sync(laptop_).uploaded, 20);
    for (int day = 10; day < 30; ++day)
        QFile::remove(laptop_.notesFolder + QStringLiteral("202612%1.dat").arg(day));
    const SyncOutcome asked = sync(laptop_);
    EXPECT_TRUE(asked.needsConsent);
    EXPECT_EQ(asked.deletions, 20);
    EXPECT_EQ(onServer().size(), 20) << "nothing deleted before the user agrees";

    SyncHooks agreed;
    agreed.deletionsConsented = true;
    EXPECT_EQ(sync(laptop_, agreed).deletedThere, 20);
    EXPECT_TRUE(onServer().isEmpty());
}

// A write refused because the server's version moved on since the listing (412) is told, and the
// next sync keeps both versions.
TEST_P(CalendarSync, AWriteOverANewerVersionIsRefusedAndTheNextSyncKeepsBoth)
{
    const QString agenda = laptop_.agendaFolder + QStringLiteral("20261214.dat");
    ASSERT_TRUE(calendar::storeOrDropAgenda(agenda, slotsWith({{6, "Dentista"}})).ok);
    ASSERT_EQ(sync(laptop_).uploaded, 1);
    // Another client writes the item between the listing and the write over it.
    const QUrl own = collection_.resolved(QUrl(QStringLiteral("agenda-20261214-0900.ics")));
    const QString mine = QStringLiteral("Dentista a las 9 y media");
    ASSERT_TRUE(calendar::storeOrDropAgenda(agenda, slotsWith({{6, "Dentista a las 9 y media"}})).ok);
    SyncHooks meanwhile;
    meanwhile.progress = [&, done = false](int, int) mutable {
        if (std::exchange(done, true))
            return;
        const QByteArray theirs = client_.get(own).body.replace("SUMMARY:Dentista", "SUMMARY:Dentista (teléfono)");
        EXPECT_TRUE(client_.put(own, theirs, "text/calendar", client_.get(own).etag).ok());
    };
    const SyncOutcome refused = sync(laptop_, meanwhile);
    EXPECT_EQ(refused.uploaded, 0);
    EXPECT_EQ(refused.notDone, 1) << "a refused write is no success";
    EXPECT_TRUE(refused.told.join(u'\n').contains(QStringLiteral("412"))) << refused.told.join(u'\n').toStdString();
    EXPECT_EQ(calendar::readAgenda(agenda).value(6), mine);
    const SyncOutcome kept = sync(laptop_);
    EXPECT_EQ(kept.conflicts, 1);
    EXPECT_EQ(calendar::readAgenda(agenda).value(6), mine);
    EXPECT_TRUE(onServer().value(own.path()).contains(QStringLiteral("SUMMARY:") + mine));
    EXPECT_TRUE(
        calendar::readNote(laptop_.notesFolder + QStringLiteral("20261214.dat")).contains(QStringLiteral("Dentista (teléfono)")))
        << "the server's version is kept in the day's note";
}

// Only a server that checks passwords (Xandikos leaves that to a web server in front of it).
class CalendarSyncWithPasswords : public CalendarSync {};

TEST_P(CalendarSyncWithPasswords, AWrongPasswordChangesNothing)
{
    DavClient wrong(DavAccount{server_.url(), QStringLiteral("ana"), QStringLiteral("otra")});
    const QMap<QString, QByteArray> before = calendarFiles(desktop_);
    const SyncOutcome refused
        = syncCalendar(wrong, collection_, desktop_, desktop_.dataRoot + QStringLiteral("sync-calendar.txt"), now_);
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_EQ(calendarFiles(desktop_), before);
    EXPECT_FALSE(QFile::exists(desktop_.dataRoot + QStringLiteral("sync-calendar.txt")));
}

INSTANTIATE_TEST_SUITE_P(Servers, CalendarSync,
                         ::testing::Values(test::DavServer::Kind::Radicale, test::DavServer::Kind::Xandikos),
                         [](const auto& info) {
                             return info.param == test::DavServer::Kind::Radicale ? "Radicale" : "Xandikos";
                         });

INSTANTIATE_TEST_SUITE_P(Servers, CalendarSyncWithPasswords, ::testing::Values(test::DavServer::Kind::Radicale),
                         [](const auto&) { return "Radicale"; });

} // namespace
