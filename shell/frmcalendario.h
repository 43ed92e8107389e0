// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/openday.h"
#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "i18n/lengua.h"
#include "shell/menurules.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QTabBar;
class QTimer;
class QToolBar;

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {
class AgendaPage;
class DayKeeper;
class HousekeepingCommands;
class MonthGrid;
class NotePage;
} // namespace varen::calendar

namespace varen::i18n {
class AppearanceCommands;
class LanguageCommands;
} // namespace varen::i18n

namespace varen::contacts {
class AnniversaryCommands;
class NotebookCommand;
} // namespace varen::contacts

namespace varen::notetools {
class CipherCommands;
class FindReplaceCommands;
class NoteEditCommands;
class NoteSearchCommands;
class PrintCommands;
} // namespace varen::notetools

namespace varen::reminders {
class ClockCommands;
class ReminderCommands;
} // namespace varen::reminders

namespace varen::utilities {
class UtilityCommands;
}

namespace varen::utilities {
class LauncherCommands;
class ViewerCommands;
} // namespace varen::utilities
namespace varen::exchange {
class ExchangeCommands;
class FileExchangeCommands;
} // namespace varen::exchange
namespace varen::sync {
class SyncCommands;
} // namespace varen::sync

namespace varen::shell {

class MainMenus;
class TrayController;

// The organiser's main window: the frame (menus, toolbar, tab strip, status bar, timers,
// always-on-top, tray, exit) around the month grid and the open day. Each subsystem's commands
// are objects of their own folder that the frame creates and wires to its menu items.
class frmCalendario final : public QMainWindow, public core::MainWindowAccess {
    Q_OBJECT
public:
    explicit frmCalendario(core::Environment& environment, QWidget* parent = nullptr);
    ~frmCalendario() override;

    // The loading steps, in their order.
    void mainWindowLoad();
    // Calendars and contacts opened with the organiser: imported, with one report.
    void importOpenedFiles(const QStringList& files);

    calendar::MonthGrid* monthGrid() const { return grid_; }
    calendar::DayKeeper& dayKeeper() const { return *dayKeeper_; }
    const calendar::OpenDay& openDay() const;
    MainMenus& menus() const { return *menus_; }
    QAction* toolbarButton(int number) const { return toolbarButtons_[number - 1]; }
    const QString& frontTab() const { return frontTab_; }

    // The frame.
    void updateStatusBar();
    void setAlwaysOnTop(bool onTop) override; // mnuFijar, toolbar button 2
    void restoreFromTray();                   // mnuRestore
    void exitProgram();

    // What the subsystems' commands may ask of the main window.
    QWidget* mainWindow() override { return this; }
    bool alwaysOnTop() const override;
    void redrawMonth() override;
    void keepAbove(bool above) override;
    QString dayOpenInNoteEditor() const override;
    void focusNoteBox() override;
    void restoreWindow() override;
    void suspendAnniversaryDisplay(bool suspended) override;
    QProgressBar* progressBar() override { return Bar1; }
    QString statusDate() const override;
    bool keepOpenDay() override;
    void readDataAgain() override;
    bool holdEditing(const QString& why) override;
    void releaseEditing() override;
    void showStatusMessage(const QString& text) override;

Q_SIGNALS:
    void closed(); // the window was closed: the program ends

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Carries out an entry of the numbered text table in the current language.
    i18n::LenguaEntry lengua(int numero);
    // The window's state as the menu rules read it when a menu opens.
    MenuState menuState() const;

    core::NoteBox* noteBox() const;
    QString selectedDate() const;

    void buildClientArea();
    void buildToolbar(QWidget* client);
    void buildTabStrip(QWidget* client);
    void showPage(int tab);
    void buildStatusBar();
    void buildCommands();
    void wireCommands();
    void wireLaunchers();
    void wireAppearance();

    void applyFrontTab();
    void applyStartOptions();
    void applySounds();
    void showInstalledTools();
    void applyWeekLayout();
    void applyAlwaysOnTop();
    void centreOnScreen();

    void chooseWeekStart(bool mondayFirst);
    void chooseFrontTab(const QString& tab);
    void tabClicked(int index);
    void showDeleteNoteAvailable(bool available);
    void wireNoteTools();
    bool spellingShown() const;

    void enableItems(const ItemStates& items);
    void prepareFileMenu();
    void prepareEditMenu();
    void prepareToolsMenu();
    void prepareSkinMenu();

    core::Environment& environment_;
    std::unique_ptr<MainMenus> menus_;
    calendar::MonthGrid* grid_ = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 9> toolbarButtons_{};
    QLabel* Label1 = nullptr; // the open day's date; empty while no day is open
    QTabBar* TabStrip1 = nullptr;
    calendar::NotePage* notesPage_ = nullptr;
    calendar::AgendaPage* agendaPage_ = nullptr;
    std::array<QLabel*, 5> panels_{};
    QProgressBar* Bar1 = nullptr;
    QTimer* Timer1 = nullptr; // every second: refreshes the status bar
    QTimer* Timer3 = nullptr; // every minute: autosaves the open day, runs the alarm check
    TrayController* tray_ = nullptr;

    calendar::DayKeeper* dayKeeper_ = nullptr;
    calendar::HousekeepingCommands* housekeeping_ = nullptr;
    i18n::LanguageCommands* languages_ = nullptr;
    reminders::ReminderCommands* reminders_ = nullptr;
    notetools::PrintCommands* printing_ = nullptr;
    contacts::AnniversaryCommands* anniversaries_ = nullptr;
    contacts::NotebookCommand* notebook_ = nullptr;
    notetools::NoteSearchCommands* noteSearch_ = nullptr;
    notetools::FindReplaceCommands* findReplace_ = nullptr;
    notetools::CipherCommands* cipher_ = nullptr;
    notetools::NoteEditCommands* noteEditing_ = nullptr;
    reminders::ClockCommands* clocks_ = nullptr;
    utilities::UtilityCommands* utilities_ = nullptr;
    utilities::LauncherCommands* launchers_ = nullptr;
    utilities::ViewerCommands* viewers_ = nullptr;
    i18n::AppearanceCommands* appearance_ = nullptr;
    exchange::ExchangeCommands* exchange_ = nullptr;
    exchange::FileExchangeCommands* fileExchange_ = nullptr;
    sync::SyncCommands* sync_ = nullptr;

    QString frontTab_ = QStringLiteral("0");
    bool editingHeld_ = false;
    QPointer<QWidget> focusBeforeHold_;
};

} // namespace varen::shell
