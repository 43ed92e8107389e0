#include "platform/hiveformat.h"

#include <gtest/gtest.h>

using namespace varen::platform;

namespace {
const QString root = QStringLiteral("HKEY_CURRENT_USER");
}

TEST(HiveFormat, EveryValueTypeSurvivesTheTextFormByteForByte)
{
    Hive hive;
    const QString key = QStringLiteral("Software\\Maker\\App");
    const std::vector<std::pair<QString, RegistryValue>> values{
        {"plain", {RegSz, "Courier"}},
        {"quotes", {RegSz, "say \"hi\" C:\\dir\\"}},
        {"withNul", {RegSz, QByteArray("text\0", 5)}},
        {"highBytes", {RegSz, "Espa\xf1ol \x80"}},
        {"control", {RegSz, "line\r\nbreak"}},
        {"empty", {RegSz, ""}},
        {"number", {RegDword, QByteArray("\x78\x56\x34\x12", 4)}},
        {"binary", {RegBinary, QByteArray("\x00\xff\x10", 3)}},
        {"multi", {RegMultiSz, QByteArray("a\0b\0\0", 5)}},
        {"", {RegSz, "the default value"}},
    };
    for (const auto& [name, value] : values)
        hive.setValue(key, name, value);

    const QByteArray text = formatHive(hive, root);
    EXPECT_TRUE(text.startsWith("REGEDIT4\r\n"));
    EXPECT_TRUE(text.contains("\"plain\"=\"Courier\"\r\n")) << text.constData();
    EXPECT_TRUE(text.contains("\"withNul\"=hex(1):74,65,78,74,00")) << text.constData();
    EXPECT_TRUE(text.contains("\"number\"=dword:12345678")) << text.constData();
    EXPECT_TRUE(text.contains("@=\"the default value\"")) << text.constData();

    const auto parsed = parseHive(text, root);
    ASSERT_TRUE(parsed);
    for (const auto& [name, value] : values) {
        const RegistryValue* read = parsed->value(key, name);
        ASSERT_NE(read, nullptr) << name.toStdString();
        EXPECT_EQ(*read, value) << name.toStdString();
    }
}

TEST(HiveFormat, KeyPathsIgnoreTrailingBackslashesAndLetterCase)
{
    Hive hive;
    hive.setValue(QStringLiteral("Software\\Maker\\App\\"), QStringLiteral("Idioma"), {RegSz, "1"});
    ASSERT_NE(hive.value(QStringLiteral("software\\MAKER\\app"), QStringLiteral("IDIOMA")), nullptr);
    EXPECT_TRUE(hive.hasKey(QStringLiteral("Software\\Maker")));
    EXPECT_TRUE(hive.hasSubkeys(QStringLiteral("Software\\Maker")));
    EXPECT_FALSE(hive.hasSubkeys(QStringLiteral("Software\\Maker\\App")));
    // A sibling whose name sorts between the key and its subkeys is not a subkey.
    hive.createKey(QStringLiteral("Software\\Maker\\App Two"));
    EXPECT_FALSE(hive.hasSubkeys(QStringLiteral("Software\\Maker\\App")));
}

TEST(HiveFormat, ReadsRegeditContinuationLinesAndComments)
{
    const QByteArray text = "REGEDIT4\r\n; a comment\r\n\r\n[HKEY_CURRENT_USER\\A\\B]\r\n\"bin\"=hex:01,02,\\\r\n  03,04\r\n";
    const auto parsed = parseHive(text, root);
    ASSERT_TRUE(parsed);
    const RegistryValue* value = parsed->value(QStringLiteral("A\\B"), QStringLiteral("bin"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->data, QByteArray("\x01\x02\x03\x04", 4));
}

TEST(HiveFormat, TextThatIsNoHiveOfThisRootIsRefused)
{
    const QByteArray cases[] = {
        "",
        "not a hive at all",
        "\x89PNG\r\n\x1a\n",
        "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Other]\r\n",             // another root
        "REGEDIT4\r\n\"orphan\"=\"value before any key\"\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=dword:12\r\n",  // short number
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=hex:zz\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=\"unterminated\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A\r\n",
    };
    for (const QByteArray& text : cases)
        EXPECT_FALSE(parseHive(text, root)) << text.constData();
}
