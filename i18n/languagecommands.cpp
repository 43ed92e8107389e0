// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/languagecommands.h"

#include "core/settingnames.h"
#include "i18n/applycaptions.h"
#include "i18n/translations.h"

#include <QAction>

namespace varen::i18n {

LanguageCommands::LanguageCommands(core::Environment& environment, core::MainWindowAccess& window,
                                   const std::array<QAction*, languageCount>& items, QObject* parent)
    : QObject(parent), environment_(environment), window_(window), items_(items)
{
    // Each action passes its own index, so items must be in the order of the Language values.
    for (int k = 0; k < languageCount; ++k)
        connect(items_[k], &QAction::triggered, this, [this, k] { chooseLanguage(static_cast<Language>(k)); });
}

// The order matters: the current language is set before applyCaptions, which reads it, and all
// items are unchecked before the chosen one is checked.
void LanguageCommands::chooseLanguage(Language language)
{
    environment_.settings.write(core::setting::language, settingFromLanguage(language));
    setCurrentLanguage(language);
    installLanguage(language);
    menusIdiomas();
    items_[static_cast<int>(language)]->setChecked(true);
    applyCaptions();
    window_.redrawMonth();
}

void LanguageCommands::menusIdiomas()
{
    for (QAction* item : items_)
        item->setChecked(false);
}

void LanguageCommands::applyCaptions() { i18n::applyCaptions(window_.mainWindow(), currentLanguage(), window_.alwaysOnTop()); }

void LanguageCommands::applyStoredLanguage()
{
    const QString stored = environment_.settings.read(core::setting::language);
    if (stored.isEmpty()) {
        // A missing setting is stored as Spanish and nothing is applied, so the window keeps the
        // texts it started with.
        environment_.settings.write(core::setting::language, QStringLiteral("0"));
        return;
    }
    // A stored value that is no language is left in the setting and ignored.
    if (const auto language = languageFromSetting(stored))
        chooseLanguage(*language);
}

} // namespace varen::i18n
