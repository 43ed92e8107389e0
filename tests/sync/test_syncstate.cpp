// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/syncstate.h"

#include "../support/temproot.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace varen;
using namespace varen::sync;

// A round trip in which every field holds characters that the file's tab-separated, CRLF-ended
// lines must carry safely: tabs, newlines, quotes, spaces, percent signs and raw bytes. The values
// are expected to read back equal.
TEST(SyncState, WhatIsWrittenReadsBackWhateverTheAddressesHold)
{
    test::TempRoot root;
    const QString path = root.file(QStringLiteral("sync-calendar.txt"));
    SyncState state;
    state.collection = QStringLiteral("/ana/mi calendario/");
    state.token = QStringLiteral("http://radicale.org/ns/sync/a\tb");
    // The length is given explicitly because building a QByteArray from a bare C string stops at
    // the first zero byte.
    state.folders = QByteArray("\x00\x10\xfe", 3);
    // The second item has an empty etag and an empty hash, to check that empty fields survive as
    // well.
    state.items << KnownItem{QStringLiteral("agenda/20261214/0900"), QStringLiteral("/ana/mi calendario/a b%.ics"),
                             QStringLiteral("\"e\tt\nag\""), QByteArray("\x01\xff", 2)}
                << KnownItem{QStringLiteral("note/20261214"), QStringLiteral("/n.ics"), QString(), QByteArray()};
    // A taken entry holds a key, a hash and a list of hrefs, one of which contains a tab.
    state.taken << TakenItem{QStringLiteral("agenda/20261215/1000"),
                             QByteArray("\x02", 1),
                             {QStringLiteral("/c/phone\tevent.ics"), QStringLiteral("/c/other%20one.ics")}};
    ASSERT_TRUE(writeSyncState(path, state).ok);
    const SyncStateReading read = readSyncState(path);
    ASSERT_EQ(read.status, SyncStateReading::Status::Read) << read.error.toStdString();
    EXPECT_EQ(read.state.collection, state.collection);
    EXPECT_EQ(read.state.token, state.token);
    EXPECT_EQ(read.state.folders, state.folders);
    ASSERT_EQ(read.state.items.size(), 2);
    // Items are compared field by field and in order, so the reader must also keep the order in
    // which they were written.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(read.state.items[k].key, state.items[k].key);
        EXPECT_EQ(read.state.items[k].href, state.items[k].href);
        EXPECT_EQ(read.state.items[k].etag, state.items[k].etag);
        EXPECT_EQ(read.state.items[k].hash, state.items[k].hash);
    }
    ASSERT_EQ(read.state.taken.size(), 1);
    EXPECT_EQ(read.state.taken[0].key, state.taken[0].key);
    EXPECT_EQ(read.state.taken[0].hash, state.taken[0].hash);
    EXPECT_EQ(read.state.taken[0].hrefs, state.taken[0].hrefs);
}

TEST(SyncState, AnAbsentFileIsAFirstSyncAndADamagedOneIsToldAndReadAsNone)
{
    test::TempRoot root;
    const QString path = root.file(QStringLiteral("sync-calendar.txt"));
    // A missing file reads as Absent rather than Damaged; the test's name calls this a first sync.
    EXPECT_EQ(readSyncState(path).status, SyncStateReading::Status::Absent);
    // Each sample must read as Damaged, with an error and no items. The samples are an empty file,
    // binary junk, a header with another number, an item line short of fields, an item with an
    // empty key, an unknown line, and a taken line holding only a key and a hash.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("\x00\x01garbage", 9), QByteArray("VAREN SYNC 2\r\n"),
          QByteArray("VAREN SYNC 1\r\nitem\tk\t/h\r\n"), QByteArray("VAREN SYNC 1\r\nitem\t\t/h\te\t00\r\n"),
          QByteArray("VAREN SYNC 1\r\nsomething else\r\n"), QByteArray("VAREN SYNC 1\r\ntaken\tk\t00\r\n")}) {
        test::writeBytes(path, bytes);
        const SyncStateReading read = readSyncState(path);
        EXPECT_EQ(read.status, SyncStateReading::Status::Damaged) << bytes.toStdString();
        EXPECT_FALSE(read.error.isEmpty());
        EXPECT_TRUE(read.state.items.isEmpty());
    }
    // A named pipe or a link to a device in its place: told as damaged at once, never waited on.
    QFile::remove(path);
    // A named pipe with no writer would block a plain open for reading, so this status has to come
    // back without waiting on it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(readSyncState(path).status, SyncStateReading::Status::Damaged);
    QFile::remove(path);
    // The zero device never ends, so a reader that read to the end would never stop. The link must
    // also be reported as Damaged, with an error.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    const SyncStateReading device = readSyncState(path);
    EXPECT_EQ(device.status, SyncStateReading::Status::Damaged);
    EXPECT_FALSE(device.error.isEmpty());
}

} // namespace
