// SPDX-License-Identifier: GPL-3.0-or-later
// An iCalendar file from any calendar program: importing it into an empty data root either says
// why it cannot or fills the calendar's folders; those, exported and imported into a second empty
// root, give the same files byte for byte.

#include "exchange/icalendar.h"
#include "exchange/importfile.h"
#include "fuzz/fuzzsupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTimeZone>

using namespace varen;

namespace {

core::DataPaths emptyRoot(const QString& name)
{
    const QString drive = fuzz::scratchFolder() + name + u'/';
    QDir(drive).removeRecursively();
    const core::DataPaths paths
        = core::prepareDataFolders({drive, drive + QStringLiteral("windows/"), drive + QStringLiteral("system/")});
    FUZZ_REQUIRE(QDir(paths.notesFolder).exists());
    return paths;
}

QMap<QString, QByteArray> calendarFiles(const core::DataPaths& paths)
{
    QMap<QString, QByteArray> files;
    for (const QString& folder :
         {paths.notesFolder, paths.agendaFolder, paths.alarmsFolder, paths.tasksFolder, paths.anniversariesFolder})
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile file(folder + name);
            FUZZ_REQUIRE(file.open(QIODevice::ReadOnly));
            files.insert(QDir(folder).dirName() + u'/' + name, file.readAll());
        }
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = fuzz::scratchFile(QStringLiteral("input.ics"), fuzz::bytesOf(data, size));
    const core::DataPaths first = emptyRoot(QStringLiteral("first"));
    // A fixed moment, so that an input places its repeats and alarms alike on every run.
    const QDateTime stamp(QDate(2026, 12, 13), QTime(12, 0), QTimeZone::utc());
    const exchange::ExchangeReport imported
        = exchange::importCalendar(first, exchange::readImportFile(input), {}, {}, stamp.toLocalTime());
    FUZZ_REQUIRE(imported.ok != !imported.error.isEmpty());
    if (!imported.ok) {
        FUZZ_REQUIRE(calendarFiles(first).isEmpty());
        return 0;
    }

    const QString exported = fuzz::scratchFolder() + QStringLiteral("exported.ics");
    FUZZ_REQUIRE(exchange::exportCalendar(first, exported, stamp).ok);
    const core::DataPaths second = emptyRoot(QStringLiteral("second"));
    const exchange::ExchangeReport again
        = exchange::importCalendar(second, exchange::readImportFile(exported), {}, {}, stamp.toLocalTime());
    FUZZ_REQUIRE(again.ok);
    FUZZ_REQUIRE(calendarFiles(second) == calendarFiles(first));
    return 0;
}
