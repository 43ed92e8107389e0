// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/daykeeper.h"

#include "calendar/agendafile.h"
#include "calendar/agendapage.h"
#include "calendar/datekey.h"
#include "calendar/monthgrid.h"
#include "calendar/notefile.h"
#include "calendar/notepage.h"
#include "core/boxtext.h"
#include "core/filehelpers.h"
#include "core/notebox.h"
#include "core/textcodec.h"
#include "core/writefailure.h"
#include "i18n/language.h"
#include "platform/rescuefile.h"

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
    noteBox()->onLimitReached([this] { lengua(i18n::lenguaNumber::noteLimitReached); });
    connect(&agenda_, &AgendaPage::agendaChanged, this, [this] { day_.agendaDirty = true; });
    // A change of month stores the note, as it always has; the agenda waits for the next day.
    grid_.setLeaveGuard([this] { return keepOrAsk(false); });

    // Ending for other reasons than a close keeps the open day too: the desktop session ending
    // (which the user may cancel when the day cannot be kept), or a termination signal.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (!session.allowsInteraction()) {
            keepAtForcedEnd();
        } else {
            const bool mayEnd = mayLeaveDay();
            session.release();
            if (!mayEnd)
                session.cancel();
        }
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DayKeeper::keepAtForcedEnd);
}

core::NoteBox* DayKeeper::noteBox() const { return notes_.noteBox(); }

// As the grid found the notes folder when it last marked the days.
bool DayKeeper::notesFolderHasNotes() const { return grid_.noteFiles().holdsDatEntry(); }

void DayKeeper::dayClick(int cell)
{
    const QDate date = grid_.dateOfCell(cell);
    if (date.isNull()) {
        Q_EMIT anniversaryNoticeOff();
        return;
    }
    // The day that was open is kept in its own files first (an emptied note deleted); when that
    // fails and the user stays, nothing changes.
    if (!mayLeaveDay())
        return;
    Q_EMIT dayLeaving();
    day_.dayKey = date.toString(QStringLiteral("ddMMyyyy"));
    day_.selectedDate = dateKey(date);
    notes_.showNoteBox();

    grid_.selectCell(grid_.cellOfDate(date));
    day_.selectedCell = grid_.selectedCell();
    agenda_.setSlotsVisible(true);

    day_.noteFile = noteFilePath(environment_.paths.notesFolder, day_.selectedDate);
    day_.anniversaryFile = environment_.paths.anniversariesFolder + day_.selectedDate.mid(4, 4) + QStringLiteral(".dat");
    day_.agendaFile = environment_.paths.agendaFolder + day_.selectedDate + QStringLiteral(".dat");
    loadNote();
    day_.findSelectionTaken = false;

    grid_.actualizaCombo();
    if (notesFolderHasNotes())
        Q_EMIT notesExist(true);
    loadAgenda();
    const bool hasText = !noteBox()->toPlainText().isEmpty();
    day_.notePresent = hasText;
    Q_EMIT deleteNoteAvailable(hasText);

    lengua(i18n::lenguaNumber::noteDate);
    day_.noteFileName = day_.selectedDate + QStringLiteral(".dat");
    day_.noteSavable = notes_.dayOpen() && noteTabSelected_() && !core::trimSpaces(noteBox()->toPlainText()).isEmpty();
    Q_EMIT noteSavable(day_.noteSavable);
    Q_EMIT anniversaryNoticeOff();
    Q_EMIT dayOpened();
}

void DayKeeper::loadNote()
{
    const NoteReading reading = readNoteFile(day_.noteFile);
    noteWritable_ = reading.readExactly();
    loadingNote_ = true;
    noteBox()->setPlainText(reading.text);
    noteBox()->setReadOnly(!noteWritable_);
    loadingNote_ = false;
    const QString file = QDir::toNativeSeparators(day_.noteFile);
    switch (reading.status) {
    case core::TextFileReading::Status::TooLarge:
        reportReadOnly(tr("%1 es demasiado grande para ser una nota (%2 bytes): no se abre y queda como está.")
                           .arg(file)
                           .arg(reading.fileSize));
        break;
    case core::TextFileReading::Status::Unreadable:
        reportReadOnly(tr("No se puede leer %1 (%2): la nota no se abre y queda como está.").arg(file, reading.error));
        break;
    case core::TextFileReading::Status::Undecodable:
        reportReadOnly(tr("%1 no es texto UTF-8 válido: la nota se muestra sólo para lectura y queda como está.").arg(file));
        break;
    default: break;
    }
    writeLimit_ = std::max(noteCharacterLimit, noteBox()->storedLength());
    QTextCursor caret = noteBox()->textCursor();
    caret.setPosition(0);
    noteBox()->setTextCursor(caret);
    day_.noteDirty = false;
}

void DayKeeper::loadAgenda()
{
    const AgendaReading reading = readAgendaFile(day_.agendaFile);
    agendaWritable_ = reading.writable();
    agenda_.setReadOnly(!agendaWritable_);
    agenda_.loadSlots(reading.slots);
    day_.agendaDirty = false;
    const QString file = QDir::toNativeSeparators(day_.agendaFile);
    switch (reading.file.status) {
    case core::TextFileReading::Status::TooLarge:
        reportReadOnly(tr("%1 es demasiado grande para ser una agenda (%2 bytes): no se abre y queda como está.")
                           .arg(file)
                           .arg(reading.file.fileSize));
        break;
    case core::TextFileReading::Status::Unreadable:
        reportReadOnly(tr("No se puede leer %1 (%2): la agenda no se abre y queda como está.").arg(file, reading.file.error));
        break;
    case core::TextFileReading::Status::Undecodable:
        reportReadOnly(tr("%1 no es texto UTF-8 válido: la agenda se muestra sólo para lectura y queda como está.").arg(file));
        break;
    default:
        if (!reading.placeable)
            reportReadOnly(tr("%1 tiene texto que la agenda no puede repartir en sus horas sin perderlo: se muestra sólo para "
                              "lectura y queda como está.")
                               .arg(file));
        break;
    }
}

void DayKeeper::reportReadOnly(const QString& notice)
{
    environment_.dialogs.message(dialogParent_, notice, {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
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
    Q_EMIT dayLeaving();
    agenda_.setSlotsVisible(false);
    notes_.showHint();
    day_.selectedCell = -1;
    Q_EMIT dayClosed();
}

std::optional<DayKeeper::Failure> DayKeeper::storeNote()
{
    if (!day_.noteDirty || day_.noteFile.isEmpty())
        return std::nullopt;
    if (!noteWritable_) { // never happens through the read-only box; never written all the same
        day_.noteDirty = false;
        return std::nullopt;
    }
    if (storedNoteText(core::boxText(*noteBox())).isEmpty()) {
        // An emptied note (spaces only included) is removed, not kept as an empty file that would
        // still mark its day.
        const QFileInfo file(day_.noteFile);
        if (namedByDateKey(day_.noteFile) && file.isFile()) {
            QFile note(day_.noteFile);
            if (!note.remove())
                return Failure{day_.noteFile, note.errorString()};
        }
        day_.noteDirty = false;
        grid_.unmarkDay(QDate::fromString(day_.selectedDate, QStringLiteral("yyyyMMdd")));
        return std::nullopt;
    }
    const core::WriteOutcome outcome = writeNote(day_.noteFile, core::boxText(*noteBox()), writeLimit_);
    if (!outcome.ok)
        return Failure{day_.noteFile, outcome.error}; // the note stays in the box and stays modified
    day_.noteDirty = false;
    if (!day_.suppressMarking)
        grid_.actualizaCombo();
    return std::nullopt;
}

std::optional<DayKeeper::Failure> DayKeeper::storeAgenda()
{
    if (!day_.agendaDirty || day_.agendaFile.isEmpty())
        return std::nullopt;
    if (!agendaWritable_) {
        day_.agendaDirty = false;
        return std::nullopt;
    }
    const core::WriteOutcome outcome = storeOrDropAgenda(day_.agendaFile, agenda_.slotTexts());
    if (!outcome.ok)
        return Failure{day_.agendaFile, outcome.error};
    day_.agendaDirty = false;
    return std::nullopt;
}

void DayKeeper::reportWriteFailure(const QString& file, const QString& error)
{
    // Every failure is shown; only a timer tick that comes while one is on screen adds none.
    if (reporting_)
        return;
    reporting_ = true;
    core::tellWriteFailure(environment_.dialogs, dialogParent_, file, error);
    reporting_ = false;
}

void DayKeeper::keepOpenAgenda()
{
    if (const auto failure = storeAgenda())
        reportWriteFailure(failure->file, failure->error);
}

void DayKeeper::keepOpenNote()
{
    if (const auto failure = storeNote())
        reportWriteFailure(failure->file, failure->error);
}

bool DayKeeper::mayLeaveDay() { return keepOrAsk(true); }

bool DayKeeper::keepOrAsk(bool withAgenda)
{
    if (reporting_)
        return false; // a question about this day is already on screen
    for (;;) {
        // The marks are drawn by whatever shows the next day or month.
        day_.suppressMarking = true;
        auto failure = withAgenda ? storeAgenda() : std::nullopt;
        if (!failure)
            failure = storeNote();
        day_.suppressMarking = false;
        if (!failure)
            return true;
        reporting_ = true;
        const core::MessageAnswer answer = environment_.dialogs.message(
            dialogParent_,
            tr("No se pudo guardar %1:\n%2\n\nSí: intentarlo otra vez.\nNo: descartar los cambios de este día.\n"
               "Cancelar: quedarse en este día, con el texto en pantalla.")
                .arg(QDir::toNativeSeparators(failure->file), failure->error),
            {}, core::MessageButtons::YesNoCancel, core::MessageIcon::Exclamation);
        reporting_ = false;
        if (answer == core::MessageAnswer::Yes)
            continue;
        if (answer != core::MessageAnswer::No)
            return false;
        // Knowingly discarded: the files stay as they were.
        day_.noteDirty = false;
        if (withAgenda)
            day_.agendaDirty = false;
        return true;
    }
}

void DayKeeper::keepAtForcedEnd()
{
    QStringList unsaved;
    if (const auto failure = storeAgenda())
        unsaved << tr("Agenda %1:").arg(day_.selectedDate) + u'\n' + agenda_.slotTexts().join(u'\n');
    if (const auto failure = storeNote())
        unsaved << tr("Nota %1:").arg(day_.selectedDate) + u'\n' + core::boxText(*noteBox());
    if (unsaved.isEmpty())
        return;
    // Nobody can be asked: the text goes to a rescue copy beside the data folders, or failing
    // that in a folder of the user's own in the temporary folder, and the way to it is written to
    // standard error. A new file for the user alone, never written through a link.
    const QString name
        = QStringLiteral("unsaved-%1.txt").arg(environment_.clock.now().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    const QByteArray bytes = core::encodeText(core::toFileText(unsaved.join(QStringLiteral("\n\n"))));
    for (const QString& folder : {environment_.paths.dataRoot, platform::privateTemporaryFolder()}) {
        if (folder.isEmpty())
            continue;
        const QString written = platform::writeNewPrivateFile(folder, name, bytes);
        if (!written.isEmpty()) {
            qWarning("Text that could not be stored was kept in %s", qPrintable(QDir::toNativeSeparators(written)));
            day_.noteDirty = false;
            day_.agendaDirty = false;
            return;
        }
    }
    qWarning("Text that could not be stored is lost: no rescue copy could be written");
}

void DayKeeper::checkNotesFolder()
{
    const QString folder = environment_.paths.notesFolder;
    const QDir notes(folder);
    const QFileInfo info(folder);
    if (info.isDir() && info.isReadable() && info.isExecutable() && notes.isReadable())
        return;
    reportReadOnly(tr("No se puede leer la carpeta de las notas %1: los días no muestran sus notas y no se puede guardar ninguna "
                      "hasta que se pueda leer.")
                       .arg(QDir::toNativeSeparators(folder)));
}

void DayKeeper::saveNoteIfDirty() { keepOpenNote(); }

void DayKeeper::deleteCurrentNote()
{
    if (noteWritable_ && namedByDateKey(day_.noteFile) && QFileInfo(day_.noteFile).isFile())
        QFile::remove(day_.noteFile);
    loadingNote_ = true;
    noteBox()->clear();
    loadingNote_ = false;
    day_.noteDirty = false;
    day_.notePresent = false;
    Q_EMIT deleteNoteAvailable(false);
    grid_.combos();
    grid_.actualizaCombo();
    if (!notesFolderHasNotes())
        Q_EMIT notesExist(false);
}

void DayKeeper::minuteTick() { keepOpenNoteInPlace(); }

void DayKeeper::keepOpenNoteInPlace()
{
    // A re-marked grid would take the open day's commands (delete, save as, send) away while its
    // note still holds text: the marks are drawn when the user next moves.
    day_.suppressMarking = true;
    const auto failure = storeNote();
    day_.suppressMarking = false;
    if (failure)
        reportWriteFailure(failure->file, failure->error);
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
