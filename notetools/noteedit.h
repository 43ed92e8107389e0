// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::notetools {

// The date "Add date" puts into the note: day-month-year with two, two and four digits, or
// month-day-year in English; `selectedDate` is YYYYMMDD.
QString noteDateStamp(const QString& selectedDate, bool monthFirst);

// A text file to be put into the note, read no further than the note could ever hold.
struct InsertedFile {
    enum class Status { Read, Unreadable, NotText };
    Status status = Status::Unreadable;
    QString text;      // stored form (CR LF breaks), at most what was read
    qint64 length = 0; // of the whole file in characters as stored, or more than any note when it is large
    QString error;
};
// Reads the file as Windows-1252, or as UTF-8 when it is valid UTF-8 (with or without a byte-order
// mark). A file with NUL bytes is not text.
InsertedFile readFileToInsert(const QString& path);

// What inserting a file of `fileLength` characters into a note of `noteLength` does.
enum class InsertChoice {
    NoteFull,     // the note has no room: text 10
    Whole,        // the file goes in whole, followed by a line break
    AskPart,      // the note is not empty: ask whether to insert the part that fits (text 9)
    AskFirstPart, // the note is empty: ask whether to take the file's beginning (text 8)
};
InsertChoice insertChoice(int noteLength, qint64 fileLength, int limit);
// The first `characters` of a stored text, never cutting a line break in two.
QString leadingPart(const QString& storedText, int characters);

} // namespace varen::notetools
