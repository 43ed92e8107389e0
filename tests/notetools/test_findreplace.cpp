// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/findreplace.h"

#include <gtest/gtest.h>

using namespace varen::notetools;

TEST(FindReplace, LookUpIsExactAndStartsWhereItIsTold)
{
    struct Case {
        const char* text;
        const char* find;
        int start;
        int at;
    };
    const Case cases[] = {
        {"Casa casa", "casa", 1, 6}, {"Casa casa", "Casa", 2, 0}, {"abcabc", "abc", 1, 1}, {"abcabc", "abc", 2, 4},
        {"abc", "c", 3, 3},          {"abc", "c", 4, 0},          {"abc", "", 1, 0},       {"abc", "a", 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lookUp(QString::fromLatin1(c.text), QString::fromLatin1(c.find), c.start), c.at) << c.text << " " << c.find;
}

TEST(FindReplace, ReplaceAllEndResults)
{
    struct Case {
        const char* text;
        const char* find;
        const char* replace;
        int start;
        const char* result;
        int count;
        int lastFoundAt;
        bool found;
    };
    const Case cases[] = {
        // A letter by itself doubled ends: each look-up starts behind the replacement.
        {"banana", "a", "aa", 1, "baanaanaa", 3, 8, true},
        {"cat cat", "cat", "cats", 1, "cats cats", 2, 6, true},
        {"a-b-c", "-", "", 1, "abc", 2, 3, true}, // "ab-c": the second dash at 3
        // From the caret: one character before it, so the occurrence starting there counts.
        {"cat cat cat", "cat", "dog", 5, "cat dog dog", 2, 9, true},
        {"cat cat cat", "cat", "dog", 2, "cat dog dog", 2, 9, true},
        {"cat cat cat", "cat", "dog", 1, "dog dog dog", 3, 9, true},
        // One replacement: the last position is the one found by an earlier look-up.
        {"one cat", "cat", "dog", 1, "one dog", 1, 0, true},
        {"nothing", "cat", "dog", 1, "nothing", 0, 0, false},
        {"Cat", "cat", "dog", 1, "Cat", 0, 0, false},
    };
    for (const Case& c : cases) {
        const ReplaceAllResult r = replaceAll(QString::fromLatin1(c.text), QString::fromLatin1(c.find),
                                              QString::fromLatin1(c.replace), c.start, 28000);
        EXPECT_EQ(r.text, QString::fromLatin1(c.result)) << c.text;
        EXPECT_EQ(r.count, c.count) << c.text;
        EXPECT_EQ(r.lastFoundAt, c.lastFoundAt) << c.text;
        EXPECT_EQ(r.found, c.found) << c.text;
        EXPECT_FALSE(r.limitReached) << c.text;
    }
}

TEST(FindReplace, ReplaceAllNeverTakesTheNotePastTheLimit)
{
    struct Case {
        int fill;  // letters x before the a's
        int as;    // letters a
        int count; // replacements of a by bb
        bool limit;
    };
    const Case cases[] = {
        {27995, 5, 0, true},  // the note is full: not even the first
        {27990, 5, 5, false}, // exactly to the limit
        {27990, 6, 4, true},  // stops at the limit, two a's left
        {27980, 5, 5, false},
    };
    for (const Case& c : cases) {
        const QString text = QString(c.fill, u'x') + QString(c.as, u'a');
        const ReplaceAllResult r = replaceAll(text, QStringLiteral("a"), QStringLiteral("bb"), 1, 28000);
        EXPECT_EQ(r.count, c.count) << c.fill << "+" << c.as;
        EXPECT_EQ(r.limitReached, c.limit) << c.fill << "+" << c.as;
        EXPECT_LE(r.text.size(), 28000);
        EXPECT_EQ(r.text, QString(c.fill, u'x') + QString(2 * c.count, u'b') + QString(c.as - c.count, u'a'));
    }
}

TEST(FindReplace, ReplacesEveryOneOf28000SingleCharacters)
{
    const QString text(28000, u'x');
    const ReplaceAllResult r = replaceAll(text, QStringLiteral("x"), QStringLiteral("y"), 1, 28000);
    EXPECT_EQ(r.count, 28000);
    EXPECT_EQ(r.text, QString(28000, u'y'));
    EXPECT_EQ(r.lastFoundAt, 28000);
}
