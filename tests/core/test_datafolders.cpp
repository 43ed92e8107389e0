// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/datafolders.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace varen::core;
using varen::test::readBytes;
using varen::test::writeBytes;

TEST(DataFolders, StandOnTheDriveOfTheWindowsDirectory)
{
    // The temporary root stands in as the drive holding the Windows directory for the paths below.
    varen::test::TempRoot root;
    const DataPaths paths = dataPathsFor(varen::platform::windowsFolders());
    // Canonical path, so that a root reached through a link compares equal to the resolved paths.
    const QString drive = QDir(root.path()).canonicalPath() + u'/';
    EXPECT_EQ(paths.windowsDir, drive + QStringLiteral("WINDOWS/"));
    EXPECT_EQ(paths.systemDir, drive + QStringLiteral("WINDOWS/SYSTEM/"));
    // The data root sits beside WINDOWS; only keepFolder lies under WINDOWS itself.
    EXPECT_EQ(paths.dataRoot, drive + QStringLiteral("dorvanel/"));
    EXPECT_EQ(paths.notesFolder, drive + QStringLiteral("dorvanel/dorvnota/"));
    EXPECT_EQ(paths.agendaFolder, drive + QStringLiteral("dorvanel/dorvagen/"));
    EXPECT_EQ(paths.alarmsFolder, drive + QStringLiteral("dorvanel/dorvalar/"));
    EXPECT_EQ(paths.tasksFolder, drive + QStringLiteral("dorvanel/dorvtask/"));
    EXPECT_EQ(paths.anniversariesFolder, drive + QStringLiteral("dorvanel/dorvcita/"));
    EXPECT_EQ(paths.contactsFolder, drive + QStringLiteral("dorvanel/dorvfono/"));
    EXPECT_EQ(paths.keepFolder, drive + QStringLiteral("WINDOWS/dorvnota/"));
    EXPECT_EQ(paths.anniversaryListFile(), drive + QStringLiteral("dorvanel/anniver.txt"));
}

TEST(DataFolders, AreCreatedPrivateAndExistingOnesAreLeftAlone)
{
    varen::test::TempRoot root;
    const DataPaths first = prepareDataFolders(varen::platform::windowsFolders());
    // A note written after the first preparation; the second must leave it untouched.
    writeBytes(first.notesFolder + QStringLiteral("20030507.dat"), "nota");

    const DataPaths again = prepareDataFolders(varen::platform::windowsFolders());
    for (const QString& folder : {again.dataRoot, again.notesFolder, again.tasksFolder, again.alarmsFolder,
                                  again.anniversariesFolder, again.agendaFolder, again.contactsFolder}) {
        const QFileInfo info(folder);
        EXPECT_TRUE(info.isDir()) << folder.toStdString();
        // No group read, other read or other write permission on any prepared folder.
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), QFile::Permissions())
            << folder.toStdString();
    }
    EXPECT_EQ(readBytes(again.notesFolder + QStringLiteral("20030507.dat")), QByteArray("nota"));
}

TEST(DataFolders, AFileWhereAFolderBelongsIsNeitherReplacedNorFatal)
{
    varen::test::TempRoot root;
    const DataPaths paths = dataPathsFor(varen::platform::windowsFolders());
    // A plain file takes the place where the notes folder belongs.
    writeBytes(paths.dataRoot + QStringLiteral("dorvnota"), "the user's own file");

    prepareDataFolders(varen::platform::windowsFolders());
    EXPECT_EQ(readBytes(paths.dataRoot + QStringLiteral("dorvnota")), QByteArray("the user's own file"));
    EXPECT_TRUE(QFileInfo(paths.agendaFolder).isDir()); // the other folders are made all the same
}

TEST(DataFolders, RootDefaultsToTheUsersDataFolder)
{
    // Both variables are saved so the test can restore them.
    const QByteArray previous = qgetenv("VAREN_ROOT");
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    qunsetenv("VAREN_ROOT");
    qputenv("XDG_DATA_HOME", "/tmp/some-data-home");
    // With no VAREN_ROOT set, the root is XDG_DATA_HOME followed by "/varen".
    EXPECT_EQ(varen::platform::varenRoot(), QStringLiteral("/tmp/some-data-home/varen"));
    qputenv("XDG_DATA_HOME", previousData);
    // VAREN_ROOT is put back only if it held a value; an empty one stays unset.
    if (!previous.isEmpty())
        qputenv("VAREN_ROOT", previous);
}
