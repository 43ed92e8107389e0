// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/memorystatus.h"

#include <QFile>
#include <QHash>

namespace varen::platform {

std::optional<MemoryFigures> parseMeminfo(const QByteArray& text)
{
    // "Name:   12345 kB" lines; a figure without a unit is in bytes.
    QHash<QByteArray, quint64> values;
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        // Example: "MemTotal:   16384 kB" gives parts 16384 and kB, so MemTotal is 16384 × 1024 =
        // 16777216 bytes; "HugePages_Total: 0" has no unit and is taken as bytes, and any other
        // unit skips the line.
        const QByteArrayList parts = line.mid(colon + 1).simplified().split(' ');
        bool ok = false;
        const quint64 number = parts.value(0).toULongLong(&ok);
        if (!ok)
            continue;
        const QByteArray unit = parts.value(1).toLower();
        quint64 factor = 1;
        if (unit == "kb")
            factor = 1024;
        else if (unit == "mb")
            factor = 1024 * 1024;
        else if (!unit.isEmpty())
            continue;
        // Skips a figure whose byte count would overflow 64 bits; a name that appears twice keeps
        // the value inserted last.
        if (number > std::numeric_limits<quint64>::max() / factor)
            continue;
        values.insert(line.left(colon).trimmed(), number * factor);
    }
    // A zero total is refused like a missing one.
    if (!values.contains("MemTotal") || values.value("MemTotal") == 0)
        return std::nullopt;
    MemoryFigures figures;
    figures.totalPhysical = values.value("MemTotal");
    if (values.contains("MemAvailable"))
        figures.availablePhysical = values.value("MemAvailable");
    else if (values.contains("MemFree"))
        figures.availablePhysical = values.value("MemFree") + values.value("Buffers") + values.value("Cached");
    else
        return std::nullopt;
    // Available is held to at most the total, whichever source gave it.
    figures.availablePhysical = std::min(figures.availablePhysical, figures.totalPhysical);
    figures.totalPageFile = values.value("SwapTotal");
    figures.availablePageFile = std::min(values.value("SwapFree"), figures.totalPageFile);
    figures.totalVirtual = values.value("CommitLimit");
    const quint64 committed = values.value("Committed_AS");
    // Example: a CommitLimit of 8 GiB and a Committed_AS of 10 GiB leave availableVirtual at 0,
    // while committedVirtual keeps the 10 GiB.
    figures.availableVirtual = committed < figures.totalVirtual ? figures.totalVirtual - committed : 0;
    figures.committedVirtual = committed;
    return figures;
}

std::optional<MemoryFigures> SystemMemoryStatus::read()
{
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return parseMeminfo(file.read(256 * 1024)); // /proc files report no size: read to a bound
}

MemoryStatus& systemMemoryStatus()
{
    // A function-local static: made once, on first use, and shared by every caller.
    static SystemMemoryStatus machine;
    return machine;
}

} // namespace varen::platform
