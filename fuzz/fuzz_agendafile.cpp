// SPDX-License-Identifier: GPL-3.0-or-later
// The day agenda file: any file is read into its 36 slots, and an agenda whose slots hold the whole
// file is stored and read back to the same slots.

#include "calendar/agendafile.h"
#include "core/filehelpers.h"
#include "fuzz/fuzzsupport.h"

#include <QFile>

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("agenda/20261213.dat"), fuzz::bytesOf(data, size));
    const calendar::AgendaReading reading = calendar::readAgendaFile(path);
    FUZZ_REQUIRE(reading.slots.size() == calendar::agendaSlotCount);
    if (!reading.writable())
        return 0;

    QStringList kept;
    for (const QString& slot : reading.slots) {
        FUZZ_REQUIRE(calendar::slotTextFilter(slot) == slot);
        kept << core::trimSpaces(slot);
    }
    FUZZ_REQUIRE(calendar::parseAgenda(calendar::formatAgenda(reading.slots)) == kept);

    const QString savedPath = fuzz::scratchFolder() + QStringLiteral("agenda/20261214.dat");
    QFile::remove(savedPath);
    FUZZ_REQUIRE(calendar::storeOrDropAgenda(savedPath, reading.slots).ok);
    const calendar::AgendaReading again = calendar::readAgendaFile(savedPath);
    FUZZ_REQUIRE(again.writable());
    if (calendar::agendaHasText(reading.slots))
        FUZZ_REQUIRE(again.slots == kept);
    else
        FUZZ_REQUIRE(!QFile::exists(savedPath));
    return 0;
}
