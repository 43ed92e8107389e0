// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "exchange/backupkeeper.h"
#include "exchange/dailysnapshots.h"
#include "exchange/frmcopias.h"

#include <QObject>
#include <QPointer>

class QAction;

namespace varen::exchange {

// The snapshot commands of the main window: the list of snapshots and going back to one, and the
// snapshot other commands take before they change data in bulk.
class ExchangeCommands final : public QObject {
    Q_OBJECT
public:
    // `backupsItem` is the menu item that opens the list; its caption follows the language.
    ExchangeCommands(core::Environment& environment, core::MainWindowAccess& window, QAction* backupsItem, QObject* parent);

    // Takes a snapshot before a change; when it cannot be taken the user is told and false says
    // the change must not go ahead.
    bool snapshotBefore(SnapshotReason reason);

    // The main window's minute: when the day has turned, the new day's snapshot is taken.
    void minuteTick();

    void openBackups();
    // Asks, keeps the open day, snapshots the present data, restores and reads the data again.
    void restoreSnapshot(const QString& fileName);

    frmCopias* backupsWindow() const { return window_copias_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyCaption();
    BackupKeeper keeper() const;

    core::Environment& environment_;
    core::MainWindowAccess& window_;
    QAction* backupsItem_;
    QPointer<frmCopias> window_copias_;
    DailySnapshots dailySnapshots_;
};

} // namespace varen::exchange
