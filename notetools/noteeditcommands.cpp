// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/noteeditcommands.h"

#include "calendar/daykeeper.h"
#include "calendar/notefile.h"
#include "core/atomicfile.h"
#include "core/boxtext.h"
#include "core/filehelpers.h"
#include "core/notebox.h"
#include "core/staysontop.h"
#include "core/textcodec.h"
#include "core/waitcursor.h"
#include "i18n/language.h"
#include "i18n/lengua.h"
#include "notetools/findreplacecommands.h"
#include "notetools/notecaret.h"
#include "notetools/noteedit.h"
#include "notetools/spellchecker.h"
#include "notetools/spellingdialog.h"
#include "platform/desktopregistrations.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QUrl>

#include <utility>

namespace varen::notetools {

using core::MessageIcon;
using core::WaitCursor;

NoteEditCommands::NoteEditCommands(const NoteToolContext& tools, FindReplaceCommands& findReplace)
    : QObject(&tools.day), tools_(tools), findReplace_(findReplace)
{
}

template <typename Dialog> auto NoteEditCommands::withTopmostOff(Dialog&& dialog)
{
    // Afterwards as a click in the note box: with find and replace open, a selection is its term.
    return core::withTopmostOff(tools_.window, std::forward<Dialog>(dialog), [this] { findReplace_.noteBoxClicked(); });
}

void NoteEditCommands::undo()
{
    if (!tools_.box().isReadOnly())
        tools_.box().undo();
}

void NoteEditCommands::cut()
{
    if (!tools_.box().isReadOnly())
        tools_.box().cut();
}

void NoteEditCommands::copy() { tools_.box().copy(); }

void NoteEditCommands::paste()
{
    // A note already at the limit takes no paste at all.
    if (tools_.box().isReadOnly() || tools_.box().storedLength() > calendar::noteCharacterLimit - 1)
        return;
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (!clipboard || !clipboard->hasText())
        return;
    tools_.box().insertWithinLimit(core::toWidgetText(clipboard->text()), false);
    // The message appears only when the paste has filled the note to the limit.
    if (tools_.box().storedLength() >= calendar::noteCharacterLimit) {
        const i18n::LenguaEntry entry = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::pasteLimit);
        tools_.message(entry.messageText, entry.messageTitle, entry.icon);
    }
}

void NoteEditCommands::deleteSelection()
{
    // The cursor is a copy, but removing through it still edits the box's document.
    if (!tools_.box().isReadOnly())
        tools_.box().textCursor().removeSelectedText();
}

void NoteEditCommands::selectAll()
{
    if (!tools_.noteShown())
        return;
    tools_.box().selectAll();
    // Select All stays unavailable while the whole note is selected; dropSelection makes it
    // available again.
    Q_EMIT selectAllAvailable(false);
}

void NoteEditCommands::dropSelection()
{
    if (!tools_.noteShown())
        return;
    // The selection is dropped by moving the caret to the end of the note.
    tools_.box().moveCursor(QTextCursor::End);
    Q_EMIT selectAllAvailable(true);
}

void NoteEditCommands::changeSelectionCase(bool upper)
{
    QTextCursor caret = tools_.box().textCursor();
    if (!caret.hasSelection() || tools_.box().isReadOnly())
        return;
    QString selected = caret.selectedText();
    // The U+2029 separators go back to LF, the box's own break, so the case change keeps the
    // note's lines.
    selected.replace(QChar::ParagraphSeparator, u'\n');
    tools_.box().insertWithinLimit(upper ? selected.toUpper() : selected.toLower());
}

void NoteEditCommands::upperCase() { changeSelectionCase(true); }

void NoteEditCommands::lowerCase() { changeSelectionCase(false); }

void NoteEditCommands::insertAtCaret(const QString& stored)
{
    // The selection is not replaced: it stays behind what goes in.
    QTextCursor caret = tools_.box().textCursor();
    // The caret collapses to the selection's start, so the inserted text goes in front of the
    // selection.
    caret.setPosition(caret.selectionStart());
    tools_.box().setTextCursor(caret);
    tools_.box().insertWithinLimit(core::toWidgetText(stored));
}

void NoteEditCommands::addDate()
{
    if (!tools_.noteShown() || tools_.box().isReadOnly())
        return;
    const bool english = i18n::currentLanguage() == i18n::Language::English;
    // The stamp and its CR LF are in stored form; insertAtCaret turns them into the box's form.
    insertAtCaret(noteDateStamp(tools_.day.openDay().selectedDate, english) + QStringLiteral("\r\n"));
}

void NoteEditCommands::insertTextFile()
{
    const int limit = calendar::noteCharacterLimit;
    const i18n::Language language = i18n::currentLanguage();
    if (tools_.box().isReadOnly())
        return; // a note that could not be read exactly is never changed
    // A full note is reported before the file dialog opens, so nothing is read for nothing.
    if (tools_.box().storedLength() > limit - 1) {
        const i18n::LenguaEntry full = i18n::lengua(language, i18n::lenguaNumber::noteFull);
        tools_.environment.dialogs.message(tools_.parentWidget(), full.messageText, full.messageTitle, core::MessageButtons::Ok,
                                           MessageIcon::Critical);
        return;
    }
    const QString filter = i18n::lengua(language, i18n::lenguaNumber::textFileFilter).filter;
    const std::optional<QString> path
        = withTopmostOff([&] { return tools_.environment.dialogs.openFile(tools_.parentWidget(), {}, filter); });
    // A cancelled dialog gives back an empty or absent path, and focus returns to the note.
    if (!path || path->isEmpty()) {
        tools_.box().setFocus();
        return;
    }
    const WaitCursor hourglass;
    const InsertedFile file = readFileToInsert(*path);
    const QString name = QDir::toNativeSeparators(*path);
    if (file.status == InsertedFile::Status::Unreadable) {
        tools_.message(tr("No se puede leer %1 (%2): no se inserta nada.").arg(name, file.error), {}, MessageIcon::Exclamation);
        return;
    }
    if (file.status == InsertedFile::Status::NotText) {
        tools_.message(tr("%1 no es un archivo de texto: no se inserta nada.").arg(name), {}, MessageIcon::Exclamation);
        return;
    }
    const int noteLength = tools_.box().storedLength();
    auto yes = [&](int numero) {
        return tools_.environment.dialogs.message(tools_.parentWidget(), i18n::lengua(language, numero).messageText, {},
                                                  core::MessageButtons::YesNo, MessageIcon::Exclamation)
            == core::MessageAnswer::Yes;
    };
    // With a limit of 1000 and a note of 900, a 98-character file goes in whole with its
    // two-character break; a longer one leads to the question.
    switch (insertChoice(noteLength, file.length, limit)) {
    // Nothing to do here: a full note was reported earlier.
    case InsertChoice::NoteFull: break;
    case InsertChoice::Whole: insertAtCaret(file.text + QStringLiteral("\r\n")); break;
    case InsertChoice::AskPart:
        if (yes(i18n::lenguaNumber::insertFilePartly))
            insertAtCaret(leadingPart(file.text, limit - noteLength - 2) + QStringLiteral("\r\n"));
        break;
    case InsertChoice::AskFirstPart:
        if (yes(i18n::lenguaNumber::insertFileTooLarge)) {
            // In an empty note the part fills up to the limit with no break after it, and the
            // caret goes to its end.
            tools_.box().insertWithinLimit(core::toWidgetText(leadingPart(file.text, limit)));
            tools_.box().moveCursor(QTextCursor::End);
        }
        break;
    }
    tools_.box().setFocus();
}

void NoteEditCommands::saveNoteAsFile()
{
    const QString title = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::saveNoteAsTitle).messageText;
    std::optional<QString> path
        = withTopmostOff([&] { return tools_.environment.dialogs.saveFile(tools_.parentWidget(), title, {}, {}); });
    // A name ending in a dot is left as typed, without an extension added.
    if (path && !path->isEmpty() && QFileInfo(*path).suffix().isEmpty() && !path->endsWith(u'.'))
        path->append(QStringLiteral(".TXT")); // the dialog's default extension
    if (path && !path->isEmpty()) {
        // Trailing spaces are trimmed from the stored text, which is encoded and written
        // atomically; on failure the note stays only in the box.
        const core::WriteOutcome written
            = core::writeFileAtomically(*path, core::encodeText(core::trimSpaces(storedText(tools_.box()))));
        if (!written.ok) {
            tools_.message(tr("No se pudo guardar la nota en %1 (%2): la nota sigue en el cuadro de notas.")
                               .arg(QDir::toNativeSeparators(*path), written.error),
                           {}, MessageIcon::Exclamation);
        } else {
            i18n::LenguaContext context;
            context.chosenFile = *path;
            tools_.message(i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::noteSavedAs, context).messageText);
        }
    }
    tools_.box().setFocus();
}

void NoteEditCommands::mailNote()
{
    if (tools_.noteShown()) {
        // The whole note reaches the clipboard; after clearSelection the caret is left at the
        // note's end.
        selectAll();
        tools_.box().copy();
        QTextCursor caret = tools_.box().textCursor();
        caret.clearSelection();
        tools_.box().setTextCursor(caret);
        tools_.message(
            tr("Pegue la Nota con CTRL + V ( o clic derecho - Pegar ) en el cuerpo del Mensaje de su Cliente de Correo"), {},
            MessageIcon::Information);
    }
    // A new, empty mail: the note reaches its body through the clipboard, once.
    if (!tools_.environment.shell.openAddress(QUrl(QStringLiteral("mailto:"))))
        tools_.message(tr("No se encontró un programa de correo para escribir el mensaje."), {}, MessageIcon::Exclamation);
}

bool NoteEditCommands::spellingAvailable() const
{
    // The language's numeric value selects the dictionary in the spelling folder.
    return dictionaryInstalled(platform::hunspellDictionaryFolder(), static_cast<int>(i18n::currentLanguage()));
}

void NoteEditCommands::spellCheck()
{
    if (tools_.box().isReadOnly())
        return;
    // The text from before the check, for putting back when the check is not finished.
    const QString backup = storedText(tools_.box());
    withTopmostOff([&] {
        SpellChecker checker(platform::hunspellDictionaryFolder(), static_cast<int>(i18n::currentLanguage()),
                             tools_.environment.paths.dataRoot + QStringLiteral("palabras.txt"));
        if (!checker.loaded()) {
            tools_.message(tr("No está instalado el diccionario del idioma actual: la nota queda como está."), {},
                           MessageIcon::Exclamation);
            return;
        }
        SpellingDialog dialog(tools_.environment, checker, tools_.box(), tools_.parentWidget());
        // The note is put back only when it changed and the dialog did not end with Done;
        // replaceNote makes that one undo step.
        if (dialog.run() != SpellingDialog::Outcome::Done && storedText(tools_.box()) != backup)
            replaceNote(tools_.box(), backup);
    });
}

} // namespace varen::notetools
