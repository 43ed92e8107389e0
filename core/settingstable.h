// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/settings.h"

#include <QLatin1String>
#include <QString>

#include <optional>
#include <span>

namespace varen::core {

// One value of the organiser's settings key and the text written when it is read empty.
struct SettingDefinition {
    QLatin1String name;      // one of core/settingnames.h
    const char* defaultText; // nullptr: no default is written
};

// Every value of the settings key, in one place.
std::span<const SettingDefinition> settingsTable();
std::optional<QString> settingDefault(const QString& name);

// Reads a value of the settings key; when it reads empty and the table has a default, the
// default is stored at once and returned ("default on first read").
QString readOrStoreDefault(SettingsStore& settings, const QString& name);

// A Boolean text: "0" and "False" are false, any other number and "True" are true; other text
// gives nothing (the reader keeps what it had).
std::optional<bool> booleanFromText(const QString& text);

} // namespace varen::core
