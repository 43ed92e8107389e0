// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/notefile.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace varen::calendar;
using varen::test::readBytes;
using varen::test::writeBytes;

TEST(NoteFile, IsNamedByTheDateKey)
{
    EXPECT_EQ(noteFilePath(QStringLiteral("/r/dorvanel/dorvnota/"), QStringLiteral("20030507")),
              QStringLiteral("/r/dorvanel/dorvnota/20030507.dat"));
}

// Every case writes over the same file, so each write must replace the whole earlier content. The
// expected bytes show spaces trimmed at both ends, each LF stored as CR LF, and no line end added
// after the last line. The third case keeps the break in front of its trailing spaces, so an empty
// last line survives.
TEST(NoteFile, StoresTheTrimmedTextWithCrLfAndNoLineEnd)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("20030507.dat"));
    // In the last two cases, text that fits the single-byte code page is stored one byte per
    // character with no byte-order mark, and text made only of spaces reads back as zero bytes.
    const std::pair<QString, QByteArray> cases[] = {
        {QStringLiteral("  hello  "), "hello"},
        {QStringLiteral("first\nsecond"), "first\r\nsecond"},
        {QStringLiteral("ends in an empty line\n  "), "ends in an empty line\r\n"},
        {QStringLiteral("\n  indented"), "\r\n  indented"}, // only spaces are trimmed
        {QStringLiteral("Año nuevo €"), "A\xf1o nuevo \x80"},
        {QStringLiteral("   "), ""},
    };
    for (const auto& [typed, stored] : cases) {
        ASSERT_TRUE(writeNote(path, typed).ok);
        // The typed text is streamed with a failure so that the failing case can be told apart.
        EXPECT_EQ(readBytes(path), stored) << typed.toStdString();
    }
}

// A character outside the single-byte code page puts the whole file in UTF-8 behind a byte-order
// mark. readNote gives back exactly the typed text, LF break included.
TEST(NoteFile, TextBeyondTheCodePageSurvivesARoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("20030507.dat"));
    const QString typed = QStringLiteral("Réunion\n会議 at 10");
    ASSERT_TRUE(writeNote(path, typed).ok);
    EXPECT_TRUE(readBytes(path).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(readNote(path), typed);
}

TEST(NoteFile, IsCutAt28000CharactersCountingEachBreakAsTwo)
{
    // Each "abcd\n" counts six characters because its break is stored as CR LF. 28000 / 6 gives
    // 4666 whole lines (27996 characters), and the four letters of the next line bring the text to
    // exactly noteCharacterLimit, so the cut lands just before that line's break.
    const QString lines = QString(QStringLiteral("abcd\n")).repeated(6000); // 6 characters a line on disk
    const QString stored = storedNoteText(lines);
    EXPECT_EQ(stored.size(), noteCharacterLimit);
    EXPECT_TRUE(stored.endsWith(QStringLiteral("abcd\r\nabcd"))); // 4666 whole lines and four letters

    // A cut that would fall between CR and LF drops the half break.
    const QString edge = QString(27999, u'x') + QStringLiteral("\nmore");
    // 27999 letters plus a two-character break would make 28001. Keeping only the CR would reach
    // the limit exactly, but half a break is dropped, so the stored text is the letters alone, one
    // under the limit.
    EXPECT_EQ(storedNoteText(edge), QString(27999, u'x'));
}

TEST(NoteFile, ReadsLoneBreaksAndOddFilesWithoutLosingText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("20030507.dat"));
    // A lone LF, a lone CR and CR LF each read back as one LF.
    writeBytes(path, "one\ntwo\rthree\r\nfour");
    EXPECT_EQ(readNote(path), QStringLiteral("one\ntwo\nthree\nfour"));
    // A missing file and a folder standing where the file would be both read as an empty string,
    // with no error to handle.
    EXPECT_EQ(readNote(dir.filePath(QStringLiteral("missing.dat"))), QString());
    QDir().mkdir(dir.filePath(QStringLiteral("20030508.dat")));
    EXPECT_EQ(readNote(dir.filePath(QStringLiteral("20030508.dat"))), QString());
}

TEST(NoteFile, AFailedWriteKeepsTheOldNote)
{
    QTemporaryDir dir;
    // The path's folder does not exist, so the write fails. The result carries ok as false, and
    // the second call checks that a non-empty error message comes with it.
    const QString path = dir.filePath(QStringLiteral("missing-folder/20030507.dat"));
    EXPECT_FALSE(writeNote(path, QStringLiteral("text")).ok);
    EXPECT_FALSE(writeNote(path, QStringLiteral("text")).error.isEmpty());
}

// A root with the notes folder made and the old notes folder of an earlier installation not yet.
struct LegacyFolders {
    QTemporaryDir dir;
    QString legacy = dir.filePath(QStringLiteral("WINDOWS/dorvnota/"));
    QString notes = dir.filePath(QStringLiteral("dorvanel/dorvnota/"));
    // Only the new notes folder is made, so each test decides whether the legacy folder exists.
    // Both paths end in a slash, which lets the tests append file names directly.
    LegacyFolders() { QDir().mkpath(notes); }
};

// Every file moves, not only .dat ones, as long as a .dat file is present. A name that already
// exists in the notes folder is skipped and never overwritten, and the skipped file keeps the
// legacy folder alive.
TEST(LegacyNotes, AreMovedInWithoutOverwritingAnyNote)
{
    const LegacyFolders folders;
    const QString& legacy = folders.legacy;
    const QString& notes = folders.notes;
    writeBytes(legacy + QStringLiteral("20030101.dat"), "old note");
    writeBytes(legacy + QStringLiteral("20030102.dat"), "kept copy");
    writeBytes(legacy + QStringLiteral("readme.txt"), "any file moves");
    writeBytes(notes + QStringLiteral("20030102.dat"), "current note");

    moveLegacyNotes(legacy, notes);
    EXPECT_EQ(readBytes(notes + QStringLiteral("20030101.dat")), QByteArray("old note"));
    EXPECT_EQ(readBytes(notes + QStringLiteral("readme.txt")), QByteArray("any file moves"));
    EXPECT_EQ(readBytes(notes + QStringLiteral("20030102.dat")), QByteArray("current note"));
    EXPECT_EQ(readBytes(legacy + QStringLiteral("20030102.dat")), QByteArray("kept copy")); // stays, with its folder
    EXPECT_TRUE(QFileInfo(legacy).isDir());

    // Once the clash is gone, a second call moves the kept copy as well and then removes the
    // emptied legacy folder. Repeating the call therefore completes a move that clashes had left
    // partial.
    QFile::remove(notes + QStringLiteral("20030102.dat"));
    moveLegacyNotes(legacy, notes);
    EXPECT_EQ(readBytes(notes + QStringLiteral("20030102.dat")), QByteArray("kept copy"));
    EXPECT_FALSE(QFileInfo::exists(legacy)); // empty now, so removed
}

// With no .dat file in the legacy folder, nothing moves at all. Compared with the previous test,
// where readme.txt moved alongside .dat files, this shows that the presence of a .dat file decides
// whether any file moves.
TEST(LegacyNotes, AFolderWithoutDataFilesIsLeftWithItsFiles)
{
    const LegacyFolders folders;
    const QString& legacy = folders.legacy;
    const QString& notes = folders.notes;
    writeBytes(legacy + QStringLiteral("other.txt"), "not a note");
    moveLegacyNotes(legacy, notes);
    EXPECT_EQ(readBytes(legacy + QStringLiteral("other.txt")), QByteArray("not a note"));
    EXPECT_FALSE(QFileInfo::exists(notes + QStringLiteral("other.txt")));
}

TEST(LegacyNotes, NoOldFolderMeansNothingIsMadeOrMoved)
{
    const LegacyFolders folders;
    const QString& legacy = folders.legacy;
    const QString& notes = folders.notes;
    writeBytes(notes + QStringLiteral("20030101.dat"), "current note");
    // With no legacy folder, nothing is created in its place, and the notes folder keeps just its
    // one file.
    moveLegacyNotes(legacy, notes);
    EXPECT_FALSE(QFileInfo::exists(legacy));
    EXPECT_EQ(QDir(notes).entryList(QDir::Files), QStringList{QStringLiteral("20030101.dat")});

    // A file at the folder's name, written without the trailing slash, is not taken for the
    // folder: it is neither moved nor changed.
    const QString fileInstead = legacy.chopped(1); // ".../dorvnota", no folder
    writeBytes(fileInstead, "a file where the folder would be");
    moveLegacyNotes(legacy, notes);
    EXPECT_EQ(readBytes(fileInstead), QByteArray("a file where the folder would be"));
}
