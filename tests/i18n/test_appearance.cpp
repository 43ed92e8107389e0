// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/appearance.h"
#include "platform/autostart.h"

#include "../support/temproot.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varen::i18n;

TEST(Appearance, PointSizesAreNumbersTheFontDialogOffers)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"10", 10.0},          {"10.5", 10.5},         {" 12 ", 12.0},        {"1", 1.0},
        {"72", 72.0},          {"0", std::nullopt},    {"999", std::nullopt}, {"73", std::nullopt},
        {"-3", std::nullopt},  {"diez", std::nullopt}, {"", std::nullopt},    {"nan", std::nullopt},
        {"inf", std::nullopt}, {"12pt", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(pointSizeFromText(QString::fromLatin1(text)), expected) << text;
}

// The day-size checks below share pointSizeFromText's 1..72 range as their first step.
TEST(Appearance, TheDaySizeIsCappedAtTwelveAndFallsBackToTen)
{
    // Stored text that passes the 1..72 check is capped at 12, so "72" gives 12. Text that fails
    // the check, such as "0", "999" or a word, gives 10, not 12.
    const std::pair<const char*, double> stored[] = {
        {"8", 8}, {"12", 12}, {"14", 12}, {"72", 12}, {"10.5", 10.5}, {"0", 10}, {"999", 10}, {"grande", 10}, {"", 10},
    };
    for (const auto& [text, expected] : stored)
        EXPECT_EQ(daySizeFromText(QString::fromLatin1(text)), expected) << text;
    // A size picked in the dialog is only capped, never replaced: 36 comes back as 12 and 8 stays
    // 8.
    const std::pair<double, double> chosen[] = {{8, 8}, {12, 12}, {14, 12}, {36, 12}};
    for (const auto& [size, expected] : chosen)
        EXPECT_EQ(chosenDaySize(size), expected) << size;
}

TEST(Appearance, TheNoteSizeFallsBackToTwelve)
{
    // A stored note size that fails the 1..72 check gives 12. Unlike the day size, there is no cap
    // below 72.
    const std::pair<const char*, double> stored[] = {{"18", 18}, {"9.5", 9.5}, {"0", 12}, {"999", 12}, {"doce", 12}};
    for (const auto& [text, expected] : stored)
        EXPECT_EQ(noteSizeFromText(QString::fromLatin1(text)), expected) << text;
    // A dialog size above the 72-point top is clamped to 72, not reset to the fallback of 12.
    EXPECT_EQ(chosenNoteSize(200), 72);
    EXPECT_EQ(chosenNoteSize(16), 16);
}

TEST(Appearance, SizesAreStoredAsPlainDecimals)
{
    // Whole sizes lose their decimal point ("10", not "10.0"). Fractions keep only the digits they
    // need, so 7.25 is written as "7.25".
    const std::pair<double, const char*> cases[] = {{10, "10"}, {12, "12"}, {10.5, "10.5"}, {7.25, "7.25"}};
    for (const auto& [size, text] : cases)
        EXPECT_EQ(sizeText(size), QString::fromLatin1(text)) << size;
}

TEST(Appearance, StylesReadBothTheirStoredForms)
{
    // Words are matched without regard to case ("TRUE", "false"). Any other text is read as a
    // number, where nonzero means on, so "-1" and "2.5" are on. Text that is neither, like "sí" or
    // an empty string, is off.
    const std::pair<const char*, bool> cases[] = {
        {"0", false},     {"False", false}, {"True", true}, {"1", true}, {"-1", true},
        {"false", false}, {"TRUE", true},   {"sí", false},  {"", false}, {"2.5", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(styleFromText(QString::fromUtf8(text)), expected) << text;
    EXPECT_EQ(styleText(true), QStringLiteral("True"));
    EXPECT_EQ(styleText(false), QStringLiteral("False"));
    // styleText and styleFromText must round-trip, so a stored "True" or "False" reads back as
    // what was written.
    for (const bool on : {true, false})
        EXPECT_EQ(styleFromText(styleText(on)), on);
}

TEST(Appearance, APictureIsTakenByTheEndOfItsName)
{
    // Only the end of the name counts, in any case, and no dot is needed, so "fotojpg" and "JPEG"
    // pass. Endings such as ".jpe" and ".tif" are refused. A trailing space spoils a match, and a
    // name shorter than any accepted ending, like "gi", fails.
    const std::pair<const char*, bool> cases[] = {
        {"/fotos/photo.jpeg", true},
        {"/fotos/PHOTO.Gif", true},
        {"c.ico", true},
        {"c.JPG", true},
        {"c.bmp", true},
        {"c.WmF", true},
        {"fotojpg", true},
        {"JPEG", true},
        {"/fotos/photo.png", true},
        {"photo.PnG", true},
        {"/fotos/photo.tif", false},
        {"c.jpe", false},
        {"c.gif ", false},
        {"", false},
        {"gi", false},
    };
    for (const auto& [name, accepted] : cases)
        EXPECT_EQ(acceptedPictureName(QString::fromLatin1(name)), accepted) << name;
}

TEST(Appearance, NoStoredPictureIsZeroOrNothing)
{
    // Both "0" and an empty value mean no picture, but a real path whose file name is "0.jpg" must
    // still come back whole.
    EXPECT_EQ(storedPicturePath(QStringLiteral("0")), std::nullopt);
    EXPECT_EQ(storedPicturePath(QString()), std::nullopt);
    EXPECT_EQ(storedPicturePath(QStringLiteral("/fotos/0.jpg")), QStringLiteral("/fotos/0.jpg"));
}

TEST(Appearance, EntryArgumentsAreQuotedAndEscapedTwice)
{
    // Each argument is wrapped in double quotes. A double quote, dollar, backquote or backslash
    // gets a backslash, and that backslash is itself doubled, so a"b becomes "a\\"b". A percent
    // sign is doubled to %%, while tabs and single quotes pass unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"/usr/bin/varen", R"("/usr/bin/varen")"}, {"/home/ana/mis programas/varen", R"("/home/ana/mis programas/varen")"},
        {R"(/opt/a"b)", R"("/opt/a\\"b")"},        {"/opt/$HOME", R"("/opt/\\$HOME")"},
        {"/opt/`x`", R"("/opt/\\`x\\`")"},         {R"(/opt/back\slash)", R"("/opt/back\\\\slash")"},
        {"/opt/100%", R"("/opt/100%%")"},          {"/opt/a\tb", R"("/opt/a\tb")"},
        {"/opt/it's", R"("/opt/it's")"},
    };
    for (const auto& [argument, expected] : cases)
        EXPECT_EQ(desktopEntryArgument(QString::fromUtf8(argument)), QString::fromUtf8(expected)) << argument;
}

TEST(Appearance, TheStartEntryNamesTheRootOnlyWhenItIsNotTheDefault)
{
    // The third argument says whether the root is the default one. Only when it is not does the
    // command run through env with VAREN_ROOT set, quoted whole so the space in "otra raíz" stays
    // inside one argument.
    const QString ownRoot
        = QString::fromUtf8(autostartEntryText(QStringLiteral("/opt/varen/varen"), QStringLiteral("/home/ana/otra raíz"), false));
    EXPECT_TRUE(ownRoot.startsWith(QStringLiteral("[Desktop Entry]\n")));
    EXPECT_TRUE(ownRoot.contains(QStringLiteral("\nExec=env \"VAREN_ROOT=/home/ana/otra raíz\" \"/opt/varen/varen\"\n")));
    EXPECT_TRUE(ownRoot.contains(QStringLiteral("\nType=Application\n")));
    // X-Varen-Root appears in both forms and ends the text, so the root is recorded even when the
    // command does not name it.
    EXPECT_TRUE(ownRoot.endsWith(QStringLiteral("\nX-Varen-Root=/home/ana/otra raíz\n")));

    const QString defaultRoot = QString::fromUtf8(
        autostartEntryText(QStringLiteral("/opt/varen/varen"), QStringLiteral("/home/ana/.local/share/varen"), true));
    EXPECT_TRUE(defaultRoot.contains(QStringLiteral("\nExec=\"/opt/varen/varen\"\n")));
    EXPECT_TRUE(defaultRoot.contains(QStringLiteral("\nX-Varen-Root=/home/ana/.local/share/varen\n")));
}

// The entry written for a root is the one the uninstaller's removal takes for that root's, and
// only that root's.
TEST(Appearance, TheUninstallerKnowsTheStartEntryAsThisRootsOwn)
{
    // Pointing XDG_CONFIG_HOME at a temporary folder puts the start entry inside it, away from the
    // user's own. The variable is unset at the end so later tests see the normal environment.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const QString root = config.filePath(QStringLiteral("a root"));
    varen::test::writeBytes(varen::platform::autostartEntryPath(), autostartEntryText(QStringLiteral("/opt/varen"), root, false));
    // When asked to remove another root's entry, removal reports false and the file stays.
    EXPECT_FALSE(varen::platform::removeAutostartEntry(config.filePath(QStringLiteral("another root"))));
    EXPECT_TRUE(QFileInfo::exists(varen::platform::autostartEntryPath()));
    EXPECT_TRUE(varen::platform::autostartEntryIsFor(root));
    EXPECT_TRUE(varen::platform::removeAutostartEntry(root));
    EXPECT_FALSE(QFileInfo::exists(varen::platform::autostartEntryPath()));
    qunsetenv("XDG_CONFIG_HOME");
}
