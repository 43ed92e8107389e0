// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendarroot.h"

#include "calendar/agendafile.h"
#include "temproot.h"

#include <QDir>

namespace varen::test {

core::DataPaths dataFoldersUnder(const QString& root)
{
    const core::DataPaths paths
        = core::dataPathsFor({root + u'/', root + QStringLiteral("/WINDOWS/"), root + QStringLiteral("/WINDOWS/SYSTEM/")});
    for (const QString& folder : {paths.notesFolder, paths.agendaFolder, paths.alarmsFolder, paths.tasksFolder,
                                  paths.anniversariesFolder, paths.contactsFolder})
        QDir().mkpath(folder);
    return paths;
}

// Returns a list of exactly calendar::agendaSlotCount empty strings, then writes each given text,
// read as UTF-8, into its slot. Each slot number must be below that count. When a slot is named
// twice, the later pair wins.
QStringList slotsWith(std::initializer_list<std::pair<int, const char*>> filled)
{
    QStringList slots(calendar::agendaSlotCount);
    for (const auto& [slot, text] : filled)
        slots[slot] = QString::fromUtf8(text);
    return slots;
}

// Each key is the folder's last name, a slash and the file name, and each value is that file's
// bytes from readBytes. Hidden files and subfolders are left out because only QDir::Files is asked
// for, and the contacts folder is not read. QMap keeps its keys sorted, so comparing two results
// does not depend on the order in which the folders listed their files.
QMap<QString, QByteArray> calendarFiles(const core::DataPaths& paths)
{
    QMap<QString, QByteArray> files;
    for (const QString& folder :
         {paths.notesFolder, paths.agendaFolder, paths.alarmsFolder, paths.tasksFolder, paths.anniversariesFolder})
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files.insert(QDir(folder).dirName() + u'/' + name, readBytes(folder + name));
    return files;
}

} // namespace varen::test
