// SPDX-License-Identifier: GPL-3.0-or-later
// The day note file: any file is read (exactly or as well as it decodes), and a note that was
// read, when stored, reads back as the note the day shows.

#include "calendar/notefile.h"
#include "core/textcodec.h"
#include "fuzz/fuzzsupport.h"

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("notes/20261213.dat"), fuzz::bytesOf(data, size));
    const calendar::NoteReading reading = calendar::readNoteFile(path);
    FUZZ_REQUIRE(reading.status == core::TextFileReading::Status::Read
                 || reading.status == core::TextFileReading::Status::Undecodable);
    FUZZ_REQUIRE(!reading.text.contains(u'\r'));
    if (!reading.readExactly())
        return 0;

    const QString stored = calendar::storedNoteText(reading.text);
    FUZZ_REQUIRE(stored.size() <= calendar::noteCharacterLimit);
    const QString savedPath = fuzz::scratchFolder() + QStringLiteral("notes/20261214.dat");
    FUZZ_REQUIRE(calendar::writeNote(savedPath, reading.text).ok);
    const calendar::NoteReading again = calendar::readNoteFile(savedPath);
    FUZZ_REQUIRE(again.readExactly());
    FUZZ_REQUIRE(again.text == core::toWidgetText(stored));
    // Storing it once more changes nothing.
    FUZZ_REQUIRE(calendar::storedNoteText(again.text) == stored);
    return 0;
}
