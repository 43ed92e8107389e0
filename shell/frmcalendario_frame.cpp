// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's frame: menu rules, tab strip, status bar, always-on-top, tray and exit.
#include "calendar/agendapage.h"
#include "calendar/datekey.h"
#include "calendar/daykeeper.h"
#include "calendar/monthgrid.h"
#include "calendar/notepage.h"
#include "contacts/anniversarycommands.h"
#include "core/filehelpers.h"
#include "core/formregistry.h"
#include "core/notebox.h"
#include "core/settingnames.h"
#include "core/staysontop.h"
#include "i18n/language.h"
#include "shell/frmcalendario.h"
#include "shell/mainmenus.h"
#include "shell/statuspanels.h"
#include "shell/traycontroller.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

namespace varen::shell {

using namespace core;

MenuState frmCalendario::menuState() const
{
    const core::NoteBox* note = noteBox();
    const calendar::OpenDay& day = openDay();
    const QString text = note->toPlainText();
    const QTextCursor caret = note->textCursor();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    MenuState state;
    state.notesInFront = frontTab_ == QStringLiteral("0");
    state.firstTabSelected = TabStrip1->currentIndex() == 0;
    state.dayOpen = notesPage_->dayOpen();
    state.selectedDate = day.selectedDate;
    state.todayKey = calendar::dateKey(environment_.clock.today());
    state.noteEmpty = text.isEmpty();
    state.notePresent = day.notePresent;
    state.noteSavable = day.noteSavable;
    state.hasNotesBeforeToday = grid_->hasNotesBeforeToday();
    state.noNotes = grid_->noNotes();
    // A menu opening looks at the folders again; their indexes list them only when needed.
    grid_->noteFiles().refresh();
    grid_->anniversaryFiles().refresh();
    state.notesFolderHasDataFile = grid_->noteFiles().holdsDatEntry();
    state.anniversaryFileExists = !day.anniversaryFile.isEmpty() && QFileInfo(day.anniversaryFile).isFile();
    state.anniversariesFolderHasDataFile = grid_->anniversaryFiles().holdsDatEntry();
    state.agendaVisible = agendaPage_->slotsVisible();
    state.canUndo = note->document()->isUndoAvailable();
    state.clipboardHasText = clipboard && clipboard->hasText();
    state.hasSelection = caret.hasSelection();
    state.selectionCoversNote = caret.hasSelection() && caret.selectionStart() == 0 && caret.selectionEnd() == text.size();
    state.findSelectionTaken = day.findSelectionTaken;
    return state;
}

void frmCalendario::enableItems(const ItemStates& items)
{
    for (const auto& [name, enabled] : items)
        menus_->action(QString::fromLatin1(name))->setEnabled(enabled);
}

void frmCalendario::prepareFileMenu() { enableItems(fileMenuItems(menuState()).byName()); }

void frmCalendario::prepareEditMenu()
{
    const EditMenuItems items = editMenuItems(menuState());
    enableItems(items.byName());
    menus_->menu(QStringLiteral("mnuConvertir"))->setEnabled(items.mnuConvertir);
    menus_->action(QStringLiteral("mnuOrtogra"))->setVisible(spellingShown()); // follows the language
}

void frmCalendario::prepareToolsMenu() { enableItems(toolsMenuItems(menuState()).byName()); }

void frmCalendario::prepareSkinMenu() { enableItems(skinMenuItems(menuState())); }

void frmCalendario::tabClicked(int index)
{
    if (index < 0)
        return;
    showPage(index);
    frontTab_ = index == 0 ? QStringLiteral("0") : QStringLiteral("1");
}

void frmCalendario::updateStatusBar()
{
    const bool showNote = notesPage_->dayOpen() && TabStrip1->currentIndex() == 0;
    NoteCaret caret;
    if (showNote) {
        const core::NoteBox* note = noteBox();
        caret.widgetText = note->toPlainText();
        caret.widgetPosition = note->textCursor().position();
        caret.line = note->caretShownLine();
        caret.lineCount = note->shownLineCount();
    }
    const auto texts = statusPanels(showNote ? &caret : nullptr, environment_.clock.now(), QLocale::system());
    // A screen reader says what each panel counts before what it shows.
    const std::array<QString, 5> names{tr("Longitud de la nota"), tr("Posición del cursor"), tr("Línea"), tr("Fecha"),
                                       tr("Hora")};
    for (int i = 0; i < 5; ++i) {
        panels_[i]->setText(texts[i]);
        panels_[i]->setAccessibleName(names[i] + QStringLiteral(": ") + texts[i]);
    }
    if (notesPage_->dayOpen())
        Label1->setText(openDay().noteDateCaption);
}

void frmCalendario::showDeleteNoteAvailable(bool available)
{
    menus_->action(QStringLiteral("mnuBorrar"))->setEnabled(available);
    toolbarButtons_[2]->setEnabled(available);
}

bool frmCalendario::keepOpenDay()
{
    dayKeeper_->keepOpenNoteInPlace();
    dayKeeper_->keepOpenAgenda();
    return !dayKeeper_->openDay().noteDirty && !dayKeeper_->openDay().agendaDirty;
}

void frmCalendario::readDataAgain()
{
    const QString openDate = dayKeeper_->openDay().selectedDate;
    dayKeeper_->forgetNoteChanges();
    redrawMonth();
    if (!openDate.isEmpty())
        dayKeeper_->dayClick(grid_->cellOfDate(QDate::fromString(openDate, QStringLiteral("yyyyMMdd"))));
}

bool frmCalendario::holdEditing(const QString& why)
{
    if (!editingHeld_) {
        if (!keepOpenDay())
            return false;
        editingHeld_ = true;
        focusBeforeHold_ = QApplication::focusWidget();
        // A disabled menu bar takes its items' shortcuts with it; the client area holds the month,
        // the toolbar and the open day.
        centralWidget()->setEnabled(false);
        menuBar()->setEnabled(false);
    }
    showStatusMessage(why);
    return true;
}

void frmCalendario::releaseEditing()
{
    if (!editingHeld_)
        return;
    editingHeld_ = false;
    centralWidget()->setEnabled(true);
    menuBar()->setEnabled(true);
    showStatusMessage({});
    if (focusBeforeHold_ && focusBeforeHold_->window() == this)
        focusBeforeHold_->setFocus();
}

void frmCalendario::showStatusMessage(const QString& text)
{
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
    statusBar()->setToolTip(text); // the whole line, where the bar cuts it short
}

void frmCalendario::redrawMonth()
{
    grid_->combos();
    grid_->actualizaCombo();
}

i18n::LenguaEntry frmCalendario::lengua(int numero)
{
    i18n::LenguaContext context;
    context.selectedDate = selectedDate();
    i18n::LenguaEntry entry = i18n::lengua(i18n::currentLanguage(), numero, context);
    switch (entry.action) {
    case i18n::LenguaAction::ToolbarTooltip: toolbarButtons_[1]->setToolTip(entry.tooltip); break;
    case i18n::LenguaAction::ShowMessage:
        environment_.dialogs.message(this, entry.messageText, entry.messageTitle, entry.buttons, entry.icon);
        break;
    default: break; // the caller reads what the entry holds
    }
    return entry;
}

bool frmCalendario::alwaysOnTop() const { return menus_->action(QStringLiteral("mnuFijar"))->isChecked(); }

void frmCalendario::setAlwaysOnTop(bool onTop)
{
    menus_->action(QStringLiteral("mnuFijar"))->setChecked(onTop);
    keepAbove(onTop);
    lengua(onTop ? i18n::lenguaNumber::stayOnTopIsOn : i18n::lenguaNumber::stayOnTopIsOff);
    toolbarButtons_[1]->setChecked(onTop);
    environment_.settings.write(core::setting::alwaysOnTop, onTop ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmCalendario::keepAbove(bool above) { core::setStaysOnTop(*this, above); }

QString frmCalendario::dayOpenInNoteEditor() const { return notesPage_->dayOpen() ? selectedDate() : QString(); }

void frmCalendario::focusNoteBox()
{
    if (notesPage_->dayOpen())
        noteBox()->setFocus();
}

void frmCalendario::restoreWindow() { restoreFromTray(); }

void frmCalendario::suspendAnniversaryDisplay(bool suspended) { anniversaries_->setSuspended(suspended); }

QString frmCalendario::statusDate() const { return statusPanels(nullptr, environment_.clock.now(), QLocale::system())[3]; }

void frmCalendario::restoreFromTray()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    activateWindow();
}

void frmCalendario::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    if (isMinimized()) {
        // Hidden behind a tray icon only where the desktop has a tray: otherwise the window
        // stays on the task bar, or it could never come back.
        if (TrayController::desktopHasTray()) {
            tray_->add(windowTitle());
            QTimer::singleShot(0, this, &QWidget::hide);
        }
    } else {
        tray_->remove();
        if (notesPage_->dayOpen())
            noteBox()->setFocus();
    }
}

void frmCalendario::exitProgram() { close(); }

void frmCalendario::closeEvent(QCloseEvent* event)
{
    // The program does not end while the open day holds text that could not be stored and
    // the user chose to stay with it.
    if (!dayKeeper_->mayLeaveDay()) {
        event->ignore();
        return;
    }
    anniversaries_->dayLeaving(); // an anniversary being written is kept
    // Every other window keeps what it holds through its own close handling (an edited contact,
    // the connection log's last line); one that cannot, and stays on screen, keeps the program.
    if (!core::closeOtherForms(this)) {
        event->ignore();
        return;
    }
    tray_->remove();
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        Q_EMIT closed();
}

} // namespace varen::shell
