// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/picturefiles.h"

#include <gtest/gtest.h>

using namespace varen::utilities;

TEST(PictureFiles, APathJoinsFolderAndNameWithOneSeparator)
{
    struct Case {
        const char* folder;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {"/", "a.gif", "/a.gif"},
        {"C:\\", "a.gif", "C:\\a.gif"},
        {"/home/ana/pictures", "b c.JPG", "/home/ana/pictures/b c.JPG"},
        {"/media/usb/", "x.bmp", "/media/usb/x.bmp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joinPicturePath(QString::fromUtf8(c.folder), QString::fromUtf8(c.name)), QString::fromUtf8(c.path)) << c.folder;
}

TEST(PictureFiles, TheFullViewKeepsSmallPicturesCentredAndCutsLargeOnes)
{
    struct Case {
        QSize pixels;
        int boxLeft, boxWidth, boxHeight, windowWidth, windowHeight;
        const char* tooltip;
    };
    const Case cases[] = {
        // 3000 x 1500 twips: narrower than 5000, so centred in a window 5000 wide.
        {{200, 100}, 1000, 3000, 1500, 5000, 1900, "Imagen : p.png - ancho 200 alto 100"},
        // Larger than 800 x 600: cut to 12000 x 9000 twips; the tooltip keeps the picture's size.
        {{1000, 700}, 0, 12000, 9000, 12000, 9400, "Imagen : p.png - ancho 1000 alto 700"},
        {{800, 600}, 0, 12000, 9000, 12000, 9400, "Imagen : p.png - ancho 800 alto 600"},
        {{400, 2000}, 0, 6000, 9000, 6000, 9400, "Imagen : p.png - ancho 400 alto 2000"},
        {{1, 1}, 2492, 15, 15, 5000, 415, "Imagen : p.png - ancho 1 alto 1"},
    };
    for (const auto& c : cases) {
        const FullView view = fullView(c.pixels, QStringLiteral("p.png"));
        EXPECT_EQ(view.boxLeft, c.boxLeft) << c.pixels.width();
        EXPECT_EQ(view.boxWidth, c.boxWidth) << c.pixels.width();
        EXPECT_EQ(view.boxHeight, c.boxHeight) << c.pixels.width();
        EXPECT_EQ(view.windowWidth, c.windowWidth) << c.pixels.width();
        EXPECT_EQ(view.windowHeight, c.windowHeight) << c.pixels.width();
        EXPECT_EQ(view.tooltip, QString::fromUtf8(c.tooltip));
    }
}

TEST(PictureFiles, TheDrivesAreTheRootTheHomeAndRemovableMedia)
{
    const QByteArray table = "sysfs /sys sysfs rw 0 0\n"
                             "/dev/sda1 / ext4 rw 0 0\n"
                             "/dev/sdb1 /media/ana/MY\\040STICK vfat rw 0 0\n"
                             "/dev/sdc1 /mnt/backup ext4 rw 0 0\n"
                             "/dev/sdc1 /mnt/backup ext4 rw 0 0\n"
                             "/dev/sr0 /run/media/ana/CD iso9660 ro 0 0\n"
                             "tmpfs /run/user/1000 tmpfs rw 0 0\n"
                             "tmpfs /media tmpfs rw 0 0\n"
                             "garbage\n\n \x01\x02\n";
    EXPECT_EQ(mountedDrives(table, QStringLiteral("/home/ana/")),
              (QStringList{QStringLiteral("/"), QStringLiteral("/home/ana"), QStringLiteral("/media/ana/MY STICK"),
                           QStringLiteral("/mnt/backup"), QStringLiteral("/run/media/ana/CD")}));
    EXPECT_EQ(mountedDrives({}, {}), QStringList{QStringLiteral("/")});
    // The home comes second wherever it sorts, and is not listed twice when it is a mount point.
    EXPECT_EQ(mountedDrives("/dev/sdb1 /media/a vfat rw 0 0\n/dev/sdc1 /mnt/z/home ext4 rw 0 0\n", QStringLiteral("/mnt/z/home")),
              (QStringList{QStringLiteral("/"), QStringLiteral("/mnt/z/home"), QStringLiteral("/media/a")}));
}

TEST(PictureFiles, TheDiskRequestSpeaksTheLanguage)
{
    const char* expected[]
        = {"Inserte Diskette", "Insert Diskette", "Insérez le Diskette", "Inserisca Diskette", "Insira Diskette"};
    for (int language = 0; language < 5; ++language)
        EXPECT_EQ(diskRequest(language), QString::fromUtf8(expected[language]));
    EXPECT_EQ(diskRequest(7), QStringLiteral("Inserte Diskette"));
}

TEST(PictureFiles, OnlyPicturesAreListed)
{
    const QStringList patterns = picturePatterns();
    for (const char* shown : {"*.gif", "*.jpg", "*.ico", "*.wmf", "*.bmp", "*.cur", "*.jpe", "*.jpeg", "*.png"})
        EXPECT_TRUE(patterns.contains(QString::fromLatin1(shown))) << shown;
    EXPECT_FALSE(patterns.contains(QStringLiteral("*.txt")));
}
