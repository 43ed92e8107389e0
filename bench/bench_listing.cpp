// SPDX-License-Identifier: GPL-3.0-or-later
// How listing a data folder and marking the month's days grow with the number of notes, listing
// every time as the grid once did, and from the folder indexes as it does now.
//
// Each size gets one temporary folder of note files YYYYMMDD.dat (the days that end on
// 31 December 2025), made once and removed when the program ends, beside an anniversary folder
// holding every MMDD.dat of a leap year. The marking is the pair the month grid runs in
// `actualizaCombo`: both folders listed unsorted, then markDays for the displayed month.

#include "calendar/datekey.h"
#include "calendar/daymarks.h"
#include "core/datafolderindex.h"
#include "core/filehelpers.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

namespace calendar = varen::calendar;
namespace core = varen::core;

const QDate lastNoteDay(2025, 12, 31);
const QString displayedYear = QStringLiteral("2025");
constexpr int displayedMonth = 12;
const QString todayKey = QStringLiteral("20251215");

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString makeFolder(QTemporaryDir& dir)
{
    if (!dir.isValid())
        qFatal("cannot make a temporary folder: %s", qPrintable(dir.errorString()));
    return dir.path() + u'/';
}

// The folder of `count` note files, made on first use and kept for the rest of the run.
QString notesFolder(int count)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[count];
    const bool made = dir != nullptr;
    if (!made)
        dir = std::make_unique<QTemporaryDir>();
    const QString folder = makeFolder(*dir);
    if (!made) {
        const QByteArray note = QByteArrayLiteral("Nota del dia\r\n");
        for (int i = 0; i < count; ++i)
            writeFile(folder + calendar::dateKey(lastNoteDay.addDays(-i)) + QStringLiteral(".dat"), note);
    }
    return folder;
}

QString anniversariesFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = makeFolder(dir);
        for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1))
            writeFile(path + day.toString(QStringLiteral("MMdd")) + QStringLiteral(".dat"), QByteArrayLiteral("Aniversario\r\n"));
        return path;
    }();
    return folder;
}

void checkListed(benchmark::State& state, const QStringList& names)
{
    if (names.size() != state.range(0))
        state.SkipWithError("the listing does not hold every note file");
}

void BM_ListDataFilesSorted(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QString folder = notesFolder(count);
    QStringList names;
    for (auto _ : state) {
        names = core::listDataFiles(folder);
        benchmark::DoNotOptimize(names.constData());
    }
    checkListed(state, names);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ListDataFilesUnsorted(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QString folder = notesFolder(count);
    QStringList names;
    for (auto _ : state) {
        names = core::listDataFiles(folder, true);
        benchmark::DoNotOptimize(names.constData());
    }
    checkListed(state, names);
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// markDays alone, on names already listed: the share of the work that is not the file system's.
void BM_MarkDays(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QStringList notes = core::listDataFiles(notesFolder(count), true);
    const QStringList anniversaries = core::listDataFiles(anniversariesFolder(), true);
    checkListed(state, notes);
    calendar::DayMarks marks;
    for (auto _ : state) {
        marks = calendar::markDays(notes, anniversaries, displayedYear, displayedMonth, todayKey);
        benchmark::DoNotOptimize(marks.noteDays.size());
    }
    if (marks.noteDays.size() != 31 || marks.anniversaryDays.size() != 31)
        state.SkipWithError("December 2025 is not fully marked");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the grid does each time the month or the notes change: list both folders, mark the days.
void BM_ListAndMarkDays(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QString notes = notesFolder(count);
    const QString anniversaries = anniversariesFolder();
    calendar::DayMarks marks;
    for (auto _ : state) {
        const QStringList noteFiles = core::listDataFiles(notes, true);
        const QStringList anniversaryFiles = core::listDataFiles(anniversaries, true);
        marks = calendar::markDays(noteFiles, anniversaryFiles, displayedYear, displayedMonth, todayKey);
        benchmark::DoNotOptimize(marks.noteDays.size());
    }
    if (marks.noteDays.size() != 31 || marks.anniversaryDays.size() != 31 || !marks.hasNotesBeforeToday)
        state.SkipWithError("December 2025 is not fully marked");
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// What the grid does now: refresh the two folders' indexes (nothing changed, so nothing is
// listed) and mark the days from them.
void BM_RefreshIndexesAndMarkDays(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    core::DataFolderIndex notes(notesFolder(count));
    core::DataFolderIndex anniversaries(anniversariesFolder());
    calendar::DayMarks marks;
    for (auto _ : state) {
        notes.refresh();
        anniversaries.refresh();
        marks = calendar::markDays(notes, anniversaries, displayedYear, displayedMonth, todayKey);
        benchmark::DoNotOptimize(marks.noteDays.size());
    }
    if (marks.noteDays.size() != 31 || marks.anniversaryDays.size() != 31 || !marks.hasNotesBeforeToday)
        state.SkipWithError("December 2025 is not fully marked");
    state.SetComplexityN(state.range(0));
}

// The first listing of a notes folder into its index.
void BM_ListIntoIndex(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const QString folder = notesFolder(count);
    for (auto _ : state) {
        core::DataFolderIndex notes(folder);
        notes.refresh();
        benchmark::DoNotOptimize(notes.dateKeys().size());
        if (notes.dateKeys().size() != std::size_t(count))
            state.SkipWithError("the index does not hold every note file");
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_RefreshIndexesAndMarkDays)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_ListIntoIndex)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ListDataFilesSorted)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ListDataFilesUnsorted)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_MarkDays)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_ListAndMarkDays)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
