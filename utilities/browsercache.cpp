// SPDX-License-Identifier: GPL-3.0-or-later
#include "utilities/browsercache.h"

#include "platform/regularfile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QtEndian>

namespace varen::utilities {

namespace {

// The first eight bytes of a Chromium simple-cache entry, read little-endian by
// chromiumEntryAddress; a file that does not start with them is taken for no entry at all.
constexpr quint64 chromiumMagic = 0xfcfb6d1ba7725c30ULL;
// The key starts right after these bytes, and its length is the four-byte field at offset 12,
// after the eight-byte magic and the four-byte version.
constexpr qsizetype chromiumHeaderSize = 24; // magic, version, key length, key hash, padding
// Bound on a key's length in either browser's format, so that a damaged length field is refused
// before any key bytes are read.
constexpr quint32 longestKey = 64 * 1024;
constexpr quint32 firefoxChunkSize = 256 * 1024;
// Bound on the bytes between the metadata offset and the last four bytes, so that a damaged offset
// cannot make the reader load most of a large file.
constexpr qsizetype firefoxLongestMetadata = 1024 * 1024;

// Gives an empty array on a negative offset, a count of zero or less, or a failed seek; otherwise
// at most `count` bytes, fewer near the end, which EntryBlock's bounds checks then turn into
// nothing.
QByteArray readAt(QIODevice& device, qint64 offset, qint64 count)
{
    if (offset < 0 || count <= 0 || !device.seek(offset))
        return {};
    return device.read(count);
}

// The page address at the end of a cache key: "1/0/_dk_https://a.example https://a.example
// https://a.example/page" gives the last part; a key that is only an address gives itself.
std::optional<QString> addressOfKey(const QByteArray& key)
{
    // Trimming first matters: a key ending in a space would otherwise split into an empty last
    // part and give no address.
    const QList<QByteArray> parts = key.trimmed().split(' ');
    QByteArray last = parts.isEmpty() ? QByteArray() : parts.last();
    const qsizetype scheme = last.indexOf("://");
    // -1 means no "://" at all and 0 means nothing before it; neither leaves a scheme to keep.
    if (scheme <= 0)
        return std::nullopt;
    // A prefix such as "_dk_" or "1/0/" before the scheme is not part of the address.
    qsizetype start = scheme;
    while (start > 0 && QChar::fromLatin1(last[start - 1]).isLetter())
        --start;
    last = last.mid(start);
    // A byte below 0x21, that is a control character or a space, inside what is left makes the key
    // no address.
    for (const char c : last)
        if (static_cast<unsigned char>(c) < 0x21)
            return std::nullopt;
    return QString::fromUtf8(last);
}

} // namespace

std::optional<quint32> EntryBlock::bigEndian32(qsizetype offset) const
{
    const auto b = bytes(offset, 4);
    return b ? std::optional(qFromBigEndian<quint32>(b->constData())) : std::nullopt;
}

std::optional<quint32> EntryBlock::littleEndian32(qsizetype offset) const
{
    const auto b = bytes(offset, 4);
    return b ? std::optional(qFromLittleEndian<quint32>(b->constData())) : std::nullopt;
}

std::optional<quint64> EntryBlock::littleEndian64(qsizetype offset) const
{
    const auto b = bytes(offset, 8);
    return b ? std::optional(qFromLittleEndian<quint64>(b->constData())) : std::nullopt;
}

std::optional<QByteArray> EntryBlock::bytes(qsizetype offset, qsizetype count) const
{
    // The end test is written as count > size - offset rather than offset + count > size so that
    // it cannot overflow; an offset equal to the size with a count of zero gives an empty block.
    if (offset < 0 || count < 0 || offset > bytes_.size() || count > bytes_.size() - offset)
        return std::nullopt;
    return bytes_.mid(offset, count);
}

std::optional<QString> chromiumEntryAddress(QIODevice& entry)
{
    const EntryBlock header(readAt(entry, 0, chromiumHeaderSize));
    const auto magic = header.littleEndian64(0);
    const auto keyLength = header.littleEndian32(12);
    // A file too short for the header gives no magic or no length, and is refused like one with
    // the wrong magic or a zero or oversized key length.
    if (!magic || *magic != chromiumMagic || !keyLength || *keyLength == 0 || *keyLength > longestKey)
        return std::nullopt;
    // A file that ends inside the key returns fewer bytes, and bytes(0, keyLength) then gives
    // nothing instead of a cut-off key.
    const EntryBlock key(readAt(entry, chromiumHeaderSize, *keyLength));
    const auto text = key.bytes(0, *keyLength);
    return text ? addressOfKey(*text) : std::nullopt;
}

std::optional<QString> firefoxEntryAddress(QIODevice& entry)
{
    const qint64 size = entry.size();
    if (size < 4)
        return std::nullopt;
    // The last four bytes, big-endian, give where the metadata starts, which is also the content's
    // length.
    const auto metadataOffset = EntryBlock(readAt(entry, size - 4, 4)).bigEndian32(0);
    if (!metadataOffset || *metadataOffset > size - 4 || size - 4 - *metadataOffset > firefoxLongestMetadata)
        return std::nullopt;
    // The metadata: its hash, a two-byte hash of each 256 KiB chunk of the content, the header
    // (version, fetch count, last fetched, last modified, frecency, expiry, key size, and from
    // version 2 on the flags), then the key and a NUL.
    const EntryBlock metadata(readAt(entry, *metadataOffset, size - 4 - *metadataOffset));
    // One hash for each started 256 KiB chunk: content of 600000 bytes gives (600000 + 262143) /
    // 262144 = 3 chunks, so the header starts at 4 + 2 * 3 = 10; empty content gives 0 chunks and
    // a header at 4.
    const qsizetype chunks = (static_cast<qsizetype>(*metadataOffset) + firefoxChunkSize - 1) / firefoxChunkSize;
    const qsizetype header = 4 + 2 * chunks;
    const auto version = metadata.bigEndian32(header);
    // The key size follows six four-byte header fields, hence header + 24.
    const auto keySize = metadata.bigEndian32(header + 24);
    if (!version || *version == 0 || *version > 3 || !keySize || *keySize == 0 || *keySize > longestKey)
        return std::nullopt;
    // The key follows all seven four-byte fields (28 bytes), plus the four-byte flags from version
    // 2 on.
    const auto key = metadata.bytes(header + (*version >= 2 ? 32 : 28), *keySize);
    if (!key)
        return std::nullopt;
    // The key is "tags:address", the tags ("a,", "O^partitionKey=...,a,") end at the first ":".
    const qsizetype colon = key->indexOf(':');
    // A key with no colon has no tags to strip and gives no address.
    return colon < 0 ? std::nullopt : addressOfKey(key->mid(colon + 1));
}

QStringList cachedAddresses(const QString& cacheHome)
{
    QStringList addresses;
    // Lists the files directly in `folder` (not in its subfolders) that match `patterns`, hidden
    // ones included. It skips a file when openRegularFile gives a non-empty result, and keeps only
    // addresses starting with "http".
    auto take = [&addresses](const QString& folder, const QStringList& patterns, auto reader) {
        QDirIterator files(folder, patterns, QDir::Files | QDir::Hidden);
        while (files.hasNext()) {
            QFile file;
            if (!platform::openRegularFile(file, files.next()).isEmpty())
                continue;
            if (const auto address = reader(file); address && address->startsWith(QStringLiteral("http")))
                addresses << *address;
        }
    };
    const QDir home(cacheHome);
    for (const QString& profile :
         QDir(home.filePath(QStringLiteral("mozilla/firefox"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        take(home.filePath(QStringLiteral("mozilla/firefox/%1/cache2/entries").arg(profile)), {}, firefoxEntryAddress);
    // Both "Cache/Cache_Data" and "Cache" are searched; since the walk does not go into
    // subfolders, entries in Cache_Data are not counted a second time through Cache.
    for (const char* browser : {"chromium", "google-chrome"}) {
        const QString base = home.filePath(QString::fromLatin1(browser));
        for (const QString& profile : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            for (const char* folder : {"Cache/Cache_Data", "Cache"})
                take(QStringLiteral("%1/%2/%3").arg(base, profile, QString::fromLatin1(folder)), {QStringLiteral("*_0")},
                     chromiumEntryAddress);
    }
    // The sort is done once, after the entries of every browser and profile have been gathered.
    addresses.sort();
    return addresses;
}

// Only folders are checked, not entries: a Firefox profile's cache2/entries folder, or a Chromium
// or Chrome profile's Cache folder.
bool browserCacheExists(const QString& cacheHome)
{
    const QDir home(cacheHome);
    for (const QString& profile :
         QDir(home.filePath(QStringLiteral("mozilla/firefox"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(home.filePath(QStringLiteral("mozilla/firefox/%1/cache2/entries").arg(profile))).isDir())
            return true;
    for (const char* browser : {"chromium", "google-chrome"}) {
        const QString base = home.filePath(QString::fromLatin1(browser));
        for (const QString& profile : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (QFileInfo(QStringLiteral("%1/%2/Cache").arg(base, profile)).isDir())
                return true;
    }
    return false;
}

QString userCacheHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    // An unset, empty or relative XDG_CACHE_HOME falls back to ~/.cache.
    return QDir::isAbsolutePath(xdg) ? xdg : QDir::homePath() + QStringLiteral("/.cache");
}

} // namespace varen::utilities
