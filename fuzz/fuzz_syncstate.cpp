// SPDX-License-Identifier: GPL-3.0-or-later
// The sync state kept beside the data: whatever the file holds, it is read whole or said to be
// damaged, and a state read, written and read again is the same state.

#include "fuzz/fuzzsupport.h"
#include "sync/syncstate.h"

using namespace varen;

namespace {

// Compares the two lists index by index, so the same items in another order count as different:
// the round trip must also keep the items' order.
bool sameItems(const QList<sync::KnownItem>& a, const QList<sync::KnownItem>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].href != b[i].href || a[i].etag != b[i].etag || a[i].hash != b[i].hash
            || a[i].object != b[i].object)
            return false;
    return true;
}

// Compares the lists index by index, as sameItems does; each taken item's href list must match
// whole and in order.
bool sameTies(const QList<sync::TakenItem>& a, const QList<sync::TakenItem>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || a[i].hash != b[i].hash || a[i].hrefs != b[i].hrefs)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const sync::SyncStateReading read
        = sync::readSyncState(fuzz::scratchFile(QStringLiteral("sync-calendar.txt"), fuzz::bytesOf(data, size)));
    // The scratch file was just written, so the reader must find it: it can only read it or call
    // it damaged.
    FUZZ_REQUIRE(read.status != sync::SyncStateReading::Status::Absent);
    // A damaged state must carry a reason, and nothing more is checked for it.
    if (read.status == sync::SyncStateReading::Status::Damaged) {
        FUZZ_REQUIRE(!read.error.isEmpty());
        return 0;
    }
    // A separate file, so that the second reading comes from what writeSyncState wrote and not
    // from the fuzzer's bytes.
    const QString path = fuzz::scratchFolder() + QStringLiteral("again.txt");
    FUZZ_REQUIRE(sync::writeSyncState(path, read.state).ok);
    const sync::SyncStateReading again = sync::readSyncState(path);
    FUZZ_REQUIRE(again.status == sync::SyncStateReading::Status::Read);
    // Collection, token and folders must come back unchanged; the item lists are compared field by
    // field below.
    FUZZ_REQUIRE(again.state.collection == read.state.collection && again.state.token == read.state.token
                 && again.state.folders == read.state.folders);
    FUZZ_REQUIRE(sameItems(again.state.items, read.state.items));
    FUZZ_REQUIRE(sameTies(again.state.taken, read.state.taken));
    return 0;
}
