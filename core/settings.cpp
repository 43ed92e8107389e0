// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include "core/languagetable.h"
#include "core/settingnames.h"
#include "core/textcodec.h"
#include "platform/desktopregistrations.h"

namespace varen::core {

using platform::RegistryValue;

// The stored value comes first. Only for a ClassesRoot key's unnamed value with nothing stored is
// the desktop asked. Its answer is stored as a REG_SZ with a trailing NUL, like a registry string,
// so readSetting and readFixedValue treat it like a stored value.
std::optional<RegistryValue> SettingsStore::query(RootKey root, const QString& keyPath, const QString& valueName) const
{
    if (auto value = registry_.queryValue(root, keyPath, valueName))
        return value;
    // Registrations that the desktop answers when the hive holds none.
    if (root == RootKey::ClassesRoot && valueName.isEmpty()) {
        // The answer may depend on the language chosen (the spelling dictionary); until one is
        // chosen the program speaks Spanish.
        const int language = languageFromSetting(read(core::setting::language)).value_or(0);
        // Language 0 is used when the setting is missing or unreadable.
        const QString dictionary = QString::fromLatin1(languageTraits(language).dictionary);
        if (auto answer = platform::desktopRegistration(keyPath, dictionary))
            return RegistryValue{platform::RegSz, encodeText(*answer) + '\0'};
    }
    return std::nullopt;
}

QString SettingsStore::readSetting(RootKey root, const QString& keyPath, const QString& valueName) const
{
    const auto value = query(root, keyPath, valueName);
    if (!value || value->type != platform::RegSz)
        return {};
    // The text is cut at its first NUL: data "abc\0" reads "abc"; data with no NUL is read whole.
    const auto nul = value->data.indexOf('\0');
    return decodeText(nul < 0 ? value->data : value->data.left(nul));
}

void SettingsStore::writeSetting(RootKey root, const QString& keyPath, const QString& valueName, const QString& text)
{
    registry_.setValue(root, keyPath, valueName, RegistryValue{platform::RegSz, encodeText(text)});
}

void SettingsStore::deleteSettingValue(RootKey root, const QString& keyPath, const QString& valueName)
{
    registry_.deleteValue(root, keyPath, valueName);
}

void SettingsStore::deleteSettingsKey(RootKey root, const QString& keyPath) { registry_.deleteKey(root, keyPath); }

QString SettingsStore::readFixedValue(RootKey root, const QString& keyPath, const QString& valueName) const
{
    constexpr qsizetype bufferSize = 255;
    const auto value = query(root, keyPath, valueName);
    // data "x\0" (size 2) reads "x"; data of only the terminator, or longer than 255, reads empty.
    // The value's type is not checked here.
    if (!value || value->data.size() <= 1 || value->data.size() > bufferSize)
        return {};
    return decodeText(value->data.chopped(1));
}

bool SettingsStore::wordProcessorInstalled() const
{
    // This can be true when nothing is stored, when the desktop answers for the key.
    return !readFixedValue(RootKey::ClassesRoot, wordProcessorKey, QString()).isEmpty();
}

} // namespace varen::core
