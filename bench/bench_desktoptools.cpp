// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop tools' ticks cost on this machine: the connection timer asks for the network
// state twice a second; the memory window reads and formats the figures, and the process viewer
// walks the process table, every ten seconds.
//
//   build/bench/bench_desktoptools

#include "platform/connectivity.h"
#include "platform/memorystatus.h"
#include "platform/processtable.h"
#include "utilities/memorylines.h"
#include "utilities/processending.h"

#include <benchmark/benchmark.h>

namespace {

namespace platform = varen::platform;

void ConnectionCheck(benchmark::State& state)
{
    platform::SystemConnectivity network;
    for (auto _ : state)
        benchmark::DoNotOptimize(network.connected());
}
BENCHMARK(ConnectionCheck)->Unit(benchmark::kMicrosecond);

void MemoryReadingAndLines(benchmark::State& state)
{
    platform::SystemMemoryStatus memory;
    for (auto _ : state) {
        const auto figures = memory.read();
        if (figures)
            benchmark::DoNotOptimize(varen::utilities::memoryLines(*figures, QLocale::system()));
    }
}
BENCHMARK(MemoryReadingAndLines)->Unit(benchmark::kMicrosecond);

void ProcessListing(benchmark::State& state)
{
    platform::SystemProcessTable table;
    for (auto _ : state)
        benchmark::DoNotOptimize(varen::utilities::processListEntries(table.processes()));
    state.counters["processes"] = static_cast<double>(table.processes().size());
}
BENCHMARK(ProcessListing)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
