// SPDX-License-Identifier: GPL-3.0-or-later
// An entry of the browsers' disk caches: any entry gives its address or none, in both formats read.

#include "fuzz/fuzzsupport.h"
#include "utilities/browsercache.h"

#include <QBuffer>

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = fuzz::bytesOf(data, size);
    for (auto read : {utilities::chromiumEntryAddress, utilities::firefoxEntryAddress}) {
        QBuffer entry(&bytes);
        FUZZ_REQUIRE(entry.open(QIODevice::ReadOnly));
        (void)read(entry);
    }
    return 0;
}
