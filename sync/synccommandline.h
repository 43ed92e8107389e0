// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace varen::sync {

// The sync requests the program answers without a window, for scripts and tests, with the exit
// statuses of the other requests (0 done, 1 failed, 2 misused, 3 the organiser is open), and 4
// for a sync done in part: some items were refused or left for the next sync, each named:
//   --sync-account URL USER [--notes-as-events | --notes-as-journal]
//                             stores the account (and how day notes go: as all-day events, which
//                             phones show, or as journal entries; unsaid, as before, at first
//                             journal entries): the password is read from standard input, one
//                             line (empty for a server without passwords), never from the command
//                             line or the environment; the server is asked what it offers, and a
//                             calendar is made there when it has none; the password goes to the
//                             desktop's secret store, where there is one
//   --sync [--confirm-deletions]
//                             syncs the calendar with the stored account, the password from the
//                             secret store or, where none is kept, from standard input; a sync that
//                             would delete more than a quarter of the items does so only with
//                             --confirm-deletions
inline constexpr int syncDoneInPart = 4;

bool asksForSync(const QStringList& arguments);
int runSyncCommandLine(const QStringList& arguments, QIODevice& in, QTextStream& out, QTextStream& err);

} // namespace varen::sync
