// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/processending.h"

namespace varen::utilities {

// Each process gives one entry, in the table's order, so a program with several processes appears
// once for each of them.
QStringList processListEntries(const QList<platform::ProcessEntry>& processes)
{
    QStringList entries;
    entries.reserve(processes.size());
    for (const platform::ProcessEntry& process : processes)
        entries << process.name.toLower();
    return entries;
}

bool runsProgram(const platform::ProcessEntry& process, const QString& entry)
{
    // An empty entry matches nothing, not even a process whose name is empty.
    return !entry.isEmpty() && process.name.toLower() == entry.toLower();
}

EndingReport ProcessEnder::end(const QString& entry)
{
    EndingReport report;
    QList<platform::ProcessEntry> asked;
    const auto describe = [](const platform::ProcessEntry& p) { return QStringLiteral("%1 (%2)").arg(p.name).arg(p.id); };
    for (const platform::ProcessEntry& process : table_.processes()) {
        if (!runsProgram(process, entry))
            continue;
        // The organiser's own process is only noted in the report. The loop goes on, so other
        // processes of the same program are still ended.
        if (process.id == table_.ownId()) {
            report.organiser = true;
            continue;
        }
        // Only processes that were sent the request wait out the grace. One that was already gone
        // counts in `gone`, not in `ended`.
        switch (table_.askToEnd(process)) {
        case platform::EndRequest::Sent: asked << process; break;
        case platform::EndRequest::NotAllowed: report.notAllowed << describe(process); break;
        case platform::EndRequest::Gone: ++report.gone; break;
        }
    }
    // Returns at once when nothing was asked, or as soon as every asked process has ended.
    // Otherwise it waits at most graceMilliseconds.
    waitWhileAnyRuns(asked, graceMilliseconds);
    QList<platform::ProcessEntry> forced;
    for (const platform::ProcessEntry& process : asked) {
        if (!table_.isRunning(process)) {
            ++report.ended;
            continue;
        }
        // Only processes still running after the grace are forced. Any that ended meanwhile were
        // counted as ended just above.
        switch (table_.forceEnd(process)) {
        case platform::EndRequest::Sent:
            ++report.ended;
            ++report.forced;
            forced << process;
            break;
        case platform::EndRequest::NotAllowed: report.notAllowed << describe(process); break;
        case platform::EndRequest::Gone: ++report.ended; break; // it ended at last, as asked
        }
    }
    // A forced end takes the system a moment: the list shown next should not hold them.
    waitWhileAnyRuns(forced, settleMilliseconds);
    return report;
}

void ProcessEnder::waitWhileAnyRuns(const QList<platform::ProcessEntry>& processes, int longest)
{
    const auto runs = [this](const platform::ProcessEntry& p) { return table_.isRunning(p); };
    // The check comes before each wait, so at most longest / pollMilliseconds waits happen: 30 for
    // the 3000 ms grace.
    for (int waited = 0; waited < longest && std::any_of(processes.begin(), processes.end(), runs); waited += pollMilliseconds)
        clock_.wait(pollMilliseconds);
}

} // namespace varen::utilities
