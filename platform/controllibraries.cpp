// SPDX-License-Identifier: GPL-3.0-or-later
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

namespace {

// A link this program made on another machine: it names the Widgets library of a Qt that is not
// where this machine keeps it (a data root copied from elsewhere).
bool isLinkOfAnotherMachine(const QFileInfo& file)
{
    return file.isSymLink() && !file.exists()
        && QFileInfo(file.symLinkTarget()).fileName() == QFileInfo(widgetsLibraryPath()).fileName();
}

} // namespace

bool installControlLibraries(const QString& systemDir)
{
    if (QFileInfo::exists(systemDir)) {
        bool relinked = true;
        for (const QString& name : controlLibraryNames()) {
            const QString path = QDir(systemDir).filePath(name);
            if (isLinkOfAnotherMachine(QFileInfo(path)))
                relinked = QFile::remove(path) && QFile::link(widgetsLibraryPath(), path) && relinked;
        }
        return relinked;
    }
    if (!ensurePrivateFolder(systemDir))
        return false;
    bool linked = true;
    for (const QString& name : controlLibraryNames())
        linked = QFile::link(widgetsLibraryPath(), QDir(systemDir).filePath(name)) && linked;
    return linked;
}

} // namespace varen::platform
