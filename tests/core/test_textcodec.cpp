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
