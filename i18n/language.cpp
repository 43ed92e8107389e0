// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/language.h"

namespace varen::i18n {

namespace {
Language current = Language::Spanish;
}

Language currentLanguage() { return current; }

void setCurrentLanguage(Language language) { current = language; }

std::optional<Language> languageFromSetting(const QString& text)
{
    // The core parser yields the table row number, which becomes the enum value directly.
    if (const auto number = core::languageFromSetting(text))
        return static_cast<Language>(*number);
    return std::nullopt;
}

QString settingFromLanguage(Language language) { return core::settingFromLanguage(static_cast<int>(language)); }

Language spokenLanguage(const QString& storedLanguage, const QLocale& desktop)
{
    // Surrounding spaces are trimmed, so a stored " 2 " still picks row 2.
    if (const auto stored = languageFromSetting(storedLanguage.trimmed()))
        return *stored;
    // Only the desktop's language is compared, not its territory; the first row whose locale
    // matches wins.
    for (int number = 0; number < languageCount; ++number)
        if (core::languageTraits(number).locale == desktop.language())
            return static_cast<Language>(number);
    return Language::English;
}

} // namespace varen::i18n
