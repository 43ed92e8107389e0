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
    if (text.size() != 1 || text[0] < u'0' || text[0] > u'4')
        return std::nullopt;
    return static_cast<Language>(text[0].unicode() - u'0');
}

QString settingFromLanguage(Language language) { return QString::number(static_cast<int>(language)); }

Language spokenLanguage(const QString& storedLanguage, const QLocale& desktop)
{
    if (const auto stored = languageFromSetting(storedLanguage.trimmed()))
        return *stored;
    switch (desktop.language()) {
    case QLocale::Spanish: return Language::Spanish;
    case QLocale::French: return Language::French;
    case QLocale::Italian: return Language::Italian;
    case QLocale::Portuguese: return Language::Portuguese;
    default: return Language::English;
    }
}

} // namespace varen::i18n
