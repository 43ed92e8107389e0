// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolderindex.h"
#include "core/environment.h"
#include "platform/instancechannel.h"
#include "platform/singleinstance.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

namespace varen::shell {

class frmCalendario;
class frmWelcome;

// How the organiser starts: one copy per data root, the data folders, the control-library check,
// the language choice at the very first start, then the main window.
class StartupSequence final : public QObject {
    Q_OBJECT
public:
    StartupSequence(platform::Clock& clock, core::Dialogs& dialogs, platform::Sound& sound, platform::Shell& shell,
                    platform::Printers& printers, core::SettingsStore& settings);
    ~StartupSequence() override;

    // Calendars and contacts this start was given (absolute paths): imported once the main window
    // shows, or handed to the copy already open on this root.
    void setFilesToOpen(const QStringList& files) { filesToOpen_ = files; }

    // False when the program must end now: another copy runs on this root (which was handed the
    // files to open), the data root cannot be used, or a control library is missing (the user was
    // told why).
    bool startupInitialize();
    // Opens the main window, or the language choice on the very first start.
    void startupLoad();
    void confirmLanguage();

    frmWelcome* welcome() const;
    frmCalendario* mainWindow() const;
    core::Environment* environment() { return environment_ ? &*environment_ : nullptr; }

private:
    void showMainWindow();
    void reportDamagedSettings();
    // Files from this start or a later one: imported now if the main window shows, else once it does.
    void openFiles(const QStringList& files);
    // Clears the notes folder's leftovers once its listing is done and tells what was kept aside.
    void finishLeftoverCleanup();

    platform::Clock& clock_;
    core::Dialogs& dialogs_;
    platform::Sound& sound_;
    platform::Shell& shell_;
    platform::Printers& printers_;
    core::SettingsStore& settings_;
    std::unique_ptr<platform::SingleInstanceLock> instanceLock_;
    std::shared_ptr<core::DataFolderIndex> notesIndex_; // listed once at start, then the main window's
    std::optional<core::Environment> environment_;
    QStringList keptAside_; // by the cleanup of leftover writes, told once it is finished
    bool leftoverCleanupDone_ = false;
    QString languageText_;
    QPointer<frmWelcome> welcome_;
    QPointer<frmCalendario> mainWindow_;
    QStringList filesToOpen_;
    platform::InstanceChannel channel_;
};

} // namespace varen::shell
