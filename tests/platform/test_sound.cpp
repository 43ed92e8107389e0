// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sound.h"

#include "../support/temproot.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

TEST(LooksLikeWave, OnlyARiffWaveHeaderCounts)
{
    varen::test::TempRoot root;
    // Each case is written to a file of the given name and checked against the expected result.
    struct Case {
        const char* name;
        QByteArray bytes;
        bool wave;
    };
    const Case cases[] = {
        {"tune.wav", QByteArray("RIFF\x24\x00\x00\x00WAVEfmt ", 16), true},
        {"tune.mp3", QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00\x00\x00", 12), false},
        {"short.wav", QByteArray("RIFF"), false},
        {"empty.wav", QByteArray(), false},
    };
    for (const Case& c : cases) {
        const QString path = root.file(QString::fromLatin1(c.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        EXPECT_EQ(varen::platform::looksLikeWave(path), c.wave) << c.name;
    }
    // A missing file and a folder both count as not a wave.
    EXPECT_FALSE(varen::platform::looksLikeWave(root.file(QStringLiteral("vanished.wav"))));
    EXPECT_FALSE(varen::platform::looksLikeWave(root.path())); // a folder
}

} // namespace
