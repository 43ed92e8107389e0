#pragma once

#include "core/environment.h"
#include "core/menurules.h"
#include "core/openday.h"
#include "i18n/language.h"
#include "i18n/lengua.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QAction;
class QLabel;
class QTabBar;
class QTimer;
class QToolBar;

namespace varen::calendar {
class AgendaPage;
class MonthGrid;
class NoteBox;
class NotePage;
}

namespace varen::core {

class MainMenus;
class TrayController;

// The organiser's main window: the frame (menus, toolbar, tab strip, status bar, timers,
// always-on-top, tray, exit) around the month grid and the open day.
class frmCalendario final : public QMainWindow {
    Q_OBJECT
public:
    explicit frmCalendario(Environment& environment, QWidget* parent = nullptr);
    ~frmCalendario() override;

    // The loading steps, in their order.
    void mainWindowLoad();

    calendar::MonthGrid* monthGrid() const { return grid_; }
    calendar::NoteBox* noteBox() const;
    MainMenus& menus() const { return *menus_; }
    QAction* toolbarButton(int number) const { return toolbarButtons_[number - 1]; }
    const OpenDay& openDay() const { return day_; }
    const QString& frontTab() const { return frontTab_; }

    // The open day (day notes).
    void dayClick(int cell);
    void saveNote();
    void saveNoteIfDirty();
    void deleteCurrentNote();
    void minuteTick(); // autosave of a modified note
    void keepOpenNote(); // what every way of ending keeps: an emptied note deleted, a modified one saved
    void keepOpenAgenda(); // a changed agenda stored, or its file dropped when emptied

    // Housekeeping.
    void deleteNoteCommand();       // mnuBorrar, toolbar button 3
    void deleteNotesBeforeToday();  // mnuAnterior
    void deleteAllNotesCommand();   // mnuTodas
    void toggleAgendaMaintenance(); // mnuMantener
    void goToDate();                // mnuIr
    void turnSlotIntoAlarm(int slot);

    // The languages.
    void chooseLanguage(i18n::Language language); // the language commands
    void menusIdiomas();
    void applyCaptions();
    // Carries out an entry of the numbered text table in the current language.
    i18n::LenguaEntry lengua(int numero);

    // The frame.
    void updateStatusBar();
    void setAlwaysOnTop(bool onTop); // mnuFijar, toolbar button 2
    void restoreFromTray();   // mnuRestore
    void exitProgram();
    bool alwaysOnTop() const;
    MenuState menuState() const;

Q_SIGNALS:
    void closed(); // the window was closed: the program ends

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildClientArea();
    void buildToolbar(QWidget* client);
    void buildTabStrip(QWidget* client);
    void buildStatusBar();
    void wireCommands();

    void applyFrontTab();
    void applyStoredLanguage();
    void applyAgendaMaintenance();
    void applyStartOptions();
    void applySounds();
    void applyWindowBackground();
    void applyAnniversaryDisplay();
    void showInstalledTools();
    void applyDayFont();
    void applyDayColors();
    void applyWeekLayout();
    void applyNoteFont();
    void applyNoteBackground();
    void applyAlwaysOnTop();
    void centreOnScreen();

    void noteChanged();
    void closeDay();
    void loadNote();
    bool writeNoteFile();
    void reportWriteFailure(const QString& file, const QString& error);
    void deleteNoteFileIfEmptied();
    void chooseWeekStart(bool mondayFirst);
    void chooseFrontTab(const QString& tab);
    void tabClicked(int index);

    void enableItems(std::initializer_list<std::pair<const char*, bool>> items);
    void prepareFileMenu();
    void prepareEditMenu();
    void prepareToolsMenu();
    void prepareSkinMenu();

    Environment& environment_;
    std::unique_ptr<MainMenus> menus_;
    calendar::MonthGrid* grid_ = nullptr;
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 9> toolbarButtons_{};
    QLabel* Label1 = nullptr;
    QTabBar* TabStrip1 = nullptr;
    calendar::NotePage* notesPage_ = nullptr;
    calendar::AgendaPage* agendaPage_ = nullptr;
    std::array<QLabel*, 5> panels_{};
    QTimer* Timer1 = nullptr;
    QTimer* Timer3 = nullptr;
    TrayController* tray_ = nullptr;

    OpenDay day_;
    QString frontTab_ = QStringLiteral("0");
    QString systemInformationCommand_; // for the system-information launcher
    bool findSelectionTaken_ = false;
    bool loadingNote_ = false;
    int writeLimit_ = 0; // a note that came longer than the limit is never cut by saving it
    bool writeFailureShown_ = false;
};

} // namespace varen::core
