// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/languagelocale.h"

namespace varen::i18n {

QLocale localeOf(Language language)
{
    const core::LanguageTraits& traits = traitsOf(language);
    // Language and territory both come from the language's table row.
    return QLocale(traits.locale, traits.territory);
}

} // namespace varen::i18n
