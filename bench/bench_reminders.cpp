// SPDX-License-Identifier: GPL-3.0-or-later
// What the alarm monitor's one-second tick and the task timer's five-second tick cost while
// nothing is due, with a thousand reminders of later days waiting in the folder: each tick lists
// the folder and compares the names with the current minute, unless the folder is unchanged
// since a look in the same minute found nothing due.
//
//   build/bench/bench_reminders

#include "core/datafolders.h"
#include "core/environment.h"
#include "core/settings.h"
#include "platform/registry.h"
#include "platform/windowsfolders.h"
#include "reminders/alarmmonitor.h"
#include "reminders/taskscheduler.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>
#include <sys/time.h>

namespace {

namespace core = varen::core;
namespace platform = varen::platform;

// The seams the ticks touch only when something is due; here nothing is.
class StillClock final : public platform::Clock {
public:
    QDateTime now() const override { return at; }
    QDateTime at{QDate(2026, 12, 13), QTime(10, 0)};
    qint64 tickCount() const override { return 0; }
    void wait(int) override {}
};
class NoDialogs final : public core::Dialogs {
public:
    core::MessageAnswer message(QWidget*, const QString&, const QString&, core::MessageButtons, core::MessageIcon) override
    {
        return core::MessageAnswer::Ok;
    }
    std::optional<QString> input(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> openFile(QWidget*, const QString&, const QString&) override { return {}; }
    std::optional<QString> saveFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    std::optional<quint32> color(QWidget*, quint32) override { return {}; }
    std::optional<core::FontChoice> font(QWidget*, const core::FontChoice&) override { return {}; }
};
class Silence final : public platform::Sound {
public:
    void beep() override {}
    bool play(const QString&) override { return false; }
};
class NoShell final : public platform::Shell {
public:
    bool open(const QString&) override { return false; }
    bool openAddress(const QUrl&) override { return false; }
    bool start(const QString&, const QStringList&) override { return false; }
};
class NoPrinters final : public platform::Printers {
public:
    std::unique_ptr<QPrinter> defaultPrinter() override { return nullptr; }
};

// A root whose alarm and task folders hold `count` reminders each, from tomorrow on.
struct WaitingReminders {
    QTemporaryDir root;
    core::DataPaths paths;
    std::unique_ptr<platform::Registry> registry;
    std::unique_ptr<core::SettingsStore> settings;
    StillClock clock;
    NoDialogs dialogs;
    Silence sound;
    NoShell shell;
    NoPrinters printers;
    std::unique_ptr<core::Environment> environment;

    explicit WaitingReminders(int count)
    {
        qputenv("VAREN_ROOT", root.path().toUtf8());
        paths = core::prepareDataFolders(platform::windowsFolders());
        registry = std::make_unique<platform::Registry>(root.filePath(QStringLiteral("registry")));
        settings = std::make_unique<core::SettingsStore>(*registry);
        environment
            = std::make_unique<core::Environment>(core::Environment{clock, dialogs, sound, shell, printers, *settings, paths});
        const QDateTime first(QDate(2026, 12, 14), QTime(8, 0));
        for (int k = 0; k < count; ++k) {
            const QString name = first.addSecs(k * 3600).toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".dat");
            for (const QString& folder : {paths.alarmsFolder, paths.tasksFolder}) {
                QFile file(folder + name);
                if (!file.open(QIODevice::WriteOnly) || file.write("later") != 5)
                    qFatal("cannot write %s", qPrintable(file.fileName()));
            }
        }
        // As on a real day, the folders last changed a while ago.
        const timeval anHourAgo[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
        for (const QString& folder : {paths.alarmsFolder, paths.tasksFolder})
            if (::utimes(QFile::encodeName(folder).constData(), anHourAgo) != 0)
                qFatal("cannot date %s", qPrintable(folder));
    }
};

void AlarmMonitorTick(benchmark::State& state)
{
    WaitingReminders waiting(static_cast<int>(state.range(0)));
    varen::reminders::AlarmMonitor monitor(*waiting.environment);
    monitor.switchOff();
    for (auto _ : state)
        monitor.tick();
}
BENCHMARK(AlarmMonitorTick)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The first tick of each minute lists the folder (the first thousand minutes hold nothing due).
void AlarmMonitorFirstTickOfAMinute(benchmark::State& state)
{
    WaitingReminders waiting(static_cast<int>(state.range(0)));
    varen::reminders::AlarmMonitor monitor(*waiting.environment);
    monitor.switchOff();
    for (auto _ : state) {
        waiting.clock.at = waiting.clock.at.addSecs(60);
        monitor.tick();
    }
}
BENCHMARK(AlarmMonitorFirstTickOfAMinute)->Arg(0)->Arg(1000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

void TaskSchedulerTick(benchmark::State& state)
{
    WaitingReminders waiting(static_cast<int>(state.range(0)));
    varen::reminders::TaskScheduler scheduler(*waiting.environment, nullptr);
    for (auto _ : state)
        scheduler.tick();
}
BENCHMARK(TaskSchedulerTick)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
