// SPDX-License-Identifier: GPL-3.0-or-later
// The system's memory figures as /proc/meminfo gives them: any text is read or refused, and the
// memory window's lines never show more used than there is, but for the virtual memory, whose
// line shows what is committed even past the limit.

#include "fuzz/fuzzsupport.h"
#include "platform/memorystatus.h"
#include "utilities/memorylines.h"

#include <QLocale>

#include <algorithm>

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<platform::MemoryFigures> figures = platform::parseMeminfo(fuzz::bytesOf(data, size));
    if (!figures)
        return 0;
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Spanish, QLocale::Spain)})
        for (const utilities::MemoryLine& line : utilities::memoryLines(*figures, locale)) {
            FUZZ_REQUIRE(line.used <= std::max(line.total, figures->committedVirtual));
            FUZZ_REQUIRE(!line.text.isEmpty());
        }
    return 0;
}
