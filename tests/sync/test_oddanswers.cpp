// SPDX-License-Identifier: GPL-3.0-or-later
// The sync against a server that answers badly (a WebDAV server of the test's own on 127.0.0.1):
// what it cannot use is told, nothing here changes, and the password goes nowhere else.
#include "calendar/notefile.h"
#include "sync/calendarsync.h"
#include "sync/davdiscovery.h"

#include "../support/calendarroot.h"
#include "../support/temproot.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace varen;
using namespace varen::sync;

// Starts a python script as a WebDAV server in a given mode. It polls every 20 ms, for up to 10 s,
// for the port file the script writes. If the file never appears, url_ stays empty, which the test
// asserts against.
class OddServer {
public:
    OddServer(const QString& mode, const QString& portFile) : portFile_(portFile)
    {
        process_.start(QStringLiteral("/usr/bin/python3"),
                       {QStringLiteral(VAREN_SOURCE_DIR "/tests/sync/odd_dav_server.py"), mode, portFile});
        const QDeadlineTimer deadline(10000);
        while (!deadline.hasExpired() && !QFile::exists(portFile))
            QThread::msleep(20);
        QFile port(portFile);
        if (port.open(QIODevice::ReadOnly))
            url_ = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(QString::fromLatin1(port.readAll())));
    }
    // The server is killed when the case's scope ends, waiting up to 5 s for it to stop.
    ~OddServer()
    {
        process_.kill();
        process_.waitForFinished(5000);
    }
    QUrl url() const { return url_; }
    // What reached the second listener, the one on 127.0.0.2 the server redirects to.
    QByteArray elsewhere() const
    {
        QFile noted(portFile_ + QStringLiteral(".elsewhere"));
        return noted.open(QIODevice::ReadOnly) ? noted.readAll() : QByteArray("(no record)");
    }

private:
    QString portFile_;
    QProcess process_;
    QUrl url_;
};

TEST(OddAnswers, AreToldAndChangeNothingHereAndThePasswordGoesNowhereElse)
{
    test::TempRoot root;
    const core::DataPaths paths = test::dataFoldersUnder(root.file(QStringLiteral("data")));
    // One note is written and every calendar file is snapshotted, so each case can prove nothing
    // here changed.
    ASSERT_TRUE(calendar::writeNote(paths.notesFolder + QStringLiteral("20261214.dat"), QStringLiteral("Comprar pan")).ok);
    const QMap<QString, QByteArray> before = test::calendarFiles(paths);
    // Each server mode is paired with a fragment that the error text is expected to contain.
    const struct {
        const char* mode;
        const char* told;
    } cases[] = {
        {"malformed", "no se entiende"},
        {"huge", "MB"},
        {"elsewhere", "remite a otro"},
    };
    for (const auto& odd : cases) {
        SCOPED_TRACE(odd.mode);
        // Each mode gets its own port file, so one server's port is never read for another.
        OddServer server(QString::fromLatin1(odd.mode), root.file(QStringLiteral("port-%1").arg(QString::fromLatin1(odd.mode))));
        ASSERT_TRUE(server.url().isValid() && !server.url().isEmpty());
        DavClient client(DavAccount{server.url(), QStringLiteral("ana"), QStringLiteral("s3creta")});
        const SyncOutcome outcome
            = syncCalendar(client, server.url().resolved(QUrl(QStringLiteral("/ana/varen/"))), paths,
                           paths.dataRoot + QStringLiteral("sync-calendar.txt"), QDateTime::currentDateTime());
        EXPECT_FALSE(outcome.ok);
        const DavCollections found = discoverCollections(client);
        EXPECT_FALSE(found.error.isEmpty());
        // The two errors are joined, so the expected fragment may come from either the sync or the
        // discovery.
        const QString said = outcome.error + u'|' + found.error;
        EXPECT_TRUE(said.contains(QString::fromUtf8(odd.told))) << said.toStdString();
        EXPECT_EQ(test::calendarFiles(paths), before);
        // A refused sync must not leave a sync state file behind.
        EXPECT_FALSE(QFile::exists(paths.dataRoot + QStringLiteral("sync-calendar.txt")));
        EXPECT_EQ(server.elsewhere(), QByteArray()) << "nothing is sent to another server";
    }
}

} // namespace
