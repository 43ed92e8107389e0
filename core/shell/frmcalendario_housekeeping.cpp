// Housekeeping of the notes and agendas, going to a typed date, and agenda slots made alarms.
#include "core/shell/frmcalendario.h"

#include "calendar/agendaalarm.h"
#include "calendar/agendapage.h"
#include "calendar/datekey.h"
#include "calendar/housekeeping.h"
#include "calendar/monthgrid.h"
#include "core/atomicfile.h"
#include "core/filehelpers.h"
#include "core/settingstable.h"
#include "core/shell/mainmenus.h"
#include "core/textcodec.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>

namespace varen::core {

namespace {

// The hourglass pointer for the time of a command.
class WaitCursor {
public:
    // Pushes the wait cursor onto Qt's override-cursor stack and the destructor pops it, so the
    // hourglass lasts for the object's scope and ends on every return.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Today in the same date-key form as day_.selectedDate, so the two compare as strings and can be
// handed to the housekeeping calls.
QString todayKeyOf(const platform::Clock& clock) { return calendar::dateKey(clock.today()); }

} // namespace

// The selected cell is read before the delete and clicked again, so dayClick reopens the same day
// with its note gone and refreshes the menus and label.
void frmCalendario::deleteNoteCommand()
{
    const int cell = day_.selectedCell;
    deleteCurrentNote();
    grid_->clickCell(cell);
}

void frmCalendario::deleteNotesBeforeToday()
{
    // Entry 32 of the text table supplies the question; any answer but Yes leaves every note in
    // place.
    const i18n::LenguaEntry question = lengua(32);
    if (environment_.dialogs.message(this, question.messageText, {}, MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
        return;
    const WaitCursor hourglass;
    const QString todayKey = todayKeyOf(environment_.clock);
    // A string comparison of the two date keys tells whether the open day lies before today.
    if (day_.selectedDate < todayKey)
        day_.noteDirty = false; // the open note is one of them: it must not be written back afterwards
    calendar::deleteNotesBefore(environment_.paths.notesFolder, todayKey);
    grid_->goToToday();
}

void frmCalendario::deleteAllNotesCommand()
{
    const i18n::LenguaEntry question = lengua(31);
    if (environment_.dialogs.message(this, question.messageText, {}, MessageButtons::YesNo, MessageIcon::Exclamation) != MessageAnswer::Yes)
        return;
    const WaitCursor hourglass;
    // The open note goes with the others: it must not be written back afterwards.
    day_.noteDirty = false;
    calendar::deleteAllNotes(environment_.paths.notesFolder);
    grid_->goToToday();
}

void frmCalendario::applyAgendaMaintenance()
{
    // An empty setting counts as on and is stored as "1"; any value other than "1" counts as off
    // and skips the cleaning.
    const QString stored = environment_.settings.read(QStringLiteral("AgendaMantener"));
    if (stored.isEmpty())
        environment_.settings.write(QStringLiteral("AgendaMantener"), QStringLiteral("1"));
    const bool maintain = stored.isEmpty() || stored == QStringLiteral("1");
    menus_->action(QStringLiteral("mnuMantener"))->setChecked(maintain);
    if (maintain)
        calendar::agendaMaintenance(environment_.paths.agendaFolder, todayKeyOf(environment_.clock));
}

void frmCalendario::toggleAgendaMaintenance()
{
    const bool maintain = menus_->action(QStringLiteral("mnuMantener"))->isChecked(); // already turned by the click
    environment_.settings.write(QStringLiteral("AgendaMantener"), maintain ? QStringLiteral("1") : QStringLiteral("0"));
    // Turning it off only stores "0"; nothing is cleaned until it is on again.
    if (maintain) {
        keepOpenAgenda(); // an open past day's agenda is stored first, then cleaned with the others
        calendar::agendaMaintenance(environment_.paths.agendaFolder, todayKeyOf(environment_.clock));
    }
}

void frmCalendario::goToDate()
{
    const i18n::LenguaEntry prompt = lengua(50);
    // The prompt's text and title come from entry 50; a cancelled dialog or an empty answer does
    // nothing.
    const auto answer = environment_.dialogs.input(this, prompt.messageText, prompt.messageTitle);
    if (!answer || answer->isEmpty())
        return;
    // The typed text is read against today's date; only Invalid reports an error, and any outcome
    // other than Date returns silently.
    const calendar::TypedDate date = calendar::readTypedDate(*answer, environment_.clock.today());
    switch (date.outcome) {
    case calendar::TypedDate::Outcome::Invalid:
        environment_.dialogs.message(this, tr("El valor asignado a Fecha no es una fecha válida.") + QStringLiteral("\r\n\r\n") + date.formatted,
                                     {}, MessageButtons::Ok, MessageIcon::Critical);
        return;
    case calendar::TypedDate::Outcome::Date:
        break;
    default:
        return;
    }
    grid_->setYearText(QString::number(date.year));
    auto* months = findChild<QComboBox*>(QStringLiteral("cmbMes"));
    if (months->currentIndex() == date.month - 1)
        grid_->combos(); // the same month: redraw it as a change of month would
    else
        months->setCurrentIndex(date.month - 1);
    // A day past the month's end, such as 31 in a 30-day month, leaves the month shown with no day
    // opened.
    if (date.day > daysInMonth(date.month, date.year))
        return;
    // If firstDayColumn() returns 3, day 1 becomes cell 2 and day 10 becomes cell 11.
    grid_->clickCell(date.day + grid_->firstDayColumn() - 2);
}

void frmCalendario::turnSlotIntoAlarm(int slot)
{
    const QString text = agendaPage_->slotTexts().value(slot);
    if (!calendar::slotHasText(text))
        return;
    const QString path = environment_.paths.alarmsFolder + calendar::agendaAlarmFileName(day_.selectedDate, slot);
    const QString title = tr("ALARMA");
    // An alarm already stored for this day and slot is replaced only after a Yes.
    if (QFileInfo::exists(path)) {
        const QString question = tr("YA HAY CONFIGURADA UNA ALARMA PARA DICHA HORA") + QStringLiteral("\r\n\r\n")
                                 + tr("DESEA BORRARLA Y ALMACENAR LA NUEVA ?              ");
        if (environment_.dialogs.message(this, question, title, MessageButtons::YesNo, MessageIcon::Information) != MessageAnswer::Yes)
            return;
    }
    // An alarm whose time has already passed is dropped silently, even after the user agreed to
    // replace the old one.
    if (!calendar::alarmStillToCome(day_.selectedDate, slot, environment_.clock.now()))
        return;
    // The alarm file is written in one step; a failure goes through the same once-until-success
    // report as note saves.
    const WriteOutcome written = writeFileAtomically(path, encodeText(calendar::agendaAlarmContent(slot, text)));
    if (!written.ok) {
        reportWriteFailure(path, written.error);
        return;
    }
    environment_.dialogs.message(this, calendar::agendaAlarmConfirmation(day_.selectedDate, slot, text), title,
                                 MessageButtons::Ok, MessageIcon::Information);
}

} // namespace varen::core
