// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

#include <array>
#include <optional>

namespace varen::core {

// The organiser's languages, in the order of their stored numbers: "Idioma" holds "0" for the
// first, "1" for the second ... Everything that differs by language and is not a translated text
// is a column here; adding a language is a row (see CONTRIBUTING, "Adding a language").
struct LanguageTraits {
    QLocale::Language locale; // for dates said in it
    QLocale::Territory territory;
    const char* translationFile;               // the program's compiled translation; none: the texts in the code are its own
    std::array<const char*, 3> qtTranslations; // Qt's own (its boxes' buttons), tried in this order
    const char* dictionary;                    // the spelling dictionary (Hunspell's name)
    const char* menuItem;                      // the item of the Language menu
    const char* welcomeOption;                 // the option of the first start's language window
    const char* nativeName;                    // that option's text: the language's own name
};

inline constexpr int languageCount = 5;

// Row `number` of the table; the first language's for a number outside it.
const LanguageTraits& languageTraits(int number);

// The stored "Idioma" as a language number: one digit naming a row; anything else is none.
std::optional<int> languageFromSetting(const QString& stored);
QString settingFromLanguage(int number);

} // namespace varen::core
