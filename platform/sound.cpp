// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound.h"

#include "platform/regularfile.h"

#include <QFile>

namespace varen::platform {

// openRegularFile keeps a pipe or device from blocking the read. A RIFF WAVE file starts with
// "RIFF", four bytes of length, then "WAVE", so a file under 12 bytes is never taken for one.
bool looksLikeWave(const QString& path)
{
    QFile file;
    if (!openRegularFile(file, path).isEmpty())
        return false;
    const QByteArray header = file.read(12);
    return header.size() == 12 && header.startsWith("RIFF") && header.mid(8, 4) == "WAVE";
}

} // namespace varen::platform
