// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {
}

namespace varen::notetools {

class SpellChecker;

// The spelling check of the note: each word the dictionary does not know is selected in the note
// and offered with suggestions; the user replaces it, ignores it once or everywhere, or adds it to
// the personal word list. Cancel gives the note back as it was before the check.
class SpellingDialog final : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { Done, Cancelled };
    SpellingDialog(core::Environment& environment, SpellChecker& checker, core::NoteBox& note, QWidget* parent = nullptr);

    Outcome run(); // returns at the end of the note or on Cancel

private:
    bool showNextWord(); // false at the end of the note
    void replaceWord();
    void ignoreWord();
    void ignoreWordEverywhere();
    void addWord();

    core::Environment& environment_;
    SpellChecker& checker_;
    core::NoteBox& note_;
    int wordStart_ = 0; // in the note box's text
    int wordLength_ = 0;

    QLabel* lblPalabra = nullptr;
    QLineEdit* txtCambiar = nullptr;
    QListWidget* lstSugerencias = nullptr;
    QPushButton* cmdReemplazar = nullptr;
    QPushButton* cmdOmitir = nullptr;
    QPushButton* cmdOmitirTodas = nullptr;
    QPushButton* cmdAgregar = nullptr;
    QPushButton* cmdCancelar = nullptr;
};

} // namespace varen::notetools
