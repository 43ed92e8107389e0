// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a restore, read at every start before anything reads the data: whatever the
// file holds, what is read names only plain folders of the root, and a journal read, written and
// read again is the same journal.

#include "exchange/restorejournal.h"
#include "fuzz/fuzzsupport.h"

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString backups = fuzz::scratchFolder() + QStringLiteral("backups/");
    fuzz::scratchFile(QStringLiteral("backups/.restore-journal"), fuzz::bytesOf(data, size));
    const std::optional<exchange::RestoreJournal> read = exchange::readRestoreJournal(backups);
    FUZZ_REQUIRE(read.has_value()); // a file is there: a restore was under way, damaged or not
    for (const QString& folder : read->folders)
        FUZZ_REQUIRE(!folder.isEmpty() && !folder.contains(u'/') && !folder.contains(u'\\') && folder != QStringLiteral("..")
                     && folder != QStringLiteral("."));

    FUZZ_REQUIRE(exchange::writeRestoreJournal(backups, *read).ok);
    const std::optional<exchange::RestoreJournal> again = exchange::readRestoreJournal(backups);
    FUZZ_REQUIRE(again.has_value());
    FUZZ_REQUIRE(again->snapshot == read->snapshot && again->before == read->before && again->folders == read->folders
                 && again->phase == read->phase);
    return 0;
}
