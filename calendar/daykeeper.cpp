#include "calendar/daykeeper.h"

#include "calendar/agendafile.h"
#include "calendar/agendapage.h"
#include "calendar/datekey.h"
#include "calendar/monthgrid.h"
#include "calendar/notebox.h"
#include "calendar/notefile.h"
#include "calendar/notepage.h"
#include "core/filehelpers.h"
#include "i18n/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSessionManager>

namespace varen::calendar {

DayKeeper::DayKeeper(core::Environment& environment, MonthGrid& grid, NotePage& notes, AgendaPage& agenda, QWidget* dialogParent,
                     std::function<bool()> noteTabSelected)
    : QObject(&grid),
      environment_(environment),
      grid_(grid),
      notes_(notes),
      agenda_(agenda),
      dialogParent_(dialogParent),
      noteTabSelected_(std::move(noteTabSelected))
{
    connect(&grid_, &MonthGrid::dayCellClicked, this, &DayKeeper::dayClick);
    connect(&grid_, &MonthGrid::dayClosed, this, &DayKeeper::closeDay);
    connect(&grid_, &MonthGrid::saveNoteIfDirtyRequested, this, &DayKeeper::saveNoteIfDirty);
    connect(&grid_, &MonthGrid::daysMarked, this, &DayKeeper::daysMarked);
    connect(noteBox(), &QPlainTextEdit::textChanged, this, &DayKeeper::noteChanged);
    noteBox()->onLimitReached([this] { lengua(34); });
    connect(&agenda_, &AgendaPage::agendaChanged, this, [this] { day_.agendaDirty = true; });

    // Ending for other reasons than a close keeps the open day too: the desktop session ending,
    // or a termination signal that quits the event loop.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { keepOpenDay(); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DayKeeper::keepOpenDay);
}

NoteBox* DayKeeper::noteBox() const { return notes_.noteBox(); }

bool DayKeeper::notesFolderHasNotes() const { return core::fileExists(environment_.paths.notesFolder + QStringLiteral("*.dat")); }

void DayKeeper::dayClick(int cell)
{
    const QDate date = grid_.dateOfCell(cell);
    if (date.isNull()) {
        Q_EMIT anniversaryNoticeOff();
        return;
    }
    day_.dayKey = date.toString(QStringLiteral("ddMMyyyy"));
    if (day_.noteDirty && noteBox()->toPlainText().isEmpty())
        deleteCurrentNote(); // the user emptied the previous day's note
    day_.selectedDate = dateKey(date);
    notes_.showNoteBox();

    day_.suppressMarking = true;
    saveNoteIfDirty(); // still to the previous day's file
    day_.suppressMarking = false;

    grid_.selectCell(grid_.cellOfDate(date));
    day_.selectedCell = grid_.selectedCell();
    agenda_.setSlotsVisible(true);
    keepOpenAgenda(); // still the previous day's agenda file

    day_.noteFile = noteFilePath(environment_.paths.notesFolder, day_.selectedDate);
    day_.anniversaryFile = environment_.paths.anniversariesFolder + day_.selectedDate.mid(4, 4) + QStringLiteral(".dat");
    day_.agendaFile = environment_.paths.agendaFolder + day_.selectedDate + QStringLiteral(".dat");
    loadNote();
    if (notesFolderHasNotes())
        Q_EMIT notesExist(true);
    day_.findSelectionTaken = false;

    grid_.actualizaCombo();
    agenda_.loadSlots(readAgenda(day_.agendaFile));
    day_.agendaDirty = false;
    const bool hasText = !noteBox()->toPlainText().isEmpty();
    day_.notePresent = hasText;
    Q_EMIT deleteNoteAvailable(hasText);

    lengua(1);
    day_.noteFileName = day_.selectedDate + QStringLiteral(".dat");
    day_.noteSavable = notes_.dayOpen() && noteTabSelected_() && !noteBox()->toPlainText().trimmed().isEmpty();
    Q_EMIT noteSavable(day_.noteSavable);
    Q_EMIT anniversaryNoticeOff();
    Q_EMIT dayOpened();
}

void DayKeeper::loadNote()
{
    const QFileInfo file(day_.noteFile);
    // A file too large to be a note is left as it is: shown empty and read-only, so that
    // nothing typed can ever be saved over it.
    const bool tooLarge = file.isFile() && file.size() > largestNoteFileBytes;
    loadingNote_ = true;
    noteBox()->setPlainText(file.isFile() && !tooLarge ? readNote(day_.noteFile) : QString());
    noteBox()->setReadOnly(tooLarge);
    loadingNote_ = false;
    if (tooLarge)
        environment_.dialogs.message(dialogParent_,
                                     tr("%1 es demasiado grande para ser una nota (%2 bytes): no se abre y queda como está.")
                                         .arg(QDir::toNativeSeparators(day_.noteFile))
                                         .arg(file.size()),
                                     {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
    writeLimit_ = std::max(noteCharacterLimit, noteBox()->storedLength());
    QTextCursor caret = noteBox()->textCursor();
    caret.setPosition(0);
    noteBox()->setTextCursor(caret);
    day_.noteDirty = false;
}

void DayKeeper::noteChanged()
{
    if (loadingNote_)
        return;
    day_.noteDirty = true;
    day_.notePresent = true;
    day_.noteSavable = true;
    day_.findSelectionTaken = false;
    Q_EMIT deleteNoteAvailable(true);
}

void DayKeeper::daysMarked()
{
    day_.notePresent = false;
    day_.noteSavable = false;
    Q_EMIT deleteButtonAvailable(false);
}

void DayKeeper::closeDay()
{
    // The agenda keeps its text and its changed flag: they are stored into the file of the day
    // they belong to when the next day opens, or at the end.
    agenda_.setSlotsVisible(false);
    notes_.showHint();
    day_.selectedCell = -1;
    Q_EMIT dayClosed();
}

bool DayKeeper::writeNoteFile()
{
    const core::WriteOutcome outcome = writeNote(day_.noteFile, noteBox()->toPlainText(), writeLimit_);
    if (outcome.ok) {
        writeFailureShown_ = false;
        return true;
    }
    // The note stays in the box and stays modified, so the next save tries again.
    reportWriteFailure(day_.noteFile, outcome.error);
    return false;
}

void DayKeeper::reportWriteFailure(const QString& file, const QString& error)
{
    // The user hears of it once until a save succeeds.
    if (writeFailureShown_)
        return;
    writeFailureShown_ = true;
    environment_.dialogs.message(dialogParent_, tr("No se pudo guardar %1:\n%2").arg(QDir::toNativeSeparators(file), error), {},
                                 core::MessageButtons::Ok, core::MessageIcon::Exclamation);
}

void DayKeeper::keepOpenAgenda()
{
    if (!day_.agendaDirty || day_.agendaFile.isEmpty())
        return;
    const core::WriteOutcome outcome = storeOrDropAgenda(day_.agendaFile, agenda_.slotTexts());
    if (outcome.ok)
        day_.agendaDirty = false;
    else
        reportWriteFailure(day_.agendaFile, outcome.error);
}

void DayKeeper::saveNote()
{
    if (day_.noteFile.isEmpty() || !writeNoteFile())
        return;
    if (!day_.suppressMarking)
        grid_.actualizaCombo();
    day_.noteDirty = false;
}

void DayKeeper::saveNoteIfDirty()
{
    if (day_.noteDirty)
        saveNote();
}

void DayKeeper::deleteCurrentNote()
{
    if (namedByDateKey(day_.noteFile) && QFileInfo(day_.noteFile).isFile())
        QFile::remove(day_.noteFile);
    loadingNote_ = true;
    noteBox()->clear();
    loadingNote_ = false;
    day_.noteDirty = false;
    day_.notePresent = false;
    Q_EMIT deleteNoteAvailable(false);
    if (!notesFolderHasNotes())
        Q_EMIT notesExist(false);
    grid_.combos();
    grid_.actualizaCombo();
}

void DayKeeper::deleteNoteFileIfEmptied()
{
    // An emptied note is removed, not kept as an empty file that would still mark its day.
    if (!day_.noteDirty || !storedNoteText(noteBox()->toPlainText()).isEmpty())
        return;
    if (namedByDateKey(day_.noteFile) && QFileInfo(day_.noteFile).isFile())
        QFile::remove(day_.noteFile);
    day_.noteDirty = false;
}

void DayKeeper::minuteTick()
{
    if (!day_.noteDirty)
        return;
    if (storedNoteText(noteBox()->toPlainText()).isEmpty()) {
        deleteNoteFileIfEmptied();
        grid_.actualizaCombo();
        return;
    }
    if (writeNoteFile())
        day_.noteDirty = false;
}

void DayKeeper::keepOpenNote()
{
    deleteNoteFileIfEmptied();
    if (day_.noteDirty && writeNoteFile())
        day_.noteDirty = false;
}

void DayKeeper::keepOpenDay()
{
    keepOpenAgenda();
    keepOpenNote();
}

i18n::LenguaEntry DayKeeper::lengua(int numero)
{
    i18n::LenguaContext context;
    context.selectedDate = day_.selectedDate;
    i18n::LenguaEntry entry = i18n::lengua(i18n::currentLanguage(), numero, context);
    if (entry.action == i18n::LenguaAction::DateCaption)
        day_.noteDateCaption = entry.noteDateCaption;
    else if (entry.action == i18n::LenguaAction::ShowMessage)
        environment_.dialogs.message(dialogParent_, entry.messageText, entry.messageTitle, entry.buttons, entry.icon);
    return entry;
}

} // namespace varen::calendar
