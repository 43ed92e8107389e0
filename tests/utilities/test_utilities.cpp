// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translations.h"
#include "utilities/memorylines.h"
#include "utilities/processending.h"

#include "../support/scripted.h"

#include <gtest/gtest.h>

namespace {

using namespace varen;
using utilities::memoryLines;

// The lines in a language; Spanish unless a case says otherwise.
struct InLanguage {
    explicit InLanguage(i18n::Language language = i18n::Language::Spanish) { i18n::installLanguage(language); }
    ~InLanguage() { i18n::installLanguage(i18n::Language::Spanish); }
};

platform::MemoryFigures figuresOf128Megabytes()
{
    platform::MemoryFigures f;
    f.totalPhysical = 128000000;
    f.availablePhysical = 32000000;
    f.totalVirtual = 2147352576;
    f.availableVirtual = 2147352576 - 1073676288;
    f.totalPageFile = 0;
    f.availablePageFile = 0;
    return f;
}

TEST(MemoryLines, ThePhysicalLineOf128Megabytes)
{
    InLanguage spanish;
    const auto lines = memoryLines(figuresOf128Megabytes(), QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(lines[0].text.toStdString(), "Memoria Fisica Usada (RAM) : 96.00 MB   75.00%   Total => 128.00 MB   ");
    EXPECT_EQ(lines[0].used, 96000000u);
    EXPECT_EQ(lines[0].total, 128000000u);
}

TEST(MemoryLines, EachKindWithTheLocalesDecimalSign)
{
    using i18n::Language;
    struct Case {
        Language language;
        QLocale locale;
        int kind;
        const char* line;
    };
    const Case cases[] = {
        {Language::Spanish, QLocale(QLocale::Spanish, QLocale::Spain), 0,
         "Memoria Fisica Usada (RAM) : 96,00 MB   75,00%   Total => 128,00 MB   "},
        {Language::Spanish, QLocale(QLocale::German, QLocale::Germany), 1,
         "Memoria Virtual Usada : 1073,68 MB   50,00%   Total => 2147,35 MB   "},
        {Language::English, QLocale(QLocale::English, QLocale::UnitedStates), 1,
         "Virtual Memory Used: 1073.68 MB   50.00%   Total => 2147.35 MB   "},
        // No page file: nothing used of nothing.
        {Language::French, QLocale(QLocale::French, QLocale::France), 2,
         "Dossier de la Page a Utilisé : 0,00 MB   0,00%   Totale => 0,00 MB   "},
        {Language::Italian, QLocale(QLocale::Italian, QLocale::Italy), 0,
         "Memoria Fisica Usò (RAM) : 96,00 MB   75,00%   Totale => 128,00 MB   "},
        {Language::Portuguese, QLocale(QLocale::Portuguese, QLocale::Portugal), 2,
         "Arquivo de Página Usou : 0,00 MB   0,00%   Total => 0,00 MB   "},
    };
    for (const Case& c : cases) {
        InLanguage language(c.language);
        EXPECT_EQ(memoryLines(figuresOf128Megabytes(), c.locale)[c.kind].text.toStdString(), c.line)
            << c.locale.name().toStdString();
    }
}

TEST(MemoryLines, LargeMachinesShowNoGroupSeparator)
{
    InLanguage spanish;
    platform::MemoryFigures f;
    f.totalPhysical = 68719476736; // 64 GiB
    f.availablePhysical = 0;
    EXPECT_EQ(memoryLines(f, QLocale(QLocale::English, QLocale::UnitedStates))[0].text.toStdString(),
              "Memoria Fisica Usada (RAM) : 68719.48 MB   100.00%   Total => 68719.48 MB   ");
}

TEST(MemoryLines, MoreCommittedThanTheLimitShowsTheTrueFigures)
{
    InLanguage spanish;
    platform::MemoryFigures f;
    f.totalPhysical = 1000000;
    f.totalVirtual = 2000000000;
    f.availableVirtual = 0;
    f.committedVirtual = 3000000000;
    const auto line = memoryLines(f, QLocale(QLocale::English, QLocale::UnitedStates))[1];
    EXPECT_EQ(line.text.toStdString(), "Memoria Virtual Usada : 3000.00 MB   150.00%   Total => 2000.00 MB   ");
    EXPECT_EQ(line.used, 3000000000u);
}

struct Ending : ::testing::Test {
    test::ScriptedProcessTable table;
    test::FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    utilities::EndingReport end(const char* entry) { return utilities::ProcessEnder(table, clock).end(QString::fromUtf8(entry)); }
    QStringList runningNames() const { return utilities::processListEntries(table.running); }
};

TEST(ProcessList, EntriesAreTheNamesInLowerCaseInTheSystemsOrder)
{
    test::ScriptedProcessTable table;
    table.add(30, QStringLiteral("Zeta"));
    table.add(4, QStringLiteral("BASH"));
    table.add(12, QStringLiteral("Ñandú Editor"));
    EXPECT_EQ(utilities::processListEntries(table.processes()), (QStringList{"zeta", "bash", "ñandú editor"}));
}

TEST(ProcessList, AProgramIsItsWholeName)
{
    struct Case {
        const char* process;
        const char* entry;
        bool runs;
    };
    const Case cases[] = {
        {"sh", "sh", true},       {"bash", "sh", false},          {"zsh", "sh", false},
        {"ssh", "sh", false},     {"sh", "bash", false},          {"Sleepy", "sleepy", true},
        {"ÑANDÚ", "ñandú", true}, {"my editor", "editor", false}, {"my editor", "my editor", true},
        {"sh", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utilities::runsProgram({1, QString::fromUtf8(c.process), 0}, QString::fromUtf8(c.entry)), c.runs)
            << c.process << " / " << c.entry;
}

TEST_F(Ending, EndsEveryInstanceOfTheProgramAndNoOther)
{
    table.add(10, QStringLiteral("bash"));
    table.add(11, QStringLiteral("sh"));
    table.add(12, QStringLiteral("zsh"));
    table.add(13, QStringLiteral("ssh"));
    table.add(14, QStringLiteral("SH"));
    const auto report = end("sh");
    EXPECT_EQ(report.ended, 2);
    EXPECT_EQ(report.forced, 0);
    EXPECT_EQ(table.asked, (QList<qint64>{11, 14}));
    EXPECT_TRUE(table.forced.isEmpty());
    EXPECT_EQ(runningNames(), (QStringList{"bash", "zsh", "ssh"}));
}

TEST_F(Ending, WhatIgnoresThePoliteRequestIsForcedAfterTheGrace)
{
    table.add(20, QStringLiteral("editor"));
    table.add(21, QStringLiteral("editor"));
    table.ignoresRequest = {21};
    const QDateTime before = clock.now();
    const auto report = end("editor");
    EXPECT_EQ(report.ended, 2);
    EXPECT_EQ(report.forced, 1);
    EXPECT_EQ(table.asked, (QList<qint64>{20, 21}));
    EXPECT_EQ(table.forced, (QList<qint64>{21}));
    EXPECT_EQ(before.msecsTo(clock.now()), utilities::ProcessEnder::graceMilliseconds) << "the grace was waited on the clock";
    EXPECT_TRUE(table.running.isEmpty());
}

TEST_F(Ending, NoGraceIsWaitedWhenEverythingEndedAtOnce)
{
    table.add(20, QStringLiteral("editor"));
    end("editor");
    EXPECT_EQ(clock.waits, 0);
    EXPECT_TRUE(table.forced.isEmpty());
}

TEST_F(Ending, WhatMayNotBeEndedIsReportedAndNotCounted)
{
    table.add(30, QStringLiteral("daemon"));
    table.add(31, QStringLiteral("daemon"));
    table.notAllowed = {30};
    const auto report = end("daemon");
    EXPECT_EQ(report.ended, 1);
    EXPECT_EQ(report.notAllowed, QStringList{QStringLiteral("daemon (30)")});
    EXPECT_FALSE(report.nothingRan());
    EXPECT_EQ(runningNames(), QStringList{QStringLiteral("daemon")});
}

TEST_F(Ending, AProgramNoLongerRunningEndsNothing)
{
    table.add(40, QStringLiteral("other"));
    const auto report = end("gone");
    EXPECT_TRUE(report.nothingRan());
    EXPECT_TRUE(table.asked.isEmpty());
    EXPECT_EQ(runningNames(), QStringList{QStringLiteral("other")});
}

TEST_F(Ending, TheOrganiserIsNeverSignalled)
{
    table.own = 50;
    table.add(50, QStringLiteral("varen"));
    table.add(51, QStringLiteral("varen"));
    const auto report = end("varen");
    EXPECT_TRUE(report.organiser);
    EXPECT_EQ(report.ended, 1);
    EXPECT_EQ(table.asked, QList<qint64>{51});
    EXPECT_FALSE(report.nothingRan());
}

} // namespace
