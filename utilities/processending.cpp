#include "utilities/processending.h"

namespace varen::utilities {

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
        if (process.id == table_.ownId()) {
            report.organiser = true;
            continue;
        }
        switch (table_.askToEnd(process)) {
        case platform::EndRequest::Sent: asked << process; break;
        case platform::EndRequest::NotAllowed: report.notAllowed << describe(process); break;
        case platform::EndRequest::Gone: ++report.gone; break;
        }
    }
    const auto stillRunning = [this](const platform::ProcessEntry& p) { return table_.isRunning(p); };
    for (int waited = 0; waited < graceMilliseconds && std::any_of(asked.begin(), asked.end(), stillRunning);
         waited += pollMilliseconds)
        clock_.wait(pollMilliseconds);
    for (const platform::ProcessEntry& process : asked) {
        if (!table_.isRunning(process)) {
            ++report.ended;
            continue;
        }
        switch (table_.forceEnd(process)) {
        case platform::EndRequest::Sent:
            ++report.ended;
            ++report.forced;
            break;
        case platform::EndRequest::NotAllowed: report.notAllowed << describe(process); break;
        case platform::EndRequest::Gone: ++report.ended; break; // it ended at last, as asked
        }
    }
    return report;
}

} // namespace varen::utilities
