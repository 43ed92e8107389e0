// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>

namespace varen::exchange {

// The requests the program answers without a window, for scripts and tests:
//   --backup                 a snapshot of the data now
//   --export-ical FILE       agenda, alarms, anniversaries, tasks and notes to an iCalendar file
//   --import-ical FILE       events and journal entries of an iCalendar file into the data
//   --export-vcard FILE      the contacts notebook to a vCard file
//   --import-vcard FILE      the contacts of a vCard file into the notebook
// FILE "-" is standard input for the imports, standard output for the exports (whose report then
// goes to standard error).
// True when the arguments (the program's name first) ask for one of them.
bool asksForCommandLine(const QStringList& arguments);

// Runs the request on the data root (VAREN_ROOT) and returns the exit status: 0 when it was done
// (what was skipped is listed on `out`), non-zero with a message on `err` when it failed, when the
// arguments make no sense, or while the organiser is open on the same root. Needs a QCoreApplication.
int runCommandLine(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err);

// Exit statuses besides 0.
inline constexpr int commandFailed = 1;
inline constexpr int commandMisused = 2;
inline constexpr int organiserIsOpen = 3;

} // namespace varen::exchange
