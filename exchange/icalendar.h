// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "exchange/exchangereport.h"
#include "exchange/importfile.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace varen::exchange {

// The calendar as iCalendar (RFC 5545), through libical: each agenda slot a 30-minute event,
// each alarm an event with an alarm at its minute, each anniversary a yearly all-day event, each
// task an event whose description is the path it opens, each note a journal entry of its day.
// Every item carries X-VAREN-KIND, so that an import gives back exactly what was exported.
// `stamp` is the moment of the export (DTSTAMP).
ExchangeReport exportCalendar(const core::DataPaths& paths, const ExportWriter& write, const QDateTime& stamp,
                              const ExchangeProgress& progress = {});
inline ExchangeReport exportCalendar(const core::DataPaths& paths, const QString& file, const QDateTime& stamp)
{
    return exportCalendar(paths, fileWriter(file), stamp);
}

// Each item of the calendar as an iCalendar object of its own (the form a calendar server keeps
// them in), mapped as the export maps it: `key` names what it stands for ("agenda/20261214/0900",
// "alarm/202612140930", "task/202612140930", "anniversary/0517", "note/20261214"), `uid` is the
// item's UID, stable from one call to the next. What cannot be read is told in `report`.
struct CalendarItem {
    QString key;
    QString uid;
    QByteArray ics;
};
// Notes go as journal entries (as exported), or as all-day events (SUMMARY the note's first line,
// DESCRIPTION the note, taking no time), which phones' calendars show.
enum class NotesAs { Journal, AllDayEvent };
QList<CalendarItem> calendarItems(const core::DataPaths& paths, const QDateTime& stamp, ExchangeReport& report,
                                  NotesAs notesAs = NotesAs::Journal);

// The UID, summary and description of the first event or journal entry of a calendar object, as
// a calendar server holds it; empty where it has none.
struct CalendarObjectText {
    QString uid;
    QString summary;
    QString description;
};
CalendarObjectText calendarObjectText(const QByteArray& ics);

// Where another program's event goes in the agenda when it is one event of a time of its own (no
// repeats) on a half hour with at most a one-line description, and the text it brings there
// (before it is joined to any text already in the slot); none for an event placed otherwise.
struct SlotPlacement {
    QString key;   // "agenda/20261214/0900"
    QString text;  // the slot's text: its title, place, end and description
    QString title; // its summary, as it stands first in the text
};
std::optional<SlotPlacement> foreignSlotPlacement(const QByteArray& ics);

// Another program's calendar object with the summary of its event written anew; every other line
// (its times, repeats, alarms, attendees, properties of its own) stays byte for byte. None when it
// holds no event.
std::optional<QByteArray> withEventSummary(const QByteArray& ics, const QString& summary);

// A calendar object of this program (`ours`, as calendarItems gives it) written over the one the
// server has (`theirs`), which another program may have added to: the properties this program
// writes are its own, every other line of theirs (alarms, attendees, properties of their own)
// stays as it is. None when the two are not the same kind of item.
std::optional<QByteArray> withOwnProperties(const QByteArray& theirs, const QByteArray& ours);

// The name calendarItems gives the item of this program with that UID; empty for a UID of
// another program's.
QString itemKeyOfUid(const QString& uid);

// Puts an item of this program (one calendar object, as calendarItems gives it) in place of what
// its name holds now: the slot's text, the whole note, alarm or anniversary. A task is never taken
// in (it starts a program); an agenda that cannot be read exactly is left as it is. Either is
// the report's error.
ExchangeReport replaceCalendarItem(const core::DataPaths& paths, const QByteArray& ics);

// Takes away the item `key` names: the slot emptied (the day's file dropped with its last one),
// the note, alarm, task or anniversary file removed. One already gone is no failure.
core::WriteOutcome removeCalendarItem(const core::DataPaths& paths, const QString& key);

// Reads the events and journal entries of any calendar program's file. Items of this program go
// back where they came from; of other programs, an event that starts on a half hour between
// 06:00 and 23:30 (local time) goes into that agenda slot (its place after an "@", and a one-line
// description after a colon), any other into the note of its day, a yearly all-day event becomes
// an anniversary, a journal entry joins the note of its day. A repeating event is placed each time
// it happens from a year before `now` to two years after it; each alarm of an event (VALARM) still
// to come becomes an alarm at its minute; a cancelled event is not placed.
// Nothing is overwritten: text is added to a taken slot, note or anniversary, an alarm or task of
// a taken minute is left out; whatever is left out, or placed only in part, is listed.
// With `NextFreeSlot` (the sync's choice), an event whose slot already holds other text goes, with
// its time before it, into the next free slot of its day instead, so that it stays an item apart.
// A large file is read a few hundred items at a time; `cancelled`, asked between them, stops the
// import before it writes anything (the report's error says so).
enum class SlotTaken { Join, NextFreeSlot };
using ImportCancelled = std::function<bool()>;
ExchangeReport importCalendar(const core::DataPaths& paths, const ImportText& input, const BeforeImportWrites& before = {},
                              const ExchangeProgress& progress = {}, const QDateTime& now = QDateTime::currentDateTime(),
                              SlotTaken whenTaken = SlotTaken::Join, const ImportCancelled& cancelled = {});
inline ExchangeReport importCalendar(const core::DataPaths& paths, const QString& file)
{
    return importCalendar(paths, readImportFile(file));
}

// With the agenda clean-up on, the agendas of days before today are deleted at the next start:
// the import's report lists which of the slots it filled go then, so nothing goes without a word.
void tellAgendaCleanup(ExchangeReport& report, QDate today);

} // namespace varen::exchange
