// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafolders.h"
#include "core/storagenotices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varen::core;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every folder the organiser writes into is cleared of the leftovers of killed writes at start:
// the settings folder, the six data folders, and the data root, which holds the anniversary list,
// the contacts printout and the connection log.
TEST(LeftoverWrites, AreClearedFromEveryFolderTheOrganiserWrites)
{
    QTemporaryDir root;
    const QString base = root.path() + u'/';
    DataPaths paths;
    paths.dataRoot = base;
    paths.notesFolder = base + QStringLiteral("notes/");
    paths.anniversariesFolder = base + QStringLiteral("anniversaries/");
    paths.agendaFolder = base + QStringLiteral("agenda/");
    paths.tasksFolder = base + QStringLiteral("tasks/");
    paths.alarmsFolder = base + QStringLiteral("alarms/");
    paths.contactsFolder = base + QStringLiteral("contacts/");
    const QString settings = base + QStringLiteral("registry/");
    QStringList leftovers;
    const struct {
        QString folder;
        const char* target;
    } writes[] = {
        {settings, "HKCU.reg"},
        {paths.notesFolder, "20261213.dat"},
        {paths.anniversariesFolder, "1225.dat"},
        {paths.agendaFolder, "20261213.dat"},
        {paths.tasksFolder, "202612131200.dat"},
        {paths.alarmsFolder, "202612131200.dat"},
        {paths.contactsFolder, "itemA.dat"},
        {paths.dataRoot, "logTime.txt"},
        {paths.dataRoot, "anniver.txt"},
        {paths.dataRoot, "phones.txt"},
    };
    for (const auto& write : writes) {
        QDir().mkpath(write.folder);
        const QString target = write.folder + QString::fromLatin1(write.target);
        writeBytes(target, "whole");
        leftovers << target + QStringLiteral(".Ab12Cd.varen-tmp");
        writeBytes(leftovers.last(), "half");
    }

    EXPECT_TRUE(cleanLeftoverWrites(paths, settings).isEmpty()); // every target stood whole: nothing kept aside
    for (const QString& leftover : leftovers)
        EXPECT_FALSE(QFile::exists(leftover)) << leftover.toStdString();
}

} // namespace
