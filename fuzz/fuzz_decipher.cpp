// SPDX-License-Identifier: GPL-3.0-or-later
// The decipher command's input: any text is read as numbers or refused, and a note ciphered with
// a number deciphers with it to the same note. Input: two bytes choose the number, the rest is the
// file's text.

#include "core/textcodec.h"
#include "fuzz/fuzzsupport.h"
#include "notetools/cipher.h"

using namespace varen;
using notetools::Deciphered;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int number = 1 + (data[0] | data[1] << 8) % notetools::largestCipherNumber;
    const QByteArray rest = fuzz::bytesOf(data + 2, size - 2);
    const QString fileText = core::decodeText(rest);

    const Deciphered deciphered = notetools::decipherText(fileText, number);
    const std::optional<QString> numbers = notetools::cipheredTextFromFile(fileText);
    FUZZ_REQUIRE(numbers.has_value() == (deciphered.outcome != Deciphered::Outcome::NotNumbers));
    if (deciphered.outcome == Deciphered::Outcome::Done)
        FUZZ_REQUIRE(notetools::decipherText(notetools::cipherFileForm(deciphered.text, number), number).text == deciphered.text);
    (void)notetools::readCipherNumber(fileText);

    // The same bytes as a note in the code page.
    const QString note = core::fromWindows1252(rest);
    FUZZ_REQUIRE(notetools::cipherRefusal(note, number, 1 << 30) == notetools::CipherRefusal::None);
    const Deciphered back = notetools::decipherText(notetools::cipherFileForm(note, number), number);
    if (note.isEmpty()) {
        FUZZ_REQUIRE(back.outcome == Deciphered::Outcome::Empty);
    } else {
        FUZZ_REQUIRE(back.outcome == Deciphered::Outcome::Done);
        FUZZ_REQUIRE(back.text == note);
    }
    FUZZ_REQUIRE(notetools::cipheredTextFromFile(notetools::cipherFileForm(note, number)) == notetools::cipherText(note, number));
    return 0;
}
