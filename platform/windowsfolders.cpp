// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowsfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace varen::platform {

QString defaultVarenRoot()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset or empty XDG_DATA_HOME falls back to ~/.local/share.
    if (dataHome.isEmpty())
        dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
    // A relative XDG_DATA_HOME is made absolute against the current folder. cleanPath drops "..",
    // "." and a final slash, so "/home/u/.local/share/" gives "/home/u/.local/share/varen".
    return QDir::cleanPath(QDir(QDir(dataHome).filePath(QStringLiteral("varen"))).absolutePath());
}

QString varenRoot()
{
    const QString root = qEnvironmentVariable("VAREN_ROOT");
    // An empty VAREN_ROOT counts as unset. "data/../root/" run in /tmp gives "/tmp/root".
    return root.isEmpty() ? defaultVarenRoot() : QDir::cleanPath(QDir(root).absolutePath());
}

WindowsFolders windowsFolders()
{
    // The root has no final slash, so one is added here: "/tmp/root" gives
    // "/tmp/root/WINDOWS/SYSTEM/".
    const QString drive = varenRoot() + u'/';
    return {drive, drive + QStringLiteral("WINDOWS/"), drive + QStringLiteral("WINDOWS/SYSTEM/")};
}

} // namespace varen::platform
