// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/cipher.h"

#include <gtest/gtest.h>

using namespace varen::notetools;

// readCipherNumber rounds halves to the even neighbour and accepts only results from 1 to 999,
// which explains the edge cases below.
TEST(Cipher, ReadsTheTypedNumberAsTheUserMeantIt)
{
    // Traced: "2.5" gives 2 but "3.5" gives 4 (ties go to even); "999.5" rounds to 1000 and "0.5"
    // rounds to 0, so both are refused, while "999.4" stays 999; spaces around the number and
    // exponent notation ("1e2" is 100) are accepted.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"5", 5},
        {" 7 ", 7},
        {"2.5", 2},
        {"3.5", 4},
        {"1.5", 2},
        {"999.4", 999},
        {"999.5", std::nullopt},
        {"0.5", std::nullopt},
        {"0", std::nullopt},
        {"1000", std::nullopt},
        {"-3", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1e2", 100},
    };
    // The typed text is streamed after each check so a failure names the input that caused it.
    for (const auto& [typed, number] : cases)
        EXPECT_EQ(readCipherNumber(QString::fromLatin1(typed)), number) << typed;
}

TEST(Cipher, EachCharacterBecomesItsCodeExclusiveOrTheNumber)
{
    // 'A' is 65: 65 xor 1 = 64, 65 xor 999 = 934; 'é' is 233: 233 xor 999 = 782.
    EXPECT_EQ(cipherText(QStringLiteral("A"), 1), QStringLiteral("64 "));
    // cipherText writes each character as a decimal number followed by one space, so the result
    // always ends in a space.
    EXPECT_EQ(cipherText(QStringLiteral("Aé"), 999), QStringLiteral("934 782 "));
    // A line break ciphers its CR (13) and LF (10) as two numbers of their own.
    EXPECT_EQ(cipherText(QStringLiteral("\r\n"), 3), QStringLiteral("14 9 "));
    // The file form puts a space on both sides of each number: 'A' gives " 66 ", CR gives " 14 ",
    // LF gives " 9 ", so neighbours are separated by two spaces.
    EXPECT_EQ(cipherFileForm(QStringLiteral("A\r\n"), 3), QStringLiteral(" 66  14  9 "));
}

TEST(Cipher, RoundTripsThroughBothFileForms)
{
    const QString notes[] = {QStringLiteral("Hola\r\nmundo"), QStringLiteral("Año € ñ\r\n\r\n  espacios  "), QStringLiteral("x")};
    for (const QString& note : notes) {
        // The numbers run from 1, through 255 and 256 on either side of a byte, up to 999.
        for (const int number : {1, 255, 256, 999}) {
            const QString ciphered = cipherText(note, number);
            // There is one space per character, CR and LF included, so the space count equals the
            // note length.
            EXPECT_EQ(ciphered.count(u' '), note.size());
            // decipherText must accept three separators: single spaces with the ends trimmed, the
            // padded file form, and a CR LF in place of every space.
            for (const QString& file :
                 {ciphered.trimmed(), cipherFileForm(note, number), ciphered.trimmed().replace(u' ', QStringLiteral("\r\n"))}) {
                const Deciphered back = decipherText(file, number);
                EXPECT_EQ(back.outcome, Deciphered::Outcome::Done);
                EXPECT_EQ(back.text, note) << number;
            }
            // cipheredTextFromFile turns the padded file form back into the single-space form,
            // trailing space included.
            EXPECT_EQ(cipheredTextFromFile(cipherFileForm(note, number)), ciphered);
        }
    }
}

TEST(Cipher, RefusesANoteWhoseCipheredFormWouldNotFit)
{
    // Each character costs its decimal digits plus one space, and a note is refused once that
    // total exceeds the limit passed as the third argument.
    struct Case {
        QString note;
        int number;
        CipherRefusal refusal;
    };
    // With 1, 'a' (97) becomes 96: three characters; 'é' (233) becomes 232: four.
    // With 999, 'é' becomes 782: four characters each.
    const Case cases[] = {
        {QString(9332, u'a') + QStringLiteral("é"), 1, CipherRefusal::None},    // 27996 + 4 = 28000
        {QString(9333, u'a') + QStringLiteral("é"), 1, CipherRefusal::TooLong}, // 28003
        {QString(7000, QChar(0xE9)), 999, CipherRefusal::None},                 // 28000
        {QString(7001, QChar(0xE9)), 999, CipherRefusal::TooLong},
        {QString(6144, u'a'), 1, CipherRefusal::None}, // longer than the old rule allowed, and fits
        {QStringLiteral("日本"), 5, CipherRefusal::NotCodePage},
    };
    // The limit is inclusive: a total of exactly 28000 gives None, and 28003 gives TooLong.
    for (const Case& c : cases)
        EXPECT_EQ(cipherRefusal(c.note, c.number, 28000), c.refusal) << c.note.size();
}

TEST(Cipher, AWrongNumberOrWordsChangeNothing)
{
    // 'H' is 72: 72 xor 5 = 77; 77 xor 700 = 753, beyond the code page.
    EXPECT_EQ(decipherText(cipherText(QStringLiteral("Hola"), 5), 700).outcome, Deciphered::Outcome::WrongNumber);
    EXPECT_EQ(decipherText(QStringLiteral("hola mundo"), 5).outcome, Deciphered::Outcome::NotNumbers);
    EXPECT_EQ(decipherText(QStringLiteral("77 106 12x"), 5).outcome, Deciphered::Outcome::NotNumbers);
    // "-77" parses as a number, so it gives WrongNumber rather than NotNumbers.
    EXPECT_EQ(decipherText(QStringLiteral("-77"), 5).outcome, Deciphered::Outcome::WrongNumber);
    // Input that is only spaces and line breaks gives Empty.
    EXPECT_EQ(decipherText(QStringLiteral("  \r\n "), 5).outcome, Deciphered::Outcome::Empty);
    // A non-numeric token makes cipheredTextFromFile return an empty optional.
    EXPECT_FALSE(cipheredTextFromFile(QStringLiteral("12 ab")));
    // A refused decipher leaves the text empty rather than partly deciphered.
    EXPECT_TRUE(decipherText(QStringLiteral("hola"), 5).text.isEmpty());
}
