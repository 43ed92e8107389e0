// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/textcodec.h"

#include <gtest/gtest.h>

using namespace varen::core;

TEST(TextCodec, EveryByteSurvivesARoundTripThroughWindows1252)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(encodeText(decodeText(all)), all);
    EXPECT_EQ(fromWindows1252("\x80\x99\xf1"), QStringLiteral("€™ñ"));
}

TEST(TextCodec, TextBeyondTheCodePageIsWrittenAsUtf8BehindAMark)
{
    const QString text = QStringLiteral("Reunión — 会議");
    const QByteArray bytes = encodeText(text);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(decodeText(bytes), text);
    EXPECT_EQ(encodeText(QStringLiteral("Reunión — €")), QByteArray("Reuni\xf3n \x97 \x80"));
}

TEST(TextCodec, LineBreaksAndPositionsConvertBetweenFileAndWidget)
{
    EXPECT_EQ(toWidgetText(QStringLiteral("a\r\nb\nc\rd")), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(toFileText(QStringLiteral("a\nb\r\nc")), QStringLiteral("a\r\nb\r\nc"));

    const QString widget = QStringLiteral("ab\ncd\n\ne");
    // position in the widget -> position in the file (each break counts two)
    const std::pair<int, int> positions[] = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 8}, {7, 10}, {8, 11}};
    for (const auto& [inWidget, inFile] : positions) {
        EXPECT_EQ(toFilePosition(widget, inWidget), inFile) << inWidget;
        EXPECT_EQ(toWidgetPosition(widget, inFile), inWidget) << inFile;
    }
    EXPECT_EQ(toWidgetPosition(widget, 3), 2); // between CR and LF: before the break
}

TEST(TextCodec, TextThatBeginsLikeTheMarkReadsBackWhole)
{
    // The first characters of a text must never be taken for the mark that tells UTF-8 apart.
    const QString cases[] = {
        QStringLiteral("\uFEFFnota"),       // an invisible no-break space typed first
        QStringLiteral("\uFEFF\uFEFF日本"), // two of them before text beyond the code page
        QStringLiteral("ï»¿nota"),          // the mark's three bytes read as the code page
        QStringLiteral("ï»¿"),
        QStringLiteral("\uFEFF"),
    };
    for (const QString& text : cases) {
        EXPECT_EQ(decodeText(encodeText(text)), text) << text.toStdString();
        EXPECT_TRUE(decodesExactly(encodeText(text))) << text.toStdString();
    }
    // A file of the mark alone, or written before, reads as it always did.
    EXPECT_EQ(decodeText("\xEF\xBB\xBF"), QString());
    EXPECT_EQ(decodeText("\xEF\xBB\xBF\xC3\xB1"), QStringLiteral("ñ"));
    EXPECT_EQ(decodeText("\xEF\xBB\xBF"
                         "a\xC3"),
              QStringLiteral("a\uFFFD")); // cut short: still shown
    EXPECT_EQ(encodeText(QStringLiteral("ïnota")), QByteArray("\xEFnota"));
}
