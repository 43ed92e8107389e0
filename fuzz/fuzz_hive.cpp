// SPDX-License-Identifier: GPL-3.0-or-later
// The settings hive file: any bytes are read or refused without harm, and a hive that was read
// is written and read again to the same keys and values.

#include "fuzz/fuzzsupport.h"
#include "platform/hiveformat.h"

using namespace varen;

namespace {

bool sameKeys(const platform::Hive& left, const platform::Hive& right)
{
    if (left.keys().size() != right.keys().size())
        return false;
    auto r = right.keys().begin();
    for (auto l = left.keys().begin(); l != left.keys().end(); ++l, ++r)
        if (l->first != r->first || l->second.path != r->second.path || l->second.values != r->second.values)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::bytesOf(data, size);
    const QString root = QStringLiteral("HKEY_CURRENT_USER");
    const std::optional<platform::Hive> hive = platform::parseHive(bytes, root);
    if (!hive)
        return 0;
    for (const auto& [folded, key] : hive->keys())
        for (const auto& [name, value] : key.values) {
            const platform::RegistryValue* found = hive->value(key.path, name);
            FUZZ_REQUIRE(found && *found == value);
        }
    const QByteArray written = platform::formatHive(*hive, root);
    const std::optional<platform::Hive> again = platform::parseHive(written, root);
    FUZZ_REQUIRE(again);
    FUZZ_REQUIRE(sameKeys(*hive, *again));
    FUZZ_REQUIRE(platform::formatHive(*again, root) == written);
    return 0;
}
