// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace varen::platform {

// Answers a registration that would be read from HKEY_CLASSES_ROOT from what this desktop offers.
// A value stored in the HKCR hive takes precedence (that is how tests pin an answer).
//   "Word.Document\CurVer": a spelling engine is available when the Hunspell dictionary named
//   `dictionary` (the one of the language chosen: "es_ES" ...) is installed.
// Registrations this desktop has no answer for give nullopt.
std::optional<QString> desktopRegistration(const QString& keyPath, const QString& dictionary);

// The folder searched for Hunspell dictionaries (overridable for tests with VAREN_HUNSPELL_DIR).
QString hunspellDictionaryFolder();
// Both files of the named dictionary (.aff and .dic) are in the dictionary folder.
bool hunspellDictionaryInstalled(const QString& dictionary);

} // namespace varen::platform
