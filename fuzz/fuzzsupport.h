// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a check that stops the run when what must hold does not, and
// scratch files for the readers that take a path.

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace varen::fuzz {

// Prints what failed and traps, which libFuzzer and the replay both report as a crash.
[[noreturn]] void failed(const char* what, const char* file, int line);

QByteArray bytesOf(const uint8_t* data, size_t size);

// The input cut at each separator byte, at most `count` pieces (the last keeps the rest); missing
// pieces are empty.
QList<QByteArray> piecesOf(const QByteArray& bytes, char separator, int count);

// A folder of this run's own (ending in '/'), removed when the run ends.
QString scratchFolder();
// Writes the bytes as the named file of the scratch folder (in a subfolder when the name has one)
// and returns its path.
QString scratchFile(const QString& name, const QByteArray& bytes);

} // namespace varen::fuzz

#define FUZZ_REQUIRE(condition)                                                                                                  \
    do {                                                                                                                         \
        if (!(condition))                                                                                                        \
            ::varen::fuzz::failed(#condition, __FILE__, __LINE__);                                                               \
    } while (false)
