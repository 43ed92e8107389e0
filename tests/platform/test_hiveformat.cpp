// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hiveformat.h"

#include <gtest/gtest.h>

using namespace varen::platform;

namespace {
// The root is given to both formatHive and parseHive; parsing refuses a text written for another
// root.
const QString root = QStringLiteral("HKEY_CURRENT_USER");
}

TEST(HiveFormat, EveryValueTypeSurvivesTheTextFormByteForByte)
{
    Hive hive;
    const QString key = QStringLiteral("Software\\Maker\\App");
    // The values cover an embedded NUL, bytes above 127, CR LF, an empty string, a four-byte
    // dword, binary, a multi-string ending in two NULs, and the empty name used for the key's
    // default value.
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
    // A string value that holds a NUL is not written as quoted text but as hex(1), one pair of hex
    // digits per byte.
    EXPECT_TRUE(text.contains("\"withNul\"=hex(1):74,65,78,74,00")) << text.constData();
    // The dword's bytes are stored low byte first, so 78 56 34 12 is written as dword:12345678.
    EXPECT_TRUE(text.contains("\"number\"=dword:12345678")) << text.constData();
    // The value with the empty name is written as @.
    EXPECT_TRUE(text.contains("@=\"the default value\"")) << text.constData();

    const auto parsed = parseHive(text, root);
    ASSERT_TRUE(parsed);
    for (const auto& [name, value] : values) {
        const RegistryValue* read = parsed->value(key, name);
        ASSERT_NE(read, nullptr) << name.toStdString();
        // After the round trip, every value's type and bytes must compare equal to what was set.
        EXPECT_EQ(*read, value) << name.toStdString();
    }
}

TEST(HiveFormat, KeyPathsIgnoreTrailingBackslashesAndLetterCase)
{
    Hive hive;
    // A trailing backslash on the key path is dropped, and the parent key Software\Maker exists
    // without being created on its own.
    hive.setValue(QStringLiteral("Software\\Maker\\App\\"), QStringLiteral("Idioma"), {RegSz, "1"});
    // Lookups ignore letter case in both the key path and the value name.
    ASSERT_NE(hive.value(QStringLiteral("software\\MAKER\\app"), QStringLiteral("IDIOMA")), nullptr);
    EXPECT_TRUE(hive.hasKey(QStringLiteral("Software\\Maker")));
    EXPECT_TRUE(hive.hasSubkeys(QStringLiteral("Software\\Maker")));
    EXPECT_FALSE(hive.hasSubkeys(QStringLiteral("Software\\Maker\\App")));
    // A sibling whose name sorts between the key and its subkeys is not a subkey.
    hive.createKey(QStringLiteral("Software\\Maker\\App Two"));
    EXPECT_FALSE(hive.hasSubkeys(QStringLiteral("Software\\Maker\\App")));
}

namespace {

// keys() is keyed by the normalised, lower-cased path, so the path is normalised and lowered
// before at(). The values come back in their stored order, each spelled as first set.
QStringList valueNames(const Hive& hive, const QString& keyPath)
{
    QStringList names;
    for (const auto& [name, value] : hive.keys().at(Hive::normalizedPath(keyPath).toLower()).values)
        names << name;
    return names;
}

} // namespace

TEST(HiveFormat, ValuesKeepTheirPlaceAndFirstSpellingThroughChangesAndRemovals)
{
    const QString key = QStringLiteral("Software\\Maker\\App");
    Hive hive;
    for (const char* name : {"a", "B", "c", "d"})
        hive.setValue(key, QString::fromLatin1(name), {RegSz, name});
    // "b" names the same value as "B": the data changes, but the name keeps the spelling "B" and
    // stays in its place.
    hive.setValue(key, QStringLiteral("b"), {RegSz, "changed"}); // the same value, in its place
    EXPECT_TRUE(hive.removeValue(key, QStringLiteral("A")));
    // The value is already gone, so a second removal reports false.
    EXPECT_FALSE(hive.removeValue(key, QStringLiteral("a")));
    hive.setValue(key, QStringLiteral("A"), {RegSz, "again"}); // a new value, at the end
    EXPECT_TRUE(hive.removeValue(key, QStringLiteral("C")));

    // After the changes the order is B, d, A: B and d keep their places and the re-added value
    // sits at the end.
    EXPECT_EQ(valueNames(hive, key), (QStringList{QStringLiteral("B"), QStringLiteral("d"), QStringLiteral("A")}));
    const std::pair<const char*, const char*> expected[] = {{"b", "changed"}, {"D", "d"}, {"a", "again"}};
    for (const auto& [name, data] : expected) {
        const RegistryValue* value = hive.value(key, QString::fromLatin1(name));
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(value->data, QByteArray(data)) << name;
    }
    EXPECT_EQ(hive.value(key, QStringLiteral("c")), nullptr);

    // Formatting and parsing again must keep that order.
    const auto parsed = parseHive(formatHive(hive, root), root);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(valueNames(*parsed, key), valueNames(hive, key));
}

TEST(HiveFormat, AKeyWithTwentyThousandValuesReadsBackWhole)
{
    const QString key = QStringLiteral("Software\\Maker\\App");
    Hive hive;
    // The data is the number's text cut or padded with dots to four bytes, so 7 becomes "7..." and
    // 12345 becomes "1234".
    for (int i = 0; i < 20000; ++i)
        hive.setValue(key, QStringLiteral("Value%1").arg(i), {RegDword, QByteArray::number(i).leftJustified(4, '.', true)});
    QByteArray text = formatHive(hive, root);
    // The value name "value0" matches Value0 regardless of case.
    text += "[HKEY_CURRENT_USER\\Software\\Maker\\App]\r\n\"value0\"=\"last\"\r\n"; // a later line wins, in place
    const auto parsed = parseHive(text, root);
    ASSERT_TRUE(parsed);
    const QStringList names = valueNames(*parsed, key);
    // The count stays 20000 and the first name is still spelled "Value0", so the later line
    // replaced the value rather than adding one; its data becomes "last".
    ASSERT_EQ(names.size(), 20000);
    EXPECT_EQ(names.first(), QStringLiteral("Value0"));
    EXPECT_EQ(names.last(), QStringLiteral("Value19999"));
    EXPECT_EQ(parsed->value(key, QStringLiteral("VALUE0"))->data, QByteArray("last"));
    EXPECT_EQ(parsed->value(key, QStringLiteral("value12345"))->data, QByteArray("1234"));
}

TEST(HiveFormat, ReadsRegeditContinuationLinesAndComments)
{
    // A line ending in a backslash continues on the next line after its leading spaces. Lines
    // starting with ";" and blank lines are skipped.
    const QByteArray text = "REGEDIT4\r\n; a comment\r\n\r\n[HKEY_CURRENT_USER\\A\\B]\r\n\"bin\"=hex:01,02,\\\r\n  03,04\r\n";
    const auto parsed = parseHive(text, root);
    ASSERT_TRUE(parsed);
    const RegistryValue* value = parsed->value(QStringLiteral("A\\B"), QStringLiteral("bin"));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->data, QByteArray("\x01\x02\x03\x04", 4));
}

TEST(HiveFormat, TextThatIsNoHiveOfThisRootIsRefused)
{
    // Each text must be refused: no REGEDIT4 header, another root, a value before any key, a dword
    // of only two digits, a bad hex digit, an unclosed quote, or an unclosed key bracket.
    const QByteArray cases[] = {
        "",
        "not a hive at all",
        "\x89PNG\r\n\x1a\n",
        "REGEDIT4\r\n[HKEY_LOCAL_MACHINE\\Other]\r\n", // another root
        "REGEDIT4\r\n\"orphan\"=\"value before any key\"\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=dword:12\r\n", // short number
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=hex:zz\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A]\r\n\"x\"=\"unterminated\r\n",
        "REGEDIT4\r\n[HKEY_CURRENT_USER\\A\r\n",
    };
    for (const QByteArray& text : cases)
        EXPECT_FALSE(parseHive(text, root)) << text.constData();
}
