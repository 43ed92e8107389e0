// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafolders.h"

#include "platform/privatefolder.h"

namespace varen::core {

// Only string work, with no file-system access. Each folder is the data root plus a fixed name
// ending in a slash. The keep folder reuses the notes folder's name, but under the Windows
// directory instead of the data root.
DataPaths dataPathsFor(const platform::WindowsFolders& windows)
{
    DataPaths paths;
    paths.windowsDir = windows.windowsDir;
    paths.systemDir = windows.systemDir;
    paths.dataRoot = windows.drive + QStringLiteral("dorvanel/");
    paths.notesFolder = paths.dataRoot + QStringLiteral("dorvnota/");
    paths.anniversariesFolder = paths.dataRoot + QStringLiteral("dorvcita/");
    paths.agendaFolder = paths.dataRoot + QStringLiteral("dorvagen/");
    paths.tasksFolder = paths.dataRoot + QStringLiteral("dorvtask/");
    paths.alarmsFolder = paths.dataRoot + QStringLiteral("dorvalar/");
    paths.contactsFolder = paths.dataRoot + QStringLiteral("dorvfono/");
    paths.keepFolder = paths.windowsDir + QStringLiteral("dorvnota/");
    return paths;
}

DataPaths prepareDataFolders(const platform::WindowsFolders& windows)
{
    const DataPaths paths = dataPathsFor(windows);
    // The data root comes first in this list so that it exists before the six folders inside it
    // are made. The keep folder and the Windows folders are never created here.
    for (const QString& folder : {paths.dataRoot, paths.notesFolder, paths.tasksFolder, paths.alarmsFolder,
                                  paths.anniversariesFolder, paths.agendaFolder, paths.contactsFolder})
        platform::ensurePrivateFolder(folder);
    return paths;
}

} // namespace varen::core
