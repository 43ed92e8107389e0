// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/spellingdialog.h"

#include "core/notebox.h"
#include "notetools/spellchecker.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace varen::notetools {

// Builds the dialog's widgets and wires each button to its handler; Cancel only rejects the
// dialog, and run() turns that into Outcome::Cancelled.
SpellingDialog::SpellingDialog(core::Environment& environment, SpellChecker& checker, core::NoteBox& note, QWidget* parent)
    : QDialog(parent), environment_(environment), checker_(checker), note_(note)
{
    setObjectName(QStringLiteral("frmOrtografia"));
    setWindowTitle(tr("Revisar Ortografía"));
    auto* layout = new QGridLayout(this);
    auto* notKnown = new QLabel(tr("No está en el diccionario:"), this);
    lblPalabra = new QLabel(this);
    lblPalabra->setObjectName(QStringLiteral("lblPalabra"));
    // A very long word shows its beginning, and whole in the tooltip, rather than widening the
    // dialog past the screen.
    lblPalabra->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With the Ignored size policy the layout could shrink the label to nothing, so a floor of
    // sixteen 'M' widths keeps an ordinary word readable.
    lblPalabra->setMinimumWidth(lblPalabra->fontMetrics().horizontalAdvance(QString(16, u'M')));
    txtCambiar = new QLineEdit(this);
    txtCambiar->setObjectName(QStringLiteral("txtCambiar"));
    auto* suggested = new QLabel(tr("Sugerencias:"), this);
    lstSugerencias = new QListWidget(this);
    lstSugerencias->setObjectName(QStringLiteral("lstSugerencias"));
    // Picking a suggestion copies it into the replacement field, which Replace reads; the user may
    // still edit it there.
    connect(lstSugerencias, &QListWidget::currentTextChanged, txtCambiar, &QLineEdit::setText);
    // setAutoDefault(false) stops a focused button from becoming the default, so Enter always
    // triggers the explicit default button, Replace.
    auto button = [this](const char* name, const QString& caption, void (SpellingDialog::*handler)()) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, handler);
        return made;
    };
    cmdReemplazar = button("cmdReemplazar", tr("Reemplazar"), &SpellingDialog::replaceWord);
    cmdOmitir = button("cmdOmitir", tr("Omitir"), &SpellingDialog::ignoreWord);
    cmdOmitirTodas = button("cmdOmitirTodas", tr("Omitir Todas"), &SpellingDialog::ignoreWordEverywhere);
    cmdAgregar = button("cmdAgregar", tr("Agregar"), &SpellingDialog::addWord);
    cmdCancelar = new QPushButton(tr("Cancelar"), this);
    cmdCancelar->setObjectName(QStringLiteral("cmdCancelar"));
    connect(cmdCancelar, &QPushButton::clicked, this, &QDialog::reject);
    cmdReemplazar->setDefault(true);

    layout->addWidget(notKnown, 0, 0);
    layout->addWidget(lblPalabra, 0, 1);
    layout->addWidget(txtCambiar, 1, 0, 1, 2);
    layout->addWidget(suggested, 2, 0, 1, 2);
    layout->addWidget(lstSugerencias, 3, 0, 5, 2);
    // The five buttons go in column 2, rows 0 to 4, beside the label, the field and the list,
    // which spans rows 3 to 7.
    int row = 0;
    for (QPushButton* each : {cmdReemplazar, cmdOmitir, cmdOmitirTodas, cmdAgregar, cmdCancelar})
        layout->addWidget(each, row++, 2);
}

// When the note has no misspelt word, exec() is skipped and the "finished" message shows at once.
// Otherwise only a reject (Cancel, Escape, closing the window) returns Cancelled, because
// showNextWord accepts the dialog at the end of the note.
SpellingDialog::Outcome SpellingDialog::run()
{
    if (showNextWord() && exec() != QDialog::Accepted)
        return Outcome::Cancelled;
    environment_.dialogs.message(parentWidget(), tr("La revisión ortográfica ha finalizado."), {}, core::MessageButtons::Ok,
                                 core::MessageIcon::Information);
    return Outcome::Done;
}

// Searches from the end of the current word, so with both fields at 0 the first search starts at
// the beginning of the note.
bool SpellingDialog::showNextWord()
{
    const QString text = note_.toPlainText();
    // Example: a word at 10 with length 5 makes the next search start at 15.
    const Word word = checker_.nextMisspelt(text, wordStart_ + wordLength_);
    if (word.start < 0) {
        if (isVisible())
            accept();
        return false;
    }
    wordStart_ = word.start;
    wordLength_ = word.length;
    QTextCursor caret = note_.textCursor();
    caret.setPosition(word.start);
    caret.setPosition(word.start + word.length, QTextCursor::KeepAnchor);
    // The misspelt word is selected in the note so the user sees it in its context.
    note_.setTextCursor(caret);
    const QString misspelt = text.mid(word.start, word.length);
    lblPalabra->setText(misspelt);
    lblPalabra->setToolTip(misspelt);
    lstSugerencias->clear();
    lstSugerencias->addItems(checker_.suggestions(misspelt));
    // With no suggestions the field holds the misspelt word itself, so pressing Replace without
    // editing puts back the same text.
    txtCambiar->setText(lstSugerencias->count() > 0 ? lstSugerencias->item(0)->text() : misspelt);
    if (lstSugerencias->count() > 0)
        lstSugerencias->setCurrentRow(0);
    return true;
}

// The stored range is selected again because the user may have moved the caret in the note while
// the dialog was open.
void SpellingDialog::replaceWord()
{
    QTextCursor caret = note_.textCursor();
    caret.setPosition(wordStart_);
    caret.setPosition(wordStart_ + wordLength_, QTextCursor::KeepAnchor);
    note_.setTextCursor(caret);
    const int before = static_cast<int>(note_.toPlainText().size());
    note_.insertWithinLimit(txtCambiar->text());
    // The new length is measured from the change in the note's size, not from the field, so the
    // next search starts right after what was really inserted. Example: "teh" (3) replaced by
    // "there" grows the text by 2, so wordLength_ becomes 5.
    wordLength_ += static_cast<int>(note_.toPlainText().size()) - before;
    showNextWord();
}

// Ignore once: the word is not recorded, and the search simply moves past it.
void SpellingDialog::ignoreWord() { showNextWord(); }

void SpellingDialog::ignoreWordEverywhere()
{
    // The label holds the word exactly as spelt in the note; a word that is already ignored is
    // harmless, because ignored_ is a set.
    checker_.ignoreAll(lblPalabra->text());
    showNextWord();
}

void SpellingDialog::addWord()
{
    // When the list file can't be written, the user is told why, and the check still moves on to
    // the next word.
    if (const core::WriteOutcome added = checker_.addToPersonalList(lblPalabra->text()); !added.ok)
        environment_.dialogs.message(
            this,
            tr("No se pudo guardar la lista de palabras propias (%1): la palabra vale sólo en esta revisión.").arg(added.error),
            {}, core::MessageButtons::Ok, core::MessageIcon::Exclamation);
    showNextWord();
}

} // namespace varen::notetools
