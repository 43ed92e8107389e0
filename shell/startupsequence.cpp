// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/startupsequence.h"

#include "core/formregistry.h"
#include "core/settingnames.h"
#include "core/storagenotices.h"
#include "exchange/dailysnapshots.h"
#include "exchange/restorejournal.h"
#include "i18n/language.h"
#include "i18n/translations.h"
#include "platform/controllibraries.h"
#include "platform/privatefolder.h"
#include "platform/windowsfolders.h"
#include "shell/controllibrarycheck.h"
#include "shell/frmcalendario.h"
#include "shell/frmwelcome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace varen::shell {

using namespace core;

namespace {

bool usableFolder(const QString& path)
{
    const QFileInfo info(path);
    return info.isDir() && info.isWritable();
}

} // namespace

StartupSequence::StartupSequence(platform::Clock& clock, Dialogs& dialogs, platform::Sound& sound, platform::Shell& shell,
                                 platform::Printers& printers, SettingsStore& settings)
    : clock_(clock), dialogs_(dialogs), sound_(sound), shell_(shell), printers_(printers), settings_(settings)
{
}

StartupSequence::~StartupSequence()
{
    settings_.registry().setProblemListener({});
    delete mainWindow_.data();
    delete welcome_.data();
}

frmWelcome* StartupSequence::welcome() const { return welcome_; }

frmCalendario* StartupSequence::mainWindow() const { return mainWindow_; }

bool StartupSequence::startupInitialize()
{
    const platform::WindowsFolders windows = platform::windowsFolders();
    platform::ensurePrivateFolder(windows.drive);
    instanceLock_ = std::make_unique<platform::SingleInstanceLock>(windows.drive + QStringLiteral("varen.lock"), "window");
    if (!instanceLock_->acquired()) {
        // The organiser is open on this root: it comes forward, and imports what this start was
        // given. (A request from the command line holds the root without listening: nothing comes.)
        const platform::WriteOutcome handed = platform::sendFilesToInstance(windows.drive, filesToOpen_);
        if (!handed.ok && !filesToOpen_.isEmpty())
            dialogs_.message(nullptr, handed.error, {}, MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    // Later starts hand their files over here. Without the channel the organiser works as before;
    // only such a start could tell, and it does.
    connect(&channel_, &platform::InstanceChannel::filesReceived, this, &StartupSequence::openFiles);
    if (instanceLock_->held())
        channel_.listen(windows.drive);

    // A restore cut short is finished or undone before anything reads the data, and the user is
    // told which; data that could be neither stays where it is and nothing is opened on it.
    const exchange::RestoreRecovery recovery = exchange::recoverInterruptedRestore(windows.drive);
    if (recovery.outcome != exchange::RestoreRecovery::Outcome::Nothing)
        dialogs_.message(nullptr, recovery.message, {}, MessageButtons::Ok,
                         recovery.outcome == exchange::RestoreRecovery::Outcome::Failed ? MessageIcon::Critical
                                                                                        : MessageIcon::Information);
    if (recovery.outcome == exchange::RestoreRecovery::Outcome::Failed)
        return false;

    environment_.emplace(Environment{clock_, dialogs_, sound_, shell_, printers_, settings_, prepareDataFolders(windows)});
    // Without a writable data root or settings folder nothing the user does could be kept.
    const QString settingsFolder = settings_.registry().folder();
    platform::ensurePrivateFolder(settingsFolder);
    for (const QString& folder : {environment_->paths.dataRoot, settingsFolder}) {
        if (!usableFolder(folder)) {
            dialogs_.message(nullptr, unusableFolderMessage(folder), {}, MessageButtons::Ok, MessageIcon::Critical);
            return false;
        }
    }

    // The settings are read once the data is whole (a restore may have brought them back) and its
    // folders usable; what the start tells from here on speaks the root's language.
    reportDamagedSettings();
    if (const QString stored = settings_.read(core::setting::language); !stored.isEmpty())
        i18n::installLanguage(i18n::spokenLanguage(stored, QLocale::system()));

    // The day's first start keeps a snapshot of the data before anything is changed.
    const exchange::DailySnapshotNotice snapshot = exchange::DailySnapshots(environment_->paths, clock_).takeWhenDue();
    if (snapshot.kind != exchange::DailySnapshotNotice::Kind::None)
        dialogs_.message(nullptr, snapshot.text, {}, MessageButtons::Ok, snapshot.icon());

    platform::installControlLibraries(windows.systemDir);
    const QStringList missing = missingControlLibraries(environment_->paths.systemDir);
    if (!missing.isEmpty()) {
        dialogs_.message(nullptr, missingControlLibrariesMessage(missing));
        return false;
    }

    // The notes folder, which may hold tens of thousands of notes, is listed on a worker while the
    // windows are made; its leftovers are cleared once that is done, before any note is read.
    notesIndex_ = DataFolderIndex::shared(environment_->paths.notesFolder);
    notesIndex_->refreshInBackground();
    keptAside_ = cleanLeftoverWritesBesideNotes(environment_->paths, settingsFolder);
    return true;
}

void StartupSequence::finishLeftoverCleanup()
{
    if (leftoverCleanupDone_)
        return;
    leftoverCleanupDone_ = true;
    keptAside_ << cleanLeftoverNoteWrites(*notesIndex_);
    if (!keptAside_.isEmpty())
        dialogs_.message(nullptr, leftoverWritesMessage(keptAside_), {}, MessageButtons::Ok, MessageIcon::Information);
}

void StartupSequence::reportDamagedSettings()
{
    // Whatever goes wrong with the settings store, now or later, is shown when it happens.
    settings_.registry().setProblemListener([this](const platform::HiveProblem& problem) {
        QWidget* parent = mainWindow_ && mainWindow_->isVisible() ? mainWindow_.data() : nullptr; // not one being closed
        dialogs_.message(parent, settingsProblemMessage(problem), {}, MessageButtons::Ok, MessageIcon::Exclamation);
    });
    // Reading each hive once finds a damaged or unreadable one before the first setting is used.
    for (const auto root : {RootKey::CurrentUser, RootKey::LocalMachine, RootKey::ClassesRoot})
        settings_.registry().keyExists(root, QString());
}

void StartupSequence::startupLoad()
{
    languageText_ = settings_.read(core::setting::language);
    if (!languageText_.isEmpty()) {
        showMainWindow();
        return;
    }
    finishLeftoverCleanup();
    welcome_ = new frmWelcome;
    connect(welcome_, &frmWelcome::languageConfirmed, this, &StartupSequence::confirmLanguage);
    welcome_->selectEnglish();
    welcome_->placeCentred();
    core::bringToFront(welcome_);
}

void StartupSequence::confirmLanguage()
{
    const QString chosen = welcome_ ? welcome_->chosenLanguage() : QString();
    if (!chosen.isEmpty())
        settings_.write(core::setting::language, chosen);
    languageText_ = settings_.read(core::setting::language);
    QCoreApplication::processEvents();
    if (welcome_)
        welcome_->hide();
    showMainWindow();
}

void StartupSequence::showMainWindow()
{
    mainWindow_ = new frmCalendario(*environment_); // makes no use of the notes folder
    finishLeftoverCleanup();
    mainWindow_->setAttribute(Qt::WA_DeleteOnClose);
    // Closing the main window ends the program: every other window goes with it.
    connect(mainWindow_, &frmCalendario::closed, this, [this] { QTimer::singleShot(0, this, [] { unloadAllForms(); }); });
    mainWindow_->mainWindowLoad();
    mainWindow_->show();
    if (!filesToOpen_.isEmpty())
        QTimer::singleShot(0, this, [this] { openFiles(std::exchange(filesToOpen_, {})); });
}

void StartupSequence::openFiles(const QStringList& files)
{
    if (mainWindow_) { // shown, minimized or in the tray: it comes forward
        mainWindow_->importOpenedFiles(files);
        core::bringToFront(mainWindow_);
        return;
    }
    filesToOpen_ << files; // the language is still being chosen
    if (welcome_)
        core::bringToFront(welcome_);
}

} // namespace varen::shell
