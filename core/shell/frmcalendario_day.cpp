// The open day of the main window: opening a day, and keeping its note.
#include "core/shell/frmcalendario.h"

#include "calendar/agendafile.h"
#include "calendar/agendapage.h"
#include "calendar/datekey.h"
#include "calendar/monthgrid.h"
#include "calendar/notebox.h"
#include "calendar/notefile.h"
#include "calendar/notepage.h"
#include "core/filehelpers.h"
#include "core/shell/mainmenus.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>

namespace varen::core {

void frmCalendario::dayClick(int cell)
{
    const QDate date = grid_->dateOfCell(cell);
    if (date.isNull()) {
        menus_->action(QStringLiteral("mnuBcita"))->setEnabled(false);
        return;
    }
    day_.dayKey = date.toString(QStringLiteral("ddMMyyyy"));
    if (day_.noteDirty && noteBox()->toPlainText().isEmpty())
        deleteCurrentNote(); // the user emptied the previous day's note
    day_.selectedDate = calendar::dateKey(date);
    notesPage_->showNoteBox();

    day_.suppressMarking = true;
    saveNoteIfDirty(); // still to the previous day's file
    day_.suppressMarking = false;

    grid_->selectCell(grid_->cellOfDate(date));
    day_.selectedCell = grid_->selectedCell();
    agendaPage_->setSlotsVisible(true);
    keepOpenAgenda(); // still the previous day's agenda file

    day_.noteFile = calendar::noteFilePath(environment_.paths.notesFolder, day_.selectedDate);
    day_.anniversaryFile = environment_.paths.anniversariesFolder + day_.selectedDate.mid(4, 4) + QStringLiteral(".dat");
    day_.agendaFile = environment_.paths.agendaFolder + day_.selectedDate + QStringLiteral(".dat");
    loadNote();
    if (fileExists(environment_.paths.notesFolder + QStringLiteral("*.dat")))
        menus_->action(QStringLiteral("mnuTodas"))->setEnabled(true);
    findSelectionTaken_ = false;

    grid_->actualizaCombo();
    agendaPage_->loadSlots(calendar::readAgenda(day_.agendaFile));
    day_.agendaDirty = false;
    const bool hasText = !noteBox()->toPlainText().isEmpty();
    menus_->action(QStringLiteral("mnuBorrar"))->setEnabled(hasText);
    day_.notePresent = hasText;
    toolbarButtons_[2]->setEnabled(hasText);

    lengua(1);
    Label1->setText(day_.noteDateCaption);
    day_.noteFileName = day_.selectedDate + QStringLiteral(".dat");
    day_.noteSavable = notesPage_->dayOpen() && TabStrip1->currentIndex() == 0 && !trimSpaces(noteBox()->toPlainText()).isEmpty();
    menus_->action(QStringLiteral("mnuGuardar"))->setEnabled(day_.noteSavable);
    menus_->action(QStringLiteral("mnuBcita"))->setEnabled(false);
    updateStatusBar();
}

void frmCalendario::loadNote()
{
    const QFileInfo file(day_.noteFile);
    // A file too large to be a note is left as it is: shown empty and read-only, so that
    // nothing typed can ever be saved over it.
    const bool tooLarge = file.isFile() && file.size() > calendar::largestNoteFileBytes;
    loadingNote_ = true;
    noteBox()->setPlainText(file.isFile() && !tooLarge ? calendar::readNote(day_.noteFile) : QString());
    noteBox()->setReadOnly(tooLarge);
    loadingNote_ = false;
    if (tooLarge)
        environment_.dialogs.message(this,
                                     tr("%1 es demasiado grande para ser una nota (%2 bytes): no se abre y queda como está.")
                                         .arg(QDir::toNativeSeparators(day_.noteFile))
                                         .arg(file.size()),
                                     {}, MessageButtons::Ok, MessageIcon::Exclamation);
    writeLimit_ = std::max(calendar::noteCharacterLimit, noteBox()->storedLength());
    QTextCursor caret = noteBox()->textCursor();
    caret.setPosition(0);
    noteBox()->setTextCursor(caret);
    day_.noteDirty = false;
}

void frmCalendario::noteChanged()
{
    if (loadingNote_)
        return;
    day_.noteDirty = true;
    day_.notePresent = true;
    day_.noteSavable = true;
    menus_->action(QStringLiteral("mnuBorrar"))->setEnabled(true);
    toolbarButtons_[2]->setEnabled(true);
    findSelectionTaken_ = false;
}

void frmCalendario::closeDay()
{
    // The agenda keeps its text and its changed flag: they are stored into the file of the day
    // they belong to when the next day opens, or at the end.
    agendaPage_->setSlotsVisible(false);
    notesPage_->showHint();
    Label1->clear();
    day_.selectedCell = -1;
    updateStatusBar();
}

bool frmCalendario::writeNoteFile()
{
    const WriteOutcome outcome = calendar::writeNote(day_.noteFile, noteBox()->toPlainText(), writeLimit_);
    if (outcome.ok) {
        writeFailureShown_ = false;
        return true;
    }
    // The note stays in the box and stays modified, so the next save tries again.
    reportWriteFailure(day_.noteFile, outcome.error);
    return false;
}

void frmCalendario::reportWriteFailure(const QString& file, const QString& error)
{
    // The user hears of it once until a save succeeds.
    if (writeFailureShown_)
        return;
    writeFailureShown_ = true;
    environment_.dialogs.message(this, tr("No se pudo guardar %1:\n%2").arg(QDir::toNativeSeparators(file), error), {},
                                 MessageButtons::Ok, MessageIcon::Exclamation);
}

void frmCalendario::keepOpenAgenda()
{
    if (!day_.agendaDirty || day_.agendaFile.isEmpty())
        return;
    const WriteOutcome outcome = calendar::storeOrDropAgenda(day_.agendaFile, agendaPage_->slotTexts());
    if (outcome.ok)
        day_.agendaDirty = false;
    else
        reportWriteFailure(day_.agendaFile, outcome.error);
}

void frmCalendario::saveNote()
{
    if (day_.noteFile.isEmpty() || !writeNoteFile())
        return;
    if (!day_.suppressMarking)
        grid_->actualizaCombo();
    day_.noteDirty = false;
}

void frmCalendario::saveNoteIfDirty()
{
    if (day_.noteDirty)
        saveNote();
}

void frmCalendario::deleteCurrentNote()
{
    if (calendar::namedByDateKey(day_.noteFile) && QFileInfo(day_.noteFile).isFile())
        QFile::remove(day_.noteFile);
    loadingNote_ = true;
    noteBox()->clear();
    loadingNote_ = false;
    day_.noteDirty = false;
    day_.notePresent = false;
    menus_->action(QStringLiteral("mnuBorrar"))->setEnabled(false);
    toolbarButtons_[2]->setEnabled(false);
    if (!fileExists(environment_.paths.notesFolder + QStringLiteral("*.dat")))
        menus_->action(QStringLiteral("mnuTodas"))->setEnabled(false);
    grid_->combos();
    grid_->actualizaCombo();
}

void frmCalendario::deleteNoteFileIfEmptied()
{
    // An emptied note is removed, not kept as an empty file that would still mark its day.
    if (!day_.noteDirty || !calendar::storedNoteText(noteBox()->toPlainText()).isEmpty())
        return;
    if (calendar::namedByDateKey(day_.noteFile) && QFileInfo(day_.noteFile).isFile())
        QFile::remove(day_.noteFile);
    day_.noteDirty = false;
}

void frmCalendario::minuteTick()
{
    if (!day_.noteDirty)
        return;
    if (calendar::storedNoteText(noteBox()->toPlainText()).isEmpty()) {
        deleteNoteFileIfEmptied();
        grid_->actualizaCombo();
        return;
    }
    if (writeNoteFile())
        day_.noteDirty = false;
}

void frmCalendario::keepOpenNote()
{
    deleteNoteFileIfEmptied();
    if (day_.noteDirty && writeNoteFile())
        day_.noteDirty = false;
}

} // namespace varen::core
