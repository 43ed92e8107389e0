// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/makerlinks.h"
#include "utilities/netrows.h"

#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace varen::utilities;
using varen::core::SettingsStore;
using varen::platform::Registry;
using varen::platform::RootKey;

namespace {

// Each test gets a registry file in its own temporary folder with a SettingsStore over it; store
// and stored read and write the raw values under netOpenKey, below the NetRows layer.
class NetRowsTest : public testing::Test {
protected:
    // Declared before registry and settings because members are built in declaration order and
    // both are built from this folder.
    QTemporaryDir dir;
    Registry registry{dir.filePath(QStringLiteral("registry"))};
    SettingsStore settings{registry};
    void store(const QString& name, const QString& text)
    {
        settings.writeSetting(RootKey::CurrentUser, varen::core::netOpenKey, name, text);
    }
    QString stored(const QString& name) const
    {
        return settings.readSetting(RootKey::CurrentUser, varen::core::netOpenKey, name);
    }
};

} // namespace

// Rows 0, 7 and 15 round-trip with quotes, shell-like text and non-ASCII intact; an unset row is
// written as well, Net3 as empty text and Check3 as 0.
TEST_F(NetRowsTest, RowsComeBackAsTheyWereWritten)
{
    NetRows rows;
    rows[0] = {QStringLiteral("http://example.org"), true};
    rows[7] = {QStringLiteral("example.net \"$(x)\"; y"), false};
    rows[15] = {QStringLiteral("https://último.example"), true};
    writeNetRows(settings, rows);
    EXPECT_EQ(readNetRows(settings), rows);
    // A checked state is stored as the text 1 or 0.
    EXPECT_EQ(stored(QStringLiteral("Check0")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("Check7")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("Net3")), QString());
    EXPECT_EQ(stored(QStringLiteral("Check3")), QStringLiteral("0"));
}

// One write of the settings file for all 32 values: a program killed in between cannot leave some
// rows new and others old.
TEST_F(NetRowsTest, TheRowsAreStoredInOneWriteOfTheSettingsFile)
{
    NetRows rows;
    for (int n = 0; n < netRowCount; ++n)
        rows[std::size_t(n)] = {QStringLiteral("site%1.example").arg(n), n % 2 == 0};
    // hiveWrites counts writes of the registry file; writing every row must add exactly one.
    const quint64 writesBefore = registry.hiveWrites();
    writeNetRows(settings, rows);
    EXPECT_EQ(registry.hiveWrites(), writesBefore + 1);
    // A second Registry opened on the same path must read back the same rows.
    Registry again(dir.filePath(QStringLiteral("registry")));
    EXPECT_EQ(readNetRows(SettingsStore(again)), rows);
}

// Only the exact text 1 checks a row, and a row with an empty address reads as unchecked even when
// its Check is 1.
TEST_F(NetRowsTest, NonsenseCheckValuesAndChecksOfEmptyRowsReadAsUnchecked)
{
    struct Case {
        const char* address;
        const char* check;
        bool checked;
    };
    const Case cases[] = {
        {"a.example", "1", true},    {"b.example", "0", false}, {"c.example", "2", false},
        {"d.example", "yes", false}, {"e.example", "", false},  {"", "1", false},
    };
    // The values are written raw rather than through writeNetRows, so readNetRows meets text that
    // writeNetRows itself would not produce.
    for (int n = 0; n < static_cast<int>(std::size(cases)); ++n) {
        store(QStringLiteral("Net%1").arg(n), QString::fromUtf8(cases[n].address));
        store(QStringLiteral("Check%1").arg(n), QString::fromUtf8(cases[n].check));
    }
    const NetRows rows = readNetRows(settings);
    for (int n = 0; n < static_cast<int>(std::size(cases)); ++n) {
        EXPECT_EQ(rows[n].checked, cases[n].checked) << cases[n].address << " " << cases[n].check;
        EXPECT_EQ(rows[n].address, QString::fromUtf8(cases[n].address));
    }
}

// Only the upper-case MSIMN.EXE command gets the subject, as the two commands that differ only in
// case show; in every case the address is trimmed of its spaces.
TEST(MakerMail, TheSubjectGoesOnlyToTheMsimnProgram)
{
    struct Case {
        const char* command;
        bool subject;
    };
    const Case cases[] = {
        {"\"C:\\Program Files\\Outlook Express\\MSIMN.EXE\" /mailurl:%1", true},
        {"\"C:\\Program Files\\Outlook Express\\msimn.exe\" /mailurl:%1", false},
        {"thunderbird -compose %1", false},
        {"", false},
    };
    for (const auto& c : cases) {
        const QUrl url = makerMailUrl(QStringLiteral(" maker@example.org "), QString::fromUtf8(c.command));
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto")) << c.command;
        EXPECT_EQ(url.path(), QStringLiteral("maker@example.org")) << c.command;
        EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject")),
                  c.subject ? QStringLiteral("Varen's Calendar") : QString())
            << c.command;
        // Nothing else goes in the query, so without a subject the URL has no query at all.
        EXPECT_EQ(url.hasQuery(), c.subject) << c.command;
    }
}
