// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace varen::platform {

// Value types as the registry numbers them.
enum RegistryType : quint32 {
    RegNone = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
    RegMultiSz = 7,
};

// A value keeps its type and its raw bytes, exactly as they were stored.
struct RegistryValue {
    quint32 type = RegSz;
    QByteArray data;

    friend bool operator==(const RegistryValue&, const RegistryValue&) = default;
};

struct HiveKey {
    QString path;                                          // as first written, relative to the root; "" is the root key itself
    std::vector<std::pair<QString, RegistryValue>> values; // in the order they were set; "" is the default value
    QHash<QString, std::size_t> positions;                 // where each value is in `values`, by case-folded name (kept by Hive)
};

// One root key's tree. Key paths and value names compare without letter case, as in the registry.
class Hive {
public:
    static QString normalizedPath(const QString& keyPath); // trailing and doubled backslashes dropped

    bool hasKey(const QString& keyPath) const;
    bool hasSubkeys(const QString& keyPath) const;
    void createKey(const QString& keyPath); // with every missing level above it
    bool removeKey(const QString& keyPath);

    const RegistryValue* value(const QString& keyPath, const QString& name) const;
    void setValue(const QString& keyPath, const QString& name, RegistryValue value);
    bool removeValue(const QString& keyPath, const QString& name);

    const std::map<QString, HiveKey>& keys() const { return keys_; }

private:
    friend std::optional<Hive> parseHive(const QByteArray& text, const QString& rootName);

    HiveKey* find(const QString& keyPath);
    HiveKey& keyAt(const QString& keyPath); // made with every missing level above it
    static void setValueIn(HiveKey& key, const QString& name, RegistryValue value);

    std::map<QString, HiveKey> keys_; // by lower-case normalized path
};

// The readable REGEDIT4 text form of one hive. A REG_SZ without control bytes is written
// "name"="text" and holds exactly the bytes between the quotes (no terminating NUL); any other
// value, a REG_SZ with a terminating NUL included, is written as dword: or hex(type): bytes.
QByteArray formatHive(const Hive& hive, const QString& rootName);

// Reads the text form back in time linear in its size; nullopt when the text is not a hive of that root.
std::optional<Hive> parseHive(const QByteArray& text, const QString& rootName);

} // namespace varen::platform
