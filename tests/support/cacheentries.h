// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtEndian>

namespace varen::test {

// Cache entry files as the browsers write them, small enough for a test.

// Firefox's cache2 entry: the content, then the metadata (its hash, one two-byte hash per
// 256 KiB chunk of content, the header in big-endian numbers, the key and a NUL), then the
// metadata's offset as the last four bytes.
inline QByteArray firefoxEntry(const QByteArray& key, const QByteArray& content = "<html></html>", quint32 version = 3)
{
    auto be = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToBigEndian(value, bytes.data());
        return bytes;
    };
    QByteArray entry = content;
    entry += be(0x12345678);
    const int chunks = (content.size() + 256 * 1024 - 1) / (256 * 1024);
    entry += QByteArray(2 * chunks, '\x11');
    entry += be(version) + be(1) + be(1700000000) + be(1700000000) + be(5) + be(0xFFFFFFFF) + be(key.size());
    if (version >= 2)
        entry += be(0);
    entry += key + '\0';
    entry += "net-response-head\0HTTP/1.1 200 OK\0";
    entry += be(content.size());
    return entry;
}

// Chromium's simple-cache entry "<hash>_0": the header in little-endian numbers, then the key,
// then the content.
inline QByteArray chromiumEntry(const QByteArray& key, quint64 magic = 0xfcfb6d1ba7725c30ULL, qint64 keyLength = -1)
{
    QByteArray entry(24, '\0');
    qToLittleEndian(magic, entry.data());
    qToLittleEndian(quint32(5), entry.data() + 8);
    qToLittleEndian(quint32(keyLength < 0 ? key.size() : keyLength), entry.data() + 12);
    qToLittleEndian(quint32(0xABCDEF01), entry.data() + 16);
    return entry + key + "<html>content</html>";
}

} // namespace varen::test
