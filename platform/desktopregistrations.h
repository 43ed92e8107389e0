// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace varen::platform {

// Answers a registration that would be read from HKEY_CLASSES_ROOT from what this desktop offers.
// A value stored in the HKCR hive takes precedence (that is how tests pin an answer).
//   "Word.Document\CurVer": a spelling engine is available when the Hunspell dictionary of
//   `language` (0 Spanish ... 4 Portuguese) is installed.
// Registrations this desktop has no answer for give nullopt.
std::optional<QString> desktopRegistration(const QString& keyPath, int language);

// The folder searched for Hunspell dictionaries (overridable for tests with VAREN_HUNSPELL_DIR).
QString hunspellDictionaryFolder();
// The dictionary of each language: es_ES, en_US, fr_FR, it_IT, pt_PT; empty outside the five.
QString hunspellDictionaryName(int language);
// Both files of the language's dictionary (.aff and .dic) are in the dictionary folder.
bool hunspellDictionaryInstalled(int language);

} // namespace varen::platform
