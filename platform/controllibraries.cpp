#include "platform/controllibraries.h"

#include "platform/privatefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>

namespace varen::platform {

QStringList controlLibraryNames() { return {QStringLiteral("comdlg32.ocx"), QStringLiteral("comctl32.ocx")}; }

QString widgetsLibraryPath()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::LibrariesPath))
        .filePath(QStringLiteral("libQt6Widgets.so.%1").arg(QT_VERSION_MAJOR));
}

bool installControlLibraries(const QString& systemDir)
{
    if (QFileInfo::exists(systemDir))
        return true;
    if (!ensurePrivateFolder(systemDir))
        return false;
    bool linked = true;
    for (const QString& name : controlLibraryNames())
        linked = QFile::link(widgetsLibraryPath(), QDir(systemDir).filePath(name)) && linked;
    return linked;
}

} // namespace varen::platform
