#pragma once

#include "core/messagebox.h"
#include "i18n/language.h"

#include <QString>

#include <utility>
#include <vector>

namespace varen::i18n {

// What an entry of the main window's numbered text table does.
enum class LenguaAction {
    None,          // a number outside the table, or a language outside the five
    DateCaption,   // sets noteDateCaption
    DialogFilter,  // sets the file-type filter of the common dialog
    SetMessage,    // fills messageText (and messageTitle) for the caller to show
    ShowMessage,   // shows a message box itself
    InputBox,      // shows an input box: prompt in messageText, title in messageTitle
    ToolbarTooltip, // sets the tooltip of toolbar button 2
    FindReplaceCaptions, // sets the captions of the find-and-replace window
};

struct LenguaContext {
    QString searchText{};   // the search term
    QString selectedDate{}; // the open day, YYYYMMDD
    QString chosenFile{};   // the file name last chosen in the common dialog
};

struct LenguaEntry {
    LenguaAction action = LenguaAction::None;
    QString messageText;
    QString messageTitle; // empty: the program's title
    QString noteDateCaption;
    QString filter;
    QString tooltip;
    core::MessageIcon icon = core::MessageIcon::None;
    core::MessageButtons buttons = core::MessageButtons::Ok;
    QString defaultAnswer;
    std::vector<std::pair<QString, QString>> captions; // control (".toolTip" for a tooltip), text
};

// Entry `numero` of the numbered text table in language `dialecto`. Pure: showing a box or
// setting a control is left to the main window, which reads what the entry asks for.
LenguaEntry lengua(Language dialecto, int numero, const LenguaContext& context = {});

} // namespace varen::i18n
