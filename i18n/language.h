// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/languagetable.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace varen::i18n {

// The user-interface language, stored as "Idioma" "0" to "4": its value is its row of the
// language table (core/languagetable.h), which says everything else about it.
enum class Language : qint16 { Spanish = 0, English = 1, French = 2, Italian = 3, Portuguese = 4 };

inline constexpr int languageCount = core::languageCount;
static_assert(static_cast<int>(Language::Portuguese) + 1 == languageCount, "a language of the table has no name here");

// Its row of the language table.
inline const core::LanguageTraits& traitsOf(Language language) { return core::languageTraits(static_cast<int>(language)); }

// The one process-wide current language: Spanish until a language command sets it.
Language currentLanguage();
void setCurrentLanguage(Language language);

// The stored text as a language; anything but one of the table's digits gives nothing.
std::optional<Language> languageFromSetting(const QString& text);
QString settingFromLanguage(Language language);

// The language of what is written without a window (help, command-line messages): the one the
// organiser speaks on this root ("Idioma" as stored, or empty), else the desktop's when it is one
// of the five, else English.
Language spokenLanguage(const QString& storedLanguage, const QLocale& desktop);

} // namespace varen::i18n
