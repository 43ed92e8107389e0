// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace varen::core {
class SettingsStore;
}

namespace varen::calendar {

// Deletes the notes dated before today (name of 8 digits smaller than today's key, ending in
// ".dat"); returns the names deleted. Today's and later notes, and every other file, stay.
QStringList deleteNotesBefore(const QString& notesFolder, const QString& todayKey);
// Deletes every listed note file of the folder; agendas and all other data stay.
QStringList deleteAllNotes(const QString& notesFolder);
// Deletes the agendas dated before today, walking the sorted list up to the first that is not.
QStringList agendaMaintenance(const QString& agendaFolder, const QString& todayKey);
// Whether the agenda clean-up runs at each start, by its stored setting: on when it holds "1", or
// nothing (the first start's default).
bool agendaMaintenanceOn(const QString& stored);
bool agendaMaintenanceOn(const core::SettingsStore& settings);

// A date typed by the user, read day first, then month, then year, whatever the locale.
struct TypedDate {
    enum class Outcome {
        Nothing,    // an empty answer
        Invalid,    // not a date: the formatted text is shown with the message
        OutOfRange, // a year before 1000 or after 9999: nothing happens
        Date,       // year, month and day (the day may not exist in that month)
    };
    Outcome outcome = Outcome::Nothing;
    QString formatted; // dd/mm/yyyy, or the normalised text when it is no date
    int year = 0;
    int month = 0;
    int day = 0;
};

// The normalisation of the go-to-date command ("08012003", "8.1.03", "7", "08/01" …).
QString normalizeTypedDate(const QString& answer, QDate today);
TypedDate readTypedDate(const QString& answer, QDate today);

} // namespace varen::calendar
