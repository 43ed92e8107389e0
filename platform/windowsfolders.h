// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace varen::platform {

// Where the Windows folders stand on this machine. The data root ("VAREN_ROOT", by default
// $XDG_DATA_HOME/varen) plays the drive of the Windows directory: the Windows directory is
// <root>/WINDOWS and the system directory <root>/WINDOWS/SYSTEM. Paths end in a slash.
struct WindowsFolders {
    QString drive;
    QString windowsDir;
    QString systemDir;
};

QString varenRoot();        // absolute, without a final slash
QString defaultVarenRoot(); // the root when VAREN_ROOT is not set
WindowsFolders windowsFolders();

} // namespace varen::platform
