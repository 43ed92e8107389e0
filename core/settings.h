// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/registry.h"

#include <QString>

namespace varen::core {

using platform::RootKey;

// The organiser's settings key; readers name it without the final backslash, writers with it.
inline const QString settingsKey = QStringLiteral("Software\\Dorvanel\\4720581936604172853019264\\VarenCalendar");
inline const QString settingsKeyForWriting = settingsKey + u'\\';
inline const QString netOpenKey = QStringLiteral("Software\\Dorvanel\\4720581936604172853019264\\NetOpen");
inline const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
inline const QString wordProcessorKey = QStringLiteral("Word.Document\\CurVer");

// Text values in the settings store. None of the operations returns a failure: a value that
// cannot be read reads empty, a write that fails leaves the old value. The registry's problem
// listener hears of it.
class SettingsStore {
public:
    explicit SettingsStore(platform::Registry& registry) : registry_(registry) {}

    // The text of a REG_SZ value, cut before its first NUL; any other type, or nothing, reads empty.
    QString readSetting(RootKey root, const QString& keyPath, const QString& valueName) const;
    // Stores a REG_SZ of the text's characters without a terminating NUL.
    void writeSetting(RootKey root, const QString& keyPath, const QString& valueName, const QString& text);
    void deleteSettingValue(RootKey root, const QString& keyPath, const QString& valueName);
    void deleteSettingsKey(RootKey root, const QString& keyPath);

    // Reads a value that was stored with its terminator: the last character is dropped, and a
    // value of one character or more than 255 reads empty.
    QString readFixedValue(RootKey root, const QString& keyPath, const QString& valueName) const;
    bool wordProcessorInstalled() const;

    // The organiser's own key.
    QString read(const QString& valueName) const { return readSetting(RootKey::CurrentUser, settingsKey, valueName); }
    void write(const QString& valueName, const QString& text)
    {
        writeSetting(RootKey::CurrentUser, settingsKeyForWriting, valueName, text);
    }

    platform::Registry& registry() const { return registry_; }

private:
    std::optional<platform::RegistryValue> query(RootKey root, const QString& keyPath, const QString& valueName) const;

    platform::Registry& registry_;
};

} // namespace varen::core
