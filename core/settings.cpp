// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings.h"

#include "core/settingnames.h"
#include "core/textcodec.h"
#include "platform/desktopregistrations.h"

namespace varen::core {

using platform::RegistryValue;

std::optional<RegistryValue> SettingsStore::query(RootKey root, const QString& keyPath, const QString& valueName) const
{
    if (auto value = registry_.queryValue(root, keyPath, valueName))
        return value;
    // Registrations that the desktop answers when the hive holds none.
    if (root == RootKey::ClassesRoot && valueName.isEmpty()) {
        // The answer may depend on the language chosen (the spelling dictionary); until one is
        // chosen the program speaks Spanish.
        const QString language = read(core::setting::language);
        const int number = language.size() == 1 && language[0] >= u'0' && language[0] <= u'4' ? language[0].unicode() - u'0' : 0;
        if (auto answer = platform::desktopRegistration(keyPath, number))
            return RegistryValue{platform::RegSz, encodeText(*answer) + '\0'};
    }
    return std::nullopt;
}

QString SettingsStore::readSetting(RootKey root, const QString& keyPath, const QString& valueName) const
{
    const auto value = query(root, keyPath, valueName);
    if (!value || value->type != platform::RegSz)
        return {};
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
    if (!value || value->data.size() <= 1 || value->data.size() > bufferSize)
        return {};
    return decodeText(value->data.chopped(1));
}

bool SettingsStore::wordProcessorInstalled() const
{
    return !readFixedValue(RootKey::ClassesRoot, wordProcessorKey, QString()).isEmpty();
}

} // namespace varen::core
