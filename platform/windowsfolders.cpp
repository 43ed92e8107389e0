#include "platform/windowsfolders.h"

#include <QDir>
#include <QStandardPaths>

namespace varen::platform {

QString varenRoot()
{
    QString root = qEnvironmentVariable("VAREN_ROOT");
    if (root.isEmpty()) {
        QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
        if (dataHome.isEmpty())
            dataHome = QDir::home().filePath(QStringLiteral(".local/share"));
        root = QDir(dataHome).filePath(QStringLiteral("varen"));
    }
    return QDir::cleanPath(QDir(root).absolutePath());
}

WindowsFolders windowsFolders()
{
    const QString drive = varenRoot() + u'/';
    return {drive, drive + QStringLiteral("WINDOWS/"), drive + QStringLiteral("WINDOWS/SYSTEM/")};
}

} // namespace varen::platform
