// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "platform/singleinstance.h"

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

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

// The data root (VAREN_ROOT) opened for a request without a window: its lock taken (held for the
// life of the object), the organiser's language spoken, a restore cut short finished or undone,
// its folders made. When it cannot be opened, `refusal` is the exit status and `err` says why,
// with `fromWindow` telling how to do the same from the open organiser.
struct RequestRoot {
    int refusal = 0;
    core::DataPaths paths;
    QString registryFolder; // the folder of the settings hive
    std::unique_ptr<platform::SingleInstanceLock> lock;
};
RequestRoot openRootForRequest(QTextStream& err, const std::function<QString()>& fromWindow);

// Exit statuses besides 0.
inline constexpr int commandFailed = 1;
inline constexpr int commandMisused = 2;
inline constexpr int organiserIsOpen = 3;

} // namespace varen::exchange
