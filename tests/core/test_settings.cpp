// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"
#include "core/settingstable.h"

#include "../support/temproot.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace varen::core;
using varen::platform::Registry;
using varen::platform::RegistryValue;

namespace {

// Each test gets a fresh temporary folder, so the registry backed by a file in it starts empty.
// The members must stay in this order: they are built top to bottom, the registry needs the
// folder's path and the store refers to the registry.
class SettingsTest : public testing::Test {
protected:
    QTemporaryDir dir;
    Registry registry{dir.filePath(QStringLiteral("registry"))};
    SettingsStore settings{registry};

    // Plants a raw typed value straight in the registry, past the store, so tests can set any type
    // and any bytes.
    void store(RootKey root, const QString& key, const QString& name, quint32 type, const QByteArray& data)
    {
        registry.setValue(root, key, name, RegistryValue{type, data});
    }
};

} // namespace

TEST_F(SettingsTest, ReadsTextValuesWithOrWithoutATerminatingNul)
{
    struct Case {
        const char* what;
        quint32 type;
        QByteArray data;
        QString expected;
    };
    // Text values are read up to their first NUL and decoded as Windows-1252, where byte 0xF1 is
    // ñ; a value of any other type, even expandable text, reads empty. Each case overwrites the
    // same value.
    const Case cases[] = {
        {"without NUL", varen::platform::RegSz, "Courier", "Courier"},
        {"with final NUL", varen::platform::RegSz, QByteArray("Courier\0", 8), "Courier"},
        {"cut at first NUL", varen::platform::RegSz, QByteArray("ab\0cd", 5), "ab"},
        {"Windows-1252", varen::platform::RegSz, "Espa\xf1ol", QStringLiteral("Español")},
        {"empty", varen::platform::RegSz, "", ""},
        {"a number type", varen::platform::RegDword, QByteArray("\x01\0\0\0", 4), ""},
        {"expandable text", varen::platform::RegExpandSz, "x", ""},
    };
    for (const Case& c : cases) {
        store(RootKey::CurrentUser, settingsKey, QStringLiteral("v"), c.type, c.data);
        EXPECT_EQ(settings.readSetting(RootKey::CurrentUser, settingsKey, QStringLiteral("v")), c.expected) << c.what;
    }
    // A missing value, or a missing key, reads empty rather than failing.
    EXPECT_EQ(settings.read(QStringLiteral("missing")), QString());
    EXPECT_EQ(settings.readSetting(RootKey::CurrentUser, QStringLiteral("No\\Such\\Key"), QStringLiteral("v")), QString());
}

TEST_F(SettingsTest, WritesTextWithoutTerminatorUnderTheWritersKeyPath)
{
    settings.writeSetting(RootKey::CurrentUser, settingsKeyForWriting, QStringLiteral("FuenteCalenName"),
                          QStringLiteral("Courier"));
    // Written under settingsKeyForWriting and found under settingsKey: both paths reach the same
    // key.
    const auto stored = registry.queryValue(RootKey::CurrentUser, settingsKey, QStringLiteral("FuenteCalenName"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, quint32(varen::platform::RegSz));
    // The text is stored as plain bytes, with no NUL after it.
    EXPECT_EQ(stored->data, QByteArray("Courier"));

    // Text beyond the code page is kept whole.
    settings.write(QStringLiteral("FotoFondo"), QStringLiteral("/home/ana/写真/fondo.png"));
    EXPECT_EQ(settings.read(QStringLiteral("FotoFondo")), QStringLiteral("/home/ana/写真/fondo.png"));
}

TEST_F(SettingsTest, DeletingTheSettingsKeyMakesEveryValueReadEmpty)
{
    settings.write(QStringLiteral("Idioma"), QStringLiteral("3"));
    // write stores under the current user's settingsKey, since deleting there clears it.
    settings.deleteSettingValue(RootKey::CurrentUser, settingsKey, QStringLiteral("Idioma"));
    EXPECT_EQ(settings.read(QStringLiteral("Idioma")), QString());

    settings.write(QStringLiteral("Dias"), QStringLiteral("1"));
    settings.deleteSettingsKey(RootKey::CurrentUser, settingsKeyForWriting);
    EXPECT_EQ(settings.read(QStringLiteral("Dias")), QString());
    // Deleting through the writer's path removes the whole key, not only its values.
    EXPECT_FALSE(registry.keyExists(RootKey::CurrentUser, settingsKey));
}

TEST_F(SettingsTest, FixedValuesDropTheirTerminator)
{
    const QString key = QStringLiteral("Some\\Registration");
    // The last byte is always dropped as if it were the terminator, whether or not it is a NUL, so
    // 16 bytes give 15 characters.
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("Word.Document.8\0", 16), "Word.Document.8"},
        {"ab", "a"},                // stored without terminator: the last character goes all the same
        {"a", ""},                  // one character or less reads empty
        {QByteArray(300, 'x'), ""}, // longer than its buffer
    };
    for (const auto& [data, expected] : cases) {
        store(RootKey::ClassesRoot, key, QString(), varen::platform::RegSz, data);
        EXPECT_EQ(settings.readFixedValue(RootKey::ClassesRoot, key, QString()), expected) << data.constData();
    }
    EXPECT_EQ(settings.readFixedValue(RootKey::ClassesRoot, QStringLiteral("Missing"), QString()), QString());
}

TEST_F(SettingsTest, TheWordProcessorTestFollowsTheDesktopUnlessTheHiveSaysOtherwise)
{
    QTemporaryDir dictionaries;
    // The dictionaries are looked for in this folder, which starts empty, so the answer does not
    // depend on those of the machine running the tests.
    qputenv("VAREN_HUNSPELL_DIR", dictionaries.path().toLocal8Bit());
    EXPECT_FALSE(settings.wordProcessorInstalled());
    varen::test::writeBytes(dictionaries.filePath(QStringLiteral("es_ES.dic")), "1\nhola\n");
    varen::test::writeBytes(dictionaries.filePath(QStringLiteral("es_ES.aff")), "SET UTF-8\n");
    // With the es_ES dictionary pair present, the default language finds its dictionary.
    EXPECT_TRUE(settings.wordProcessorInstalled());
    // It follows the dictionary of the language chosen.
    settings.write(QStringLiteral("Idioma"), QStringLiteral("1"));
    EXPECT_FALSE(settings.wordProcessorInstalled());
    varen::test::writeBytes(dictionaries.filePath(QStringLiteral("en_US.dic")), "1\nhello\n");
    varen::test::writeBytes(dictionaries.filePath(QStringLiteral("en_US.aff")), "SET UTF-8\n");
    EXPECT_TRUE(settings.wordProcessorInstalled());
    // The variable is process-wide; unsetting it keeps this folder from the later tests.
    qunsetenv("VAREN_HUNSPELL_DIR");

    // Once the variable is gone, a value under wordProcessorKey in the classes root decides, and
    // this one-NUL value gives no word processor.
    store(RootKey::ClassesRoot, wordProcessorKey, QString(), varen::platform::RegSz, QByteArray("\0", 1));
    EXPECT_FALSE(settings.wordProcessorInstalled()); // a hive value overrides the desktop's answer
}

TEST_F(SettingsTest, DefaultsAreStoredWhenAValueReadsEmpty)
{
    // An empty read stores the table's default as text and returns it.
    EXPECT_EQ(readOrStoreDefault(settings, QStringLiteral("FuenteWeekEnd")), QStringLiteral("255"));
    EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, settingsKey, QStringLiteral("FuenteWeekEnd"))->data, QByteArray("255"));

    // A value of another type reads empty, so the default is written over it.
    store(RootKey::CurrentUser, settingsKey, QStringLiteral("Dias"), varen::platform::RegDword, QByteArray("\x01\0\0\0", 4));
    // The stored number is replaced by the default, written as text.
    EXPECT_EQ(readOrStoreDefault(settings, QStringLiteral("Dias")), QStringLiteral("0"));
    EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, settingsKey, QStringLiteral("Dias"))->type,
              quint32(varen::platform::RegSz));

    settings.write(QStringLiteral("FuenteCalenSize"), QStringLiteral("diez"));
    EXPECT_EQ(readOrStoreDefault(settings, QStringLiteral("FuenteCalenSize")), QStringLiteral("diez")); // stored text is kept

    EXPECT_EQ(readOrStoreDefault(settings, QStringLiteral("FotoFono")), QString()); // no default
    // With no default, nothing is written and the value stays missing.
    EXPECT_FALSE(registry.queryValue(RootKey::CurrentUser, settingsKey, QStringLiteral("FotoFono")));
}

TEST(SettingsTable, HoldsEveryValueOnceWithTheDocumentedDefaults)
{
    QStringList names;
    for (const auto& entry : settingsTable())
        names << QString(entry.name);
    // removeDuplicates returns how many names it dropped, so zero means each name appears once.
    EXPECT_EQ(names.removeDuplicates(), 0);
    const std::pair<const char*, const char*> samples[] = {
        {"Idioma", "0"},
        {"AgendaMantener", "1"},
        {"MostrarCita", "1"},
        {"ColorFondo", "13160660"},
        {"FuenteTextoColor", "16776960"},
        {"FuenteTextoSize", "12"},
        {"FuenteCalenName", "Courier"},
    };
    for (const auto& [name, expected] : samples)
        EXPECT_EQ(settingDefault(QString::fromLatin1(name)), QString::fromLatin1(expected)) << name;
    EXPECT_FALSE(settingDefault(QStringLiteral("Path")));
    EXPECT_FALSE(settingDefault(QStringLiteral("NoSuchValue")));
}
