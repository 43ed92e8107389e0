// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/statuspanels.h"

#include <gtest/gtest.h>

using namespace varen::shell;

TEST(StatusPanels, CountTheNoteAsStoredWithTheDateAndTime)
{
    const QDateTime now(QDate(2026, 12, 13), QTime(9, 5, 7));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    NoteCaret caret{QStringLiteral("ab\ncd"), 4, 2, 2};
    // The panels come back in order: stored length, characters, caret position, date and time.
    const auto open = statusPanels(&caret, now, english);
    EXPECT_EQ(open[0], QStringLiteral("6")); // five characters, the break counting two
    EXPECT_EQ(open[1], QStringLiteral("5"));
    EXPECT_EQ(open[2], QStringLiteral("2:2"));
    // With an English locale, the date reads as short weekday, day, short month and year, joined
    // by hyphens.
    EXPECT_EQ(open[3], QStringLiteral("Sun 13-Dec-2026"));
    EXPECT_EQ(open[4], QStringLiteral("09:05:07"));

    // With no note open, the three note panels read "0". The date still follows the locale given,
    // Spanish here.
    const auto closed = statusPanels(nullptr, now, QLocale(QLocale::Spanish, QLocale::Spain));
    EXPECT_EQ(closed[0], QStringLiteral("0"));
    EXPECT_EQ(closed[1], QStringLiteral("0"));
    EXPECT_EQ(closed[2], QStringLiteral("0"));
    EXPECT_TRUE(closed[3].contains(QStringLiteral("13-dic"))) << closed[3].toStdString(); // the platform language's names
}
