// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar's sync with a real CalDAV server (Radicale on 127.0.0.1, started here with a data
// folder of its own): the first sync of YEARS years of notes and agendas (a note and two agenda
// slots a day, so three objects a day), the sync of an unchanged calendar, and the sync after one
// note changed. The counter "requests" is the number of HTTP requests of one sync.
//
// A first sync of ten years to Radicale takes more than half an hour (its time to store an object
// grows with the collection), so the unchanged and one-change syncs start from a server whose
// storage was filled directly with the same objects, as a second machine meets a calendar that
// the first one filled: its first sync ("firstMeeting") reads them all and sends nothing.
//
//   build/bench/bench_sync                                  (1 and 10 years)
//   build/bench/bench_sync --benchmark_filter='/1$'          (1 year only)

#include "calendar/agendafile.h"
#include "calendar/notefile.h"
#include "exchange/icalendar.h"
#include "sync/calendarsync.h"
#include "sync/davdiscovery.h"

#include "../tests/support/calendarroot.h"
#include "../tests/support/davserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace varen;

const QDateTime now(QDate(2026, 12, 13), QTime(10, 0));

// A server with an empty calendar, and a data root with `years` years of days up to now.
struct Setup {
    test::DavServer server{test::DavServer::Kind::Radicale, QStringLiteral("ana"), QStringLiteral("s3creta")};
    sync::DavClient client{sync::DavAccount{server.url(), QStringLiteral("ana"), QStringLiteral("s3creta")}};
    QTemporaryDir folder;
    core::DataPaths paths = test::dataFoldersUnder(folder.path());
    QUrl collection;

    enum class Server { Empty, Filled };

    explicit Setup(int years, Server server = Server::Empty)
    {
        const sync::DavCollections found = sync::discoverCollections(client);
        sync::makeCalendar(client, found.calendarHome, QStringLiteral("varen"), QStringLiteral("Varen"));
        collection = found.calendarHome.resolved(QUrl(QStringLiteral("varen/")));
        QStringList slots(calendar::agendaSlotCount);
        for (QDate day = now.date().addYears(-years); day < now.date(); day = day.addDays(1)) {
            const QString key = day.toString(QStringLiteral("yyyyMMdd"));
            calendar::writeNote(paths.notesFolder + key + QStringLiteral(".dat"),
                                QStringLiteral("Nota del %1\ncon una segunda línea").arg(key));
            slots[6] = QStringLiteral("Reunión del %1").arg(key);
            slots[20] = QStringLiteral("Gimnasio");
            calendar::storeOrDropAgenda(paths.agendaFolder + key + QStringLiteral(".dat"), slots);
        }
        if (server == Server::Filled)
            fillServer();
    }
    // The collection's storage given each object of the data root, as a sync would have sent it.
    void fillServer()
    {
        const QString folder = this->server.storage() + QStringLiteral("/collection-root") + collection.path();
        exchange::ExchangeReport report;
        for (const exchange::CalendarItem& item : exchange::calendarItems(paths, now, report)) {
            QFile file(folder + QString(item.uid).remove(QStringLiteral("@varen")) + QStringLiteral(".ics"));
            if (!file.open(QIODevice::WriteOnly) || file.write(item.ics) != item.ics.size())
                qFatal("the server's storage cannot be filled at %s", qPrintable(folder));
        }
    }
    sync::SyncOutcome sync()
    {
        return sync::syncCalendar(client, collection, paths, paths.dataRoot + QStringLiteral("sync-calendar.txt"), now);
    }
};

void firstSync(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto setup = std::make_unique<Setup>(static_cast<int>(state.range(0)));
        state.ResumeTiming();
        const sync::SyncOutcome outcome = setup->sync();
        state.PauseTiming();
        state.counters["objects"] = outcome.uploaded;
        state.counters["requests"] = outcome.requests;
        setup.reset();
        if (!outcome.ok) {
            state.SkipWithError(outcome.error.toUtf8().constData());
            break;
        }
        state.ResumeTiming();
    }
}

void firstMeeting(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto setup = std::make_unique<Setup>(static_cast<int>(state.range(0)), Setup::Server::Filled);
        state.ResumeTiming();
        const sync::SyncOutcome outcome = setup->sync();
        state.PauseTiming();
        state.counters["requests"] = outcome.requests;
        setup.reset();
        if (!outcome.ok || outcome.uploaded != 0) {
            state.SkipWithError(outcome.ok ? "objects were sent again" : outcome.error.toUtf8().constData());
            break;
        }
        state.ResumeTiming();
    }
}

void unchangedSync(benchmark::State& state)
{
    Setup setup(static_cast<int>(state.range(0)), Setup::Server::Filled);
    setup.sync();
    for (auto _ : state) {
        const sync::SyncOutcome outcome = setup.sync();
        state.counters["requests"] = outcome.requests;
    }
}

void syncAfterOneChange(benchmark::State& state)
{
    Setup setup(static_cast<int>(state.range(0)), Setup::Server::Filled);
    setup.sync();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        calendar::writeNote(setup.paths.notesFolder + QStringLiteral("20261201.dat"), QStringLiteral("Cambio %1").arg(++round));
        state.ResumeTiming();
        const sync::SyncOutcome outcome = setup.sync();
        state.counters["requests"] = outcome.requests;
        state.counters["sent"] = outcome.uploaded;
    }
}

BENCHMARK(firstSync)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(firstMeeting)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(unchangedSync)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);
BENCHMARK(syncAfterOneChange)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
