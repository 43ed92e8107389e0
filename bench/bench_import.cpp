// SPDX-License-Identifier: GPL-3.0-or-later
// A large calendar imported: the time and the peak memory of importing 10 000, 100 000 and
// 500 000 events of another program (or the counts given) into an empty data root.
//
//   build/bench/bench_import                 the three sizes
//   build/bench/bench_import 20000           one size
//
// Each size is imported by a process of its own (this program started again with --one), so that
// its peak resident memory is that import's alone; the peak is told beside the file's size, and
// beside the same process's memory before the import.

#include "core/datafolders.h"
#include "exchange/icalendar.h"
#include "platform/windowsfolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

using namespace varen;

// Events of another program, one to each half hour of the agenda's day, day after day from 2020;
// about 110 bytes each, as a phone's calendar writes the least of an event, so that the largest
// size stays within what an import takes (64 MB).
QByteArray calendarOf(int events)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
    const QDateTime first(QDate(2020, 1, 1), QTime(6, 0));
    for (int i = 0; i < events; ++i) {
        const QDateTime start = first.addDays(i / 36).addSecs(30 * 60 * (i % 36));
        text += "BEGIN:VEVENT\r\nUID:" + QByteArray::number(i)
            + "@bench\r\nDTSTART:" + start.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1()
            + "\r\nDTEND:" + start.addSecs(30 * 60).toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1()
            + "\r\nSUMMARY:Event " + QByteArray::number(i) + "\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

// The process's peak resident memory so far (VmHWM: unlike getrusage's, it starts anew at exec,
// so the parent that wrote the file does not count).
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The import itself, in this process: prints the seconds, the peak before and the peak after.
int importOne(const QString& file, const QString& root)
{
    qputenv("VAREN_ROOT", root.toLocal8Bit());
    const core::DataPaths paths = core::prepareDataFolders(platform::windowsFolders());
    const long before = peakKilobytes();
    QElapsedTimer timer;
    timer.start();
    const exchange::ExchangeReport report
        = exchange::importCalendar(paths, exchange::readImportFile(file), {}, {}, QDateTime(QDate(2026, 12, 15), QTime(12, 0)));
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (!report.ok) {
        std::fprintf(stderr, "bench_import: %s\n", qPrintable(report.error));
        return 1;
    }
    std::printf("%.2f %ld %ld %d\n", seconds, before, peakKilobytes(), report.count);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 3 && arguments.first() == QStringLiteral("--one"))
        return importOne(arguments.at(1), arguments.at(2));
    if (arguments.isEmpty())
        arguments = {QStringLiteral("10000"), QStringLiteral("100000"), QStringLiteral("500000")};

    std::printf("%10s %10s %9s %12s %12s %14s\n", "events", "file MB", "seconds", "peak MB", "growth MB", "growth / file");
    for (const QString& count : arguments) {
        QTemporaryDir work;
        const QString file = work.filePath(QStringLiteral("calendar.ics"));
        {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly) || out.write(calendarOf(count.toInt())) < 0) {
                std::fprintf(stderr, "bench_import: cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
        QProcess one;
        one.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        one.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--one"), file, work.filePath(QStringLiteral("root"))});
        if (!one.waitForFinished(-1) || one.exitCode() != 0)
            return 1;
        double seconds = 0;
        long before = 0;
        long peak = 0;
        int imported = 0;
        QTextStream(one.readAllStandardOutput()) >> seconds >> before >> peak >> imported;
        const double fileMegabytes = double(QFileInfo(file).size()) / (1024 * 1024);
        const double growth = double(peak - before) / 1024;
        std::printf("%10d %10.1f %9.2f %12.1f %12.1f %14.2f\n", imported, fileMegabytes, seconds, double(peak) / 1024, growth,
                    growth / fileMegabytes);
    }
    return 0;
}
