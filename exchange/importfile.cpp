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

namespace varen::exchange {

namespace {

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
    if (const QString refused = platform::openRegularFile(file, path); !refused.isEmpty()) {
        read.error = unreadable(shown, refused);
        return read;
    }
    const QByteArray bytes = file.read(largestImportBytes + 1); // a file that grew is still refused
    if (file.error() != QFileDevice::NoError) {
        read.error = unreadable(shown, file.errorString());
        return read;
    }
    return readImportBytes(bytes, shown);
}

ImportText readImportBytes(const QByteArray& bytes, const QString& shown)
{
    ImportText read;
    read.shown = shown;
    if (bytes.size() > largestImportBytes) {
        read.error = tooLargeToImport(shown, bytes.size());
        return read;
    }
    if (bytes.trimmed().isEmpty()) {
        read.error = QCoreApplication::translate("varen::exchange::ImportFile", "%1 está vacío.").arg(shown);
        return read;
    }
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        QStringDecoder utf16(bytes.startsWith("\xff\xfe") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                             QStringDecoder::Flag::Stateless);
        read.text = utf16.decode(bytes.mid(2));
        read.notice = QCoreApplication::translate("varen::exchange::ImportFile", "%1 se leyó como UTF-16.").arg(shown);
    } else if (bytes.contains('\0')) {
        read.error = QCoreApplication::translate("varen::exchange::ImportFile", "%1 no es un archivo de texto.").arg(shown);
        return read;
    } else {
        const QByteArray body = bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes;
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        read.text = utf8.decode(body);
        if (utf8.hasError()) {
            read.text = core::fromWindows1252(body);
            read.notice = QCoreApplication::translate("varen::exchange::ImportFile",
                                                      "%1 no está en UTF-8: se leyó como Windows-1252 (Europa occidental).")
                              .arg(shown);
        }
    }
    read.ok = true;
    return read;
}

std::optional<QString> importText(const ImportText& read, ExchangeReport& report)
{
    if (!read.ok) {
        report.error = read.error;
        return std::nullopt;
    }
    if (!read.notice.isEmpty())
        report.changed << read.notice;
    return read.text;
}

ExportWriter fileWriter(const QString& file)
{
    return [file](const QByteArray& bytes) { return core::writeFileAtomically(file, bytes); };
}

std::optional<ImportKind> importKindOf(const QString& text)
{
    // The first line that is not blank names the document; both formats allow any case.
    const QString rest = text.trimmed();
    qsizetype end = 0;
    while (end < rest.size() && rest.at(end) != u'\r' && rest.at(end) != u'\n')
        ++end;
    const QString first = rest.left(end).trimmed();
    if (first.compare(QStringLiteral("BEGIN:VCALENDAR"), Qt::CaseInsensitive) == 0)
        return ImportKind::Calendar;
    if (first.compare(QStringLiteral("BEGIN:VCARD"), Qt::CaseInsensitive) == 0)
        return ImportKind::Contacts;
    return std::nullopt;
}

} // namespace varen::exchange
