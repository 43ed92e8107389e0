// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/messagebox.h"
#include "i18n/language.h"

#include <QString>

#include <utility>
#include <vector>

namespace varen::i18n {

// What an entry of the main window's numbered text table does.
enum class LenguaAction {
    None,                // a number outside the table, or a language outside the five
    DateCaption,         // sets noteDateCaption
    DialogFilter,        // sets the file-type filter of the common dialog
    SetMessage,          // fills messageText (and messageTitle) for the caller to show
    ShowMessage,         // shows a message box itself
    InputBox,            // shows an input box: prompt in messageText, title in messageTitle
    ToolbarTooltip,      // sets the tooltip of toolbar button 2
    FindReplaceCaptions, // sets the captions of the find-and-replace window
};

// The entries of the table by what they say. The numbers are the table's own: callers and
// translation files know the entries by them.
namespace lenguaNumber {
inline constexpr int noteDate = 1;                // the open day's date above the note
inline constexpr int textFileFilter = 7;          // filter: text files
inline constexpr int insertFileTooLarge = 8;      // the file alone passes the note's limit
inline constexpr int insertFilePartly = 9;        // note and file together pass the limit
inline constexpr int noteFull = 10;               // the note is full: nothing can be inserted
inline constexpr int searchFinished = 13;         // no further note holds the search term
inline constexpr int cipherTooLong = 18;          // the text to cipher passes 6144 characters
inline constexpr int noteSavedAs = 20;            // the note was saved in another file
inline constexpr int waveFileFilter = 21;         // filter: WAV sounds
inline constexpr int pictureFileFilter = 23;      // filter: pictures
inline constexpr int deleteAllNotes = 31;         // question: delete every note
inline constexpr int deleteNotesBeforeToday = 32; // question: delete the notes before today
inline constexpr int noteLimitReached = 34;       // a key met the note's limit
inline constexpr int stayOnTopIsOn = 36;          // toolbar tooltip while the window stays on top
inline constexpr int stayOnTopIsOff = 37;         // toolbar tooltip while it does not
inline constexpr int searchPrompt = 40;           // input box: the text to search in every note
inline constexpr int searchNotFound = 42;         // no note holds the search term
inline constexpr int pasteLimit = 44;             // only 28000 characters are kept
inline constexpr int saveNoteAsTitle = 48;        // title of the "save note as" dialog
inline constexpr int findReplaceCaptions = 49;    // the captions of the find-and-replace window
inline constexpr int goToDatePrompt = 50;         // input box: the date to go to
} // namespace lenguaNumber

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
