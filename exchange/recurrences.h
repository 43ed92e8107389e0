// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>

#include <libical/ical.h>

namespace varen::exchange {

// The times a repeating event of a calendar file happens between two days, as its RRULE, RDATE
// and EXDATE say: a rule may repeat for ever, so only a bounded stretch of it is ever placed.
struct Occurrences {
    QList<icaltimetype> starts; // in the event's own zone, in order, each at most once
    bool cut = false;           // more than `mostOccurrences` fell in the stretch: the rest are not listed
};

inline constexpr int mostOccurrences = 2000; // some five years of a daily event

// `replaced` holds the keys (occurrenceKey) of the times another item of the file stands for,
// with a RECURRENCE-ID: those are left out.
Occurrences occurrencesOf(icalcomponent* event, QDate first, QDate last, const QSet<QString>& replaced);

// What names one time of a repeating event: its UID and the time as written in its zone.
QString occurrenceKey(const QString& uid, icaltimetype time);

// Whether the event repeats at all (an RRULE or an RDATE).
bool repeats(icalcomponent* event);

} // namespace varen::exchange
