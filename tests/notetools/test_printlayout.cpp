// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/printlayout.h"

#include <gtest/gtest.h>

namespace {

using varen::notetools::layOutPages;
using varen::notetools::Paper;

// A print text as the box shows it: the two empty lines, then `count` numbered lines.
QStringList printLines(int count)
{
    // The two leading empty lines of the box text are not counted: page line counts add up to
    // textLines alone.
    QStringList lines{QString(), QString()};
    for (int k = 1; k <= count; ++k)
        lines << QStringLiteral("line %1").arg(k);
    return lines;
}

TEST(LayOutPages, SplitsAtTheLinesPerPageOfEachPaper)
{
    struct Case {
        const char* what;
        int textLines;
        Paper paper;
        std::vector<int> linesOnPages;
    };
    // Letter holds 49 lines on the first page and 50 on later ones ("three Letter pages" gives 49,
    // 50, 2); A4 holds 53, fan-fold 57, and Legal at least 58.
    const Case cases[] = {
        {"three lines", 3, Paper::Letter, {3}},
        {"58 lines on Letter", 58, Paper::Letter, {49, 9}},
        {"58 lines on A4", 58, Paper::A4, {53, 5}},
        {"58 lines on Legal", 58, Paper::Legal, {58}},
        {"58 lines on fan-fold", 58, Paper::Fanfold, {57, 1}},
        {"a Letter page filled exactly", 49, Paper::Letter, {49}},
        {"one line more", 50, Paper::Letter, {49, 1}},
        {"three Letter pages", 49 + 50 + 2, Paper::Letter, {49, 50, 2}},
        {"nothing", 0, Paper::Letter, {0}},
    };
    for (const Case& c : cases) {
        const auto pages = layOutPages(printLines(c.textLines), c.paper);
        std::vector<int> counts;
        for (const auto& page : pages)
            counts.push_back(static_cast<int>(page.lines.size()));
        EXPECT_EQ(counts, c.linesOnPages) << c.what;
        // Every footer counts the pages printed.
        for (std::size_t p = 0; p < pages.size(); ++p)
            EXPECT_EQ(pages[p].footer, QStringLiteral("Page %1 / %2").arg(p + 1).arg(pages.size())) << c.what;
    }
}

TEST(LayOutPages, KeepsTheLinesInOrderAndCutsLongOnes)
{
    QStringList lines = printLines(2);
    lines << QString(200, u'x') << QString();
    const auto pages = layOutPages(lines, Paper::A4);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].lines, (QStringList{QStringLiteral("line 1"), QStringLiteral("line 2"), QString(136, u'x'), QString()}));
}

TEST(AgendaPrintText, HasTheTitleAndAllThirtySixSlotsWithTheirTimes)
{
    // The 36 slots are the half hours from 06:00 to 23:30: 18 hours × 2.
    QStringList slots(36);
    slots[0] = QStringLiteral("Dentist");
    slots[35] = QStringLiteral("Sleep");
    const QString text = varen::notetools::agendaPrintText(QStringLiteral("12-13-2026"), slots);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // Lines are joined by CR LF and the text ends with one, so splitting gives title, blank line,
    // 36 slots and a final empty piece: 39.
    ASSERT_EQ(lines.size(), 2 + 36 + 1);
    EXPECT_EQ(lines[0], QStringLiteral("****** 12-13-2026 ******"));
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], QStringLiteral("06:00 : Dentist"));
    // Half hours show only ":30", indented to line up under the hour.
    EXPECT_EQ(lines[3], QStringLiteral("  :30 : "));
    EXPECT_EQ(lines[36], QStringLiteral("23:00 : "));
    EXPECT_EQ(lines[37], QStringLiteral("  :30 : Sleep"));
    EXPECT_EQ(lines[38], QString()); // the text ends with a line break
}

} // namespace
