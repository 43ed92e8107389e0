// SPDX-License-Identifier: GPL-3.0-or-later
// How reading and changing the settings store grow with the number of values in one key.
//
// BM_ParseHive reads the text form of a hive whose key holds n values; BM_SetValues adds n
// values to an empty key; BM_QueryUnchangedHive asks a registry for values of such a hive on
// disk, which is parsed once and then only checked for changes; BM_SetValueInLargeHive changes
// one value of such a hive, which rewrites the whole file (and, being just written, has it read
// and compared at the next call).

#include "platform/hiveformat.h"
#include "platform/registry.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

namespace platform = varen::platform;

const QString key = QStringLiteral("Software\\Maker\\App");
const QString rootName = platform::rootKeyName(platform::RootKey::CurrentUser);

QString valueName(qsizetype i) { return QStringLiteral("Value%1").arg(i); }

platform::Hive hiveOf(qsizetype count)
{
    platform::Hive hive;
    for (qsizetype i = 0; i < count; ++i)
        hive.setValue(key, valueName(i), {platform::RegSz, QByteArray::number(i)});
    return hive;
}

void BM_ParseHive(benchmark::State& state)
{
    const QByteArray text = platform::formatHive(hiveOf(state.range(0)), rootName);
    for (auto _ : state) {
        auto hive = platform::parseHive(text, rootName);
        if (!hive)
            state.SkipWithError("the hive does not read back");
        benchmark::DoNotOptimize(hive);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_SetValues(benchmark::State& state)
{
    for (auto _ : state) {
        platform::Hive hive = hiveOf(state.range(0));
        benchmark::DoNotOptimize(hive.keys().size());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A registry on a temporary folder whose HKCU hive holds `count` values in one key.
struct LargeHive {
    explicit LargeHive(qsizetype count)
    {
        platform::Registry writer(dir.path());
        // One write of the whole hive instead of `count` writes.
        writer.setValue(platform::RootKey::CurrentUser, key, valueName(0), {platform::RegSz, "0"});
        QFile file(writer.hiveFile(platform::RootKey::CurrentUser));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the hive");
        file.write(platform::formatHive(hiveOf(count), rootName));
        // Written a while ago: a hive changed within the last moments is compared byte for byte
        // at every read, which is not the steady state measured here.
        file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    QTemporaryDir dir;
};

void BM_QueryUnchangedHive(benchmark::State& state)
{
    LargeHive large(state.range(0));
    platform::Registry registry(large.dir.path());
    registry.keyExists(platform::RootKey::CurrentUser, key); // the one parse, outside the measure
    qsizetype i = 0;
    for (auto _ : state) {
        auto value = registry.queryValue(platform::RootKey::CurrentUser, key, valueName(i++ % state.range(0)));
        if (!value)
            state.SkipWithError("a value is missing");
        benchmark::DoNotOptimize(value);
    }
    state.counters["parses"] = double(registry.hiveParses());
    state.SetComplexityN(state.range(0));
}

void BM_SetValueInLargeHive(benchmark::State& state)
{
    LargeHive large(state.range(0));
    platform::Registry registry(large.dir.path());
    qsizetype i = 0;
    for (auto _ : state) {
        const QString name = valueName(i % state.range(0));
        ++i;
        if (!registry.setValue(platform::RootKey::CurrentUser, key, name, {platform::RegSz, QByteArray::number(i)}))
            state.SkipWithError("the hive cannot be written");
    }
    state.counters["parses"] = double(registry.hiveParses());
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(BM_ParseHive)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SetValues)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_QueryUnchangedHive)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMicrosecond)->Complexity();
BENCHMARK(BM_SetValueInLargeHive)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
