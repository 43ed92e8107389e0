#pragma once

#include "core/atomicfile.h"

#include <QString>
#include <QStringList>

namespace varen::calendar {

// A day's agenda is the file <agenda folder>/YYYYMMDD.dat: 36 records, one per half hour from
// 06:00 to 23:30, each the marker "[00]" … "[35]" followed by the slot's text trimmed of spaces,
// with no line ends, in Windows-1252. The file exists only while some slot has text.
inline constexpr int agendaSlotCount = 36;

QString agendaMarker(int slot);
QString agendaSlotLabel(int slot); // "06:00", "  :30", "07:00", …
QString agendaSlotTime(int slot);  // hhmm: "0600", "0630", …, "2330"

QString formatAgenda(const QStringList& slots);
// The 36 slot texts of a file's content. Markers are found ignoring letter case; a missing marker
// never moves another slot's text and leaves its own slot empty.
QStringList parseAgenda(const QString& content);

// A slot holds text when it holds anything but spaces (a tab is text).
bool slotHasText(const QString& slot);
bool agendaHasText(const QStringList& slots);

// What a slot accepts: "=", "[", "]" and line breaks are kept out of slot texts (typed or
// pasted), so that no text can pose as a marker.
QString slotTextFilter(const QString& text);

QStringList readAgenda(const QString& path); // 36 empty slots when there is no file
// Writes the agenda when some slot has text, else deletes the day's file (only a file named by a
// date key is ever deleted).
core::WriteOutcome storeOrDropAgenda(const QString& path, const QStringList& slots);

} // namespace varen::calendar
