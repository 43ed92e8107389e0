// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/cipher.h"

#include "core/textcodec.h"

#include <QByteArray>
#include <QStringView>

#include <cmath>

namespace varen::notetools {

namespace {

// Digit count for a value from 0 to 9999. A byte (0 to 255) exclusive-or a number up to 999 stays
// below 1024, so four digits is the most: 24 ^ 999 = 1023.
int digitsOf(int value) { return value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1; }

// Splits on spaces and line breaks; false as soon as a piece is not a whole number.
template <typename Each> bool forEachNumber(const QString& text, Each each)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        // Space, carriage return, line feed and tab separate numbers. A run of them counts as one,
        // and separators at the ends give no piece.
        while (i < n && (text[i] == u' ' || text[i] == u'\r' || text[i] == u'\n' || text[i] == u'\t'))
            ++i;
        if (i >= n)
            break;
        const qsizetype start = i;
        while (i < n && !(text[i] == u' ' || text[i] == u'\r' || text[i] == u'\n' || text[i] == u'\t'))
            ++i;
        bool ok = false;
        // toInt accepts a leading sign, so "-5" passes here and decipherText rejects it later. A
        // value too large for int fails and stops the scan.
        const int value = QStringView(text).mid(start, i - start).toInt(&ok);
        if (!ok)
            return false;
        // Called once per number, in order. A text with no numbers calls it never and still
        // returns true.
        each(value);
    }
    return true;
}

} // namespace

std::optional<int> readCipherNumber(const QString& typed)
{
    bool ok = false;
    // Surrounding whitespace is trimmed first. A value that does not parse, or is infinite or NaN,
    // gives nothing.
    const double value = typed.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // For example "2.5" gives 2 and "3.5" gives 4, while "999.5" rounds to 1000 and is refused by
    // the range check.
    const double rounded = std::nearbyint(value); // the default rounding mode rounds a half to even
    if (rounded < smallestCipherNumber || rounded > largestCipherNumber)
        return std::nullopt;
    // The range check on the double comes first, so the cast cannot overflow.
    return static_cast<int>(rounded);
}

CipherRefusal cipherRefusal(const QString& storedText, int number, int limit)
{
    // A character with no code-page byte refuses the note before its length is counted.
    if (!core::fitsWindows1252(storedText))
        return CipherRefusal::NotCodePage;
    const QByteArray codes = core::toWindows1252(storedText);
    qint64 length = 0;
    // Each byte costs its digits plus one space. 'A' (65) with the number 999 gives 934, so it
    // costs four characters.
    for (const char c : codes)
        length += digitsOf(static_cast<unsigned char>(c) ^ number) + 1;
    // A length exactly equal to the limit is accepted.
    return length > limit ? CipherRefusal::TooLong : CipherRefusal::None;
}

QString cipherText(const QString& storedText, int number)
{
    const QByteArray codes = core::toWindows1252(storedText);
    QString out;
    // The reserve is only a hint: a four-digit value and its space take five characters.
    out.reserve(codes.size() * 4);
    for (const char c : codes) {
        out += QString::number(static_cast<unsigned char>(c) ^ number);
        out += u' ';
    }
    return out;
}

QString cipherFileForm(const QString& storedText, int number)
{
    const QByteArray codes = core::toWindows1252(storedText);
    QString out;
    out.reserve(codes.size() * 5);
    for (const char c : codes) {
        // Each value also gets a leading space, so two spaces fall between neighbouring numbers.
        // forEachNumber reads such a run as one separator.
        out += u' ';
        out += QString::number(static_cast<unsigned char>(c) ^ number);
        out += u' ';
    }
    return out;
}

std::optional<QString> cipheredTextFromFile(const QString& fileText)
{
    QString out;
    // Each number is rewritten with exactly one space after it, so the separators become uniform
    // and QString::number drops leading zeros or a plus sign: "007" becomes "7 ".
    const bool numbers = forEachNumber(fileText, [&out](int value) {
        out += QString::number(value);
        out += u' ';
    });
    return numbers ? std::optional(out) : std::nullopt;
}

Deciphered decipherText(const QString& fileText, int number)
{
    Deciphered result;
    QByteArray codes;
    bool inCodePage = true;
    const bool numbers = forEachNumber(fileText, [&](int value) {
        // Exclusive-or with the same number undoes the cipher.
        const int code = value ^ number;
        // A bad value sets the flag but the scan goes on to the end, and nothing is appended for
        // that value.
        if (value < 0 || code < 0 || code > 255)
            inCodePage = false;
        else
            codes.append(static_cast<char>(code));
    });
    // Not being numbers outranks a wrong number, which outranks empty. A text of separators only
    // ends as Empty.
    if (!numbers) {
        result.outcome = Deciphered::Outcome::NotNumbers;
    } else if (!inCodePage) {
        result.outcome = Deciphered::Outcome::WrongNumber;
    } else if (codes.isEmpty()) {
        result.outcome = Deciphered::Outcome::Empty;
    } else {
        result.outcome = Deciphered::Outcome::Done;
        result.text = core::fromWindows1252(codes);
    }
    return result;
}

} // namespace varen::notetools
