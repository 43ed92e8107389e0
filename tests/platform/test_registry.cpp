#include "platform/registry.h"

#include "../support/temproot.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace varen::platform;
using varen::test::readBytes;
using varen::test::writeBytes;

namespace {

class RegistryTest : public testing::Test {
protected:
    QTemporaryDir dir;
    Registry registry{dir.filePath(QStringLiteral("registry"))};
    const QString key = QStringLiteral("Software\\Maker\\App");
};

} // namespace

TEST_F(RegistryTest, ValuesPersistInTheHiveFileOfTheirRoot)
{
    ASSERT_TRUE(registry.setValue(RootKey::CurrentUser, key + u'\\', QStringLiteral("Idioma"), {RegSz, "2"}));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("registry/HKCU.reg"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("registry/HKLM.reg"))));

    Registry reopened(registry.folder());
    const auto value = reopened.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"));
    ASSERT_TRUE(value);
    EXPECT_EQ(value->data, QByteArray("2"));
    EXPECT_FALSE(reopened.queryValue(RootKey::LocalMachine, key, QStringLiteral("Idioma")));
}

TEST_F(RegistryTest, AKeyWithSubkeysIsNotDeleted)
{
    registry.setValue(RootKey::CurrentUser, key + QStringLiteral("\\Sub"), QStringLiteral("v"), {RegSz, "x"});
    EXPECT_FALSE(registry.deleteKey(RootKey::CurrentUser, key));
    EXPECT_TRUE(registry.keyExists(RootKey::CurrentUser, key + QStringLiteral("\\Sub")));

    EXPECT_TRUE(registry.deleteKey(RootKey::CurrentUser, key + QStringLiteral("\\Sub\\")));
    EXPECT_TRUE(registry.deleteKey(RootKey::CurrentUser, key));
    EXPECT_FALSE(registry.keyExists(RootKey::CurrentUser, key));
    EXPECT_FALSE(registry.deleteKey(RootKey::CurrentUser, key)); // already gone
}

TEST_F(RegistryTest, ValuesAreDeletedOneByOne)
{
    registry.setValue(RootKey::LocalMachine, key, QStringLiteral("a"), {RegSz, "1"});
    registry.setValue(RootKey::LocalMachine, key, QStringLiteral("b"), {RegSz, "2"});
    EXPECT_TRUE(registry.deleteValue(RootKey::LocalMachine, key, QStringLiteral("A")));
    EXPECT_FALSE(registry.queryValue(RootKey::LocalMachine, key, QStringLiteral("a")));
    EXPECT_TRUE(registry.queryValue(RootKey::LocalMachine, key, QStringLiteral("b")));
    EXPECT_FALSE(registry.deleteValue(RootKey::LocalMachine, key, QStringLiteral("missing")));
}

TEST_F(RegistryTest, ADamagedHiveIsKeptAsideReportedOnceAndStartedAfresh)
{
    const QString hive = registry.hiveFile(RootKey::CurrentUser);
    static constexpr char bytes[] = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Soft\0ware\r\ngarbage";
    const QByteArray damaged(bytes, sizeof bytes - 1);
    writeBytes(hive, damaged);

    EXPECT_FALSE(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma")));
    const QStringList notices = registry.takeDamageNotices();
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(registry.takeDamageNotices().isEmpty());

    // The damaged bytes are kept whole under a new name, named in the notice.
    const QStringList kept = QDir(registry.folder()).entryList({QStringLiteral("HKCU.reg.damaged-*")});
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readBytes(QDir(registry.folder()).filePath(kept.first())), damaged);
    EXPECT_TRUE(notices.first().contains(kept.first()));

    // A fresh hive works and nothing more is reported.
    EXPECT_TRUE(registry.setValue(RootKey::CurrentUser, key, QStringLiteral("Idioma"), {RegSz, "1"}));
    EXPECT_TRUE(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("Idioma")));
    EXPECT_TRUE(registry.takeDamageNotices().isEmpty());
}

TEST_F(RegistryTest, AFailedWriteLeavesTheOldValue)
{
    registry.setValue(RootKey::CurrentUser, key, QStringLiteral("v"), {RegSz, "old"});
    // The hive file's place is taken by a folder: the write cannot be committed.
    const QString hive = registry.hiveFile(RootKey::LocalMachine);
    QDir().mkpath(hive);
    EXPECT_FALSE(registry.setValue(RootKey::LocalMachine, key, QStringLiteral("v"), {RegSz, "new"}));

    Registry unwritable(dir.filePath(QStringLiteral("a-file")));
    writeBytes(dir.filePath(QStringLiteral("a-file")), "user data");
    EXPECT_FALSE(unwritable.setValue(RootKey::CurrentUser, key, QStringLiteral("v"), {RegSz, "new"}));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("a-file"))), QByteArray("user data"));
    EXPECT_EQ(registry.queryValue(RootKey::CurrentUser, key, QStringLiteral("v"))->data, QByteArray("old"));
}
