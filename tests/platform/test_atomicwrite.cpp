// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicwrite.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace varen::platform;
using varen::test::readBytes;
using varen::test::writeBytes;

namespace {

// Lists every entry, hidden and system ones included, sorted by name, so the tests see any
// temporary file a write leaves beside its target.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(AtomicWrite, ReplacesTheContentsKeepingPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("HKCU.reg"));
    const QString link = dir.filePath(QStringLiteral("link.reg"));
    writeBytes(real, "old");
    // The file is given mode 0640 so the test can check that replacing its contents keeps that
    // mode.
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(real, link));

    // The write goes through the symbolic link. The real file must get the new bytes while the
    // link stays a link.
    WriteOutcome written = replaceFileContents(link, "new contents");
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(real), QByteArray("new contents"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &info), 0);
    // The 07777 mask keeps the permission, setuid, setgid and sticky bits, so the comparison is
    // with exactly 0640.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Only the two original names may remain, so no temporary file is left behind.
    EXPECT_EQ(entriesOf(dir.path()), (QStringList{QStringLiteral("HKCU.reg"), QStringLiteral("link.reg")}));

    const QString linkToLink = dir.filePath(QStringLiteral("second.reg"));
    ASSERT_TRUE(QFile::link(link, linkToLink));
    // A chain of two links must still lead the write to the real file.
    written = replaceFileContents(linkToLink, "through two links");
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo(linkToLink).isSymLink());
    EXPECT_EQ(readBytes(real), QByteArray("through two links"));

    // Empty contents written to a path that does not exist yet must create a regular file.
    ASSERT_TRUE(replaceFileContents(dir.filePath(QStringLiteral("new.dat")), QByteArray()).ok);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("new.dat"))).isFile());
}

TEST(AtomicWrite, WhatMayNotBeReplacedIsLeftAsItIsWithAReason)
{
    // Each case builds an obstacle at the path with prepare and names the file relative to a fresh
    // folder.
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const QString& path)> prepare;
        bool skippedForRoot; // permissions do not hold back the superuser
    };
    const Case cases[] = {
        {"a folder in the file's place", "x.dat",
         [](const QString& path) { writeBytes(path + QStringLiteral("/inside"), "kept"); }, false},
        {"a pipe in the file's place", "x.dat", [](const QString& path) { ::mkfifo(QFile::encodeName(path).constData(), 0600); },
         false},
        {"a read-only file", "x.dat",
         [](const QString& path) {
             // Mode 0400 makes the file read-only for its owner; the case is skipped when running
             // as the superuser.
             writeBytes(path, "kept");
             ::chmod(QFile::encodeName(path).constData(), 0400);
         },
         true},
        {"a folder that does not exist", "missing/x.dat", [](const QString&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.skippedForRoot && ::geteuid() == 0)
            continue;
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        c.prepare(path);
        const QStringList before = entriesOf(dir.path());
        const bool isFile = QFileInfo(path).isFile(); // reading a pipe would wait for a writer
        const QByteArray contentsBefore = isFile ? readBytes(path) : QByteArray();

        const WriteOutcome written = replaceFileContents(path, "new");
        EXPECT_FALSE(written.ok);
        EXPECT_FALSE(written.error.isEmpty());
        // A refused write must leave the folder's listing as it was, with no temporary file, and
        // must not change whether the path is a regular file.
        EXPECT_EQ(entriesOf(dir.path()), before);
        EXPECT_EQ(QFileInfo(path).isFile(), isFile);
        if (isFile) {
            EXPECT_EQ(readBytes(path), contentsBefore);
        }
    }
}

TEST(AtomicWrite, LeftoversOfWritesAreKnownByName)
{
    // targetOfLeftover gives the file a leftover was meant to replace, or an empty string when the
    // name is no leftover. With ".varen-tmp" after a six-character tag, any target counts. Without
    // it, the target must be a .dat file or HKCU.reg, and all-letter tags such as "backup", tags
    // of five characters and tags with a dash are refused.
    const std::pair<const char*, const char*> cases[] = {
        {"20261213.dat.Ab12Cd.varen-tmp", "20261213.dat"},
        {"phones.txt.zzzzzz.varen-tmp", "phones.txt"}, // any tag of ours
        {"20261213.dat.x9Y8z7", "20261213.dat"},       // the earlier save file's
        {"HKCU.reg.Q1w2E3", "HKCU.reg"},
        {"20261213.dat.backup", ""}, // a person's names
        {"20261213.dat.Before", ""},
        {"20261213.dat.COPIES", ""},
        {"notes.txt.Ab12Cd", ""}, // not next to a data file or a hive
        {"20261213.dat.Ab12C", ""},
        {"20261213.dat.Ab-2Cd", ""},
        {"20261213.dat.Ab12Cd.varen-tmp.dat", ""},
        {"Ab12Cd.varen-tmp", ""},
        {".varen-tmp", ""},
        {"20261213.dat", ""},
    };
    for (const auto& [name, target] : cases)
        EXPECT_EQ(targetOfLeftover(QString::fromLatin1(name)), QString::fromLatin1(target)) << name;
}

TEST(AtomicWrite, LeftoversAreCleanedKeepingWhatIsTheOnlyCopy)
{
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    writeBytes(at("20261213.dat"), "the note");
    writeBytes(at("20261213.dat.Ab12Cd.varen-tmp"), "the note, half writ");
    writeBytes(at("HKCU.reg"), "REGEDIT4\r\n");
    writeBytes(at("HKCU.reg.x9Y8z7"), "REGEDIT4\r\n[HKEY_");
    // 20261214.dat does not exist, so these two temporary files are the only copies of it and must
    // be kept aside rather than removed.
    writeBytes(at("20261214.dat.Qw3Er5.varen-tmp"), "the only copy of a new note");
    writeBytes(at("20261214.dat.Rt6Yu7.varen-tmp"), "a second try at it");
    // An empty leftover, which holds nothing to keep, is one of the three removed.
    writeBytes(at("20261215.dat.a1B2c3"), "");
    writeBytes(at("20261213.dat.backup"), "a person's copy");
    writeBytes(at("notes.txt.Ab12Cd"), "someone's file");
    // A folder bearing a leftover's name is not touched.
    QDir().mkpath(at("20261216.dat.Zx9Cv8.varen-tmp"));

    const LeftoverCleanup cleaned = cleanLeftoverWrites(dir.path());

    // Removed are the half-written note, the half-written hive and the empty leftover; the real
    // 20261213.dat and HKCU.reg keep their contents.
    EXPECT_EQ(cleaned.removed.size(), 3);
    // Both tries at the new note are kept, under names of their own.
    ASSERT_EQ(cleaned.keptAside.size(), 2);
    QStringList kept;
    QList<QByteArray> keptBytes;
    for (const QString& path : cleaned.keptAside) {
        kept << QFileInfo(path).fileName();
        // Each kept copy is renamed to its target's name followed by ".recovered-", and the two
        // must not share a name.
        EXPECT_TRUE(kept.last().startsWith(QStringLiteral("20261214.dat.recovered-"))) << kept.last().toStdString();
        keptBytes << readBytes(path);
    }
    EXPECT_NE(kept[0], kept[1]);
    EXPECT_TRUE(keptBytes.contains("the only copy of a new note"));
    EXPECT_TRUE(keptBytes.contains("a second try at it"));

    // The expected listing is the files that are no leftovers, the leftover folder and the two
    // recovered copies, sorted as entriesOf sorts.
    QStringList expected{QStringLiteral("20261213.dat"), QStringLiteral("20261213.dat.backup"),
                         QStringLiteral("20261216.dat.Zx9Cv8.varen-tmp"), QStringLiteral("HKCU.reg"),
                         QStringLiteral("notes.txt.Ab12Cd")};
    expected << kept;
    expected.sort();
    EXPECT_EQ(entriesOf(dir.path()), expected);
    EXPECT_EQ(readBytes(at("20261213.dat")), QByteArray("the note"));
    EXPECT_EQ(readBytes(at("HKCU.reg")), QByteArray("REGEDIT4\r\n"));
}
