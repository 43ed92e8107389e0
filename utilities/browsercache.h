// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace varen::utilities {

// A block of bytes read from a cache entry, with every read checked against its bounds: a read
// that would run past the end gives nothing instead of touching memory it does not own.
class EntryBlock {
public:
    EntryBlock() = default;
    explicit EntryBlock(QByteArray bytes) : bytes_(std::move(bytes)) {}

    qsizetype size() const { return bytes_.size(); }
    std::optional<quint32> bigEndian32(qsizetype offset) const;
    std::optional<quint32> littleEndian32(qsizetype offset) const;
    std::optional<quint64> littleEndian64(qsizetype offset) const;
    std::optional<QByteArray> bytes(qsizetype offset, qsizetype count) const;

private:
    QByteArray bytes_;
};

// The address of one cache entry file, or nothing when the file is no entry of that cache or is
// damaged. Only the entry's header (Chromium) or its metadata at the end (Firefox) is read, so
// a cached file of any size costs a few kilobytes.
std::optional<QString> chromiumEntryAddress(QIODevice& entry);
std::optional<QString> firefoxEntryAddress(QIODevice& entry);

// The web addresses ("http" in lower case first: plain and secure pages) held in the browsers'
// disk caches under `cacheHome` (the user's cache folder): Firefox's cache2 entries and
// Chromium's and Chrome's simple-cache entries of every profile. Sorted; an address is listed
// once for each entry that holds it. Entries that cannot be read are passed over.
QStringList cachedAddresses(const QString& cacheHome);

// True when a browser disk cache exists under `cacheHome`.
bool browserCacheExists(const QString& cacheHome);

// The user's cache folder: $XDG_CACHE_HOME, else ~/.cache.
QString userCacheHome();

} // namespace varen::utilities
