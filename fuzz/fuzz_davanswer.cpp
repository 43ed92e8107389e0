// SPDX-License-Identifier: GPL-3.0-or-later
// A calendar server's multi-status answer (PROPFIND, sync-collection, multiget): whatever it holds,
// it is read or refused with a reason, the same way each time, and never read as more than it says.

#include "fuzz/fuzzsupport.h"
#include "sync/davxml.h"

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body = fuzz::bytesOf(data, size);
    const sync::Multistatus answer = sync::parseMultistatus(body);
    FUZZ_REQUIRE(answer.ok == answer.error.isEmpty());
    if (!answer.ok)
        FUZZ_REQUIRE(answer.resources.isEmpty() || !answer.error.isEmpty());
    // Each resource is a <response> of the answer: never more of them than the text could hold.
    FUZZ_REQUIRE(answer.resources.size() <= body.count("response"));
    for (const sync::DavResource& resource : answer.resources)
        FUZZ_REQUIRE(resource.status >= 0 && resource.status < 1000);
    const sync::Multistatus again = sync::parseMultistatus(body);
    FUZZ_REQUIRE(again.ok == answer.ok && again.resources.size() == answer.resources.size()
                 && again.syncToken == answer.syncToken);
    return 0;
}
