// SPDX-License-Identifier: GPL-3.0-or-later
// A month step and a day click through the real main window (on the offscreen platform), with
// 400, 4 000 and 40 000 notes in the notes folder, and how their time grows from 400 to 40 000.
//
// Each size gets a data root of its own with one note a day for the days that end on
// 31 December 2026, and a main window loaded on it as the program does at start (a fixed clock on
// 13 December 2026). A month step is a click on "=>" or "<=" (alternately, so that the month stays
// near December 2026); a day click is a click on the 10th or the 11th; each is followed by the
// window's repaint.

#include "../tests/support/mainwindow.h"

#include <QApplication>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

using namespace varen;

struct Window {
    test::MainWindowFixture fixture;

    explicit Window(int notes)
    {
        const QDate last(2026, 12, 31);
        for (int i = 0; i < notes; ++i)
            test::writeBytes(fixture.paths.notesFolder + last.addDays(-i).toString(QStringLiteral("yyyyMMdd"))
                                 + QStringLiteral(".dat"),
                             "Nota del dia\r\n");
        fixture.load();
        QCoreApplication::processEvents();
    }
};

// The windows, each made on first use and kept until the benchmarks end.
std::map<int, std::unique_ptr<Window>> windows;

Window& window(int notes)
{
    auto& made = windows[notes];
    if (!made)
        made = std::make_unique<Window>(notes);
    return *made;
}

void MonthStep(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    QPushButton* next = w.fixture.window->findChild<QPushButton*>(QStringLiteral("Command10"));
    QPushButton* previous = w.fixture.window->findChild<QPushButton*>(QStringLiteral("Command12"));
    bool forward = true;
    for (auto _ : state) {
        QTest::mouseClick(forward ? next : previous, Qt::LeftButton);
        QCoreApplication::processEvents();
        forward = !forward;
    }
    if (!forward)
        QTest::mouseClick(previous, Qt::LeftButton);
    if (!w.fixture.marked(1) || !w.fixture.marked(31))
        state.SkipWithError("December 2026 is not marked");
}

void DayClick(benchmark::State& state)
{
    Window& w = window(int(state.range(0)));
    bool tenth = true;
    for (auto _ : state) {
        w.fixture.openDay(tenth ? 10 : 11);
        QCoreApplication::processEvents();
        tenth = !tenth;
    }
    const QString open = w.fixture.window->dayKeeper().openDay().selectedDate;
    if (open != QStringLiteral("20261210") && open != QStringLiteral("20261211"))
        state.SkipWithError("the day did not open");
}

// Prints, after the usual table, how much longer each step takes with 40 000 notes than with 400.
class GrowthReporter : public benchmark::ConsoleReporter {
public:
    GrowthReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.run_name.function_name][run.run_name.args] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, bySize] : times_) {
            const auto small = bySize.find("400");
            const auto large = bySize.find("40000");
            if (small != bySize.end() && large != bySize.end() && small->second > 0)
                std::printf("%-10s 400 -> 40000 notes: %.2f times as long\n", name.c_str(), large->second / small->second);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> times_;
};

} // namespace

BENCHMARK(MonthStep)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(DayClick)->Arg(400)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    GrowthReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    windows.clear(); // while the application still exists
    return 0;
}
