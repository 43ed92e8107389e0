// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/browsercache.h"

#include "../support/cacheentries.h"
#include "../support/temproot.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varen::utilities;
using varen::test::chromiumEntry;
using varen::test::firefoxEntry;
using varen::test::writeBytes;

namespace {

// The readers take any QIODevice, so the bytes are wrapped in a read-only QBuffer; bytes is a
// by-value parameter and outlives the buffer that points at it.
std::optional<QString> readWith(std::optional<QString> (*reader)(QIODevice&), QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return reader(buffer);
}

} // namespace

// The five bytes hold a 32-bit window only at offsets 0 and 1: offset 0 reads 00 00 01 02 = 0x102,
// offset 1 reads 00 01 02 03 = 0x10203, and offset 2 would need a sixth byte.
TEST(BrowserCache, AnEntryBlockNeverReadsPastItsEnd)
{
    const EntryBlock block(QByteArray("\x00\x00\x01\x02\x03", 5));
    EXPECT_EQ(block.bigEndian32(0), 0x102u);
    EXPECT_EQ(block.bigEndian32(1), 0x10203u);
    EXPECT_FALSE(block.bigEndian32(2).has_value());
    EXPECT_FALSE(block.bigEndian32(-1).has_value());
    // A 64-bit read needs eight bytes and the block has five.
    EXPECT_FALSE(block.littleEndian64(0).has_value());
    EXPECT_FALSE(block.bytes(5, 1).has_value());
    // A zero-length read at the very end is allowed and gives an empty array, while one byte there
    // is refused.
    EXPECT_EQ(block.bytes(5, 0), QByteArray());
    // Offset 1 plus this length overflows qsizetype, and the answer must still be nullopt.
    EXPECT_FALSE(block.bytes(1, std::numeric_limits<qsizetype>::max()).has_value());
    // A default block is empty, so even offset 0 gives nothing.
    EXPECT_FALSE(EntryBlock().littleEndian32(0).has_value());
}

TEST(BrowserCache, FirefoxEntriesGiveTheirAddressAndDamagedOnesNothing)
{
    QByteArray offsetTooFar = firefoxEntry("a,:https://x.example/");
    // The last byte belongs to the entry's trailing offset; setting it to 0x7f sends that offset
    // past the end of the data.
    offsetTooFar[offsetTooFar.size() - 1] = '\x7f';
    QByteArray keyTooLong = firefoxEntry("a,:https://x.example/");
    keyTooLong.chop(40); // the key's end and the offset are gone
    // After the chop, four fresh trailing bytes give the reader an offset again, but the entry is
    // now too short to hold the whole key.
    keyTooLong += QByteArray("\0\0\0\x0d", 4);
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<QString> address;
    };
    // In every case that yields an address, the address is the text after the key's first ':', so
    // tags such as an escaped partition key are dropped; the third firefoxEntry argument is the
    // header version, where 1 is still read and 77 is refused.
    const Case cases[] = {
        {"a page", firefoxEntry("a,:https://www.example.org/page?q=1"), QStringLiteral("https://www.example.org/page?q=1")},
        {"a partitioned page", firefoxEntry("O^partitionKey=%28https%2Cexample.org%29,a,:http://cdn.example/x.js"),
         QStringLiteral("http://cdn.example/x.js")},
        {"an old header without flags", firefoxEntry(":http://old.example/", "x", 1), QStringLiteral("http://old.example/")},
        {"more than one content chunk", firefoxEntry("a,:https://big.example/", QByteArray(300 * 1024, 'z')),
         QStringLiteral("https://big.example/")},
        {"empty content", firefoxEntry("a,:https://empty.example/", QByteArray()), QStringLiteral("https://empty.example/")},
        {"offset beyond the file", offsetTooFar, std::nullopt},
        {"cut short", keyTooLong, std::nullopt},
        {"unknown version", firefoxEntry("a,:https://x.example/", "x", 77), std::nullopt},
        {"a key without tags", firefoxEntry("https//no-colon.example"), std::nullopt},
        {"empty file", QByteArray(), std::nullopt},
        {"three bytes", QByteArray("abc"), std::nullopt},
        {"garbage", QByteArray(5000, '\xff'), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readWith(firefoxEntryAddress, c.bytes), c.address) << c.what;
}

TEST(BrowserCache, ChromiumEntriesGiveTheirAddressAndDamagedOnesNothing)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        std::optional<QString> address;
    };
    // An isolated key gives its last space-separated part; with no spaces, the text up to and
    // including _dk_ is dropped.
    const Case cases[] = {
        {"a plain key", chromiumEntry("https://www.example.org/"), QStringLiteral("https://www.example.org/")},
        {"an isolated key", chromiumEntry("1/0/_dk_https://example.org https://example.org https://img.example.org/a.png"),
         QStringLiteral("https://img.example.org/a.png")},
        {"a prefix glued to the address", chromiumEntry("1/0/_dk_http://solo.example/"), QStringLiteral("http://solo.example/")},
        {"another magic number", chromiumEntry("https://x.example/", 0x1122334455667788ULL), std::nullopt},
        {"key longer than the file", chromiumEntry("https://x.example/", 0xfcfb6d1ba7725c30ULL, 4000), std::nullopt},
        {"huge key length", chromiumEntry("https://x.example/", 0xfcfb6d1ba7725c30ULL, 0xFFFFFFF0LL), std::nullopt},
        {"empty key", chromiumEntry(""), std::nullopt},
        {"a key that is no address", chromiumEntry("not an address"), std::nullopt},
        {"header cut short", chromiumEntry("https://x.example/").left(10), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readWith(chromiumEntryAddress, c.bytes), c.address) << c.what;
}

TEST(BrowserCache, TheCachesOfBothBrowsersAreListedSortedAndGarbageIsPassedOver)
{
    // The cache folders are searched under home: Firefox's cache2/entries and the Cache_Data
    // folders of Chromium and Chrome, here under two different profile names.
    QTemporaryDir home;
    const QString firefox = home.filePath(QStringLiteral("mozilla/firefox/abc.default-release/cache2/entries/"));
    const QString chromium = home.filePath(QStringLiteral("chromium/Default/Cache/Cache_Data/"));
    const QString chrome = home.filePath(QStringLiteral("google-chrome/Profile 1/Cache/Cache_Data/"));
    EXPECT_FALSE(browserCacheExists(home.path()));
    // With nothing written yet, neither a cache nor any address is found.
    EXPECT_TRUE(cachedAddresses(home.path()).isEmpty());

    writeBytes(firefox + QStringLiteral("0A1B"), firefoxEntry("a,:https://zeta.example/"));
    writeBytes(firefox + QStringLiteral("0A1C"), firefoxEntry("a,:https://alpha.example/"));
    writeBytes(firefox + QStringLiteral("0A1D"), firefoxEntry("a,:moz-extension://x/y")); // not a web page
    writeBytes(firefox + QStringLiteral("0A1E"), QByteArray(100, '\0'));                  // garbage
    writeBytes(chromium + QStringLiteral("1111_0"), chromiumEntry("https://alpha.example/"));
    // Not listed, although it holds a valid entry, because the file name ends in _1.
    writeBytes(chromium + QStringLiteral("1111_1"), chromiumEntry("https://stream-file.example/")); // not an entry's first file
    writeBytes(chromium + QStringLiteral("index"), "index");
    writeBytes(chromium + QStringLiteral("2222_0"), chromiumEntry("chrome://settings/"));
    writeBytes(chrome + QStringLiteral("3333_0"),
               chromiumEntry("1/0/_dk_https://m.example https://m.example http://m.example/p"));
    writeBytes(chrome + QStringLiteral("4444_0"), "\xfc\xfb garbage");

    EXPECT_TRUE(browserCacheExists(home.path()));
    // The list is sorted, so http comes before https, and the alpha address found in both browsers
    // appears twice; the index and garbage files are passed over without ending the listing.
    EXPECT_EQ(cachedAddresses(home.path()),
              (QStringList{QStringLiteral("http://m.example/p"), QStringLiteral("https://alpha.example/"),
                           QStringLiteral("https://alpha.example/"), QStringLiteral("https://zeta.example/")}));
}
