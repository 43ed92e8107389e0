// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/languagelocale.h"

namespace varen::i18n {

QLocale localeOf(Language language)
{
    switch (language) {
    case Language::Spanish: return QLocale(QLocale::Spanish, QLocale::Spain);
    case Language::English: return QLocale(QLocale::English, QLocale::UnitedKingdom);
    case Language::French: return QLocale(QLocale::French, QLocale::France);
    case Language::Italian: return QLocale(QLocale::Italian, QLocale::Italy);
    case Language::Portuguese: return QLocale(QLocale::Portuguese, QLocale::Portugal);
    }
    return QLocale::c();
}

} // namespace varen::i18n
