// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/windowsfolders.h"

#include <QString>

namespace varen::core {

// Where every kind of data lives. Folder paths end in a slash; the data root stands on the drive
// of the Windows directory, and the keep folder of the uninstaller in the Windows directory.
struct DataPaths {
    QString windowsDir;
    QString systemDir;
    QString dataRoot;
    QString notesFolder;
    QString anniversariesFolder;
    QString agendaFolder;
    QString tasksFolder;
    QString alarmsFolder;
    QString contactsFolder;
    QString keepFolder;

    QString anniversaryListFile() const { return dataRoot + QStringLiteral("anniver.txt"); }
    QString contactsPrintoutFile() const { return dataRoot + QStringLiteral("phones.txt"); }
    QString connectionLogFile() const { return dataRoot + QStringLiteral("logTime.txt"); }
};

DataPaths dataPathsFor(const platform::WindowsFolders& windows);

// Sets the paths from the Windows folders and creates the data root and its six folders
// (notes, tasks, alarms, anniversaries, agenda, contacts, in that order). Existing folders are
// left alone, failures are skipped: a folder that cannot be made is simply absent.
DataPaths prepareDataFolders(const platform::WindowsFolders& windows);

} // namespace varen::core
