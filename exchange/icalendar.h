// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "exchange/exchangereport.h"
#include "exchange/importfile.h"

#include <QDateTime>
#include <QList>
#include <QString>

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
QList<CalendarItem> calendarItems(const core::DataPaths& paths, const QDateTime& stamp, ExchangeReport& report);

// The UID, summary and description of the first event or journal entry of a calendar object, as
// a calendar server holds it; empty where it has none.
struct CalendarObjectText {
    QString uid;
    QString summary;
    QString description;
};
CalendarObjectText calendarObjectText(const QByteArray& ics);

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
ExchangeReport importCalendar(const core::DataPaths& paths, const ImportText& input, const BeforeImportWrites& before = {},
                              const ExchangeProgress& progress = {}, const QDateTime& now = QDateTime::currentDateTime());
inline ExchangeReport importCalendar(const core::DataPaths& paths, const QString& file)
{
    return importCalendar(paths, readImportFile(file));
}

} // namespace varen::exchange
