// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/privatefolder.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

namespace varen::platform {

bool ensurePrivateFolder(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    // umask 077 for the duration of the call makes every level mkpath creates private.
    const mode_t previous = ::umask(077);
    const bool made = QDir().mkpath(path);
    ::umask(previous);
    return made && QFileInfo(path).isDir();
}

} // namespace varen::platform
