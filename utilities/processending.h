// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/clock.h"
#include "platform/processtable.h"

#include <QStringList>

namespace varen::utilities {

// The process viewer's list: each running process by its executable's name in lower case.
QStringList processListEntries(const QList<platform::ProcessEntry>& processes);

// Whether a process runs the program of a list entry: the whole name, letter case aside (the list
// shows names in lower case), so "sh" is never "bash" nor "ssh".
bool runsProgram(const platform::ProcessEntry& process, const QString& entry);

// What came of ending a program's processes.
struct EndingReport {
    int ended = 0;          // processes that ended
    int forced = 0;         // of those, the ones that had to be forced after the grace
    QStringList notAllowed; // "name (id)" of processes the system would not let us end
    int gone = 0;           // ended on their own between the listing and the request
    bool organiser = false; // the entry is the organiser itself, which ends by its own way out
    bool nothingRan() const { return ended == 0 && notAllowed.isEmpty() && !organiser; }
};

// Ends every process that runs the entry's program, and no other: each is asked politely first;
// what still runs after the grace (waited on the clock, so events keep running) is forced.
// The organiser's own process is never signalled: the report says so, and the caller ends it
// through its own way out, which keeps the open note.
class ProcessEnder {
public:
    static constexpr int graceMilliseconds = 3000;
    static constexpr int pollMilliseconds = 100;
    static constexpr int settleMilliseconds = 1000;

    ProcessEnder(platform::ProcessTable& table, platform::Clock& clock) : table_(table), clock_(clock) {}
    EndingReport end(const QString& entry);

private:
    void waitWhileAnyRuns(const QList<platform::ProcessEntry>& processes, int longest);

    platform::ProcessTable& table_;
    platform::Clock& clock_;
};

} // namespace varen::utilities
