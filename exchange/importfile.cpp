// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/importfile.h"

#include "core/textcodec.h"
#include "exchange/exchangereport.h"
#include "platform/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace varen::exchange {

namespace {

// Whether the bytes are UTF-8 throughout (no overlong forms, no surrogates), checked without
// decoding them: a large calendar is not held as text beside its bytes to find out.
bool isUtf8(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size();) {
        // Each pass reads one whole sequence from its lead byte, so `i` only ever lands on a lead
        // byte and advances by the sequence's length.
        const auto lead = uchar(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t point = 0;
        // The lead byte's high bits give the length: 110xxxxx two bytes, 1110xxxx three, 11110xxx
        // four. A stray continuation byte (10xxxxxx) or 11111xxx in lead position is refused.
        if ((lead & 0xe0) == 0xc0)
            length = 2, point = lead & 0x1f;
        else if ((lead & 0xf0) == 0xe0)
            length = 3, point = lead & 0x0f;
        else if ((lead & 0xf8) == 0xf0)
            length = 4, point = lead & 0x07;
        else
            return false;
        // A sequence cut off by the end of the bytes is refused.
        if (i + length > bytes.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = uchar(bytes[i + k]);
            if ((next & 0xc0) != 0x80)
                return false;
            // Each continuation byte adds its low six bits, so the lead's bits end up highest in
            // the code point.
            point = (point << 6) | (next & 0x3f);
        }
        // Indexed by length, this holds the smallest code point that needs that many bytes; a
        // smaller one is an overlong form. For example, C0 80 decodes to 0, which is below 0x80,
        // so it is refused.
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        // Four-byte forms can reach past Unicode: F4 90 80 80 decodes to 0x110000 and is refused,
        // as is any UTF-16 surrogate D800–DFFF.
        if (point < least[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
            return false;
        i += length;
    }
    return true;
}

// The sizes are shown in whole MB by integer division, so 5.9 MB reads as 5.
QString tooLargeToImport(const QString& shown, qint64 size)
{
    return QCoreApplication::translate("varen::exchange::ImportFile",
                                       "%1 ocupa %2 MB: es demasiado grande para importarlo (hasta %3 MB).")
        .arg(shown)
        .arg(size / (1024 * 1024))
        .arg(largestImportBytes / (1024 * 1024));
}

QString unreadable(const QString& shown, const QString& why)
{
    return QCoreApplication::translate("varen::exchange::ImportFile", "No se puede leer %1: %2").arg(shown, why);
}

} // namespace

ImportText readImportFile(const QString& path)
{
    ImportText read;
    // Every message about this file names it with the platform's separators.
    const QString shown = QDir::toNativeSeparators(path);
    read.shown = shown;
    const QFileInfo info(path);
    if (!info.exists()) {
        read.error = QCoreApplication::translate("varen::exchange::ImportFile", "No existe el archivo %1").arg(shown);
        return read;
    }
    if (info.size() > largestImportBytes) { // refused before it is read; the bytes are checked again
        read.error = tooLargeToImport(shown, info.size());
        return read;
    }
    QFile file;
    // A non-empty result is the reason the path was refused, and it becomes the error.
    if (const QString refused = platform::openRegularFile(file, path); !refused.isEmpty()) {
        read.error = unreadable(shown, refused);
        return read;
    }
    const QByteArray bytes = file.read(largestImportBytes + 1); // a file that grew is still refused
    if (file.error() != QFileDevice::NoError) {
        read.error = unreadable(shown, file.errorString());
        return read;
    }
    // That extra byte past the limit is what lets the size check in readImportBytes catch a file
    // that grew after the check above.
    return readImportBytes(bytes, shown);
}

ImportText readImportBytes(const QByteArray& bytes, const QString& shown)
{
    ImportText read;
    read.shown = shown;
    // The limit is checked here as well, since bytes can come here without passing through
    // readImportFile.
    if (bytes.size() > largestImportBytes) {
        read.error = tooLargeToImport(shown, bytes.size());
        return read;
    }
    // Zero bytes also count as empty, because all_of holds on an empty range.
    if (std::all_of(bytes.cbegin(), bytes.cend(), [](char c) { return QChar::isSpace(uchar(c)); })) {
        read.error = QCoreApplication::translate("varen::exchange::ImportFile", "%1 está vacío.").arg(shown);
        return read;
    }
    // UTF-16 is tested before the NUL check, as its ASCII characters carry zero bytes. The
    // two-byte BOM is dropped before decoding.
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        QStringDecoder utf16(bytes.startsWith("\xff\xfe") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        read.text = utf16.decode(bytes.mid(2));
        read.notice = QCoreApplication::translate("varen::exchange::ImportFile", "%1 se leyó como UTF-16.").arg(shown);
    } else if (bytes.contains('\0')) {
        read.error = QCoreApplication::translate("varen::exchange::ImportFile", "%1 no es un archivo de texto.").arg(shown);
        return read;
    } else {
        // A UTF-8 BOM is dropped. Valid UTF-8 is kept as bytes in `utf8` and not decoded here,
        // while `text` stays empty.
        const QByteArray body = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
        if (isUtf8(body)) {
            read.utf8 = body;
        } else {
            // Any other bytes are read as Windows-1252, and the notice tells the user so.
            read.text = core::fromWindows1252(body);
            read.notice = QCoreApplication::translate("varen::exchange::ImportFile",
                                                      "%1 no está en UTF-8: se leyó como Windows-1252 (Europa occidental).")
                              .arg(shown);
        }
    }
    // `ok` is set only here, after one of the decoding branches.
    read.ok = true;
    return read;
}

std::optional<QString> importText(const ImportText& read, ExchangeReport& report)
{
    if (!importReady(read, report))
        return std::nullopt;
    return read.decoded();
}

bool importReady(const ImportText& read, ExchangeReport& report)
{
    // The read's error becomes the report's. A notice about the encoding goes into `changed`, so
    // the fallback is reported.
    if (!read.ok) {
        report.error = read.error;
        return false;
    }
    if (!read.notice.isEmpty())
        report.changed << read.notice;
    return true;
}

ExportWriter fileWriter(const QString& file)
{
    return [file](const QByteArray& bytes) { return core::writeFileAtomically(file, bytes); };
}

std::optional<ImportKind> importKindOf(const ImportText& input)
{
    // Only this much is decoded, whichever field holds the content.
    constexpr qsizetype start = 64 * 1024; // the first line, after any blank ones
    return importKindOf(input.utf8.isEmpty() ? input.text.left(start) : QString::fromUtf8(input.utf8.left(start)));
}

std::optional<ImportKind> importKindOf(const QString& text)
{
    // The first line that is not blank names the document; both formats allow any case.
    const QString rest = text.trimmed();
    qsizetype end = 0;
    // Scans to the first CR or LF, so either line ending works.
    while (end < rest.size() && rest.at(end) != u'\r' && rest.at(end) != u'\n')
        ++end;
    const QString first = rest.left(end).trimmed();
    if (first.compare(QStringLiteral("BEGIN:VCALENDAR"), Qt::CaseInsensitive) == 0)
        return ImportKind::Calendar;
    if (first.compare(QStringLiteral("BEGIN:VCARD"), Qt::CaseInsensitive) == 0)
        return ImportKind::Contacts;
    // Any other first line, or no text at all, names no kind.
    return std::nullopt;
}

} // namespace varen::exchange
