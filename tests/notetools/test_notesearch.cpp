// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/notesearch.h"

#include "../support/temproot.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace varen::notetools;
using varen::test::writeBytes;

// foldedForSearch keeps one character per input character, so an index into the folded text is
// also an index into the note; findFolded returns -1 when nothing matches.
TEST(NoteSearch, FoldsAccentedLettersAndKeepsPositions)
{
    struct Case {
        const char* note;
        const char* term;
        qsizetype at;
    };
    // "Reunión con " is 12 characters, so "Ángel" is found at 12; pattern characters match only
    // themselves, and an empty term matches nothing.
    const Case cases[] = {
        {"Reunión con Ángel", "ángel", 12},
        {"CANCIÓN", "canción", 0},
        {"la canción", "CANCIÓN", 3},
        {"Ñandú y ñu", "ÑU", 8},
        {"Straße 5, ÉTÉ", "été", 10}, // ß keeps one place, so what follows keeps its position
        {"façade", "FAÇADE", 0},
        {"a.*(b", ".*(", 1}, // no pattern characters: plain text
        {"axxb", ".*", -1},
        {"dijo \"sí\"", "\"SÍ\"", 5},
        {"nada", "", -1},
    };
    for (const Case& c : cases) {
        const QString note = QString::fromUtf8(c.note);
        const QString folded = foldedForSearch(note);
        EXPECT_EQ(folded.size(), note.size()) << c.note;
        EXPECT_EQ(findFolded(folded, foldedForSearch(QString::fromUtf8(c.term))), c.at) << c.note << " / " << c.term;
    }
}

class NoteSearchFolder : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The trailing slash matters because the searches take this folder string and the note names
    // listed with it.
    QString folder() const { return dir.path() + u'/'; }
    void note(const char* name, const QByteArray& bytes) const { writeBytes(folder() + QString::fromLatin1(name), bytes); }
};

TEST_F(NoteSearchFolder, FullSearchStartsAtTheEarliestNoteAndNextMatchWalksOn)
{
    note("20250101.dat", "nothing here");
    note("20250102.dat", "Un Gato y otro gato");
    note("20250103.dat", "perro");
    note("20250104.dat", "el GATO\r\nnegro");
    const QStringList notes{QStringLiteral("20250101.dat"), QStringLiteral("20250102.dat"), QStringLiteral("20250103.dat"),
                            QStringLiteral("20250104.dat")};
    NoteSearch search;
    search.setSearchText(QStringLiteral("gato"));
    // setSearchText stores the term in capitals, and searchText returns it in that form.
    EXPECT_EQ(search.searchText(), QStringLiteral("GATO"));
    QList<int> progress;
    // fullSearch goes through the list in order and reports each index it reaches, stopping at the
    // first match, so progress is {0, 1}.
    auto match = search.fullSearch(folder(), notes, [&](int i) { progress << i; });
    ASSERT_TRUE(match);
    EXPECT_EQ(match->fileIndex, 1);
    // The match is "Gato" after "Un ", at 3; searchFileIndex names the note that holds it.
    EXPECT_EQ(match->matchStart, 3);
    EXPECT_EQ(search.matchLength(), 4);
    EXPECT_EQ(search.searchFileIndex(), 1);
    EXPECT_EQ(progress, (QList<int>{0, 1}));

    // First the rest of the note on display, then the files after it.
    match = search.nextMatch(QStringLiteral("Un Gato y otro gato"), folder(), notes);
    ASSERT_TRUE(match);
    // nextMatch first searches the shown text after the current match, and fileIndex -1 marks a
    // match within that shown note.
    EXPECT_EQ(match->fileIndex, -1);
    EXPECT_EQ(match->matchStart, 15);

    match = search.nextMatch(QStringLiteral("Un Gato y otro gato"), folder(), notes);
    ASSERT_TRUE(match);
    // With nothing left in the shown text, nextMatch skips the third note and finds the fourth;
    // searchFileIndex then reads 4 and searchLeftNote is true.
    EXPECT_EQ(match->fileIndex, 3);
    EXPECT_EQ(match->matchStart, 3);
    EXPECT_EQ(search.searchFileIndex(), 4);
    EXPECT_TRUE(search.searchLeftNote());

    // A search that is already past the last note and has nothing left in the shown text returns
    // an empty optional.
    EXPECT_FALSE(search.nextMatch(QStringLiteral("el GATO\r\nnegro"), folder(), notes));
}

TEST_F(NoteSearchFolder, NextMatchNeverFindsAnOccurrenceOverlappingTheCurrentOne)
{
    const QStringList notes{QStringLiteral("20250101.dat")};
    struct Case {
        const char* note;
        int secondAt; // -1: none
    };
    // The next search resumes at the end of the current match: in "xaaa" the "aa" at 2 overlaps
    // the one at 1 and is not reported, while in "xaaaa" the next match is at 3.
    const Case cases[] = {{"xaaa", -1}, {"xaaaa", 3}, {"aa aa", 3}};
    for (const Case& c : cases) {
        note("20250101.dat", c.note);
        NoteSearch search;
        search.setSearchText(QStringLiteral("aa"));
        ASSERT_TRUE(search.fullSearch(folder(), notes));
        const auto next = search.nextMatch(QString::fromLatin1(c.note), folder(), notes);
        EXPECT_EQ(next ? next->matchStart : -1, c.secondAt) << c.note;
    }
}

TEST_F(NoteSearchFolder, UnreadableAndOddFilesHoldNoMatchAndDoNotStopTheScan)
{
    // The first note is never written, and a directory stands where the second should be; together
    // these are the two counted as unsearched.
    QDir().mkpath(folder() + QStringLiteral("20250102.dat")); // a folder where a note should be
    static const char binary[] = "\x00\x01\xff binary \x00 TEXT";
    // The binary note and the note with a BOM but bytes that are not valid UTF-8 are searched
    // without a match and are not counted.
    note("20250103.dat", QByteArray(binary, sizeof binary - 1));
    note("20250104.dat", "\xEF\xBB\xBF\xFF\xFE not UTF-8 after all");
    note("20250105.dat", "the term at last");
    const QStringList notes{QStringLiteral("20250101.dat"), QStringLiteral("20250102.dat"), QStringLiteral("20250103.dat"),
                            QStringLiteral("20250104.dat"), QStringLiteral("20250105.dat")};
    NoteSearch search;
    search.setSearchText(QStringLiteral("term"));
    const auto match = search.fullSearch(folder(), notes);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->fileIndex, 4);
    EXPECT_EQ(search.unsearchedNotes(), 2) << "the missing first note and the folder";

    const QString longTerm = QString(500, u'q');
    // The same search object gets a new term, and fullSearch begins again from the first note.
    note("20250101.dat", "a" + QByteArray(500, 'Q') + "b");
    search.setSearchText(longTerm);
    const auto found = search.fullSearch(folder(), notes);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->fileIndex, 0);
    // A 500-letter term matches capitals in the note at 1, after the "a".
    EXPECT_EQ(found->matchStart, 1);
}

// A named pipe or a link to a device among the notes is no note: the search neither waits on it
// nor reads it without end, counts it as not searched, and finds the real notes around it.
TEST_F(NoteSearchFolder, PipesAndDevicesAmongTheNotesAreSkippedWithoutWaiting)
{
    note("20250101.dat", "the term first");
    // Opening a pipe that has no writer would block, so the search must pass over it without
    // opening it for reading.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder() + QStringLiteral("20250102.dat")).constData(), 0600), 0);
    // /dev/zero never ends, so reading it as a note would never finish.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), folder() + QStringLiteral("20250103.dat")));
    note("20250104.dat", "the term again");
    const QStringList notes{QStringLiteral("20250101.dat"), QStringLiteral("20250102.dat"), QStringLiteral("20250103.dat"),
                            QStringLiteral("20250104.dat")};
    NoteSearch search;
    search.setSearchText(QStringLiteral("term"));
    const auto first = search.fullSearch(folder(), notes);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fileIndex, 0);
    // nextMatch passes both of them and reaches the fourth note.
    const auto next = search.nextMatch(QStringLiteral("the term first"), folder(), notes);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->fileIndex, 3);
    EXPECT_EQ(search.unsearchedNotes(), 2) << "the pipe and the device";
}

TEST_F(NoteSearchFolder, ANoteTooLargeToOpenIsNeverFoundAndIsCounted)
{
    // A match is only reported in a note the day can open: one beyond a note's size is counted.
    note("20250101.dat", QByteArray(2 * 1024 * 1024, 'x') + " term");
    note("20250102.dat", "nothing");
    note("20250103.dat", "a term");
    const QStringList notes{QStringLiteral("20250101.dat"), QStringLiteral("20250102.dat"), QStringLiteral("20250103.dat")};
    NoteSearch search;
    search.setSearchText(QStringLiteral("term"));
    const auto match = search.fullSearch(folder(), notes);
    ASSERT_TRUE(match);
    EXPECT_EQ(match->fileIndex, 2);
    EXPECT_EQ(search.unsearchedNotes(), 1);
    // nextMatch from the last note finds nothing and does not add to the count.
    EXPECT_FALSE(search.nextMatch(QStringLiteral("a term"), folder(), notes));
    EXPECT_EQ(search.unsearchedNotes(), 1) << "counted once, since the full search";
    // A new fullSearch resets the count before scanning again, so it is still 1 rather than 2.
    search.fullSearch(folder(), notes);
    EXPECT_EQ(search.unsearchedNotes(), 1) << "counted anew by a new search";
}

TEST_F(NoteSearchFolder, FindsAccentedCapitalsInEitherFileEncoding)
{
    const QStringList notes{QStringLiteral("20250101.dat"), QStringLiteral("20250102.dat"), QStringLiteral("20250103.dat")};
    note("20250101.dat", "nada");
    note("20250102.dat", "\xEF\xBB\xBFreuni\xC3\xB3n con \xC3\x81NGEL y \xE2\x82\xAC"); // UTF-8
    // The same letters are stored once as UTF-8 and once as code page bytes.
    note("20250103.dat", "\x80 5 \x9a\xe1ngel \xff");                                   // code page
    struct Case {
        const char* term;
        int file;
        int at;
    };
    // Positions count decoded characters and not the BOM; "€" is reported in the second note at 20
    // only because it comes before the third note in the list; "ÿ" and "Ÿ" fold together.
    const Case cases[] = {{"ángel", 1, 12}, {"ÁNGEL", 1, 12}, {"€ 5 š", 2, 0}, {"ÿ", 2, 11}, {"Ÿ", 2, 11}, {"€", 1, 20}};
    for (const Case& c : cases) {
        NoteSearch search;
        search.setSearchText(QString::fromUtf8(c.term));
        const auto match = search.fullSearch(folder(), notes);
        ASSERT_TRUE(match) << c.term;
        EXPECT_EQ(match->fileIndex, c.file) << c.term;
        EXPECT_EQ(match->matchStart, c.at) << c.term;
    }
}

TEST_F(NoteSearchFolder, AMatchIsPlacedAsTheBoxStoresTheNoteWhateverItsLineBreaks)
{
    // The box shows every break as one CR LF, so a match is placed counting each break two.
    struct Case {
        const char* what;
        QByteArray bytes;
        int at;
    };
    // For "uno\ndos\ntres pan cuatro": 3 + 2 + 3 + 2 + 5 = 15, because each LF counts as a
    // two-character break.
    const Case cases[] = {
        {"CR LF", "uno\r\ndos\r\ntres pan cuatro", 15},
        {"LF", "uno\ndos\ntres pan cuatro", 15},
        {"CR", "uno\rdos\rtres pan cuatro", 15},
        {"mixed", "uno\rdos\r\ntres pan cuatro", 15},
        {"UTF-8 with LF", "\xEF\xBB\xBFu\xC3\xB1o\ndos\ntres pan cuatro", 15},
        {"break at the start", "\npan cuatro", 2},
    };
    for (const Case& c : cases) {
        note("20250101.dat", c.bytes);
        NoteSearch search;
        search.setSearchText(QStringLiteral("pan cuatro"));
        const auto match = search.fullSearch(folder(), {QStringLiteral("20250101.dat")});
        ASSERT_TRUE(match) << c.what;
        EXPECT_EQ(match->matchStart, c.at) << c.what;
        EXPECT_EQ(search.matchLength(), 10) << c.what;
    }
}

TEST_F(NoteSearchFolder, LettersWhoseCapitalsAreOutsideTheCodePageAreFound)
{
    const QStringList notes{QStringLiteral("20250101.dat"), QStringLiteral("20250102.dat")};
    note("20250101.dat", "tomar 500 \xb5g de \x83olato");                  // code page: µ and ƒ
    note("20250102.dat", "\xEF\xBB\xBF\xC2\xB5G y \xC6\x92 \xE2\x82\xAC"); // UTF-8
    struct Case {
        const char* term;
        int file;
        int at;
    };
    // Plain "F" does not fold to ƒ, so "FOLATO" is not found; µ matches whether the g after it is
    // small or capital.
    const Case cases[] = {{"500 µg", 0, 6}, {"500 µG", 0, 6}, {"ƒolato", 0, 16}, {"FOLATO", -1, 0}, {"µg y ƒ €", 1, 0}};
    NoteSearch shown;
    shown.setSearchText(QString::fromUtf8("500 µg ƒ"));
    // Only the g is capitalised; µ and ƒ stay as they are.
    EXPECT_EQ(shown.searchText(), QString::fromUtf8("500 µG ƒ")); // as the messages show it
    for (const Case& c : cases) {
        NoteSearch search;
        search.setSearchText(QString::fromUtf8(c.term));
        const auto match = search.fullSearch(folder(), notes);
        if (c.file < 0) {
            EXPECT_FALSE(match) << c.term;
            continue;
        }
        ASSERT_TRUE(match) << c.term;
        EXPECT_EQ(match->fileIndex, c.file) << c.term;
        EXPECT_EQ(match->matchStart, c.at) << c.term;
    }
}

TEST_F(NoteSearchFolder, NoNotesOrAnEmptyTermFindNothing)
{
    NoteSearch search;
    search.setSearchText(QStringLiteral("x"));
    // An empty note list gives no match, and so does an empty term with a note present.
    EXPECT_FALSE(search.fullSearch(folder(), {}));
    search.setSearchText(QString());
    note("20250101.dat", "x");
    EXPECT_FALSE(search.fullSearch(folder(), {QStringLiteral("20250101.dat")}));
}

TEST_F(NoteSearchFolder, ASelectionHandedOverIsTheCurrentMatch)
{
    const QStringList notes{QStringLiteral("20250101.dat")};
    note("20250101.dat", "abc abc abc");
    NoteSearch search;
    // takeSelection makes characters 4 to 6 the current match, so the next search resumes after
    // them and finds 8.
    search.takeSelection(QStringLiteral("abc"), 4, 3);
    const auto next = search.nextMatch(QStringLiteral("abc abc abc"), folder(), notes);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->matchStart, 8);
}
