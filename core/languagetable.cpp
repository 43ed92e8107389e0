// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/languagetable.h"

namespace varen::core {

namespace {

// clang-format off
const std::array<LanguageTraits, languageCount> table{{
    {QLocale::Spanish, QLocale::Spain, nullptr, {"qtbase_es"}, "es_ES", "mnuEspaniol", "optEspanol", "Español"},
    {QLocale::English, QLocale::UnitedKingdom, ":/i18n/varen_en.qm", {"qtbase_en"}, "en_US", "mnuIngles", "optIngles", "English"},
    {QLocale::French, QLocale::France, ":/i18n/varen_fr.qm", {"qtbase_fr"}, "fr_FR", "mnuFrances", "optFrances", "Français"},
    {QLocale::Italian, QLocale::Italy, ":/i18n/varen_it.qm", {"qtbase_it"}, "it_IT", "mnuItaliano", "optItaliano", "Italiano"},
    // Portuguese as spoken in Portugal first; where only the Brazilian file is installed, its
    // button words are the same.
    {QLocale::Portuguese, QLocale::Portugal, ":/i18n/varen_pt.qm", {"qtbase_pt_PT", "qtbase_pt", "qtbase_pt_BR"}, "pt_PT",
     "mnuPortugues", "optPortugues", "Português"},
}};
// clang-format on

} // namespace

const LanguageTraits& languageTraits(int number) { return table[number >= 0 && number < languageCount ? number : 0]; }

std::optional<int> languageFromSetting(const QString& stored)
{
    if (stored.size() != 1 || stored[0] < u'0' || stored[0] > u'9')
        return std::nullopt;
    const int number = stored[0].unicode() - u'0';
    return number < languageCount ? std::optional(number) : std::nullopt;
}

QString settingFromLanguage(int number) { return QString::number(number); }

} // namespace varen::core
