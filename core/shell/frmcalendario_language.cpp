// The main window in five languages: the language commands and the numbered text table.
#include "core/shell/frmcalendario.h"

#include "calendar/monthgrid.h"
#include "core/shell/mainmenus.h"
#include "i18n/applycaptions.h"
#include "i18n/translations.h"

#include <QAction>

namespace varen::core {

namespace {

// Indexed by the value of the Language enum, so the order of these menu names must match it.
const std::array<const char*, i18n::languageCount> languageItems{"mnuEspaniol", "mnuIngles", "mnuFrances", "mnuItaliano", "mnuPortugues"};

} // namespace

// The choice is stored, made current and installed before the captions and the grid's combos are
// redrawn, so the new texts appear in them.
void frmCalendario::chooseLanguage(i18n::Language language)
{
    environment_.settings.write(QStringLiteral("Idioma"), i18n::settingFromLanguage(language));
    i18n::setCurrentLanguage(language);
    i18n::installLanguage(language);
    menusIdiomas();
    menus_->action(QString::fromLatin1(languageItems[static_cast<int>(language)]))->setChecked(true);
    applyCaptions();
    grid_->combos();
    grid_->actualizaCombo();
}

void frmCalendario::menusIdiomas()
{
    // All five checks are cleared here and chooseLanguage then checks one, so the items behave as
    // a single choice.
    for (const char* item : languageItems)
        menus_->action(QString::fromLatin1(item))->setChecked(false);
}

// The captions also depend on the always-on-top state.
void frmCalendario::applyCaptions() { i18n::applyCaptions(this, i18n::currentLanguage(), alwaysOnTop()); }

i18n::LenguaEntry frmCalendario::lengua(int numero)
{
    i18n::LenguaContext context;
    context.selectedDate = day_.selectedDate;
    i18n::LenguaEntry entry = i18n::lengua(i18n::currentLanguage(), numero, context);
    // Some entries act on the window as well: DateCaption is kept in day_.noteDateCaption for
    // dayClick to show, ToolbarTooltip retitles toolbar button 2, and ShowMessage shows its
    // message at once.
    switch (entry.action) {
    case i18n::LenguaAction::DateCaption:
        day_.noteDateCaption = entry.noteDateCaption;
        break;
    case i18n::LenguaAction::ToolbarTooltip:
        toolbarButtons_[1]->setToolTip(entry.tooltip);
        break;
    case i18n::LenguaAction::ShowMessage:
        environment_.dialogs.message(this, entry.messageText, entry.messageTitle, entry.buttons, entry.icon);
        break;
    default:
        break; // the caller reads what the entry holds
    }
    return entry;
}

void frmCalendario::applyStoredLanguage()
{
    const QString stored = environment_.settings.read(QStringLiteral("Idioma"));
    // A first run stores "0" and keeps the current language.
    if (stored.isEmpty()) {
        environment_.settings.write(QStringLiteral("Idioma"), QStringLiteral("0"));
        return;
    }
    // A stored value outside "0" to "4" changes nothing: the language stays Spanish.
    if (const auto language = i18n::languageFromSetting(stored))
        chooseLanguage(*language);
}

} // namespace varen::core
