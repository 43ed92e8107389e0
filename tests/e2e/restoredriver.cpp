// SPDX-License-Identifier: GPL-3.0-or-later
// Restores one snapshot of a data root as the backups window does, so that a test can cut the
// restore at any of its steps and look at what the next start of the organiser makes of it.
//
//   restoredriver ROOT SNAPSHOT-FILE-NAME
#include "core/datafolders.h"
#include "exchange/backupkeeper.h"
#include "platform/clock.h"
#include "platform/windowsfolders.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

using namespace varen;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: restoredriver ROOT SNAPSHOT-FILE-NAME\n");
        return 2;
    }
    qputenv("VAREN_ROOT", QDir(arguments.at(1)).absolutePath().toLocal8Bit());
    const platform::SystemClock clock;
    const core::DataPaths paths = core::prepareDataFolders(platform::windowsFolders());
    const exchange::BackupOutcome restored = exchange::BackupKeeper::forPaths(paths, clock).restore(arguments.at(2));
    if (!restored.ok) {
        std::fprintf(stderr, "restoredriver: %s\n", qPrintable(restored.error));
        return 1;
    }
    std::printf("restored; the data before is in %s\n", qPrintable(restored.fileName));
    return 0;
}
