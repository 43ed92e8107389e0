// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace varen::notetools {

// The note cipher: each character's code in the 8-bit code page, exclusive-or a number from 1 to
// 999, written as decimal numbers each followed by one space.
inline constexpr int smallestCipherNumber = 1;
inline constexpr int largestCipherNumber = 999;

// A typed cipher number as the platform reads a number (a fraction rounds to the nearest whole
// number, a half to the even one); nothing for anything but a number from 1 to 999.
std::optional<int> readCipherNumber(const QString& typed);

enum class CipherRefusal {
    None,
    TooLong,     // the ciphered note would not fit in a note
    NotCodePage, // a character the 8-bit code page has no code for
};

// Checks before ciphering: the ciphered text (with its final space) must fit in `limit`
// characters, or saving it would cut it and lose the note for good.
CipherRefusal cipherRefusal(const QString& storedText, int number, int limit);
// The ciphered note text: N numbers for N characters, each followed by one space.
QString cipherText(const QString& storedText, int number);
// The intermediate file's form: each value written as a space, its digits and a space.
QString cipherFileForm(const QString& storedText, int number);
// The numbers of a ciphered file (any mix of spaces and line breaks between them) as the ciphered
// note text; nothing when something in it is not a whole number.
std::optional<QString> cipheredTextFromFile(const QString& fileText);

struct Deciphered {
    enum class Outcome { Done, NotNumbers, WrongNumber, Empty };
    Outcome outcome = Outcome::Empty;
    QString text; // when Done
};
// Deciphers a note file's text. A value that gives a code outside the 8-bit code page means the
// number cannot be the one used: nothing is deciphered.
Deciphered decipherText(const QString& fileText, int number);

} // namespace varen::notetools
