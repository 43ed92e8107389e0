// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/housekeepingcommands.h"

#include "calendar/agendaalarm.h"
#include "calendar/agendapage.h"
#include "calendar/datekey.h"
#include "calendar/daykeeper.h"
#include "calendar/housekeeping.h"
#include "calendar/monthgrid.h"
#include "core/atomicfile.h"
#include "core/filehelpers.h"
#include "core/settingnames.h"
#include "core/textcodec.h"
#include "core/waitcursor.h"

#include <QFileInfo>

namespace varen::calendar {

using core::WaitCursor;

HousekeepingCommands::HousekeepingCommands(core::Environment& environment, DayKeeper& day, MonthGrid& grid, AgendaPage& agenda,
                                           QWidget* dialogParent)
    : QObject(&day), environment_(environment), day_(day), grid_(grid), agenda_(agenda), dialogParent_(dialogParent)
{
    connect(&agenda_, &AgendaPage::slotDoubleClicked, this, &HousekeepingCommands::turnSlotIntoAlarm);
}

// The key comes from the environment's clock, not the system date, so both deletions and the
// agenda clean-up follow whatever day that clock reports.
QString HousekeepingCommands::todayKey() const { return dateKey(environment_.clock.today()); }

// The open cell is read before the deletion and clicked again afterwards, which re-emits the
// grid's dayCellClicked for the same day, as a user click would.
void HousekeepingCommands::deleteNoteCommand()
{
    const int cell = day_.openDay().selectedCell;
    day_.deleteCurrentNote();
    grid_.clickCell(cell);
}

void HousekeepingCommands::deleteNotesBeforeToday()
{
    const i18n::LenguaEntry question = day_.lengua(i18n::lenguaNumber::deleteNotesBeforeToday);
    if (environment_.dialogs.message(dialogParent_, question.messageText, {}, core::MessageButtons::YesNo,
                                     core::MessageIcon::Exclamation)
        != core::MessageAnswer::Yes)
        return;
    // A missing keeper lets the deletion go on; it is asked with false here because only the notes
    // before today are meant.
    if (beforeDeletingNotes_ && !beforeDeletingNotes_(false))
        return;
    const WaitCursor hourglass;
    const QString today = todayKey();
    // The keys are compared as text, so this orders them by date only while both have the same
    // number of digits. The note is forgotten only when the open day is one of those deleted.
    if (day_.openDay().selectedDate < today)
        day_.forgetNoteChanges(); // the open note is one of them: it must not be written back afterwards
    // The list of deleted names is not used; the grid is redrawn from the folder instead.
    deleteNotesBefore(environment_.paths.notesFolder, today);
    // This goes through the grid's own today command, so the grid's leave guard is asked again and
    // may keep the current month.
    grid_.goToToday();
}

void HousekeepingCommands::deleteAllNotesCommand()
{
    const i18n::LenguaEntry question = day_.lengua(i18n::lenguaNumber::deleteAllNotes);
    if (environment_.dialogs.message(dialogParent_, question.messageText, {}, core::MessageButtons::YesNo,
                                     core::MessageIcon::Exclamation)
        != core::MessageAnswer::Yes)
        return;
    if (beforeDeletingNotes_ && !beforeDeletingNotes_(true))
        return;
    const WaitCursor hourglass;
    // The open note goes with the others: it must not be written back afterwards.
    day_.forgetNoteChanges();
    deleteAllNotes(environment_.paths.notesFolder);
    grid_.goToToday();
}

void HousekeepingCommands::setBeforeDeletingNotes(NotesKeeper keeper) { beforeDeletingNotes_ = std::move(keeper); }

bool HousekeepingCommands::applyAgendaMaintenance()
{
    // A missing setting is stored as "1", but the empty value read is still what gets tested.
    // agendaMaintenanceOn treats empty as on, so the first start both stores and applies the
    // default.
    const QString stored = environment_.settings.read(core::setting::agendaMaintenance);
    if (stored.isEmpty())
        environment_.settings.write(core::setting::agendaMaintenance, QStringLiteral("1"));
    const bool maintain = agendaMaintenanceOn(stored);
    if (maintain)
        agendaMaintenance(environment_.paths.agendaFolder, todayKey());
    return maintain;
}

void HousekeepingCommands::setAgendaMaintenance(bool maintain)
{
    // The choice is stored before anything else, so it holds even when it is off and nothing is
    // cleaned.
    environment_.settings.write(core::setting::agendaMaintenance, maintain ? QStringLiteral("1") : QStringLiteral("0"));
    if (maintain) {
        day_.keepOpenAgenda(); // an open past day's agenda is stored first, then cleaned with the others
        agendaMaintenance(environment_.paths.agendaFolder, todayKey());
    }
}

void HousekeepingCommands::goToDate()
{
    const i18n::LenguaEntry prompt = day_.lengua(i18n::lenguaNumber::goToDatePrompt);
    const auto answer = environment_.dialogs.input(dialogParent_, prompt.messageText, prompt.messageTitle);
    // The answer is optional: no value means the dialog was cancelled, and an empty text is
    // treated the same way.
    if (!answer || answer->isEmpty())
        return;
    const TypedDate date = readTypedDate(*answer, environment_.clock.today());
    switch (date.outcome) {
    case TypedDate::Outcome::Invalid:
        environment_.dialogs.message(
            dialogParent_, tr("El valor asignado a Fecha no es una fecha válida.") + QStringLiteral("\r\n\r\n") + date.formatted,
            {}, core::MessageButtons::Ok, core::MessageIcon::Critical);
        return;
    case TypedDate::Outcome::Date: break;
    // Nothing and OutOfRange end here without a message.
    default: return;
    }
    // Setting the year text emits no activated signal, so the grid is redrawn only through
    // showMonth, which runs the month handler even when the month is unchanged.
    grid_.setYearText(QString::number(date.year));
    grid_.showMonth(date.month);
    // A day such as 31 in February still shows the month but opens no day.
    if (date.day > core::daysInMonth(date.month, date.year))
        return;
    // The same formula as cellOfDate: with firstDayColumn 3, day 1 goes to cell 2 and day 10 to
    // cell 11.
    grid_.clickCell(date.day + grid_.firstDayColumn() - 2);
}

void HousekeepingCommands::turnSlotIntoAlarm(int slot)
{
    // value() gives an empty text for a slot outside the list, so such a slot ends at the check
    // below.
    const QString text = agenda_.slotTexts().value(slot);
    if (!slotHasText(text))
        return;
    const QString path = environment_.paths.alarmsFolder + agendaAlarmFileName(day_.openDay().selectedDate, slot);
    const QString title = tr("ALARMA");
    // An existing alarm for the same date and slot is replaced only after a yes.
    if (QFileInfo::exists(path)) {
        const QString question = tr("YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA") + QStringLiteral("\r\n\r\n")
            + tr("DESEA BORRARLA Y ALMACENAR LA NUEVA ?              ");
        if (environment_.dialogs.message(dialogParent_, question, title, core::MessageButtons::YesNo,
                                         core::MessageIcon::Information)
            != core::MessageAnswer::Yes)
            return;
    }
    // An alarm whose time has passed is not written. This check comes after the replace question,
    // so a yes can still end here silently.
    if (!alarmStillToCome(day_.openDay().selectedDate, slot, environment_.clock.now()))
        return;
    const core::WriteOutcome written = core::writeFileAtomically(path, core::encodeText(agendaAlarmContent(slot, text)));
    // On a failed write the failure is reported and alarmSet is not emitted.
    if (!written.ok) {
        day_.reportWriteFailure(path, written.error);
        return;
    }
    // The signal goes out before the confirmation box, so listeners react while it is still open.
    Q_EMIT alarmSet();
    environment_.dialogs.message(dialogParent_, agendaAlarmConfirmation(day_.openDay().selectedDate, slot, text), title,
                                 core::MessageButtons::Ok, core::MessageIcon::Information);
}

} // namespace varen::calendar
