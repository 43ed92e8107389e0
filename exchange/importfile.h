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
struct ImportText {
    bool ok = false;
    QString shown; // the input's name for messages
    QString text;
    QString error;  // why the file was refused
    QString notice; // how it was read, when not as UTF-8
};

ImportText readImportFile(const QString& path);
// The same for bytes read elsewhere (standard input), named `shown` in the messages.
ImportText readImportBytes(const QByteArray& bytes, const QString& shown);

// What a file opened with the organiser holds, by its first line: a calendar ("BEGIN:VCALENDAR")
// or contacts ("BEGIN:VCARD"); nothing for anything else, which is not imported.
enum class ImportKind { Calendar, Contacts };
std::optional<ImportKind> importKindOf(const QString& text);

// The text for an import's report: a refusal becomes its error (and no text), a notice one of
// its changes.
std::optional<QString> importText(const ImportText& read, ExchangeReport& report);

} // namespace varen::exchange
