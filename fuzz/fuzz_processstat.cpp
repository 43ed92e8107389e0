// SPDX-License-Identifier: GPL-3.0-or-later
// A process's texts under /proc: its stat line, and the executable link, short name and command
// line its name is taken from. Any text is read or refused, and a process with a short name has
// a name.
// Input: the stat line, then the link, the short name and the command line, each after a 0x1E
// byte.

#include "fuzz/fuzzsupport.h"
#include "platform/processtable.h"

using namespace varen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> pieces = fuzz::piecesOf(fuzz::bytesOf(data, size), '\x1e', 4);
    platform::ProcessStat stat;
    if (platform::parseProcessStat(pieces[0], stat))
        FUZZ_REQUIRE(stat.startTime >= 0);
    const QString name = platform::processName(QString::fromUtf8(pieces[1]), QString::fromUtf8(pieces[2]), pieces[3]);
    if (!pieces[2].isEmpty())
        FUZZ_REQUIRE(!name.isEmpty());
    return 0;
}
