// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/exchangereport.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace varen::exchange {

// The text of a file given to an import. UTF-8 (with or without a byte-order mark) and UTF-16
// behind a byte-order mark are read as they are; anything else as Windows-1252, and the notice
// says so. An empty file, one with NUL bytes (no text) or one beyond largestImportBytes is refused.
// An input in UTF-8 is kept as its bytes (`utf8`) and decoded only where text is needed: a large
// calendar is never held twice, once as bytes and once as text.
struct ImportText {
    bool ok = false;
    QString shown;   // the input's name for messages
    QString text;    // the decoded text of an input not in UTF-8
    QString error;   // why the file was refused
    QString notice;  // how it was read, when not as UTF-8
    QByteArray utf8; // the bytes of an input in UTF-8 (without a byte-order mark)

    QString decoded() const { return utf8.isEmpty() ? text : QString::fromUtf8(utf8); }
    QByteArray asUtf8() const { return utf8.isEmpty() ? text.toUtf8() : utf8; }
};

ImportText readImportFile(const QString& path);
// The same for bytes read elsewhere (standard input), named `shown` in the messages.
ImportText readImportBytes(const QByteArray& bytes, const QString& shown);

// What a file opened with the organiser holds, by its first line: a calendar ("BEGIN:VCALENDAR")
// or contacts ("BEGIN:VCARD"); nothing for anything else, which is not imported.
enum class ImportKind { Calendar, Contacts };
std::optional<ImportKind> importKindOf(const QString& text);
std::optional<ImportKind> importKindOf(const ImportText& input); // by its start alone

// The text for an import's report: a refusal becomes its error (and no text), a notice one of
// its changes.
std::optional<QString> importText(const ImportText& read, ExchangeReport& report);
// The same without the text: false with the report's error when it was refused.
bool importReady(const ImportText& read, ExchangeReport& report);

} // namespace varen::exchange
