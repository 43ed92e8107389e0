// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/backgroundwork.h"
#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "sync/accountsync.h"
#include "sync/frmsincronizar.h"
#include "sync/syncrun.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QAction;
class QTimer;

namespace varen::sync {

// The sync of the organiser while it runs: the Tools menu's window (the account, a test of the
// connection, a sync now) and a sync of the stored account every so many minutes, which runs
// whether the window is open or not. Every request to the server runs on a thread of its own,
// one piece of work at a time, and the windows never wait for it.
//
// While a sync runs, the data is changed from one side only: the open day is stored first (when
// it cannot be, there is no sync and the user keeps their text), an open notebook is closed (it
// writes its pages from the copy it read), and neither the main window nor the organiser's other
// windows take input until the sync ends, which the status bar says. Then the open day and the
// month are read again when the sync changed anything here. A sync due by the clock waits while
// the user is at work (a key or a click in the last minute, or the notebook open), so that no
// keystroke falls on a held window; it never opens a message box: what went wrong is shown in the
// status bar, and in the window when it is opened.
class SyncCommands final : public QObject {
    Q_OBJECT
public:
    // `syncItem` is the menu item that opens the window; its caption follows the language.
    SyncCommands(core::Environment& environment, core::MainWindowAccess& window, QAction* syncItem, QObject* parent);
    ~SyncCommands() override;

    void openSyncWindow();
    // The clock's sync: the stored account, with a password at hand without asking (given in this
    // run of the organiser, or kept in the desktop's secret store).
    void periodicSync();

    frmSincronizar* syncWindow() const { return form_; }
    QTimer* periodicTimer() const { return timer_; }
    bool busy() const { return work_.busy() || waitingForStore_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Origin { Window, Clock };
    struct KnownPassword {
        QString user;
        QString server;
        QString password;
    };

    void applyCaption();
    void schedule(bool postponed = false);
    void testConnection();
    void saveAccount(bool thenSync);
    void syncFromWindow();
    // `saidBefore`: what keeping the account said, shown above what the sync tells.
    void startSync(const SyncAccount& account, const QString& password, Origin origin, bool deletionsConsented,
                   const QStringList& saidBefore = {});
    void syncEnded(const SyncAccount& account, const QString& password, Origin origin, const SyncRun& run,
                   const QStringList& saidBefore);
    void placeBesideMainWindow();
    void readPasswordForWindow(const SyncAccount& account);

    // Why the fields cannot be used, for the user; empty when they can.
    QString problemWith(const SyncAccount& account) const;
    // The account the window's fields give; none when work is under way or they cannot be used
    // (said in the window).
    std::optional<SyncAccount> fieldsToUse();
    std::optional<QString> passwordFor(const SyncAccount& account) const;
    void remember(const SyncAccount& account, const QString& password);
    void holdOtherWindows();
    void releaseOtherWindows();
    void showBusy(bool busy);
    void say(const QString& text);

    core::Environment& environment_;
    core::MainWindowAccess& window_;
    QAction* syncItem_;
    QPointer<frmSincronizar> form_;
    QTimer* timer_;
    // Only in memory, for this run: never written to the settings, a file or a log.
    std::optional<KnownPassword> password_;
    std::optional<qint64> lastInput_; // the clock's tick of the user's last key or click
    bool waitingForStore_ = false;
    QString lastStatus_; // what the last piece of work said, for a window opened later
    QStringList lastTold_;
    QList<QPointer<QWidget>> heldWindows_;
    core::BackgroundWork work_{QStringLiteral("varen-sync")}; // last: it ends first, waiting for a piece that still runs
};

} // namespace varen::sync
