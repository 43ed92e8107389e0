// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"
#include "notetools/findreplacestate.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {
}

namespace varen::notetools {

// Find and replace in the note on display: a small window kept above the others that works on
// the main window's note box, letter case included.
class Form9 final : public QDialog {
    Q_OBJECT
public:
    Form9(core::Environment& environment, core::MainWindowAccess& window, core::NoteBox& note, FindReplaceState& state,
          QWidget* parent = nullptr);

    void applyCaptions(); // in the current language
    void updateFindButtons();
    // The note box's click: its selection (or nothing) becomes the text to find.
    void takeNoteSelection(const QString& selected);
    void unload(); // hidden and destroyed

    void find();       // Command1
    void findNext();   // Command2
    void replace();    // Command3
    void replaceAll(); // Command4
    int lastFoundAt() const { return lastFoundAt_; }
    double replaceAllSeconds() const { return replaceAllSeconds_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The text to find: the note's selection, else the text box, trimmed; true when selected.
    bool takeFindText(bool showSelection);
    void activated();
    void notFound();
    void selectInNote(int position, int length);
    void setActionButtons(bool findOnly);
    QString lengua2(int numero) const;

    core::Environment& environment_;
    core::MainWindowAccess& window_;
    core::NoteBox& note_;
    FindReplaceState& state_;
    int lastFoundAt_ = 0;
    qint64 replaceAllStart_ = 0;
    qint64 replaceAllEnd_ = 0;
    double replaceAllSeconds_ = 0;

    QPushButton* Command1 = nullptr; // "Buscar": finds the first match from the note's start
    QPushButton* Command2 = nullptr; // "Buscar Siguiente": finds the next match
    QPushButton* Command3 = nullptr; // "Reemplazar": replaces the next match
    QPushButton* Command4 = nullptr; // "Reemplazar Todas": replaces every match from the caret on
    QToolButton* Command5 = nullptr; // close button ("Volver"): hides and destroys the window; Esc too
    QLabel* Label1 = nullptr;        // caption of the find box ("Buscar")
    QLabel* Label2 = nullptr;        // caption of the replacement box ("Reemplazar")
    QLabel* Label3 = nullptr;        // status line: Replace All progress and summary
    QLineEdit* txtBuscar = nullptr;
    QLineEdit* txtRemplazar = nullptr;
};

} // namespace varen::notetools
