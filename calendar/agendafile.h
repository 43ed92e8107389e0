// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/atomicfile.h"
#include "core/textfile.h"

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

// The longest text a slot's box holds.
inline constexpr int agendaSlotLimit = 32767;
// A file far beyond 36 full slots is no agenda (written by another program): it is not opened.
inline constexpr qint64 largestAgendaFileBytes = 4 * 1024 * 1024;

// True when the content is exactly its present markers, each followed by a slot text that a slot
// can hold: then the slots give back every character of the file, and storing them loses nothing.
bool agendaLaysOutExactly(const QString& content);

// What reading an agenda file found. Only an agenda read exactly, whose text its slots hold as
// stored, may be written back: any other is shown read-only and left as it is.
struct AgendaReading {
    core::TextFileReading file;
    QStringList slots = QStringList(agendaSlotCount, QString());
    bool placeable = true; // the slots hold every character of the file (agendaLaysOutExactly)

    bool writable() const { return file.readExactly() && placeable; }
};

AgendaReading readAgendaFile(const QString& path);
QStringList readAgenda(const QString& path); // 36 empty slots when there is no file
// Writes the agenda when some slot has text, else deletes the day's file (only a file named by a
// date key is ever deleted).
core::WriteOutcome storeOrDropAgenda(const QString& path, const QStringList& slots);

} // namespace varen::calendar
