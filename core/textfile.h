// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::core {

// A data file read whole as text, and whether it was read exactly: only text read exactly may be
// written back, or the bytes that could not be taken would be lost.
struct TextFileReading {
    enum class Status {
        Missing,     // no such file
        Read,        // read exactly
        TooLarge,    // beyond the size the caller allows: not read
        Unreadable,  // exists but cannot be read (permissions, a folder in its place …)
        Undecodable, // claims UTF-8 but is not: the text is as well as it decodes
    };
    Status status = Status::Missing;
    QString text;  // file line breaks (CR LF)
    QString error; // why it was not read exactly, for the user; empty when it was
    qint64 fileSize = 0;

    bool readExactly() const { return status == Status::Missing || status == Status::Read; }
};

TextFileReading readTextFile(const QString& path, qint64 largestBytes);

} // namespace varen::core
