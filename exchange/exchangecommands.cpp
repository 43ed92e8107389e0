// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/exchangecommands.h"

#include "core/formregistry.h"
#include "exchange/frmcopias.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

namespace varen::exchange {

// The main window must exist, since it gets the event filter; `backupsItem` may be null, and then
// there is no caption and no connection.
ExchangeCommands::ExchangeCommands(core::Environment& environment, core::MainWindowAccess& window, QAction* backupsItem,
                                   QObject* parent)
    : QObject(parent),
      environment_(environment),
      window_(window),
      backupsItem_(backupsItem),
      dailySnapshots_(environment.paths, environment.clock)
{
    applyCaption();
    // Installing a language sends the main window a language change: the item's caption follows.
    window_.mainWindow()->installEventFilter(this);
    if (backupsItem_)
        connect(backupsItem_, &QAction::triggered, this, &ExchangeCommands::openBackups);
}

bool ExchangeCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        applyCaption();
    // Events are only watched, never consumed: each one goes on to the base filter.
    return QObject::eventFilter(watched, event);
}

void ExchangeCommands::applyCaption()
{
    if (backupsItem_)
        backupsItem_->setText(tr("Copias de Seguridad…"));
}

BackupKeeper ExchangeCommands::keeper() const { return BackupKeeper::forPaths(environment_.paths, environment_.clock); }

// Returns false only when the snapshot failed; that failure is shown first. Things left out are
// only reported, and the caller still goes ahead.
bool ExchangeCommands::snapshotBefore(SnapshotReason reason)
{
    const BackupOutcome taken = keeper().snapshotBefore(reason);
    if (!taken.ok)
        environment_.dialogs.message(window_.mainWindow(),
                                     tr("No se pudo hacer la copia de seguridad previa, así que no se ha cambiado nada:")
                                         + QStringLiteral("\r\n\r\n") + taken.error,
                                     {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
    else if (!taken.skipped.isEmpty())
        environment_.dialogs.message(window_.mainWindow(), leftOutOfSnapshotMessage(taken.skipped), {}, core::MessageButtons::Ok,
                                     core::MessageIcon::Information);
    return taken.ok;
}

void ExchangeCommands::minuteTick()
{
    // The keeper is asked at most once per day, so calling this every minute costs nothing more on
    // other ticks.
    const DailySnapshotNotice notice = dailySnapshots_.takeWhenDue();
    if (notice.kind != DailySnapshotNotice::Kind::None)
        environment_.dialogs.message(window_.mainWindow(), notice.text, {}, core::MessageButtons::Ok, notice.icon());
}

void ExchangeCommands::openBackups()
{
    // One backups window is made, with this as its only restore handler; later calls refresh its
    // list and bring it to the front.
    if (!window_copias_) {
        window_copias_ = new frmCopias(window_.mainWindow());
        window_copias_->setAttribute(Qt::WA_DeleteOnClose);
        connect(window_copias_, &frmCopias::restoreRequested, this, &ExchangeCommands::restoreSnapshot);
    }
    window_copias_->showSnapshots(keeper().snapshots());
    core::bringToFront(window_copias_);
}

void ExchangeCommands::restoreSnapshot(const QString& fileName)
{
    // Questions and results go over the backups window when it is open, else over the main window.
    QWidget* parent = window_copias_ ? static_cast<QWidget*>(window_copias_) : window_.mainWindow();
    const std::optional<SnapshotInfo> info = snapshotOfFileName(fileName);
    // A file name that does not parse as a snapshot is shown as it stands.
    const QString when = info ? info->taken.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) : fileName;
    if (environment_.dialogs.message(parent,
                                     tr("¿Volver a los datos de la copia del %1?").arg(when) + QStringLiteral("\r\n\r\n")
                                         + tr("Los datos actuales se guardan antes en otra copia."),
                                     tr("Copias de Seguridad"), core::MessageButtons::YesNo, core::MessageIcon::Question)
        != core::MessageAnswer::Yes)
        return;
    // What is on screen goes into the snapshot of the present data; what cannot be stored would be
    // lost by the restore, so nothing is restored then.
    if (!window_.keepOpenDay())
        return;
    const BackupOutcome restored = keeper().restore(fileName);
    // The list is refreshed whatever the outcome, before the result is told.
    if (window_copias_)
        window_copias_->showSnapshots(keeper().snapshots());
    if (!restored.ok) {
        environment_.dialogs.message(parent, restored.error, tr("Copias de Seguridad"), core::MessageButtons::Ok,
                                     core::MessageIcon::Critical);
        return;
    }
    // The data is read again before the message, so the screen already shows the restored data.
    window_.readDataAgain();
    QString told = tr("Se volvió a la copia del %1.").arg(when) + QStringLiteral("\r\n\r\n")
        + tr("Los datos de antes están en la copia %1.").arg(restored.fileName);
    // When the snapshot of the present data left things out, the message names where the previous
    // folders were set aside whole, and lists what was left out.
    if (!restored.setAside.isEmpty())
        told += QStringLiteral("\r\n\r\n")
            + tr("Esa copia no pudo guardar lo que sigue; las carpetas de antes, con ello, están enteras en %1:")
                  .arg(restored.setAside)
            + QStringLiteral("\r\n") + restored.skipped.join(QStringLiteral("\r\n"));
    environment_.dialogs.message(parent, told, tr("Copias de Seguridad"), core::MessageButtons::Ok,
                                 core::MessageIcon::Information);
}

} // namespace varen::exchange
