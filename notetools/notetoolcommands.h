#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "core/ownedwindow.h"
#include "notetools/findreplacestate.h"
#include "notetools/notesearch.h"

#include <QObject>

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {
class DayKeeper;
class MonthGrid;
} // namespace varen::calendar

namespace varen::notetools {

class Form9;

// The note tools of the main window: the search across all notes, find and replace in the note
// on display, the cipher, the Edit menu's commands, and moving note text in and out (a text file,
// mail, the spelling check). They work on the open day's note box and keep no note of their own.
class NoteToolCommands final : public QObject {
    Q_OBJECT
public:
    NoteToolCommands(core::Environment& environment, core::MainWindowAccess& window, calendar::DayKeeper& day,
                     calendar::MonthGrid& grid);
    ~NoteToolCommands() override;

    // Searching all notes.
    void fullSearch(); // mnuBuscar
    void nextMatch();  // mnuBuscarSig
    const NoteSearch& search() const { return search_; }

    // Find and replace in the note on display.
    void openFindReplace(); // mnuBuscarActual
    void closeFindReplace();

    // The cipher.
    void cipher();   // mnuCifrar
    void decipher(); // mnuDescifrar

    // The Edit menu.
    void undo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    void selectAll();
    void dropSelection();
    void upperCase();
    void lowerCase();
    void addDate();

    // Note text in and out.
    void insertTextFile(); // mnuAbrir
    void saveNoteAsFile(); // mnuGuardar
    void mailNote();       // mnuNotaMail
    void spellCheck();     // mnuOrtogra
    // The dictionary of the current language is installed.
    bool spellingAvailable() const;

    // The note box's click: with find and replace open, a selection becomes its term.
    void noteBoxClicked();

Q_SIGNALS:
    void nextMatchAvailable(bool available); // mnuBuscarSig
    void selectAllAvailable(bool available); // mnuSeleccionar, and mnuAnular the other way
    void anniversaryNoticeCancelled();       // a search opened a day: no anniversary notice for it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    core::NoteBox& box() const;
    bool noteShown() const;
    QWidget* parentWidget() const { return window_.mainWindow(); }
    void message(const QString& text, const QString& title = {}, core::MessageIcon icon = core::MessageIcon::None);
    template <typename Dialog> auto withTopmostOff(Dialog&& dialog);
    void showProgress(int count);
    void hideProgress();
    void tellUnsearchedNotes(const QString& title); // after the search's last message
    bool suspendAnniversaries();
    void resumeAnniversaries(bool suspended);
    bool openNoteDay(const QString& key); // true when that day is open afterwards
    QStringList noteList() const;
    void insertAtCaret(const QString& storedText);
    void changeSelectionCase(bool upper);

    core::Environment& environment_;
    core::MainWindowAccess& window_;
    calendar::DayKeeper& day_;
    calendar::MonthGrid& grid_;
    NoteSearch search_;
    FindReplaceState findState_; // lives as long as the program
    core::OwnedWindow<Form9> form9_;
};

} // namespace varen::notetools
