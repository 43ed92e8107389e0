// SPDX-License-Identifier: GPL-3.0-or-later
// What the organiser's sync window and its clock ask of the server, against a real one (Radicale
// on this machine): testing the connection, keeping an account, one sync; and the thread they
// run on, which never makes the window wait.
#include "calendar/agendafile.h"
#include "calendar/notefile.h"
#include "core/backgroundwork.h"
#include "exchange/backupkeeper.h"
#include "platform/clock.h"
#include "sync/davdiscovery.h"
#include "sync/syncrun.h"

#include "../support/calendarroot.h"
#include "../support/davserver.h"
#include "../support/temproot.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace varen;
using namespace varen::sync;

const QString user = QStringLiteral("ana");
const QString password = QStringLiteral("s3creta");

using test::serverThatIsDown;

// Runs the event loop until `done`, for at most a minute.
template <typename Condition> bool waitFor(Condition done)
{
    // A minute bounds each wait, so a result that never comes fails the test instead of hanging
    // it. Events are processed in slices of at most 50 ms so that results queued for a receiver on
    // this thread can be delivered.
    const QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // The condition is checked once more after the loop, so the value returned says whether it
    // holds, not merely whether the deadline ran out.
    return done();
}

// Each test gets a freshly started server with one user and one password, and a temporary root of
// its own for the data folders the syncs read and write. SetUp stops the test with the server's
// start error when the server is not running.
class SyncRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server_.running()) << server_.startError().toStdString(); }

    // With no argument the account carries the right password; tests pass another one to get an
    // account the server refuses.
    DavAccount login(const QString& given = password) const { return DavAccount{server_.url(), user, given}; }
    // Asks the server, as a separate client with the right password, which collections it holds
    // now. Tests use it to see what prepareAccount made or left alone.
    DavCollections offered()
    {
        DavClient client(login());
        return discoverCollections(client);
    }
    // Keeps only the snapshots whose reason is Sync, so a test can count the snapshots taken
    // because a sync was about to change local data.
    QList<exchange::SnapshotInfo> syncSnapshots() const
    {
        // The keeper is built with the system clock because only its list of snapshots is read
        // here.
        const platform::SystemClock clock;
        QList<exchange::SnapshotInfo> found;
        for (const exchange::SnapshotInfo& info : exchange::BackupKeeper::forPaths(paths_, clock).snapshots())
            if (info.reason == exchange::SnapshotReason::Sync)
                found << info;
        return found;
    }

    test::DavServer server_{test::DavServer::Kind::Radicale, user, password};
    test::TempRoot root_;
    // The data folders sit under a subfolder of this test's temporary root, so what the syncs
    // write stays out of the other tests' way.
    core::DataPaths paths_ = test::dataFoldersUnder(root_.file(QStringLiteral("root")));
    // A fixed moment is handed to runAccountSync as the current time, so the tests do not depend
    // on when they run.
    QDateTime now_{QDate(2026, 12, 13), QTime(10, 0)};
};

TEST_F(SyncRunTest, AConnectionTestListsWhatTheServerOffersOrSaysWhyNot)
{
    {
        // The client lives only in this block. It makes one calendar and one address book, so
        // testConnection must list exactly one of each.
        DavClient client(login());
        const DavCollections home = discoverCollections(client);
        ASSERT_TRUE(home.error.isEmpty()) << home.error.toStdString();
        // Status 201 is HTTP Created: the server made the collection.
        ASSERT_EQ(makeCalendar(client, home.calendarHome, QStringLiteral("trabajo"), QStringLiteral("Trabajo")).status, 201);
        ASSERT_EQ(makeAddressbook(client, home.addressbookHome, QStringLiteral("amigos"), QStringLiteral("Amigos")).status, 201);
    }
    // testConnection opens its own connection, so it has to find the new collections on the server
    // alone.
    const ConnectionTest found = testConnection(login());
    ASSERT_TRUE(found.error.isEmpty()) << found.error.toStdString();
    ASSERT_EQ(found.calendars.size(), 1);
    EXPECT_EQ(found.calendars.first().href, QStringLiteral("/ana/trabajo/"));
    // The caption is the display name followed by the href in parentheses.
    EXPECT_EQ(collectionCaption(found.calendars.first()), QStringLiteral("Trabajo (/ana/trabajo/)"));
    ASSERT_EQ(found.addressbooks.size(), 1);
    EXPECT_EQ(found.addressbooks.first().href, QStringLiteral("/ana/amigos/"));

    // An address where no server listens. An empty URL would test nothing, which is why the test
    // asserts that it is not empty.
    const QUrl down = serverThatIsDown();
    ASSERT_FALSE(down.isEmpty());
    const QUrl plain(QStringLiteral("http://example.org/dav/"));
    // Each case gives a reason for the refusal and the HTTP status expected. Status 0 means no
    // HTTP answer came back at all. Where the reason is fixed, the case also gives the exact
    // message.
    struct Case {
        const char* name;
        DavAccount account;
        int status;
        QString error; // empty: any reason, as long as there is one
    };
    // The plain-http case expects status 0 together with the reason unsafeAddressReason gives for
    // that URL, so it is refused with no HTTP answer.
    const Case cases[] = {
        {"a wrong password", login(QStringLiteral("otra")), 401,
         QStringLiteral("el servidor no acepta ese usuario y contraseña")},
        {"a server that is down", DavAccount{down, user, password}, 0, {}},
        {"plain http to another machine", DavAccount{plain, user, password}, 0, unsafeAddressReason(plain)},
    };
    for (const Case& c : cases) {
        // Whatever the cause, every refusal must carry a reason and list no collections.
        const ConnectionTest refused = testConnection(c.account);
        EXPECT_FALSE(refused.error.isEmpty()) << c.name;
        EXPECT_EQ(refused.status, c.status) << c.name;
        if (!c.error.isEmpty()) {
            EXPECT_EQ(refused.error, c.error) << c.name;
        }
        EXPECT_TRUE(refused.calendars.isEmpty() && refused.addressbooks.isEmpty()) << c.name;
    }
}

TEST_F(SyncRunTest, KeepingAnAccountChoosesOrMakesItsCollectionsAndMakesNothingForAWrongPassword)
{
    // Only everyMinutes is set. The test checks that prepareAccount keeps it while filling in the
    // server, the user and the collection.
    SyncAccount wanted;
    wanted.everyMinutes = 15;
    // With a wrong password prepareAccount must fail before making anything, and offered() then
    // confirms this using the right password.
    const AccountOnServer refused = prepareAccount(login(QStringLiteral("otra")), wanted);
    EXPECT_FALSE(refused.error.isEmpty());
    EXPECT_TRUE(offered().calendars.isEmpty()) << "nothing is made for a user the server refused";

    const AccountOnServer kept = prepareAccount(login(), wanted);
    ASSERT_TRUE(kept.error.isEmpty()) << kept.error.toStdString();
    EXPECT_EQ(kept.account.server, server_.url());
    EXPECT_EQ(kept.account.user, user);
    // No calendar was chosen, so the test expects one made at this path under the user's home,
    // named as the next line checks.
    EXPECT_EQ(kept.account.calendar, QStringLiteral("/ana/varen/"));
    EXPECT_EQ(kept.account.calendarName, QStringLiteral("Varen"));
    EXPECT_EQ(kept.account.everyMinutes, 15);
    // The messages in made are joined with '|' so that a failure prints every message on one line.
    EXPECT_TRUE(kept.made.contains(QStringLiteral("Se creó el calendario /ana/varen/ en el servidor.")))
        << kept.made.join(u'|').toStdString();
    // Exactly one calendar now exists, which is the one just made.
    EXPECT_EQ(offered().calendars.size(), 1);

    // Kept again: the same calendar, nothing more made; one the user chose is taken where offered.
    const AccountOnServer again = prepareAccount(login(), kept.account);
    EXPECT_EQ(again.account.calendar, kept.account.calendar);
    EXPECT_EQ(offered().calendars.size(), 1);
    {
        DavClient client(login());
        // A second calendar is made directly, so the server offers one other than the calendar
        // prepareAccount made.
        ASSERT_EQ(makeCalendar(client, offered().calendarHome, QStringLiteral("casa"), QStringLiteral("Casa")).status, 201);
    }
    // Only the href is changed. The name in the result must therefore come from the server rather
    // than be carried over from the earlier account.
    SyncAccount chosen = kept.account;
    chosen.calendar = QStringLiteral("/ana/casa/");
    const AccountOnServer other = prepareAccount(login(), chosen);
    EXPECT_EQ(other.account.calendar, QStringLiteral("/ana/casa/"));
    EXPECT_EQ(other.account.calendarName, QStringLiteral("Casa")) << "the name the server gives it";
}

TEST_F(SyncRunTest, ASyncKeepsASnapshotOnlyBeforeChangingSomethingHereAndAFailedOneChangesNothing)
{
    SyncAccount wanted;
    const AccountOnServer kept = prepareAccount(login(), wanted);
    ASSERT_TRUE(kept.error.isEmpty()) << kept.error.toStdString();
    const SyncAccount account = kept.account;
    // A local note gives the first sync something to send.
    ASSERT_TRUE(calendar::writeNote(paths_.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Comprar pan")).ok);

    // Only sending: nothing here changes, so no snapshot.
    QList<std::pair<int, int>> progress;
    // The callback records each (done, total) pair. With one note to send, the first report
    // expected is (0, 1): nothing done yet out of one.
    const SyncRun sent = runAccountSync(account, password, paths_, now_, false, [&](int done, int total) {
        progress << std::pair{done, total};
    });
    ASSERT_TRUE(sent.outcome.ok) << sent.outcome.error.toStdString();
    EXPECT_EQ(sent.outcome.calendar.uploaded, 1);
    // Only an upload happened, so changedHere is false and no snapshot is expected.
    EXPECT_FALSE(sent.changedHere);
    EXPECT_TRUE(syncSnapshots().isEmpty());
    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.first(), (std::pair{0, 1}));

    // Another machine's slot comes down: the data is kept in a snapshot first.
    {
        // A second root plays another machine. A sync from there sends its agenda slot to the same
        // calendar.
        test::TempRoot otherRoot;
        const core::DataPaths other = test::dataFoldersUnder(otherRoot.file(QStringLiteral("other")));
        ASSERT_TRUE(
            calendar::storeOrDropAgenda(other.agendaFolder + QStringLiteral("20261215.dat"), test::slotsWith({{4, "Dentista"}}))
                .ok);
        ASSERT_TRUE(runAccountSync(account, password, other, now_, false).outcome.ok);
    }
    // This sync brings that slot down. It must take exactly one snapshot before writing the slot
    // here.
    const SyncRun received = runAccountSync(account, password, paths_, now_, false);
    ASSERT_TRUE(received.outcome.ok) << received.outcome.error.toStdString();
    EXPECT_EQ(received.outcome.calendar.downloaded, 1);
    EXPECT_TRUE(received.changedHere);
    EXPECT_EQ(syncSnapshots().size(), 1);
    // Slot 4 of that day's agenda file is expected to hold the received text.
    EXPECT_EQ(calendar::readAgenda(paths_.agendaFolder + QStringLiteral("20261215.dat")).value(4), QStringLiteral("Dentista"));

    // A wrong password, a server that is down, a plain address: said, and nothing changes here.
    ASSERT_TRUE(calendar::writeNote(paths_.notesFolder + QStringLiteral("20261216.dat"), QStringLiteral("Nueva")).ok);
    // Every calendar file and the exact bytes of the sync state file are recorded, to be compared
    // after each failed attempt.
    const QMap<QString, QByteArray> before = test::calendarFiles(paths_);
    const QByteArray state = test::readBytes(paths_.dataRoot + QStringLiteral("sync-calendar.txt"));
    SyncAccount down = account;
    down.server = serverThatIsDown();
    SyncAccount plain = account;
    plain.server = QUrl(QStringLiteral("http://example.org/"));
    // Each entry pairs an account with the password given. The wrong-password entry keeps the
    // right account and changes only the password.
    const std::pair<const char*, std::pair<SyncAccount, QString>> failing[] = {
        {"a wrong password", {account, QStringLiteral("otra")}},
        {"a server that is down", {down, password}},
        {"plain http to another machine", {plain, password}},
    };
    for (const auto& [name, given] : failing) {
        const SyncRun failed = runAccountSync(given.first, given.second, paths_, now_, false);
        EXPECT_FALSE(failed.outcome.ok) << name;
        EXPECT_FALSE(failed.outcome.error.isEmpty()) << name;
        // A failure must report no local change, leave the files byte for byte as before, and
        // leave the state file untouched.
        EXPECT_FALSE(failed.changedHere) << name;
        EXPECT_EQ(test::calendarFiles(paths_), before) << name;
        EXPECT_EQ(test::readBytes(paths_.dataRoot + QStringLiteral("sync-calendar.txt")), state) << name;
    }
    // Still only the snapshot from the download: the failed syncs added none.
    EXPECT_EQ(syncSnapshots().size(), 1);
}

TEST(BackgroundWork, RunsOffTheCallersThreadOneAtATimeAndHandsTheResultBack)
{
    // The result is handed back through this receiver, which lives on the test's thread.
    QObject receiver;
    core::BackgroundWork work(QStringLiteral("test"));
    QThread* ranOn = nullptr;
    QThread* handedOn = nullptr;
    int result = 0;
    // run returns true when the work accepts the piece.
    ASSERT_TRUE(work.run(
        &receiver,
        [&] {
            ranOn = QThread::currentThread();
            return 42;
        },
        [&](int value) {
            handedOn = QThread::currentThread();
            result = value;
        }));
    // The work counts as busy from the moment it accepts a piece until the result has been handed
    // back.
    EXPECT_TRUE(work.busy());
    // While a piece is running, a second one is refused with false, and its handback must never be
    // called.
    EXPECT_FALSE(work.run(
        &receiver, [] { return 0; }, [](int) { ADD_FAILURE() << "a second piece ran beside the first"; }));
    // waitFor processes events, which is what lets the queued handback reach the receiver.
    ASSERT_TRUE(waitFor([&] { return !work.busy(); })) << "the result never came back";
    EXPECT_EQ(result, 42);
    // The piece ran on another thread, but its result arrived on the caller's thread.
    EXPECT_NE(ranOn, QThread::currentThread());
    EXPECT_EQ(handedOn, QThread::currentThread());
    // Free again for the next piece, on the same thread as before.
    QThread* nextOn = nullptr;
    // The lambda returns the thread pointer, so this piece's result type is QThread* and its
    // handback takes one.
    ASSERT_TRUE(work.run(
        &receiver, [&] { return nextOn = QThread::currentThread(); }, [](QThread*) {}));
    ASSERT_TRUE(waitFor([&] { return !work.busy(); }));
    // The next piece is expected on the same worker thread as the first, not on a new thread for
    // each run.
    EXPECT_EQ(nextOn, ranOn);
}

TEST(BackgroundWork, EndingStopsARequestThatWouldWaitLong)
{
    // A server that takes the connection and never answers: the request would wait ten minutes.
    QTcpServer silent;
    // Port 0 lets the system pick a free port, and serverPort() reports the one chosen.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort()));
    // These are declared outside the block so they can still be checked after the work and the
    // receiver are destroyed.
    DavReply reply;
    bool handedBack = false;
    {
        QObject receiver;
        core::BackgroundWork work(QStringLiteral("test"));
        ASSERT_TRUE(work.run(
            &receiver,
            [&] {
                // With a ten-minute timeout, only ending the work can stop the request within the
                // test's time.
                DavClient client(DavAccount{url, user, password}, std::chrono::minutes(10));
                reply = client.get(url);
                return 0;
            },
            [&](int) { handedBack = true; }));
        // Waiting for the connection ensures the request is in flight before the work is destroyed
        // at the end of the block.
        ASSERT_TRUE(silent.waitForNewConnection(30000)) << "the request never reached the server";
    } // the work ends here, cutting the request short
    // Status 0 means no HTTP answer. The error text is the one a request cut short by ending the
    // work is expected to report.
    EXPECT_EQ(reply.status, 0);
    EXPECT_EQ(reply.error, QStringLiteral("se detuvo al cerrar el organizador"));
    EXPECT_FALSE(handedBack) << "nothing is handed to a receiver that is gone";
}

} // namespace
