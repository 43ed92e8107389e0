// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/frmcalendario.h"

#include "calendar/agendapage.h"
#include "calendar/daykeeper.h"
#include "calendar/housekeepingcommands.h"
#include "calendar/monthgrid.h"
#include "calendar/notefile.h"
#include "calendar/notepage.h"
#include "contacts/anniversarycommands.h"
#include "contacts/notebookcommand.h"
#include "core/colors.h"
#include "core/filehelpers.h"
#include "core/fixedbackground.h"
#include "core/languagetable.h"
#include "core/notebox.h"
#include "core/settingnames.h"
#include "core/settingstable.h"
#include "core/twips.h"
#include "core/windowkeys.h"
#include "core/windowplacement.h"
#include "exchange/exchangecommands.h"
#include "exchange/fileexchangecommands.h"
#include "i18n/appearancecommands.h"
#include "i18n/captiontable.h"
#include "i18n/languagecommands.h"
#include "notetools/ciphercommands.h"
#include "notetools/findreplacecommands.h"
#include "notetools/noteeditcommands.h"
#include "notetools/notesearchcommands.h"
#include "notetools/printcommands.h"
#include "reminders/clockcommands.h"
#include "reminders/remindercommands.h"
#include "shell/appicon.h"
#include "shell/editshortcuts.h"
#include "shell/mainmenus.h"
#include "shell/toolbaricons.h"
#include "shell/traycontroller.h"
#include "sync/synccommands.h"
#include "utilities/launchercommands.h"
#include "utilities/utilitycommands.h"
#include "utilities/viewercommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSessionManager>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace varen::shell {

using namespace core;

namespace {

// The window's size in the same units as the other layout numbers passed through px; the fixed
// size set in the constructor is derived from these two.
constexpr int windowWidthTwips = 4470;
constexpr int windowHeightTwips = 5865;
// Taken off the stored outer height in the constructor, because setFixedSize sizes the window
// without its frame; centreOnScreen also passes it on.
constexpr int titleBarPixels = 20; // the window's outer height includes the title bar
// The tab strip's top; the two pages below it are placed from the strip's bottom edge, not from a
// constant of their own.
constexpr int tabStripTop = 3120;

} // namespace

// With CustomizeWindowHint only the listed title-bar parts appear, so there is no maximize button;
// together with the fixed size the window cannot be resized.
frmCalendario::frmCalendario(Environment& environment, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                      | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      environment_(environment)
{
    setObjectName(QStringLiteral("frmCalendario"));
    setWindowTitle(QStringLiteral("Varen's Calendar"));
    setWindowIcon(applicationIcon());
    // Height is the outer height minus the title bar, so the whole window, frame included, keeps
    // the size stored in the two constants.
    setFixedSize(px(windowWidthTwips), px(windowHeightTwips) - titleBarPixels);

    // The menus come first: the tray takes the mnuSystray menu from them, and every later step
    // looks up items by name through menus_.
    menus_ = std::make_unique<MainMenus>(menuBar(), this);
    QFont menuFont = menuBar()->font();
    menuFont.setPointSizeF(8.5); // the five menus fit the window's width
    menuBar()->setFont(menuFont);
    tray_ = new TrayController(applicationIcon(), menus_->menu(QStringLiteral("mnuSystray")), this);
    // Order matters here: buildClientArea makes grid_, notesPage_, agendaPage_ and TabStrip1,
    // which buildCommands dereferences; wireCommands connects to the objects buildCommands
    // creates, so neither can move earlier.
    buildClientArea();
    buildStatusBar();
    buildCommands();
    wireCommands();

    // Made after the commands, since both timers connect to objects that are null until
    // buildCommands has run.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // Every 1000 ms the status bar is refreshed, so its panels move on by themselves without any
    // other event.
    connect(Timer1, &QTimer::timeout, this, &frmCalendario::updateStatusBar);
    Timer1->start();

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(60000);
    // The three receivers run in the order of these connections on each 60000 ms tick: the open
    // day's keeper first, then the reminders, then the exchange.
    connect(Timer3, &QTimer::timeout, dayKeeper_, &calendar::DayKeeper::minuteTick);
    connect(Timer3, &QTimer::timeout, reminders_, &reminders::ReminderCommands::minuteTick);
    connect(Timer3, &QTimer::timeout, exchange_, &exchange::ExchangeCommands::minuteTick);
    Timer3->start();
}

// Defaulted here rather than in the header, where MainMenus is only forward-declared; the
// unique_ptr needs the complete type to destroy it.
frmCalendario::~frmCalendario() = default;

// Valid only after buildTabStrip has made notesPage_; before that it dereferences a null pointer.
core::NoteBox* frmCalendario::noteBox() const { return notesPage_->noteBox(); }

const calendar::OpenDay& frmCalendario::openDay() const { return dayKeeper_->openDay(); }

// Read by chooseWeekStart as a yyyyMMdd string; when no day is open it may not parse, and that
// case is handled there.
QString frmCalendario::selectedDate() const { return openDay().selectedDate; }

void frmCalendario::buildCommands()
{
    // The lambda is asked each time it is needed, not once, so the keeper always sees the tab now
    // current; index 0 is the notes tab added first in buildTabStrip.
    dayKeeper_ = new calendar::DayKeeper(environment_, *grid_, *notesPage_, *agendaPage_, this,
                                         [this] { return TabStrip1->currentIndex() == 0; });
    housekeeping_ = new calendar::HousekeepingCommands(environment_, *dayKeeper_, *grid_, *agendaPage_, this);
    // One menu item per language, found by the name each language's traits give;
    // value-initialized, so a slot stays null if the loop does not fill it.
    std::array<QAction*, i18n::languageCount> languageItems{};
    for (int k = 0; k < i18n::languageCount; ++k)
        languageItems[k] = menus_->action(QString::fromLatin1(core::languageTraits(k).menuItem));
    languages_ = new i18n::LanguageCommands(environment_, *this, languageItems, this);
    reminders_ = new reminders::ReminderCommands(environment_, *this, menus_->action(QStringLiteral("mnuMelodia")), this);
    printing_ = new notetools::PrintCommands(environment_, *this, *dayKeeper_, *agendaPage_, this);
    // The printing object must already exist, since it is passed by reference; the two items are
    // the ones this object checks and enables.
    anniversaries_ = new contacts::AnniversaryCommands(
        environment_, *this, *dayKeeper_, *grid_, *printing_,
        {menus_->action(QStringLiteral("mnuIcita")), menus_->action(QStringLiteral("mnuBcita"))}, this);
    notebook_ = new contacts::NotebookCommand(environment_, *this, *printing_, this);
    // One context shared by the four note tools below; the tools take it in place of the
    // environment, window, keeper and grid one by one.
    const notetools::NoteToolContext noteTools{environment_, *this, *dayKeeper_, *grid_};
    noteSearch_ = new notetools::NoteSearchCommands(noteTools);
    // Built after noteSearch_ because it shares that object's search; noteEditing_ in turn needs
    // findReplace_, so these four lines keep this order.
    findReplace_ = new notetools::FindReplaceCommands(noteTools, noteSearch_->search());
    cipher_ = new notetools::CipherCommands(noteTools);
    noteEditing_ = new notetools::NoteEditCommands(noteTools, *findReplace_);
    clocks_ = new reminders::ClockCommands(environment_, *this,
                                           {menus_->action(QStringLiteral("mnuInicioReloj")),
                                            menus_->action(QStringLiteral("mnuConexionInicio")),
                                            menus_->action(QStringLiteral("mnuAlarmaHora"))},
                                           this);
    utilities_ = new utilities::UtilityCommands(environment_, this);
    launchers_ = new utilities::LauncherCommands(environment_, *this, {}, this);
    viewers_ = new utilities::ViewerCommands(environment_, *this, {}, this);
    // The widgets and items whose look or check state the appearance commands change: the client
    // area, the grid, the note and hint boxes, the picture item and the start-at-login item.
    appearance_ = new i18n::AppearanceCommands(environment_, *this,
                                               {centralWidget(), grid_, notesPage_->noteBox(), notesPage_->hintBox(),
                                                menus_->action(QStringLiteral("mnuPielFoto")),
                                                menus_->action(QStringLiteral("mnuInicio"))},
                                               this);
    exchange_ = new exchange::ExchangeCommands(environment_, *this, menus_->action(QStringLiteral("mnuCopias")), this);
    fileExchange_ = new exchange::FileExchangeCommands(
        environment_, *this,
        {menus_->action(QStringLiteral("mnuImportarIcal")), menus_->action(QStringLiteral("mnuExportarIcal")),
         menus_->action(QStringLiteral("mnuImportarVcard")), menus_->action(QStringLiteral("mnuExportarVcard"))},
        this);
    // Made now, so that the sync every so many minutes runs without its window.
    sync_ = new sync::SyncCommands(environment_, *this, menus_->action(QStringLiteral("mnuSincronizar")), this);
    // Notes deleted in bulk are kept in a snapshot first; without it nothing is deleted.
    housekeeping_->setBeforeDeletingNotes([this](bool allNotes) {
        // The open day is kept before the snapshot is taken; the bool keepOpenDay returns is
        // dropped, and only the snapshot's result decides whether the deletion goes ahead.
        keepOpenDay();
        return exchange_->snapshotBefore(allNotes ? exchange::SnapshotReason::DeleteAllNotes
                                                  : exchange::SnapshotReason::DeleteNotesBeforeToday);
    });
}

// Forwarded as is; fileExchange_ exists only after buildCommands, so this must not be called from
// within the constructor's earlier steps.
void frmCalendario::importOpenedFiles(const QStringList& files) { fileExchange_->importOpenedFiles(files); }

void frmCalendario::buildClientArea()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The default colour number is also stored as the original background at load when none is
    // stored yet.
    core::setFixedBackground(client, colorFromNumber(defaultBackgroundNumber));
    // Needed for the client's background to be filled at all; a plain child widget does not paint
    // its background otherwise.
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    // The grid sits at the client's corner; the toolbar, made later at the same corner, stacks
    // above the grid's top edge because later siblings are drawn over earlier ones.
    grid_ = new calendar::MonthGrid(environment_, client);
    grid_->move(0, 0);
    // Keeps the two week-start items as a pair, exactly one checked, whichever way the grid's week
    // start changes.
    connect(grid_, &calendar::MonthGrid::weekStartChanged, this, [this](calendar::WeekStart start) {
        menus_->action(QStringLiteral("mnuLunDom"))->setChecked(start == calendar::WeekStart::Monday);
        menus_->action(QStringLiteral("mnuDomSab"))->setChecked(start == calendar::WeekStart::Sunday);
    });

    // Enter on the grid goes on to the open day's note; F10 opens the menu bar from the keyboard
    // (the captions carry no mnemonics to reach it with Alt).
    connect(grid_, &calendar::MonthGrid::dayEntered, this, &frmCalendario::focusNoteBox);
    // Opens the first menu of the bar; QList::value gives null when the bar has no actions, rather
    // than reading past the end.
    core::onKeys(this, {Qt::Key_F10}, [this] { menuBar()->setActiveAction(menuBar()->actions().value(0)); });

    buildToolbar(client);

    Label1 = new QLabel(client);
    Label1->setObjectName(QStringLiteral("Label1"));
    // Sits between the grid and the tab strip, with the same left edge and width as the strip and
    // pages.
    Label1->setGeometry(px(150), px(2820), px(4170), px(285));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);

    buildTabStrip(client);
}

void frmCalendario::buildToolbar(QWidget* client)
{
    // A child of the client area, not a toolbar added to the main window, so its place and size
    // are set by hand and it takes no dock area.
    Toolbar1 = new QToolBar(client);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setGeometry(0, 0, px(windowWidthTwips), px(480));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setMovable(false);
    struct Button {
        ToolbarPicture picture;
        const char* tip;
    };
    // Eight buttons for nine slots: the loop below puts a separator in slot 6 and takes these in
    // order for the rest.
    const std::array<Button, 8> buttons{{
        {ToolbarPicture::Today, "Ir a Fecha Actual"},
        {ToolbarPicture::StayOnTop, "Siempre Visible"},
        {ToolbarPicture::DeleteNote, "Borrar Nota"},
        {ToolbarPicture::Alarm, "Alarma"},
        {ToolbarPicture::Phone, "Phono"},
        {ToolbarPicture::Help, "Ayuda"},
        {ToolbarPicture::About, "Sobre el Autor"},
        {ToolbarPicture::Exit, "Exit"},
    }};
    int next = 0;
    // Slots are numbered 1 to 9. Traced: 1 Today, 2 Stay on top, 3 Delete note, 4 Alarm, 5 Phone,
    // 6 separator, 7 Help, 8 About, 9 Exit; so toolbarButtons_[4] is Phone and [8] is Exit, as
    // wired later.
    for (int number = 1; number <= 9; ++number) {
        QAction* action = nullptr;
        if (number == 6) {
            action = Toolbar1->addSeparator();
        } else {
            const Button& button = buttons[next++];
            // An empty text, so only the icon shows; the tip is set on the next line.
            action = Toolbar1->addAction(toolbarIcon(button.picture), QString());
            action->setToolTip(QString::fromUtf8(button.tip));
        }
        // Numbered from 1 like the slots, while toolbarButtons_ is indexed from 0;
        // toolbarButton(number) does the same conversion.
        action->setObjectName(QStringLiteral("Toolbar1.Buttons(%1)").arg(number));
        toolbarButtons_[number - 1] = action;
        // The buttons show a picture only: a screen reader says their tip, in the window's language.
        if (QWidget* button = Toolbar1->widgetForAction(action); button && !action->isSeparator()) {
            button->setAccessibleName(action->toolTip());
            // QAction::changed also fires when the tip is set again, so the spoken name follows
            // each change of tip.
            connect(action, &QAction::changed, button, [button, action] { button->setAccessibleName(action->toolTip()); });
        }
    }
    // Index 1 is slot 2, the Stay-on-top button; it stays checkable while the others are plain
    // buttons.
    toolbarButtons_[1]->setCheckable(true); // shown pressed while always on top
}

void frmCalendario::buildTabStrip(QWidget* client)
{
    TabStrip1 = new QTabBar(client);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // Tab 0 is the notes and tab 1 the agenda; the keeper's lambda, showPage and the front-tab
    // setting "0"/"1" all rely on this order.
    TabStrip1->addTab(QStringLiteral("Notas"));
    TabStrip1->addTab(QStringLiteral("Agenda"));
    TabStrip1->setExpanding(false);
    TabStrip1->setDrawBase(false);
    TabStrip1->setGeometry(px(150), px(tabStripTop), px(4170), TabStrip1->sizeHint().height());
    // tabBarClicked fires even for a click on the tab already current, where currentChanged does
    // not.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, &frmCalendario::tabClicked);
    // The arrow keys on the focused strip turn the page as a click does.
    connect(TabStrip1, &QTabBar::currentChanged, this, &frmCalendario::tabClicked);

    // Both pages lie exactly over the strip's client area; the page in front is the one seen.
    const QRect pageArea(px(150), TabStrip1->geometry().bottom() + 1, px(4170), px(1290));
    notesPage_ = new calendar::NotePage(client);
    notesPage_->setGeometry(pageArea);
    // The note box shows the window's Edit menu in place of the default text menu; prepareEditMenu
    // runs first so its items match the note's state at that moment.
    noteBox()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(noteBox(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        prepareEditMenu();
        menus_->menu(QStringLiteral("mnuEdicion"))->popup(noteBox()->mapToGlobal(at));
    });

    agendaPage_ = new calendar::AgendaPage(client);
    agendaPage_->setGeometry(pageArea);
    // The agenda starts with its slots hidden; setUpScrolling and the slot font are applied later,
    // during mainWindowLoad.
    agendaPage_->setSlotsVisible(false);
    // Notes in front until applyFrontTab reads the stored choice at load.
    showPage(0);
}

void frmCalendario::showPage(int tab)
{
    // Only the page in front is shown: the agenda makes its slots the first time it is.
    notesPage_->setVisible(tab == 0);
    agendaPage_->setVisible(tab != 0);
}

void frmCalendario::buildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("Status1"));
    bar->setSizeGripEnabled(false);
    // Relative shares of the bar's width for the five panels; the fourth gets the largest share
    // and the third the same as the first two.
    const std::array<int, 5> stretch{2, 2, 2, 5, 3};
    for (int i = 0; i < 5; ++i) {
        // "0" stands in each panel until the first updateStatusBar fills them.
        auto* panel = new QLabel(QStringLiteral("0"), bar);
        panel->setObjectName(QStringLiteral("Panels(%1)").arg(i + 1));
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QFont small = panel->font();
        small.setPointSizeF(7.5);
        panel->setFont(small);
        bar->addPermanentWidget(panel, stretch[i]);
        panels_[i] = panel;
    }
    // Added as a normal widget, not a permanent one, so it sits to the left of the panels; it
    // stays hidden until a command that takes progressBar() shows it.
    Bar1 = new QProgressBar(bar);
    Bar1->setObjectName(QStringLiteral("Bar1"));
    Bar1->setTextVisible(false);
    bar->addWidget(Bar1, 5);
    Bar1->hide();
    // A line of the status bar is drawn where no panel stands: the panels make way for it.
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        // An empty message means the message was cleared, so the panels come back; any text hides
        // all five.
        for (QLabel* panel : panels_)
            panel->setVisible(message.isEmpty());
    });
}

void frmCalendario::wireCommands()
{
    // Connects a named menu item's trigger; passing this as context drops the connection when the
    // window is destroyed.
    auto on = [this](const char* name, auto handler) {
        connect(menus_->action(QString::fromLatin1(name)), &QAction::triggered, this, handler);
    };
    // Two items on different menus end the program the same way.
    on("mnuSalir", [this] { exitProgram(); });
    on("mnuexit", [this] { exitProgram(); });
    on("mnuRestore", [this] { restoreFromTray(); });
    connect(menus_->action(QStringLiteral("mnuFijar")), &QAction::triggered, this, &frmCalendario::setAlwaysOnTop);
    on("mnuLunDom", [this] { chooseWeekStart(true); });
    on("mnuDomSab", [this] { chooseWeekStart(false); });
    on("mnuSolNota", [this] { chooseFrontTab(QStringLiteral("0")); });
    on("mnuSolAge", [this] { chooseFrontTab(QStringLiteral("1")); });

    connect(toolbarButtons_[0], &QAction::triggered, this, [this] { grid_->goToToday(); });
    // Today from the keyboard too, wherever the focus is in the window.
    toolbarButtons_[0]->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    // Restored first so a window in the tray is seen when it is put on top; the toggle reads the
    // current state, so each press flips it.
    connect(toolbarButtons_[1], &QAction::triggered, this, [this] {
        restoreFromTray();
        setAlwaysOnTop(!alwaysOnTop());
    });
    // The toolbar button and mnuBorrar both delete the open day's note through the same command.
    connect(toolbarButtons_[2], &QAction::triggered, housekeeping_, &calendar::HousekeepingCommands::deleteNoteCommand);
    on("mnuBorrar", [this] { housekeeping_->deleteNoteCommand(); });
    on("mnuAnterior", [this] { housekeeping_->deleteNotesBeforeToday(); });
    on("mnuTodas", [this] { housekeeping_->deleteAllNotesCommand(); });
    // A checkable item has already changed its check state when triggered fires, so the new state
    // is read here.
    on("mnuMantener",
       [this] { housekeeping_->setAgendaMaintenance(menus_->action(QStringLiteral("mnuMantener"))->isChecked()); });
    on("mnuIr", [this] { housekeeping_->goToDate(); });
    // An alarm set while going to a date reaches the reminders as if set there.
    connect(housekeeping_, &calendar::HousekeepingCommands::alarmSet, reminders_, &reminders::ReminderCommands::alarmSet);

    on("mnuOKalarma", [this] { reminders_->openAlarmEditor(); });
    connect(toolbarButtons_[3], &QAction::triggered, reminders_, &reminders::ReminderCommands::openAlarmEditor);
    on("mnuTarea", [this] { reminders_->openTaskWindow(); });
    on("mnuMelodia", [this] { reminders_->chooseMelody(); });
    // Windows that would stand in front of the ringing notice are closed first; both connections
    // run on the same signal, in this order.
    connect(reminders_, &reminders::ReminderCommands::aboutToRing, printing_, &notetools::PrintCommands::closePaperWindow);
    connect(reminders_, &reminders::ReminderCommands::aboutToRing, anniversaries_, &contacts::AnniversaryCommands::closeWindow);
    on("mnuAcita", [this] { anniversaries_->add(); });
    on("mnuBcita", [this] { anniversaries_->erase(); });
    on("mnuBuscarCita", [this] { anniversaries_->find(); });
    on("mnuImpCita", [this] { anniversaries_->printList(); });
    on("mnuIcita", [this] { anniversaries_->toggleDisplay(); });
    // The anniversaries follow the open day, told before it is left and after the next one is
    // opened.
    connect(dayKeeper_, &calendar::DayKeeper::dayLeaving, anniversaries_, &contacts::AnniversaryCommands::dayLeaving);
    connect(dayKeeper_, &calendar::DayKeeper::dayOpened, anniversaries_, &contacts::AnniversaryCommands::dayOpened);
    on("mnuLibreta", [this] { notebook_->openNotebook(); });
    connect(toolbarButtons_[4], &QAction::triggered, notebook_, &contacts::NotebookCommand::openNotebook);
    on("mnuImprimir", [this] { printing_->printNote(); });
    on("mnuImpreAgen", [this] { printing_->printAgenda(); });
    wireNoteTools();
    on("mnuHoraFecha", [this] { clocks_->openClockBar(); });
    on("mnuInicioReloj", [this] { clocks_->storeClockAtStart(); });
    on("mnuAlarmaHora", [this] { clocks_->chooseChimeSound(); });
    on("mnuOnLineTimer", [this] { clocks_->openConnectionTimer(); });
    on("mnuConexionInicio", [this] { clocks_->storeConnectionAtStart(); });
    on("mnuPost", [this] { utilities_->newPostIt(); });
    on("mnuMemoria", [this] { utilities_->openMemoryWindow(); });
    on("mnuMata", [this] { utilities_->openProcessViewer(); });
    // The organiser's own entry in the process viewer ends it the way its menu does.
    connect(utilities_, &utilities::UtilityCommands::organiserEndRequested, this, &frmCalendario::exitProgram);
    wireLaunchers();
    wireAppearance();

    // What the open day's keeping tells the frame.
    connect(dayKeeper_, &calendar::DayKeeper::deleteNoteAvailable, this, &frmCalendario::showDeleteNoteAvailable);
    // The keeper alone decides whether the Delete button, mnuTodas and mnuGuardar are enabled;
    // nothing else here changes them after load.
    connect(dayKeeper_, &calendar::DayKeeper::deleteButtonAvailable, toolbarButtons_[2], &QAction::setEnabled);
    connect(dayKeeper_, &calendar::DayKeeper::notesExist, menus_->action(QStringLiteral("mnuTodas")), &QAction::setEnabled);
    connect(dayKeeper_, &calendar::DayKeeper::noteSavable, menus_->action(QStringLiteral("mnuGuardar")), &QAction::setEnabled);
    // Only disables mnuBcita; mnuBcita is also disabled at load, and nothing in this file enables
    // it again.
    connect(dayKeeper_, &calendar::DayKeeper::anniversaryNoticeOff, this,
            [this] { menus_->action(QStringLiteral("mnuBcita"))->setEnabled(false); });
    connect(dayKeeper_, &calendar::DayKeeper::dayOpened, this, [this] {
        // The caption is taken from the open day as it is when dayOpened is emitted, and the
        // status bar is refreshed with it at once.
        Label1->setText(openDay().noteDateCaption);
        updateStatusBar();
    });
    connect(dayKeeper_, &calendar::DayKeeper::dayClosed, this, [this] {
        // With no day open the label is left empty, as its field declares.
        Label1->clear();
        updateStatusBar();
    });
    // Slot 9, the last button, after the separator.
    connect(toolbarButtons_[8], &QAction::triggered, this, &frmCalendario::exitProgram);

    connect(tray_, &TrayController::restoreRequested, this, &frmCalendario::restoreFromTray);

    // Each menu computes its item states when it is about to open, not when the state changes.
    connect(menus_->menu(QStringLiteral("mnuArchivo")), &QMenu::aboutToShow, this, &frmCalendario::prepareFileMenu);
    connect(menus_->menu(QStringLiteral("mnuEdicion")), &QMenu::aboutToShow, this, &frmCalendario::prepareEditMenu);
    // Every item of the Edit menu that has a key, as the menu table declares them.
    QList<QAction*> editKeys;
    // findChildren searches all descendants, so items of submenus parented below the Edit menu are
    // included too.
    for (QAction* item : menus_->menu(QStringLiteral("mnuEdicion"))->findChildren<QAction*>())
        if (!item->shortcut().isEmpty())
            editKeys << item;
    // Takes the three items separately from the keyed ones, with prepareEditMenu as the way to
    // bring item states up to date before a key acts.
    new EditShortcuts(this, noteBox(), editKeys,
                      {menus_->action(QStringLiteral("mnuPegar")), menus_->action(QStringLiteral("mnuSeleccionar")),
                       menus_->action(QStringLiteral("mnuAnular"))},
                      [this] { prepareEditMenu(); });
    connect(menus_->menu(QStringLiteral("mnuHerramientas")), &QMenu::aboutToShow, this, &frmCalendario::prepareToolsMenu);
    connect(menus_->menu(QStringLiteral("mnuSkin")), &QMenu::aboutToShow, this, &frmCalendario::prepareSkinMenu);
}

void frmCalendario::wireNoteTools()
{
    using namespace notetools;
    // Each pair names a menu item and the member to call on the object given to connectItems.
    const std::initializer_list<MainMenus::Command<NoteSearchCommands>> search{
        {"mnuBuscar", &NoteSearchCommands::fullSearch},
        {"mnuBuscarSig", &NoteSearchCommands::nextMatch},
    };
    menus_->connectItems(noteSearch_, search);
    const std::initializer_list<MainMenus::Command<FindReplaceCommands>> findReplace{
        {"mnuBuscarActual", &FindReplaceCommands::openFindReplace},
    };
    menus_->connectItems(findReplace_, findReplace);
    const std::initializer_list<MainMenus::Command<CipherCommands>> cipher{
        {"mnuCifrar", &CipherCommands::cipher},
        {"mnuDescifrar", &CipherCommands::decipher},
    };
    menus_->connectItems(cipher_, cipher);
    const std::initializer_list<MainMenus::Command<NoteEditCommands>> editing{
        {"mnuDeshacer", &NoteEditCommands::undo},
        {"mnuCortar", &NoteEditCommands::cut},
        {"mnuCopiar", &NoteEditCommands::copy},
        {"mnuPegar", &NoteEditCommands::paste},
        {"mnuEliminar", &NoteEditCommands::deleteSelection},
        {"mnuSeleccionar", &NoteEditCommands::selectAll},
        {"mnuAnular", &NoteEditCommands::dropSelection},
        {"mnuMayus", &NoteEditCommands::upperCase},
        {"mnuMinus", &NoteEditCommands::lowerCase},
        {"mnuFecha", &NoteEditCommands::addDate},
        {"mnuAbrir", &NoteEditCommands::insertTextFile},
        {"mnuGuardar", &NoteEditCommands::saveNoteAsFile},
        {"mnuNotaMail", &NoteEditCommands::mailNote},
        {"mnuOrtogra", &NoteEditCommands::spellCheck},
    };
    menus_->connectItems(noteEditing_, editing);
    // Showing a match counts for the find-and-replace as a click in the note box.
    connect(noteSearch_, &NoteSearchCommands::matchShown, findReplace_, &FindReplaceCommands::noteBoxClicked);
    connect(noteSearch_, &NoteSearchCommands::nextMatchAvailable, menus_->action(QStringLiteral("mnuBuscarSig")),
            &QAction::setEnabled);
    // The two items are kept opposite: select-all enabled means drop-selection disabled, and the
    // other way round.
    connect(noteEditing_, &NoteEditCommands::selectAllAvailable, this, [this](bool available) {
        menus_->action(QStringLiteral("mnuSeleccionar"))->setEnabled(available);
        menus_->action(QStringLiteral("mnuAnular"))->setEnabled(!available);
    });
    connect(noteSearch_, &NoteSearchCommands::anniversaryNoticeCancelled, anniversaries_,
            &contacts::AnniversaryCommands::cancelPendingNotice);
}

void frmCalendario::wireLaunchers()
{
    using utilities::LauncherCommands;
    const std::initializer_list<MainMenus::Command<LauncherCommands>> items{
        {"mnuOpenNet", &LauncherCommands::openWebSites},
        {"mnuCalcula", &LauncherCommands::calculator},
        {"mnuBlock", &LauncherCommands::textEditor},
        {"mnuHardware", &LauncherCommands::hardware},
        {"mnuInfoSystema", &LauncherCommands::systemInformation},
        {"mnuIE", &LauncherCommands::blankPage},
        {"mnuMailto", &LauncherCommands::newMail},
        {"mnuDOS", &LauncherCommands::terminal},
        {"mnuApagar", &LauncherCommands::shutDown},
        {"mnuHelp", &LauncherCommands::help},
        {"mnuWWW", &LauncherCommands::makerWebPage},
        {"mnuAcerca", &LauncherCommands::about},
    };
    menus_->connectItems(launchers_, items);
    connect(menus_->action(QStringLiteral("mnuMail")), &QAction::triggered, launchers_,
            [this] { launchers_->mailToMaker(this); });
    // Slots 7 and 8 share the commands of mnuHelp and mnuAcerca.
    connect(toolbarButtons_[6], &QAction::triggered, launchers_, &LauncherCommands::help);
    connect(toolbarButtons_[7], &QAction::triggered, launchers_, &LauncherCommands::about);
    // A ringing alarm's notice is not to open behind the launcher, which stays on top.
    connect(reminders_, &reminders::ReminderCommands::aboutToRing, launchers_, &LauncherCommands::closeWebSites);
    // Viewer items are wired here too, beside the launchers, with no item table.
    connect(menus_->action(QStringLiteral("mnuViewer")), &QAction::triggered, viewers_,
            &utilities::ViewerCommands::openImageViewer);
    connect(menus_->action(QStringLiteral("mnuOffline")), &QAction::triggered, viewers_,
            &utilities::ViewerCommands::openCacheViewer);
}

void frmCalendario::wireAppearance()
{
    using i18n::AppearanceCommands;
    const std::initializer_list<MainMenus::Command<AppearanceCommands>> items{
        {"mnuPielFoto", &AppearanceCommands::choosePicture},        {"mnuPielColor", &AppearanceCommands::chooseBackgroundColor},
        {"mnuDiasFuente", &AppearanceCommands::chooseDayFont},      {"mnuFuenteHabil", &AppearanceCommands::chooseWeekdayColor},
        {"mnuFuenteWeek", &AppearanceCommands::chooseWeekendColor}, {"mnuTipo", &AppearanceCommands::chooseNoteFont},
        {"mnuFondo", &AppearanceCommands::chooseNoteBackground},    {"mnuInicio", &AppearanceCommands::toggleStartAtLogin},
    };
    menus_->connectItems(appearance_, items);
    // The settings are kept in a snapshot first; without it nothing is restored.
    connect(menus_->action(QStringLiteral("mnuColorOriginal")), &QAction::triggered, this, [this] {
        // Values are restored only when the snapshot returns true.
        if (exchange_->snapshotBefore(exchange::SnapshotReason::RestoreValues))
            appearance_->restoreValues();
    });
}

bool frmCalendario::spellingShown() const
{
    // The spelling item is shown only when both hold: a word processor is installed and the note
    // editing can spell-check.
    return environment_.settings.wordProcessorInstalled() && noteEditing_->spellingAvailable();
}

void frmCalendario::mainWindowLoad()
{
    // Each step stands at its place in the loading order.
    // The defaults stored on the way are written to the settings file once, at the end.
    const platform::Registry::DeferredWrites settingsWrittenOnce(environment_.settings.registry());
    // Pending events are handled before the loading steps begin.
    QCoreApplication::processEvents();
    // Runs before checkNotesFolder further down, so the check sees the notes in the folder they
    // are moved to.
    calendar::moveLegacyNotes(environment_.paths.keepFolder, environment_.paths.notesFolder);
    agendaPage_->setSlotFontSize(10);
    // Off at start; only the anniversaries' own display code can have it otherwise after
    // applyStoredDisplay.
    menus_->action(QStringLiteral("mnuBcita"))->setEnabled(false);
    applyFrontTab();
    showInstalledTools();

    grid_->fillLists(i18n::monthNames(i18n::Language::Spanish)); // Monday first until "Dias" is read
    menus_->action(QStringLiteral("mnuLunDom"))->setChecked(true);
    menus_->action(QStringLiteral("mnuDomSab"))->setChecked(false);
    // Off until a search has found something to go on to; the search's nextMatchAvailable then
    // decides it.
    menus_->action(QStringLiteral("mnuBuscarSig"))->setEnabled(false);

    // Written only when absent, so the first stored value is kept across starts.
    if (environment_.settings.read(core::setting::originalBackgroundColor).isEmpty())
        environment_.settings.write(core::setting::originalBackgroundColor, QString::number(defaultBackgroundNumber));
    // Rewritten each start, so the setting follows the program's folder if it is moved.
    environment_.settings.write(core::setting::programFolder, QCoreApplication::applicationDirPath());
    // The item's check state is whatever applying the stored maintenance choice returns.
    menus_->action(QStringLiteral("mnuMantener"))->setChecked(housekeeping_->applyAgendaMaintenance());
    applyStartOptions();

    // The language is applied before fonts, colours and pictures, and its captions only after all
    // of them.
    languages_->applyStoredLanguage();
    appearance_->applyDayFont();
    appearance_->applyNoteFont();
    applySounds();
    appearance_->applyDayColors();
    applyWeekLayout();
    appearance_->applyNoteBackground();
    appearance_->applyWindowBackground();
    appearance_->applyBackgroundPicture();
    applyAlwaysOnTop();
    languages_->applyCaptions();

    grid_->actualizaCombo();
    anniversaries_->applyStoredDisplay();
    agendaPage_->setUpScrolling();
    // Visible only when both conditions of spellingShown hold; otherwise the item is hidden, not
    // just disabled.
    menus_->action(QStringLiteral("mnuOrtogra"))->setVisible(spellingShown());

    // Centred only in the normal state, not when minimized, maximized or full screen.
    if (windowState() == Qt::WindowNoState)
        centreOnScreen();
    dayKeeper_->checkNotesFolder();

    // Reminders start before today is opened, so they are running when the first day opens.
    reminders_->start();
    grid_->goToToday();
}

void frmCalendario::applyFrontTab()
{
    // Read once; the default written below does not change this copy, which stays empty on a first
    // start.
    const QString stored = environment_.settings.read(core::setting::frontTab);
    if (stored.isEmpty())
        environment_.settings.write(core::setting::frontTab, QStringLiteral("0"));
    // Only "1" puts the agenda in front; an empty or any other value shows the notes.
    const bool agendaFirst = stored == QStringLiteral("1");
    menus_->action(QStringLiteral("mnuSolNota"))->setChecked(!agendaFirst);
    menus_->action(QStringLiteral("mnuSolAge"))->setChecked(agendaFirst);
    showPage(agendaFirst ? 1 : 0);
    // Traced: nothing stored gives "0"; a stored "1" gives "1"; a stored "2" shows the notes yet
    // keeps "2" here as read.
    frontTab_ = stored.isEmpty() ? QStringLiteral("0") : stored;
}

void frmCalendario::showInstalledTools()
{
    menus_->action(QStringLiteral("mnuHardware"))->setVisible(launchers_->hardwareInstalled());
    menus_->action(QStringLiteral("mnuInfoSystema"))->setVisible(launchers_->systemInformationInstalled());
    menus_->action(QStringLiteral("mnuWWW"))->setVisible(launchers_->makerWebPageKnown());
    menus_->action(QStringLiteral("mnuMail"))->setVisible(launchers_->makerMailKnown());
    const QString browser
        = environment_.settings.readSetting(RootKey::ClassesRoot, QStringLiteral("http\\shell\\open\\command"), {});
    menus_->action(QStringLiteral("mnuOffline"))
        ->setVisible(browser.contains(QStringLiteral("iexplore.exe")) || viewers_->browserCacheExists());
}

void frmCalendario::applyWeekLayout()
{
    // "0" means Monday first; any other value, including one stored just now as the default, means
    // Sunday first.
    const QString stored = readOrStoreDefault(environment_.settings, core::setting::weekStart);
    if (stored == QStringLiteral("0"))
        grid_->setMondayFirst();
    else
        grid_->setSundayFirst();
}

void frmCalendario::applyStartOptions()
{
    appearance_->applyStartAtLogin();
    clocks_->applyStartChoices();
}

void frmCalendario::applySounds()
{
    reminders_->applyStoredMelody();
    clocks_->applyStoredChime();
}

void frmCalendario::applyAlwaysOnTop()
{
    // Only "1" turns it on; any other value leaves the window as it is, without calling
    // setAlwaysOnTop(false).
    const QString stored = readOrStoreDefault(environment_.settings, core::setting::alwaysOnTop);
    if (stored == QStringLiteral("1"))
        setAlwaysOnTop(true);
}

void frmCalendario::centreOnScreen() { core::centreOnScreen(this, px(300), titleBarPixels); }

void frmCalendario::chooseWeekStart(bool mondayFirst)
{
    // "0" for Monday and "1" for Sunday, the values applyWeekLayout reads back at the next load.
    environment_.settings.write(core::setting::weekStart, mondayFirst ? QStringLiteral("0") : QStringLiteral("1"));
    // Both read before the grid is rearranged, since they describe the day open before the change.
    const bool dayWasOpen = notesPage_->dayOpen();
    const QDate open = QDate::fromString(selectedDate(), QStringLiteral("yyyyMMdd"));
    if (mondayFirst)
        grid_->setMondayFirst();
    else
        grid_->setSundayFirst();
    // Traced: with a day open and an eight-digit year-month-day string, the same date is clicked
    // at its new cell; with no day open, or a date that does not parse, the grid goes to today.
    if (dayWasOpen && open.isValid())
        grid_->clickCell(grid_->cellOfDate(open));
    else
        grid_->goToToday();
}

void frmCalendario::chooseFrontTab(const QString& tab)
{
    // Only stored and checked here: the page in front is not changed now, and frontTab_ is left as
    // read; applyFrontTab uses the setting at the next load.
    environment_.settings.write(core::setting::frontTab, tab);
    menus_->action(QStringLiteral("mnuSolNota"))->setChecked(tab == QStringLiteral("0"));
    menus_->action(QStringLiteral("mnuSolAge"))->setChecked(tab == QStringLiteral("1"));
}

} // namespace varen::shell
