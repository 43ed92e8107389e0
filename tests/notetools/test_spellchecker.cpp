// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/spellchecker.h"
#include "platform/desktopregistrations.h"

#include "../support/temproot.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varen::notetools;

namespace {

// Language codes passed as the second argument to dictionaryInstalled and SpellChecker; the checks
// below rely on 1 loading an English dictionary and 0 a Spanish one.
constexpr int english = 1;
constexpr int spanish = 0;

} // namespace

TEST(SpellChecker, FindsMisspeltWordsWithTheLanguagesDictionary)
{
    QTemporaryDir dir;
    const QString folder = varen::platform::hunspellDictionaryFolder();
    // ASSERT stops this test at once when the English dictionary is missing from the platform
    // folder, so the failure is not repeated by every later check.
    ASSERT_TRUE(dictionaryInstalled(folder, english)) << "the project installs hunspell-en-us";
    // The personal word list sits in the temporary folder, so words added in one run cannot carry
    // over into another.
    SpellChecker checker(folder, english, dir.filePath(QStringLiteral("words.txt")));
    ASSERT_TRUE(checker.loaded());
    const QString text = QStringLiteral("This is a speling test, don't 'worry'.");
    // nextMisspelt returns the first unknown word from the given offset as a start and a length:
    // "This is a " is ten characters, so "speling" starts at 10 and is 7 long.
    const Word word = checker.nextMisspelt(text, 0);
    EXPECT_EQ(word.start, 10);
    EXPECT_EQ(word.length, 7);
    EXPECT_TRUE(checker.suggestions(QStringLiteral("speling")).contains(QStringLiteral("spelling")));
    // Searching on from 17, just past "speling", finds nothing, so the apostrophe in "don't" and
    // the quotes around 'worry' are not taken as spelling errors; a start of -1 means no match.
    EXPECT_EQ(checker.nextMisspelt(text, 17).start, -1);

    SpellChecker spanishChecker(folder, spanish, dir.filePath(QStringLiteral("words.txt")));
    ASSERT_TRUE(spanishChecker.loaded());
    // The Spanish checker accepts the accented form and rejects the same word without its accent.
    EXPECT_TRUE(spanishChecker.correct(QStringLiteral("canción")));
    EXPECT_FALSE(spanishChecker.correct(QStringLiteral("cancion")));
}

TEST(SpellChecker, KeepsAddedWordsInThePersonalList)
{
    QTemporaryDir dir;
    const QString list = dir.filePath(QStringLiteral("words.txt"));
    const QString folder = varen::platform::hunspellDictionaryFolder();
    {
        // The inner scope ends this checker before the next one opens the same list, so the second
        // checker can only know the word from the file.
        SpellChecker checker(folder, english, list);
        EXPECT_FALSE(checker.correct(QStringLiteral("Dorvanel")));
        EXPECT_TRUE(checker.addToPersonalList(QStringLiteral("Dorvanel")).ok);
        EXPECT_TRUE(checker.correct(QStringLiteral("Dorvanel")));
    }
    // A new checker reading the same list still accepts the word, which shows it was written to
    // disk and not only kept in memory.
    SpellChecker again(folder, english, list);
    EXPECT_TRUE(again.correct(QStringLiteral("Dorvanel")));

    // A list that cannot be written is told, and the word still passes in this check.
    SpellChecker unwritable(folder, english, dir.filePath(QStringLiteral("no/such/folder/words.txt")));
    // The parent folders do not exist, so writing the list fails and WriteOutcome reports it
    // through ok and a non-empty error text.
    const varen::core::WriteOutcome refused = unwritable.addToPersonalList(QStringLiteral("Xylofonic"));
    EXPECT_FALSE(refused.ok);
    EXPECT_FALSE(refused.error.isEmpty());
    // Even though the write failed, this checker accepts the word from then on.
    EXPECT_TRUE(unwritable.correct(QStringLiteral("Xylofonic")));

    // ignoreAll makes the word pass on the checker whose list cannot be written.
    unwritable.ignoreAll(QStringLiteral("Qwertz"));
    EXPECT_TRUE(unwritable.correct(QStringLiteral("Qwertz")));
}

TEST(SpellChecker, WithoutADictionaryNothingIsMisspelt)
{
    QTemporaryDir dir;
    // An empty folder holds no dictionary for any language code, including one such as 7 that the
    // tests never load.
    EXPECT_FALSE(dictionaryInstalled(dir.path(), english));
    EXPECT_FALSE(dictionaryInstalled(dir.path(), 7));
    SpellChecker checker(dir.path(), english, dir.filePath(QStringLiteral("words.txt")));
    // With no dictionary loaded, no word is reported (start -1) and there are no suggestions,
    // instead of every word being flagged.
    EXPECT_FALSE(checker.loaded());
    EXPECT_EQ(checker.nextMisspelt(QStringLiteral("speling"), 0).start, -1);
    EXPECT_TRUE(checker.suggestions(QStringLiteral("speling")).isEmpty());
}
