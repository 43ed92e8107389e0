// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/noteedit.h"

#include "../support/temproot.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varen::notetools;
using varen::test::writeBytes;

TEST(NoteEdit, DateStampOfTheNotesDay)
{
    // The stamp is taken from a YYYYMMDD name: false gives day-month-year, and true gives
    // month-day-year.
    EXPECT_EQ(noteDateStamp(QStringLiteral("20030305"), false), QStringLiteral("05-03-2003"));
    EXPECT_EQ(noteDateStamp(QStringLiteral("20030305"), true), QStringLiteral("03-05-2003"));
    EXPECT_EQ(noteDateStamp(QStringLiteral("19991231"), false), QStringLiteral("31-12-1999"));
}

TEST(NoteEdit, InsertChoiceKeepsTheNoteWithinTheLimit)
{
    struct Case {
        int note;
        qint64 file;
        InsertChoice choice;
    };
    // A line break of two characters is counted with the file: 27900 + 98 + 2 = 28000 fits, and 99
    // would make 28001.
    const Case cases[] = {
        {0, 100, InsertChoice::Whole},
        {1000, 100, InsertChoice::Whole},
        {27900, 98, InsertChoice::Whole}, // with its line break: 28000
        {27900, 99, InsertChoice::AskPart},
        {1, 28000, InsertChoice::AskPart},
        {0, 27998, InsertChoice::Whole},
        {0, 28000, InsertChoice::AskFirstPart},
        {0, 200LL * 1024 * 1024, InsertChoice::AskFirstPart},
        {28000, 1, InsertChoice::NoteFull},
        {27999, 1, InsertChoice::AskPart},
    };
    // With an empty note, a file too big for the limit gives AskFirstPart, while a non-empty note
    // with room left gives AskPart; a note already at the limit gives NoteFull.
    for (const Case& c : cases)
        EXPECT_EQ(insertChoice(c.note, c.file, 28000), c.choice) << c.note << " + " << c.file;
}

TEST(NoteEdit, LeadingPartNeverCutsALineBreakInTwo)
{
    // Three characters would end between CR and LF, so leadingPart drops the CR too and returns
    // "ab".
    EXPECT_EQ(leadingPart(QStringLiteral("ab\r\ncd"), 3), QStringLiteral("ab"));
    EXPECT_EQ(leadingPart(QStringLiteral("ab\r\ncd"), 4), QStringLiteral("ab\r\n"));
    // A count longer than the text returns all of it, and zero returns an empty string.
    EXPECT_EQ(leadingPart(QStringLiteral("ab"), 5), QStringLiteral("ab"));
    EXPECT_EQ(leadingPart(QStringLiteral("ab"), 0), QString());
}

TEST(NoteEdit, ReadsTextFilesInEitherEncodingAndRefusesWhatIsNotText)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        InsertedFile::Status status;
        QString text;
    };
    // Code page bytes and UTF-8 decode to the same text, a UTF-8 BOM is dropped, lone LF and lone
    // CR each become CR LF, and binary content gives NotText with no text.
    const Case cases[] = {
        {"ansi.txt", "A\xf1o \x80", InsertedFile::Status::Read, QStringLiteral("Año €")},
        {"utf8.txt", "A\xc3\xb1o \xe2\x82\xac", InsertedFile::Status::Read, QStringLiteral("Año €")},
        {"bom.txt", "\xEF\xBB\xBFhola", InsertedFile::Status::Read, QStringLiteral("hola")},
        {"lf.txt", "a\nb\rc", InsertedFile::Status::Read, QStringLiteral("a\r\nb\r\nc")},
        {"binary.bin", QByteArray("MZ\x00\x01", 4), InsertedFile::Status::NotText, QString()},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        writeBytes(path, c.bytes);
        const InsertedFile file = readFileToInsert(path);
        EXPECT_EQ(file.status, c.status) << c.name;
        EXPECT_EQ(file.text, c.text) << c.name;
        // length is checked only for files that were read, where it equals the decoded text's
        // size.
        if (c.status == InsertedFile::Status::Read) {
            EXPECT_EQ(file.length, c.text.size()) << c.name;
        }
    }
    // Both a missing path and a directory give Unreadable.
    EXPECT_EQ(readFileToInsert(dir.filePath(QStringLiteral("missing.txt"))).status, InsertedFile::Status::Unreadable);
    EXPECT_EQ(readFileToInsert(dir.path()).status, InsertedFile::Status::Unreadable);
}

TEST(NoteEdit, AHugeFileIsReadOnlyAsFarAsANoteCouldHold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    // 200 KiB of 'x' is written first, so the readable text is a run of x's followed by zero
    // bytes.
    writeBytes(path, QByteArray(200 * 1024, 'x'));
    {
        QFile grow(path);
        ASSERT_TRUE(grow.resize(200LL * 1024 * 1024)); // sparse: the rest reads as zero bytes
    }
    const InsertedFile file = readFileToInsert(path);
    EXPECT_EQ(file.status, InsertedFile::Status::Read);
    // length reports the whole file size, at least 200 MiB.
    EXPECT_GE(file.length, 200LL * 1024 * 1024);
    // Only a bounded prefix is decoded: 4 × 28000 + 16 = 112016 characters, which is less than the
    // 204800 x's, so the zero bytes are never reached.
    EXPECT_LE(file.text.size(), 4 * 28000 + 16);
    EXPECT_EQ(file.text, QString(file.text.size(), u'x'));
}
