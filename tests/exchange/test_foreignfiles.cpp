// SPDX-License-Identifier: GPL-3.0-or-later
// Foreign things where the readers of data expect files: a named pipe with no writer (opening it
// would wait for ever), a link to /dev/zero (reading it would never end) and a socket. Every reader
// goes through the one opener of data files, and each here must come back at once, refusing with
// a reason and changing nothing. A reader that forgot the opener hangs, and the test's time-out fails it.
#include "calendar/agendafile.h"
#include "calendar/notefile.h"
#include "core/textfile.h"
#include "exchange/backupkeeper.h"
#include "exchange/importfile.h"
#include "platform/regularfile.h"
#include "platform/sound.h"
#include "reminders/connectionlog.h"

#include "../support/scripted.h"
#include "../support/temproot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using namespace varen;

enum class Foreign { Pipe, DeviceLink, Socket };

class ForeignFiles : public ::testing::TestWithParam<Foreign> {
protected:
    void TearDown() override
    {
        if (listening_ >= 0)
            ::close(listening_);
    }

    // Puts the foreign thing at `path`.
    void placeAt(const QString& path)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray name = QFile::encodeName(path);
        switch (GetParam()) {
        case Foreign::Pipe: ASSERT_EQ(::mkfifo(name.constData(), 0600), 0); break;
        case Foreign::DeviceLink: ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); break;
        case Foreign::Socket: {
            listening_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            ASSERT_LT(static_cast<size_t>(name.size()), sizeof address.sun_path);
            std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
            ASSERT_EQ(::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
            break;
        }
        }
    }

    test::TempRoot root_;
    int listening_ = -1;
};

TEST_P(ForeignFiles, TheOpenerRefusesWithoutWaitingAndTellsItIsNoData)
{
    const QString path = root_.file(QStringLiteral("thing"));
    placeAt(path);
    QFile file;
    bool notData = false;
    EXPECT_FALSE(platform::openRegularFile(file, path, &notData).isEmpty());
    EXPECT_TRUE(notData);
    EXPECT_FALSE(file.isOpen());

    // A folder is not data to read either, but it is no foreign thing to leave out.
    EXPECT_FALSE(platform::openRegularFile(file, root_.path(), &notData).isEmpty());
    EXPECT_FALSE(notData);
}

TEST_P(ForeignFiles, EveryReaderOfTheDataComesBackWithAReason)
{
    const QString notes = root_.file(QStringLiteral("dorvanel/dorvnota/"));
    const QString agenda = root_.file(QStringLiteral("dorvanel/dorvagen/"));
    placeAt(notes + QStringLiteral("20261214.dat"));
    ASSERT_TRUE(QDir().mkpath(agenda));
    ASSERT_TRUE(QFile::link(notes + QStringLiteral("20261214.dat"), agenda + QStringLiteral("20261214.dat")));

    const calendar::NoteReading note = calendar::readNoteFile(notes + QStringLiteral("20261214.dat"));
    EXPECT_FALSE(note.readExactly());
    EXPECT_FALSE(note.error.isEmpty());
    const calendar::AgendaReading day = calendar::readAgendaFile(agenda + QStringLiteral("20261214.dat"));
    EXPECT_FALSE(day.writable()) << "what cannot be read is never written over";
    EXPECT_FALSE(day.file.error.isEmpty());

    const exchange::ImportText imported = exchange::readImportFile(notes + QStringLiteral("20261214.dat"));
    EXPECT_FALSE(imported.ok);
    EXPECT_FALSE(imported.error.isEmpty());

    EXPECT_FALSE(platform::looksLikeWave(notes + QStringLiteral("20261214.dat")));

    const core::WriteOutcome logged = reminders::appendToConnectionLog(notes + QStringLiteral("20261214.dat"), {"Start: a"});
    EXPECT_FALSE(logged.ok);
    EXPECT_FALSE(logged.error.isEmpty());
}

TEST_P(ForeignFiles, ASnapshotNamedFileThatIsNoFileIsRefusedByTheRestore)
{
    test::writeBytes(root_.file(QStringLiteral("dorvanel/dorvnota/20261213.dat")), "kept");
    test::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(8, 30))};
    exchange::BackupKeeper keeper(root_.path(), clock);
    const QString name = QStringLiteral("snapshot-20261212-080000-daily.tar.gz");
    placeAt(keeper.folder() + name);
    const exchange::BackupOutcome restored = keeper.restore(name);
    EXPECT_FALSE(restored.ok);
    EXPECT_TRUE(restored.error.contains(name)) << restored.error.toStdString();
    EXPECT_EQ(test::readBytes(root_.file(QStringLiteral("dorvanel/dorvnota/20261213.dat"))), QByteArray("kept"));
}

INSTANTIATE_TEST_SUITE_P(Things, ForeignFiles, ::testing::Values(Foreign::Pipe, Foreign::DeviceLink, Foreign::Socket),
                         [](const ::testing::TestParamInfo<Foreign>& info) {
                             switch (info.param) {
                             case Foreign::Pipe: return "NamedPipe";
                             case Foreign::DeviceLink: return "LinkToDevZero";
                             case Foreign::Socket: return "Socket";
                             }
                             return "";
                         });

} // namespace
