// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/colors.h"

#include <gtest/gtest.h>

using namespace varen::core;

// Red occupies bits 0-7, green 8-15 and blue 16-23. For example, 13160660 is 0xC8D0D4: red 0xD4 =
// 212, green 0xD0 = 208, blue 0xC8 = 200.
TEST(Colors, NumbersHoldRedInTheLowByteAndComeBackWhole)
{
    struct Case {
        quint32 number;
        int red, green, blue;
    };
    const Case cases[] = {
        {0, 0, 0, 0},
        {255, 255, 0, 0},
        {65280, 0, 255, 0},
        {16711680, 0, 0, 255},
        {16776960, 0, 255, 255},
        {13160660, 212, 208, 200},
        {16777215, 255, 255, 255},
        {0x00C0FFFF, 255, 255, 192},
    };
    for (const Case& c : cases) {
        const QColor colour = colorFromNumber(c.number);
        EXPECT_EQ(colour, QColor(c.red, c.green, c.blue)) << c.number;
        // The reverse mapping must give back the same number, so each case checks the round trip
        // in both directions.
        EXPECT_EQ(numberFromColor(QColor(c.red, c.green, c.blue)), c.number) << c.number;
    }
}

// Only decimal digits from 0 to 16777215, with surrounding spaces allowed, give a colour. Signs,
// fractions, hex, words, empty text and values too large for any integer all give no colour.
TEST(Colors, OnlyTheDecimalTextOfATwentyFourBitNumberIsAColour)
{
    const std::pair<const char*, std::optional<QColor>> cases[] = {
        {"255", QColor(255, 0, 0)},
        {" 16776960 ", QColor(0, 255, 255)},
        {"16777215", QColor(255, 255, 255)},
        {"0", QColor(0, 0, 0)},
        {"16777216", std::nullopt}, // above 24 bits
        {"-1", std::nullopt},
        {"rojo", std::nullopt},
        {"12.5", std::nullopt},
        {"0xFF", std::nullopt},
        {"", std::nullopt},
        {"99999999999999999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(colorFromText(QString::fromLatin1(text)), expected) << text;
}

TEST(Colors, ContrastIsMeasuredAsTheAccessibilityGuidelinesDo)
{
    // The ratio does not depend on the order of its arguments; black on white reaches the maximum
    // of 21.
    EXPECT_NEAR(varen::core::contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(varen::core::contrastRatio(Qt::white, Qt::black), 21.0, 0.01);
    EXPECT_NEAR(varen::core::contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // Any colour against itself gives the minimum ratio of 1.
    EXPECT_DOUBLE_EQ(varen::core::contrastRatio(Qt::red, Qt::red), 1.0);
    // The program's own backgrounds: the calendar's grey and the notices' yellow want black,
    // the agenda's black wants white.
    EXPECT_EQ(varen::core::legibleTextOn(varen::core::colorFromNumber(varen::core::defaultBackgroundNumber)), QColor(Qt::black));
    EXPECT_EQ(varen::core::legibleTextOn(varen::core::colorFromNumber(varen::core::lightYellowNumber)), QColor(Qt::black));
    EXPECT_EQ(varen::core::legibleTextOn(Qt::black), QColor(Qt::white));
}
