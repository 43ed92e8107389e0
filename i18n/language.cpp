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

} // namespace varen::i18n
