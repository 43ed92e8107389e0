// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/memorystatus.h"

#include <QLocale>
#include <QString>

#include <array>

namespace varen::utilities {

// One line of the memory window: what is used of a kind of memory, in bytes, and its text.
struct MemoryLine {
    quint64 used = 0;
    quint64 total = 0;
    QString text;
};

enum class MemoryKind { Physical, Virtual, PageFile };

// The lines of physical memory, virtual memory and the page file, in that order, in the current
// language: the kind's prefix, the megabytes used (10^6 bytes, two decimals), " MB   ", the share
// used ("0.00%"), the total marker, the total megabytes and " MB   ", with the decimal sign of
// `locale`. A total of nothing is used to 0.00%.
std::array<MemoryLine, 3> memoryLines(const platform::MemoryFigures& figures, const QLocale& locale);

} // namespace varen::utilities
