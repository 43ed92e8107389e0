/*
 * Runs the note tools on the open day's note box: the search across all note files and its next
 * match, the find and replace window, ciphering and deciphering the note file, the Edit commands,
 * inserting a text file, saving or mailing the note, and the spelling check. The object is
 * parented to the day keeper and reaches the box through it on every call. One NoteSearch is
 * shared by the full search, the next match and clicks in the box, so a selection taken while find
 * and replace is open becomes the match the next search continues behind. The find and replace
 * window is created on first use and kept; mouse releases on the box's viewport, and the end of
 * each dialog run through withTopmostOff, hand it the box's selection. Every command that changes
 * the note's text does nothing on a read-only box.
 */
#include "notetools/notetoolcommands.h"

#include "calendar/daykeeper.h"
#include "calendar/monthgrid.h"
#include "calendar/notefile.h"
#include "core/atomicfile.h"
#include "core/boxtext.h"
#include "core/filehelpers.h"
#include "core/formregistry.h"
#include "core/notebox.h"
#include "core/staysontop.h"
#include "core/textcodec.h"
#include "core/textfile.h"
#include "core/waitcursor.h"
#include "i18n/language.h"
#include "i18n/lengua.h"
#include "notetools/cipher.h"
#include "notetools/form9.h"
#include "notetools/notecaret.h"
#include "notetools/noteedit.h"
#include "notetools/spellchecker.h"
#include "notetools/spellingdialog.h"
#include "platform/desktopregistrations.h"

#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QProgressBar>
#include <QUrl>

namespace varen::notetools {

using core::MessageIcon;
using core::WaitCursor;

NoteToolCommands::NoteToolCommands(core::Environment& environment, core::MainWindowAccess& window, calendar::DayKeeper& day,
                                   calendar::MonthGrid& grid)
    : QObject(&day), environment_(environment), window_(window), day_(day), grid_(grid)
{
    // A text edit receives its mouse events on its viewport, so the filter sits there to see the
    // release that ends a click or a selection.
    box().viewport()->installEventFilter(this);
    // A redraw of the month closes find and replace.
    connect(&grid_, &calendar::MonthGrid::dayClosed, this, &NoteToolCommands::closeFindReplace);
}

NoteToolCommands::~NoteToolCommands() = default;

// Dereferenced on every call: the day keeper must hold a note box for as long as this object runs
// commands.
core::NoteBox& NoteToolCommands::box() const { return *day_.noteBox(); }

bool NoteToolCommands::noteShown() const { return !box().isHidden(); }

void NoteToolCommands::message(const QString& text, const QString& title, MessageIcon icon)
{
    environment_.dialogs.message(parentWidget(), text, title, core::MessageButtons::Ok, icon);
}

// The wrapped call's result comes back as core::withTopmostOff returns it; insertTextFile and
// saveNoteAsFile get their chosen path this way.
template <typename Dialog> auto NoteToolCommands::withTopmostOff(Dialog&& dialog)
{
    // Afterwards as a click in the note box: with find and replace open, a selection is its term.
    return core::withTopmostOff(window_, std::forward<Dialog>(dialog), [this] { noteBoxClicked(); });
}

// The bar runs from 1 to count; with zero or one notes the maximum is left as it was, and the
// scan's callback moves the value to each file's index.
void NoteToolCommands::showProgress(int count)
{
    QProgressBar* bar = window_.progressBar();
    bar->setMinimum(1);
    if (count > 1)
        bar->setMaximum(count);
    bar->setValue(1);
    bar->show();
}

void NoteToolCommands::hideProgress() { window_.progressBar()->hide(); }

// Always reports a suspension, so the paired resumeAnniversaries call always switches the display
// back on.
bool NoteToolCommands::suspendAnniversaries()
{
    window_.suspendAnniversaryDisplay(true);
    return true;
}

void NoteToolCommands::resumeAnniversaries(bool suspended)
{
    if (suspended)
        window_.suspendAnniversaryDisplay(false);
    // The display was off for the whole command: no notice comes afterwards for a day the
    // command opened, the found day or today.
    Q_EMIT anniversaryNoticeCancelled();
}

QStringList NoteToolCommands::noteList() const
{
    // Only files named by a real date key can be opened as a day.
    QStringList notes = core::listDataFiles(environment_.paths.notesFolder);
    // A name whose first eight characters are not a valid yyyyMMdd date, such as a month 13, is
    // dropped, so each kept name yields a key openNoteDay can use.
    notes.removeIf([](const QString& name) { return !QDate::fromString(name.left(8), QStringLiteral("yyyyMMdd")).isValid(); });
    return notes;
}

bool NoteToolCommands::openNoteDay(const QString& key)
{
    grid_.setYearText(key.left(4));
    grid_.showMonth(key.mid(4, 2).toInt());
    // The cell is the day of month plus the grid's first-day column minus 2: day 5 with
    // firstDayColumn() returning 3 clicks cell 6.
    grid_.clickCell(key.mid(6, 2).toInt() + grid_.firstDayColumn() - 2);
    // True only when the click really opened that key's day; only then do callers select the
    // match.
    return day_.openDay().selectedDate == key;
}

void NoteToolCommands::fullSearch()
{
    // Saved before the scan so the note files hold what the box shows.
    day_.saveNoteIfDirty();
    // A selection becomes the search text, which the prompt's context offers as its default
    // answer.
    if (box().textCursor().hasSelection())
        search_.setSearchText(storedSelectedText(box()));
    i18n::LenguaContext context;
    context.searchText = search_.searchText();
    const i18n::LenguaEntry prompt = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::searchPrompt, context);
    const auto answer = environment_.dialogs.input(parentWidget(), prompt.messageText, prompt.messageTitle, prompt.defaultAnswer);
    // A cancelled or empty answer leaves no term, and the command ends without scanning.
    search_.setSearchText(answer.value_or(QString()));
    if (search_.searchText().isEmpty()) {
        hideProgress();
        day_.setFindSelectionTaken(false);
        return;
    }
    std::optional<NoteMatch> match;
    QStringList notes;
    bool suspended = false;
    {
        // The hourglass covers only the scan; it is gone before the messages below.
        const WaitCursor hourglass;
        suspended = suspendAnniversaries();
        notes = noteList();
        showProgress(static_cast<int>(notes.size()));
        match = search_.fullSearch(environment_.paths.notesFolder, notes, [this](int i) {
            // The bar already shows 1, its minimum, so file 0 does not set it.
            if (i > 0)
                window_.progressBar()->setValue(i);
        });
    }
    context.searchText = search_.searchText();
    if (!match) {
        Q_EMIT nextMatchAvailable(false);
        const i18n::LenguaEntry notFound = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::searchNotFound, context);
        message(notFound.messageText, notFound.messageTitle, notFound.icon);
        tellUnsearchedNotes(notFound.messageTitle);
        grid_.goToToday();
    } else {
        Q_EMIT nextMatchAvailable(true);
        // The index points into the list just scanned; its first eight characters are the day's
        // key.
        if (openNoteDay(notes[match->fileIndex].left(8))) {
            selectStored(box(), search_.matchStart(), search_.matchLength());
            box().setFocus(); // the match is where the user goes on
        }
        hideProgress();
        // With find and replace open, the selected match is handed to it and taken again as the
        // search's current match; without the window this does nothing.
        noteBoxClicked();
    }
    hideProgress();
    // Cleared after noteBoxClicked may have set it, so a search never leaves the find selection
    // marked as taken.
    day_.setFindSelectionTaken(false);
    resumeAnniversaries(suspended);
}

void NoteToolCommands::tellUnsearchedNotes(const QString& title)
{
    if (search_.unsearchedNotes() > 0)
        message(tr("%1 notas no se pudieron buscar: no se pueden leer o son demasiado grandes para ser notas.")
                    .arg(search_.unsearchedNotes()),
                title, MessageIcon::Exclamation);
}

// The shown note is searched as the box holds it now, unsaved edits included; only later notes are
// read from their files, from a list read again on each call.
void NoteToolCommands::nextMatch()
{
    // Offered for a selection before any search: the selection is the term and the current match.
    if (search_.searchText().isEmpty() && box().textCursor().hasSelection())
        search_.takeSelection(storedSelectedText(box()), storedSelectionStart(box()), storedSelectionLength(box()));
    std::optional<NoteMatch> match;
    QStringList notes;
    {
        const WaitCursor hourglass;
        notes = noteList();
        showProgress(static_cast<int>(notes.size()));
        match = search_.nextMatch(storedText(box()), environment_.paths.notesFolder, notes, [this](int i) {
            if (i > 0)
                window_.progressBar()->setValue(i);
        });
    }
    // A match in the shown note opens no day: the anniversary display stays as it is and
    // nextMatchAvailable is not sent again.
    if (match && match->fileIndex < 0) {
        selectStored(box(), search_.matchStart(), search_.matchLength());
        box().setFocus();
        hideProgress();
        return;
    }
    if (match) {
        Q_EMIT nextMatchAvailable(true);
        // Suspended only while the found day is opened.
        const bool suspended = suspendAnniversaries();
        if (openNoteDay(notes[match->fileIndex].left(8))) {
            selectStored(box(), search_.matchStart(), search_.matchLength());
            box().setFocus();
        }
        hideProgress();
        resumeAnniversaries(suspended);
        return;
    }
    // Also reached with no term and no selection, since the search then returns nothing.
    hideProgress();
    i18n::LenguaContext context;
    context.searchText = search_.searchText();
    const i18n::LenguaEntry finished = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::searchFinished, context);
    message(finished.messageText, finished.messageTitle, finished.icon);
    tellUnsearchedNotes(finished.messageTitle);
    Q_EMIT nextMatchAvailable(false);
    grid_.goToToday();
    // Sent directly, since this path never suspended the display, yet it moved to today.
    Q_EMIT anniversaryNoticeCancelled();
}

void NoteToolCommands::openFindReplace()
{
    // Created once with the shared find state; later calls reuse the same window.
    if (!form9_)
        form9_.reset(new Form9(environment_, window_, box(), findState_, parentWidget()));
    // Captions are set again on every opening, not only at creation.
    form9_->applyCaptions();
    core::bringToFront(form9_);
}

void NoteToolCommands::closeFindReplace()
{
    // form9_ is not reset here, so the next openFindReplace brings up the same window again.
    if (form9_)
        form9_->unload();
}

bool NoteToolCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && watched == box().viewport())
        noteBoxClicked();
    // The base QObject filter returns false, so the box still handles the release.
    return QObject::eventFilter(watched, event);
}

void NoteToolCommands::noteBoxClicked()
{
    // Without find and replace open, a click changes nothing here.
    if (!form9_)
        return;
    const bool selected = box().textCursor().hasSelection();
    day_.setFindSelectionTaken(selected);
    if (selected) {
        // The selection becomes the search's current match, so the next match continues behind it.
        search_.takeSelection(storedSelectedText(box()), storedSelectionStart(box()), storedSelectionLength(box()));
        form9_->activateWindow();
    }
    // The window gets the selected text, or an empty string when the click left no selection.
    form9_->takeNoteSelection(selected ? storedSelectedText(box()) : QString());
}

void NoteToolCommands::cipher()
{
    // Only a shown, non-empty, editable note is ciphered; otherwise nothing is asked.
    if (!noteShown() || box().toPlainText().isEmpty() || box().isReadOnly())
        return;
    const QString text = storedText(box());
    const i18n::LenguaEntry tooLong = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::cipherTooLong);
    // The longest note the prompt's warning promises to cipher; a longer one is refused before it.
    constexpr qsizetype longestCipheredNote = 6143;
    // Counted in the stored text: 6143 characters pass this check, 6144 are refused.
    if (text.size() > longestCipheredNote) {
        message(tooLong.messageText, tooLong.messageTitle, tooLong.icon);
        return;
    }
    // Refused before the number is asked, so the user types no number for a note that cannot be
    // ciphered.
    if (!core::fitsWindows1252(text)) {
        message(tr("La nota tiene caracteres que el cifrado no puede representar: la nota queda como está."), {},
                MessageIcon::Exclamation);
        return;
    }
    const QString prompt = tr("Ingrese un número entre 1 y 999") + QStringLiteral("\r\n")
        + tr("No olvide dicho número, caso contrario, no podrá recuperar el texto de la nota") + QStringLiteral("\r\n\r\n")
        + tr("IMPORTANTE: el texto a cifrar no debe superar los 6144 caracteres (6 Kb.), ya que al codificarlo, aumenta el "
             "tamaño del archivo resultante, por lo tanto podría superar los 28000 caracteres (~28Kb.) permitidos para el cuadro "
             "de notas, y hacer irrecuperable el texto");
    const auto answer = environment_.dialogs.input(parentWidget(), prompt, tr("CIFRAR TEXTO"));
    // A cancelled prompt, or an answer readCipherNumber rejects, ends the command without a
    // message.
    const auto number = answer ? readCipherNumber(*answer) : std::nullopt;
    if (!number)
        return;
    // Up to five characters for each one: with some numbers even a note within the warning's
    // length would pass the note's limit and lose its end, so it is refused with the same text.
    if (cipherRefusal(text, *number, calendar::noteCharacterLimit) != CipherRefusal::None) {
        message(tooLong.messageText, tooLong.messageTitle, tooLong.icon);
        return;
    }
    // The ciphered form goes to the open day's note file first; the box changes only after that
    // file reads back as a ciphered note.
    const QString file = day_.openDay().noteFile;
    const WaitCursor hourglass;
    showProgress(static_cast<int>(text.size()));
    const core::WriteOutcome written = core::writeFileAtomically(file, core::encodeText(cipherFileForm(text, *number)));
    const core::TextFileReading reading
        = written.ok ? core::readTextFile(file, calendar::largestNoteFileBytes) : core::TextFileReading{};
    // Any failed step leaves the box untouched and reports an error: the write's when the write
    // failed, otherwise the read's.
    const auto ciphered
        = reading.status == core::TextFileReading::Status::Read ? cipheredTextFromFile(reading.text) : std::nullopt;
    hideProgress();
    if (!ciphered) {
        day_.reportWriteFailure(file, written.ok ? reading.error : written.error);
        return;
    }
    replaceNote(box(), *ciphered);
}

void NoteToolCommands::decipher()
{
    // Same conditions as cipher: a shown, non-empty, editable note.
    if (!noteShown() || box().toPlainText().isEmpty() || box().isReadOnly())
        return;
    const auto answer = environment_.dialogs.input(parentWidget(), tr("Ingrese el código que utilizó para cifrar el texto"),
                                                   tr("DESCIFRAR TEXTO"));
    const auto number = answer ? readCipherNumber(*answer) : std::nullopt;
    if (!number)
        return;
    const QString file = day_.openDay().noteFile;
    // The ciphered text is taken from the note file, not from the box, read up to the largest note
    // file size.
    const core::TextFileReading reading = core::readTextFile(file, calendar::largestNoteFileBytes);
    if (reading.status != core::TextFileReading::Status::Read)
        return; // no ciphered file to read: nothing changes
    // Unlike cipher, the box changes first and the box's text is written afterwards.
    const Deciphered result = decipherText(reading.text, *number);
    if (result.outcome != Deciphered::Outcome::Done)
        return; // a wrong number, or no ciphered note: the box and the file stay as they are
    {
        const WaitCursor hourglass;
        // One step of the box's undo history: Undo brings the ciphered text back.
        replaceNote(box(), result.text);
    }
    const core::WriteOutcome written = calendar::writeNote(file, core::boxText(box()));
    // A failed write is reported, but the box keeps the deciphered text.
    if (!written.ok)
        day_.reportWriteFailure(file, written.error);
}

void NoteToolCommands::undo()
{
    // Undo and cut change the text, so a read-only box ignores them; copy works on any box.
    if (!box().isReadOnly())
        box().undo();
}

void NoteToolCommands::cut()
{
    if (!box().isReadOnly())
        box().cut();
}

void NoteToolCommands::copy() { box().copy(); }

void NoteToolCommands::paste()
{
    // Refused once the note is at the limit: with a limit of 100, a note of 99 stored characters
    // still takes a paste, one of 100 does not.
    if (box().isReadOnly() || box().storedLength() > calendar::noteCharacterLimit - 1)
        return;
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    if (!clipboard || !clipboard->hasText())
        return;
    box().insertWithinLimit(core::toWidgetText(clipboard->text()), false);
    // The warning comes whenever the note ends at or past the limit, including a paste that fills
    // it exactly.
    if (box().storedLength() >= calendar::noteCharacterLimit) {
        const i18n::LenguaEntry entry = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::pasteLimit);
        message(entry.messageText, entry.messageTitle, entry.icon);
    }
}

void NoteToolCommands::deleteSelection()
{
    // Without a selection this removes nothing.
    if (!box().isReadOnly())
        box().textCursor().removeSelectedText();
}

void NoteToolCommands::selectAll()
{
    if (!noteShown())
        return;
    box().selectAll();
    // Select-all is reported unavailable while everything is selected; dropSelection reports it
    // available again.
    Q_EMIT selectAllAvailable(false);
}

void NoteToolCommands::dropSelection()
{
    if (!noteShown())
        return;
    // Moving the caret to the end drops the selection.
    box().moveCursor(QTextCursor::End);
    Q_EMIT selectAllAvailable(true);
}

void NoteToolCommands::changeSelectionCase(bool upper)
{
    QTextCursor caret = box().textCursor();
    // Needs a selection in an editable box; otherwise nothing changes.
    if (!caret.hasSelection() || box().isReadOnly())
        return;
    QString selected = caret.selectedText();
    // QTextCursor::selectedText marks paragraph breaks with U+2029, which is turned back into a
    // line feed before the text goes in again.
    selected.replace(QChar::ParagraphSeparator, u'\n');
    box().insertWithinLimit(upper ? selected.toUpper() : selected.toLower());
}

void NoteToolCommands::upperCase() { changeSelectionCase(true); }

void NoteToolCommands::lowerCase() { changeSelectionCase(false); }

void NoteToolCommands::insertAtCaret(const QString& stored)
{
    // The selection is not replaced: it stays behind what goes in.
    QTextCursor caret = box().textCursor();
    // setPosition with its default move mode collapses the selection to its start: with 10 to 15
    // selected, the new text goes in at 10 and the old selection follows it.
    caret.setPosition(caret.selectionStart());
    box().setTextCursor(caret);
    box().insertWithinLimit(core::toWidgetText(stored));
}

void NoteToolCommands::addDate()
{
    if (!noteShown() || box().isReadOnly())
        return;
    const bool english = i18n::currentLanguage() == i18n::Language::English;
    // Stamped with the open day's date, not today's, in the English form only when English is the
    // current language, and followed by a line break.
    insertAtCaret(noteDateStamp(day_.openDay().selectedDate, english) + QStringLiteral("\r\n"));
}

void NoteToolCommands::insertTextFile()
{
    const int limit = calendar::noteCharacterLimit;
    const i18n::Language language = i18n::currentLanguage();
    if (box().isReadOnly())
        return; // a note that could not be read exactly is never changed
    // A note at or past the limit refuses the file with a critical message before any dialog
    // opens.
    if (box().storedLength() > limit - 1) {
        const i18n::LenguaEntry full = i18n::lengua(language, i18n::lenguaNumber::noteFull);
        environment_.dialogs.message(parentWidget(), full.messageText, full.messageTitle, core::MessageButtons::Ok,
                                     MessageIcon::Critical);
        return;
    }
    const QString filter = i18n::lengua(language, i18n::lenguaNumber::textFileFilter).filter;
    const std::optional<QString> path = withTopmostOff([&] { return environment_.dialogs.openFile(parentWidget(), {}, filter); });
    // A cancelled dialog only returns the focus to the box.
    if (!path || path->isEmpty()) {
        box().setFocus();
        return;
    }
    const WaitCursor hourglass;
    // An unreadable file, or one that is not text, is reported with its native path and inserts
    // nothing.
    const InsertedFile file = readFileToInsert(*path);
    const QString name = QDir::toNativeSeparators(*path);
    if (file.status == InsertedFile::Status::Unreadable) {
        message(tr("No se puede leer %1 (%2): no se inserta nada.").arg(name, file.error), {}, MessageIcon::Exclamation);
        return;
    }
    if (file.status == InsertedFile::Status::NotText) {
        message(tr("%1 no es un archivo de texto: no se inserta nada.").arg(name), {}, MessageIcon::Exclamation);
        return;
    }
    const int noteLength = box().storedLength();
    auto yes = [&](int numero) {
        return environment_.dialogs.message(parentWidget(), i18n::lengua(language, numero).messageText, {},
                                            core::MessageButtons::YesNo, MessageIcon::Exclamation)
            == core::MessageAnswer::Yes;
    };
    // insertChoice weighs the note's stored length and the file's length against the limit: the
    // whole file, a question about part of it, a question about its first part, or nothing.
    switch (insertChoice(noteLength, file.length, limit)) {
    case InsertChoice::NoteFull: break;
    case InsertChoice::Whole: insertAtCaret(file.text + QStringLiteral("\r\n")); break;
    case InsertChoice::AskPart:
        if (yes(i18n::lenguaNumber::insertFilePartly))
            insertAtCaret(leadingPart(file.text, limit - noteLength - 2) + QStringLiteral("\r\n"));
        break;
    case InsertChoice::AskFirstPart:
        if (yes(i18n::lenguaNumber::insertFileTooLarge)) {
            // Up to a limit's worth of the file's start goes in with no line break after it, and
            // the caret moves to the end.
            box().insertWithinLimit(core::toWidgetText(leadingPart(file.text, limit)));
            box().moveCursor(QTextCursor::End);
        }
        break;
    }
    box().setFocus();
}

void NoteToolCommands::saveNoteAsFile()
{
    const QString title = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::saveNoteAsTitle).messageText;
    std::optional<QString> path = withTopmostOff([&] { return environment_.dialogs.saveFile(parentWidget(), title, {}, {}); });
    // A name with no extension gets .TXT: "nota" becomes "nota.TXT", while "nota." and "nota.doc"
    // stay as typed; QFileInfo gives an empty suffix for "nota.", hence the separate check.
    if (path && !path->isEmpty() && QFileInfo(*path).suffix().isEmpty() && !path->endsWith(u'.'))
        path->append(QStringLiteral(".TXT")); // the dialog's default extension
    if (path && !path->isEmpty()) {
        // The stored text after trimSpaces is encoded and written with writeFileAtomically; a
        // failure leaves the note in the box and names the path and error.
        const core::WriteOutcome written
            = core::writeFileAtomically(*path, core::encodeText(core::trimSpaces(storedText(box()))));
        if (!written.ok) {
            message(tr("No se pudo guardar la nota en %1 (%2): la nota sigue en el cuadro de notas.")
                        .arg(QDir::toNativeSeparators(*path), written.error),
                    {}, MessageIcon::Exclamation);
        } else {
            i18n::LenguaContext context;
            context.chosenFile = *path;
            message(i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::noteSavedAs, context).messageText);
        }
    }
    // Focus returns to the box whether the note was saved, not saved or the dialog was cancelled.
    box().setFocus();
}

void NoteToolCommands::mailNote()
{
    if (noteShown()) {
        // The whole note is copied to the clipboard, then the selection is cleared so the note is
        // not left selected.
        selectAll();
        box().copy();
        QTextCursor caret = box().textCursor();
        caret.clearSelection();
        box().setTextCursor(caret);
        message(tr("Pegue la Nota con CTRL + V ( o clic derecho - Pegar ) en el cuerpo del Mensaje de su Cliente de Correo"), {},
                MessageIcon::Information);
    }
    // A new, empty mail: the note reaches its body through the clipboard, once.
    if (!environment_.shell.openAddress(QUrl(QStringLiteral("mailto:"))))
        message(tr("No se encontró un programa de correo para escribir el mensaje."), {}, MessageIcon::Exclamation);
}

bool NoteToolCommands::spellingAvailable() const
{
    // The dictionary is looked up in the platform's Hunspell folder by the current language's
    // numeric value.
    return dictionaryInstalled(platform::hunspellDictionaryFolder(), static_cast<int>(i18n::currentLanguage()));
}

void NoteToolCommands::spellCheck()
{
    if (box().isReadOnly())
        return;
    // The stored text before the check, put back if the dialog does not finish.
    const QString backup = storedText(box());
    // Run with topmost off, so afterwards the box is treated as clicked for find and replace.
    withTopmostOff([&] {
        // The checker loads the current language's dictionary and the word list palabras.txt in
        // the data root.
        SpellChecker checker(platform::hunspellDictionaryFolder(), static_cast<int>(i18n::currentLanguage()),
                             environment_.paths.dataRoot + QStringLiteral("palabras.txt"));
        if (!checker.loaded()) {
            message(tr("No está instalado el diccionario del idioma actual: la nota queda como está."), {},
                    MessageIcon::Exclamation);
            return;
        }
        SpellingDialog dialog(environment_, checker, box(), parentWidget());
        // Only an unfinished check that changed the note puts the backup back; a finished one
        // keeps its corrections, and an unchanged note is not touched.
        if (dialog.run() != SpellingDialog::Outcome::Done && storedText(box()) != backup)
            replaceNote(box(), backup);
    });
}

} // namespace varen::notetools
