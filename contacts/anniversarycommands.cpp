// SPDX-License-Identifier: GPL-3.0-or-later
#include "contacts/anniversarycommands.h"

#include "calendar/daykeeper.h"
#include "calendar/monthgrid.h"
#include "contacts/anniversaryfile.h"
#include "contacts/frmcita.h"
#include "core/formregistry.h"
#include "core/settingnames.h"
#include "core/settingstable.h"
#include "core/textcodec.h"
#include "core/twips.h"
#include "core/writefailure.h"
#include "i18n/language.h"
#include "notetools/printcommands.h"
#include "notetools/printengine.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace varen::contacts {

namespace {
// Only the stored value "1" turns on the display of anniversaries.
const QString displaySetting = core::setting::showAnniversaries;
// The anniversary window's position relative to the main window's top-left corner.
const QPoint offsetFromMainWindow(core::px(700), core::px(3750));
} // namespace

// Timer4 delays the anniversary notice after a day opens. Each start() restarts the one-second
// wait, so moving quickly through days shows only the last one.
AnniversaryCommands::AnniversaryCommands(core::Environment& environment, core::MainWindowAccess& mainWindow,
                                         calendar::DayKeeper& day, calendar::MonthGrid& grid, notetools::PrintCommands& printing,
                                         MenuItems items, QObject* parent)
    : QObject(parent),
      environment_(environment),
      mainWindow_(mainWindow),
      day_(day),
      grid_(grid),
      printing_(printing),
      items_(items),
      Timer4(new QTimer(this))
{
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(1000);
    Timer4->setSingleShot(true);
    connect(Timer4, &QTimer::timeout, this, &AnniversaryCommands::showAnniversary);
}

AnniversaryCommands::~AnniversaryCommands()
{
    // The window has no parent, so that it shows while the main window sits in the tray; what it
    // held was kept when the day was left or the program ended.
    if (window_)
        window_->disconnect(this);
}

frmCita* AnniversaryCommands::window() const { return window_; }

QString AnniversaryCommands::anniversaryFile() const { return day_.openDay().anniversaryFile; }

void AnniversaryCommands::applyStoredDisplay()
{
    const QString stored = core::readOrStoreDefault(environment_.settings, displaySetting);
    items_.show->setChecked(stored == QStringLiteral("1"));
    // Applying the setting at startup schedules the notice for the day open then.
    if (items_.show->isChecked())
        Timer4->start();
}

void AnniversaryCommands::add()
{
    const QString file = anniversaryFile();
    const std::optional<QString> text = readAnniversary(file);
    // An absent file opens an empty window to write in. A file that exists but cannot be read is
    // refused.
    if (!text && QFileInfo::exists(file)) {
        // What cannot be read is never written over: the day's file stays as it is.
        environment_.dialogs.message(
            mainWindow_.mainWindow(),
            tr("No se puede leer %1: el aniversario queda como está.").arg(QDir::toNativeSeparators(file)), {},
            core::MessageButtons::Ok, core::MessageIcon::Exclamation);
        return;
    }
    openWindow(file, text.value_or(QString()));
}

void AnniversaryCommands::erase()
{
    const QString file = anniversaryFile();
    const int openCell = day_.openDay().selectedCell; // the rebuild below closes the day
    const QString name = QFileInfo(file).fileName();
    // Only a name of four characters, not all zeros, plus ".dat" is erased, such as "0412.dat".
    // Any other name skips straight to the rebuild.
    if (name.size() == 8 && name.endsWith(QStringLiteral(".dat")) && name.left(4).toInt() > 0) {
        if (window_) {
            // The window is closed through cancel() before the file goes. close() is avoided here
            // because its closing signal would keep the typed text again.
            window_->cancel();
            window_.release(); // it deletes itself once closed
        }
        // Storing empty text removes the day's file, which is why a failure is reported as an
        // erase failure.
        const core::WriteOutcome removed = storeAnniversary(file, {});
        if (!removed.ok)
            environment_.dialogs.message(mainWindow_.mainWindow(),
                                         tr("No se pudo borrar %1:\n%2").arg(QDir::toNativeSeparators(file), removed.error), {},
                                         core::MessageButtons::Ok, core::MessageIcon::Exclamation);
    }
    // The lists are rebuilt and the day colours refreshed, then the cell that was open is clicked
    // again to reopen its day.
    grid_.combos();
    grid_.actualizaCombo();
    grid_.clickCell(openCell);
}

void AnniversaryCommands::find()
{
    const std::optional<QString> answer
        = environment_.dialogs.input(mainWindow_.mainWindow(), tr("Ingrese Texto"), tr("Buscar Aniversario"));
    // A cancelled input or one of only spaces searches nothing.
    if (!answer || answer->trimmed().isEmpty())
        return;
    // The term is upper-cased before the search and shown in that form in the closing message.
    const QString term = answer->toUpper();
    const QString title = tr("Buscar Cita");
    const QList<FoundAnniversary> found = findAnniversaries(environment_.paths.anniversariesFolder, term);
    for (const FoundAnniversary& anniversary : found) {
        // The first four characters of the name are shown split by a dash, so "0412.dat" shows as
        // "04-12".
        const QString text = anniversary.name.left(2) + u'-' + anniversary.name.mid(2, 2)
            + QStringLiteral("\r\n\r\n*******\r\n\r\n") + anniversary.text + QStringLiteral("\r\n\r\n")
            + tr("DESEA SEGUIR BUSCANDO ?              ");
        // The default answer is No. Any answer other than Yes ends the search without the closing
        // message.
        if (environment_.dialogs.message(mainWindow_.mainWindow(), text, title, core::MessageButtons::YesNoDefaultNo,
                                         core::MessageIcon::Information)
            != core::MessageAnswer::Yes)
            return;
    }
    // When every hit has been shown, or none was found, one closing message follows.
    const QString end = found.isEmpty() ? tr("Texto No encontrado         ") : tr("Finalizada la búsqueda del texto: ") + term;
    environment_.dialogs.message(mainWindow_.mainWindow(), end, title, core::MessageButtons::Ok, core::MessageIcon::Information);
}

void AnniversaryCommands::printList()
{
    // English lists the month before the day.
    const bool monthFirst = i18n::currentLanguage() == i18n::Language::English;
    const QString list = anniversaryListText(environment_.paths.anniversariesFolder, tr("Aniversarios y Cumpleaños"), monthFirst);
    // Written before the paper is asked for: the file is there even when the printout is cancelled.
    const QString file = environment_.paths.anniversaryListFile();
    // A trailing CR LF ends the file.
    const core::WriteOutcome written = core::writeFileAtomically(file, core::encodeText(list + QStringLiteral("\r\n")));
    if (!written.ok)
        core::tellWriteFailure(environment_.dialogs, mainWindow_.mainWindow(), file, written.error);
    // Printing goes ahead even when the list file could not be written.
    printing_.print(list, notetools::mainPrintBoxTwips);
}

void AnniversaryCommands::toggleDisplay()
{
    const bool on = items_.show->isChecked();
    environment_.settings.write(displaySetting, on ? QStringLiteral("1") : QStringLiteral("0"));
    // Turning the display off does not stop a running timer. showAnniversary checks the menu item
    // again before showing anything.
    if (on)
        Timer4->start();
}

void AnniversaryCommands::dayLeaving()
{
    // Closing the window here keeps its text for the day being left, because the closing handler
    // captured that day's file.
    Timer4->stop();
    closeWindow();
}

void AnniversaryCommands::closeWindow()
{
    if (window_)
        window_->close(); // keeps what was typed in the day it was typed for
}

void AnniversaryCommands::dayOpened()
{
    // The notice is scheduled only when the day has an anniversary file.
    if (items_.show->isChecked() && QFileInfo::exists(anniversaryFile()))
        Timer4->start();
}

void AnniversaryCommands::setSuspended(bool suspended)
{
    // While suspended, a notice that comes due is remembered, then started again on resume. The
    // remembered flag is cleared in either case.
    suspended_ = suspended;
    if (!suspended && dueWhileSuspended_)
        Timer4->start();
    dueWhileSuspended_ = false;
}

void AnniversaryCommands::cancelPendingNotice()
{
    Timer4->stop();
    // Clearing the flag keeps a later resume from bringing back a notice that was cancelled.
    dueWhileSuspended_ = false;
}

void AnniversaryCommands::showAnniversary()
{
    Timer4->stop();
    if (suspended_) {
        dueWhileSuspended_ = true;
        return;
    }
    if (!items_.show->isChecked())
        return;
    // A missing or unreadable file shows no notice.
    const std::optional<QString> text = readAnniversary(anniversaryFile());
    if (!text)
        return;
    openWindow(anniversaryFile(), *text);
    // Erase becomes available once an anniversary has been shown.
    items_.erase->setEnabled(true);
}

void AnniversaryCommands::openWindow(const QString& file, const QString& text, bool changed)
{
    // The previous window closes through its own handler, which keeps its text for its own file,
    // before it is replaced.
    if (window_)
        window_->close();
    window_.reset(new frmCita(text));
    if (changed)
        window_->markChanged();
    // The file is captured by value, so the text goes to the day the window was opened for, even
    // after another day opens.
    connect(window_, &frmCita::closing, this, [this, file](bool keepText, const QString& typed) {
        if (keepText)
            keep(file, typed);
    });
    const QWidget* main = mainWindow_.mainWindow();
    // The window is placed beside the main window only when that window exists and is not
    // minimized. Otherwise it keeps its default position.
    if (main && !main->isMinimized())
        window_->move(main->pos() + offsetFromMainWindow);
    core::bringToFront(window_);
}

void AnniversaryCommands::keep(const QString& file, const QString& text)
{
    const core::WriteOutcome kept = storeAnniversary(file, text);
    if (!kept.ok) {
        core::tellWriteFailure(environment_.dialogs, mainWindow_.mainWindow(), file, kept.error);
        // The window reopens marked as changed, so the text that failed to save stays unsaved and
        // can be kept again.
        openWindow(file, text, true); // what was typed stays on screen, to be kept again
        return;
    }
    grid_.actualizaCombo(); // the day shows in white while it has an anniversary
}

} // namespace varen::contacts
