// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/instancechannel.h"

#include "../support/temproot.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace varen;

namespace {

// A runtime folder of the test's own, as the desktop session gives one, for the life of the object.
class RuntimeFolder {
public:
    // Saves the previous XDG_RUNTIME_DIR and points it at the temporary folder; the destructor
    // puts the saved value back.
    RuntimeFolder() : previous_(qgetenv("XDG_RUNTIME_DIR")) { qputenv("XDG_RUNTIME_DIR", folder_.path().toUtf8()); }
    ~RuntimeFolder() { qputenv("XDG_RUNTIME_DIR", previous_); }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QByteArray previous_;
};

// What the open organiser received within a second, if anything.
struct Receiver {
    explicit Receiver(platform::InstanceChannel& channel)
    {
        QObject::connect(&channel, &platform::InstanceChannel::filesReceived,
                         [this](const QStringList& files) { received << files; });
    }
    // Polls every 10 ms for up to one second. count is the total number of lists received so far,
    // not the number of new ones, and whatever has arrived is returned even on a timeout.
    QList<QStringList> waitForFiles(int count = 1)
    {
        QDeadlineTimer deadline(1000);
        while (received.size() < count && !deadline.hasExpired())
            QTest::qWait(10);
        return received;
    }
    QList<QStringList> received;
};

TEST(InstanceChannel, HandsTheFilesToTheOpenOrganiserOfTheSameRoot)
{
    const RuntimeFolder runtime;
    test::TempRoot root;
    platform::InstanceChannel channel;
    Receiver receiver(channel);
    ASSERT_TRUE(channel.listen(root.path()).ok);
    // The names hold characters outside ASCII, spaces and a newline, and they must arrive
    // unchanged.
    const QStringList files{QStringLiteral("/home/ana/cumpleaños.ics"), QStringLiteral("/tmp/con espacio\n y línea.vcf")};
    ASSERT_TRUE(platform::sendFilesToInstance(root.path(), files).ok);
    EXPECT_EQ(receiver.waitForFiles(), QList<QStringList>{files});
    // A start given no file asks the open organiser to come forward: an empty list arrives.
    ASSERT_TRUE(platform::sendFilesToInstance(root.path(), {}).ok);
    // Two lists in all are waited for: the files, then the empty list.
    EXPECT_EQ(receiver.waitForFiles(2), (QList<QStringList>{files, {}}));

    // Another root has another channel: nobody listens there.
    test::TempRoot other;
    // The third argument shortens the wait to 500 ms, so the attempt gives up quickly when nothing
    // listens on the other root's channel.
    const platform::WriteOutcome nobody = platform::sendFilesToInstance(other.path(), files, 500);
    EXPECT_FALSE(nobody.ok);
    EXPECT_FALSE(nobody.error.isEmpty());
}

TEST(InstanceChannel, OnlyItsUserReachesItAndALeftOverSocketIsReplaced)
{
    const RuntimeFolder runtime;
    test::TempRoot root;
    const QString path = platform::instanceChannelPath(root.path());
    // With a runtime folder set, the socket is placed directly in it.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(runtime.path()).absolutePath());
    {
        platform::InstanceChannel ended; // a process that ended without closing: its socket file stays
        ASSERT_TRUE(ended.listen(root.path()).ok);
    }
    // A plain file now stands where the socket was, and listen() must replace it.
    test::writeBytes(path, "left over");
    platform::InstanceChannel channel;
    Receiver receiver(channel);
    ASSERT_TRUE(channel.listen(root.path()).ok) << "a socket file left by an ended process is replaced";
    const QFile::Permissions others
        = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // None of the group or other permission bits may be set on the socket file.
    EXPECT_EQ(QFileInfo(path).permissions() & others, QFile::Permissions()) << "group and others have no access";
    ASSERT_TRUE(platform::sendFilesToInstance(root.path(), {QStringLiteral("/a.ics")}).ok);
    EXPECT_EQ(receiver.waitForFiles().size(), 1);
}

TEST(InstanceChannel, WithoutARuntimeFolderTheSocketLiesInThePrivateRoot)
{
    const QByteArray previous = qgetenv("XDG_RUNTIME_DIR");
    qunsetenv("XDG_RUNTIME_DIR");
    test::TempRoot root;
    // Without a runtime folder, the socket is varen.socket in the root folder.
    EXPECT_EQ(platform::instanceChannelPath(root.path()), QDir(root.path()).filePath(QStringLiteral("varen.socket")));
    // Restores the variable so later tests see the session's value.
    qputenv("XDG_RUNTIME_DIR", previous);
}

TEST(InstanceChannel, WhatIsNoListOfFilesIsDroppedAndTheChannelGoesOn)
{
    const RuntimeFolder runtime;
    test::TempRoot root;
    platform::InstanceChannel channel;
    Receiver receiver(channel);
    ASSERT_TRUE(channel.listen(root.path()).ok);
    // One byte more than the largest message the channel accepts.
    const QByteArray huge(platform::InstanceChannel::largestMessageBytes + 1, 'x');
    // The three inputs are a request of another protocol, a bare "VRN1" with nothing after it, and
    // an oversized message.
    for (const QByteArray& junk : {QByteArray("GET / HTTP/1.1\r\n\r\n"), QByteArray("VRN1"), huge}) {
        QLocalSocket socket;
        socket.connectToServer(platform::instanceChannelPath(root.path()));
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(junk);
        // Keeps waiting until every byte is sent or a wait fails. The pauses let the channel,
        // which lives in this same thread, read its side.
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(1000)) {
            QTest::qWait(1); // the channel reads as the bytes come
        }
        socket.disconnectFromServer();
    }
    ASSERT_TRUE(platform::sendFilesToInstance(root.path(), {QStringLiteral("/b.vcf")}).ok);
    // The junk must yield no signal, and the channel must still deliver the real list afterwards.
    EXPECT_EQ(receiver.waitForFiles(), QList<QStringList>{{QStringLiteral("/b.vcf")}}) << "only the real list came through";
}

} // namespace
