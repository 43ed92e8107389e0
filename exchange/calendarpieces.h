// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace varen::exchange {

// A calendar of an iCalendar text, cut into its parts without parsing them, so that a large file
// is parsed a few items at a time: a parsed item takes many times the room of its text.
struct CalendarPieces {
    QList<QByteArrayView> zones; // its VTIMEZONE components, each whole, lines and all
    QList<QByteArrayView> items; // every other component under it, in the file's order
};

// Every VCALENDAR of the text (views into `text`, which must outlive them), by its BEGIN and END
// lines at the outer level, in any letter case; a calendar cut short ends with the text. Lines
// outside a calendar, and properties of the calendar itself, are not pieces.
QList<CalendarPieces> cutCalendars(const QByteArray& text);

// Whether a piece has a property of that name (in any letter case) at the start of one of its lines.
bool hasProperty(QByteArrayView piece, QByteArrayView name);

// The pieces wrapped as one calendar that a parser takes whole: the zones, then the items.
QByteArray calendarOfPieces(const QList<QByteArrayView>& zones, const QList<QByteArrayView>& items);

} // namespace varen::exchange
