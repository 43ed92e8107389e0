// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textcodec.h"

#include <QStringDecoder>

#include <array>

namespace varen::core {

namespace {

// Code points of the bytes 0x80 to 0x9F.
constexpr std::array<char16_t, 32> highControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The UTF-8 byte-order mark. Only bytes that begin with it are read as UTF-8.
const QByteArray utf8Bom("\xEF\xBB\xBF");

// For example, "A" gives 0x41, "é" (U+00E9) gives 0xE9 and "€" (U+20AC) gives 0x80. U+0080 is not
// in the table and gives -1, as does anything above U+00FF that the table lacks.
int byteFor(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (int i = 0; i < 32; ++i)
        if (highControls[i] == unit)
            return 0x80 + i;
    return -1;
}

} // namespace

// Empty text fits.
bool fitsWindows1252(const QString& text)
{
    for (const QChar c : text)
        if (byteFor(c) < 0)
            return false;
    return true;
}

// Works one UTF-16 unit at a time. A character outside the BMP is a surrogate pair, so it becomes
// two '?'.
QByteArray toWindows1252(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int byte = byteFor(c);
        out += static_cast<char>(byte < 0 ? '?' : byte);
    }
    return out;
}

QString fromWindows1252(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        // Bytes 0x80 to 0x9F go through the table. Every other byte becomes the code point with
        // its own value.
        out += (byte >= 0x80 && byte < 0xA0) ? QChar(highControls[byte - 0x80]) : QChar(byte);
    }
    return out;
}

QByteArray encodeText(const QString& text)
{
    // Code-page text whose bytes begin as the mark does ("ï»¿…") would read back as UTF-8.
    if (fitsWindows1252(text)) {
        // "é" gives the single byte E9, and empty text gives an empty array with no mark. Text
        // such as "Ω" does not fit and goes out as EF BB BF followed by its UTF-8 bytes.
        QByteArray codes = toWindows1252(text);
        if (!codes.startsWith(utf8Bom))
            return codes;
    }
    return utf8Bom + text.toUtf8();
}

QString decodeText(const QByteArray& bytes)
{
    // Without the mark, any byte sequence decodes, one character per byte.
    if (!bytes.startsWith(utf8Bom))
        return fromWindows1252(bytes);
    // Only the file's own mark is dropped: a U+FEFF after it is the text's first character.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes.mid(utf8Bom.size()));
}

// Without the mark, every byte has a character, so the answer is true. With it, the rest is
// decoded only to ask the decoder whether it met invalid sequences; the text itself is unused.
bool decodesExactly(const QByteArray& bytes)
{
    if (!bytes.startsWith(utf8Bom))
        return true; // every byte has its Windows-1252 character
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes.mid(utf8Bom.size()));
    return !utf8.hasError();
}

QString toWidgetText(const QString& fileText)
{
    QString out = fileText;
    // CR LF is replaced before any lone CR. Otherwise "a\r\nb" would become "a\n\nb", two breaks.
    // With this order, "a\r\nb\rc" gives "a\nb\nc".
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QString toFileText(const QString& widgetText)
{
    // Normalising first keeps a CR already in the text from becoming CR CR LF.
    QString out = toWidgetText(widgetText);
    out.replace(u'\n', QStringLiteral("\r\n"));
    return out;
}

int toFilePosition(const QString& widgetText, int widgetPosition)
{
    const int end = std::min<int>(widgetPosition, widgetText.size());
    // Each LF before the position adds one. For example, in "ab\ncd" widget position 4 (before
    // "d") becomes file position 5. A position past the end counts only the LFs the text has.
    return widgetPosition + static_cast<int>(QStringView(widgetText).left(end).count(u'\n'));
}

int toWidgetPosition(const QString& widgetText, int filePosition)
{
    int file = 0;
    for (int widget = 0; widget < widgetText.size(); ++widget) {
        const int step = widgetText[widget] == u'\n' ? 2 : 1;
        // In "ab\ncd", file position 3 falls between the CR and the LF. It returns 2, before the
        // break, and file position 5 returns 4.
        if (file + step > filePosition)
            return widget; // inside a CR LF pair: before the break
        file += step;
    }
    // A file position beyond the text keeps its surplus unchanged after the text's end.
    return static_cast<int>(widgetText.size()) + (filePosition - file);
}

} // namespace varen::core
