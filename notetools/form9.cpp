// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/form9.h"

#include "calendar/notefile.h"
#include "core/accessiblerole.h"
#include "core/captionfit.h"
#include "core/filehelpers.h"
#include "core/notebox.h"
#include "core/textcodec.h"
#include "core/twips.h"
#include "i18n/language.h"
#include "i18n/lengua.h"
#include "notetools/findreplace.h"
#include "notetools/notecaret.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace varen::notetools {

using core::px;

// A tool window kept above the others, with only a title and a close button. The note box and the
// find state belong to the caller and outlive the window.
Form9::Form9(core::Environment& environment, core::MainWindowAccess& window, core::NoteBox& note, FindReplaceState& state,
             QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      environment_(environment),
      window_(window),
      note_(note),
      state_(state)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("Varen's Text Find & Replace"));
    setFixedSize(px(6135), px(2385) - 20);
    // With this flag and the deleteLater calls, every close destroys the window, and
    // FindReplaceCommands makes a new one on the next open.
    setAttribute(Qt::WA_DeleteOnClose);

    auto label = [this](const char* name, QRect at) {
        auto* made = new QLabel(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(at);
        return made;
    };
    // The filter sends clicks in each text box to eventFilter, and any edit clears the status line
    // Label3.
    auto edit = [this](const char* name, QRect at) {
        auto* made = new QLineEdit(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(at);
        made->installEventFilter(this);
        connect(made, &QLineEdit::textChanged, this, [this] { Label3->clear(); });
        return made;
    };
    // With autoDefault off, a focused button does not become the default, so Enter always runs
    // Command1.
    auto button = [this](const char* name, QRect at, void (Form9::*handler)()) {
        auto* made = new QPushButton(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setGeometry(at);
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, handler);
        return made;
    };
    Label1 = label("Label1", QRect(px(120), px(150), px(1000), px(285)));
    txtBuscar = edit("txtBuscar", QRect(px(1150), px(120), px(2900), px(315)));
    Label2 = label("Label2", QRect(px(120), px(600), px(1000), px(285)));
    txtRemplazar = edit("txtRemplazar", QRect(px(1150), px(570), px(2900), px(315)));
    Command1 = button("Command1", QRect(px(4200), px(90), px(1800), px(360)), &Form9::find);
    Command2 = button("Command2", QRect(px(4200), px(500), px(1800), px(360)), &Form9::findNext);
    Command3 = button("Command3", QRect(px(4200), px(910), px(1800), px(360)), &Form9::replace);
    Command4 = button("Command4", QRect(px(4200), px(1320), px(1800), px(360)), &Form9::replaceAll);
    Command1->setDefault(true);
    Command5 = new QToolButton(this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command5->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Command5->setGeometry(px(120), px(1320), px(500), px(360));
    connect(Command5, &QToolButton::clicked, this, &Form9::unload);
    core::nameAfterTip(Command5);
    Label1->setBuddy(txtBuscar); // a screen reader names each box by the caption before it
    Label2->setBuddy(txtRemplazar);
    // Two lines tall, wrapping: the progress and the Replace All summary show whole in every language.
    Label3 = label("Label3", QRect(px(700), px(1380), px(3400), px(570)));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setToolTip(QStringLiteral("Exit - Salir"));

    // The window's load.
    move(0, 0);
    // updateFindButtons can enable Find Next after a replacement, but setActionButtons(true) then
    // leaves only Find enabled, so every opening starts the same way.
    updateFindButtons();
    setActionButtons(true);
    if (note_.textCursor().hasSelection())
        txtBuscar->setText(storedSelectedText(note_));
}

void Form9::applyCaptions()
{
    // Each pair names a control by its object name, so the names set in the constructor must match
    // those in the table.
    const i18n::LenguaEntry entry = i18n::lengua(i18n::currentLanguage(), i18n::lenguaNumber::findReplaceCaptions);
    for (const auto& [control, text] : entry.captions) {
        if (control == QStringLiteral("Form9"))
            setWindowTitle(text);
        else if (control == QStringLiteral("Command5.toolTip"))
            Command5->setToolTip(text);
        else if (auto* button = findChild<QPushButton*>(control))
            button->setText(text);
        else if (auto* caption = findChild<QLabel*>(control)) {
            caption->setText(text);
            // Label3 wraps, so only the one-line captions are fitted.
            if (!caption->wordWrap())
                core::fitCaption(caption); // "Reemplazar" is a little wider than its place
        }
    }
}

// Any number other than 1, 2 or 3 gives an empty string.
QString Form9::lengua2(int numero) const
{
    switch (numero) {
    case 1: return tr("Finalizada la búsqueda del texto ");
    case 2: return tr("El cuadro de texto alcanzó el máximo permitido");
    case 3: return tr("Reemplazando todas las ocurrencias del texto ...");
    default: return {};
    }
}

// true enables Find alone and false enables the other three, so Find is never enabled together
// with them.
void Form9::setActionButtons(bool findOnly)
{
    Command1->setEnabled(findOnly);
    Command2->setEnabled(!findOnly);
    Command3->setEnabled(!findOnly);
    Command4->setEnabled(!findOnly);
}

void Form9::updateFindButtons()
{
    // A selection in the note enables Find Next, Replace and Replace All. After a replacement,
    // Find Next stays enabled even without a selection.
    setActionButtons(!note_.textCursor().hasSelection());
    if (state_.replaceDone)
        Command2->setEnabled(true);
}

void Form9::takeNoteSelection(const QString& selected)
{
    txtBuscar->setText(selected);
    updateFindButtons();
}

// deleteLater lets the current click handler finish before the window is destroyed.
void Form9::unload()
{
    Label3->clear();
    hide();
    deleteLater();
}

// Closing from the title bar also clears the status and destroys the window.
void Form9::closeEvent(QCloseEvent* event)
{
    Label3->clear();
    QDialog::closeEvent(event);
    deleteLater();
}

// Esc calls reject, which is routed here so that it ends the window the way Command5 does.
void Form9::reject() { unload(); } // Esc is Command5

bool Form9::event(QEvent* event)
{
    // Each activation, including a return from the note box, reads the note's selection again.
    if (event->type() == QEvent::WindowActivate)
        activated();
    return QDialog::event(event);
}

void Form9::activated()
{
    Label3->clear();
    updateFindButtons();
    // A selection becomes the find term and focus moves to the replace box. Without one, both
    // boxes are emptied and only Find stays enabled.
    if (note_.textCursor().hasSelection()) {
        txtBuscar->setText(storedSelectedText(note_));
        txtRemplazar->setFocus();
    } else {
        txtBuscar->clear();
        txtRemplazar->clear();
        setActionButtons(true);
        txtBuscar->setFocus();
    }
}

bool Form9::eventFilter(QObject* watched, QEvent* event)
{
    // Handled on press, before the clicked box takes focus.
    if (event->type() == QEvent::MouseButtonPress) {
        Label3->clear();
        if (watched == txtBuscar) {
            setActionButtons(true);
            // A click in the find box moves the note's caret to the start and drops any selection,
            // so Find searches from the top.
            QTextCursor caret = note_.textCursor();
            caret.setPosition(0);
            note_.setTextCursor(caret);
            // Queued so that selectAll runs after the line edit has handled the press, which would
            // otherwise place the cursor and undo the selection.
            QMetaObject::invokeMethod(txtBuscar, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (watched == txtRemplazar) {
            QMetaObject::invokeMethod(txtRemplazar, &QLineEdit::selectAll, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Positions here are 1-based; selectStored takes them 0-based.
void Form9::selectInNote(int position, int length) { selectStored(note_, position - 1, length); }

void Form9::notFound()
{
    environment_.sound.beep();
    environment_.dialogs.message(this, lengua2(1) + state_.findText, tr("BUSCAR TEXTO"), core::MessageButtons::Ok,
                                 core::MessageIcon::Information);
}

// The note's selection outranks the typed text, and spaces at both ends are trimmed. The return
// value tells whether the selection was used.
bool Form9::takeFindText(bool showSelection)
{
    Label3->clear();
    const bool selected = note_.textCursor().hasSelection();
    state_.findText = core::trimSpaces(selected ? storedSelectedText(note_) : txtBuscar->text());
    if (selected && showSelection)
        txtBuscar->setText(state_.findText);
    return selected;
}

void Form9::find()
{
    takeFindText(true);
    if (!state_.findText.isEmpty()) {
        state_.findNextStart = 0;
        // Find always searches from the first character. In "abcab" the term "ab" is found at 1,
        // and the next search starts at 2.
        const int at = lookUp(storedText(note_), state_.findText, 1);
        state_.findFoundAt = lastFoundAt_ = at;
        if (at > 0) {
            state_.findNextStart = at + 1;
            selectInNote(at, static_cast<int>(state_.findText.size()));
        } else {
            notFound();
            setActionButtons(true);
        }
    }
    // A new Find ends any run of single replacements.
    state_.replaceDone = false;
    updateFindButtons();
}

void Form9::findNext()
{
    // With the match still selected, the 0-based selection start plus its length plus one is the
    // 1-based position just after it: a match at 0-based 3 with length 2 gives 6.
    if (takeFindText(true))
        state_.findNextStart = storedSelectionStart(note_) + storedSelectionLength(note_) + 1;
    else
        state_.findNextStart = lastFoundAt_ + static_cast<int>(txtRemplazar->text().size());
    // A start of 0 happens only when there was no earlier match and the replace box is empty; a
    // fresh Find runs instead.
    if (state_.findText.isEmpty() || state_.findNextStart == 0) {
        find();
    } else {
        const int at = lookUp(storedText(note_), state_.findText, state_.findNextStart);
        if (at == 0) {
            // After the last match, the next search starts again from the top.
            state_.findNextStart = 1;
            notFound();
            setActionButtons(true);
            return;
        }
        // A match at 4 of a two-character term gives a next start of 6.
        state_.findNextStart = at + static_cast<int>(state_.findText.size());
        lastFoundAt_ = at;
        selectInNote(at, static_cast<int>(state_.findText.size()));
        activateWindow();
    }
    state_.replaceDone = false;
    updateFindButtons();
}

void Form9::replace()
{
    // Searching from the selection's 0-based start finds the selected match itself, so that match
    // is the one replaced. A selection at the very start gives 0, which becomes 1 below.
    if (takeFindText(false))
        state_.findNextStart = storedSelectionStart(note_); // one character before the selection
    state_.replaceText = txtRemplazar->text();
    // An empty replacement, an empty term or a read-only note makes no change.
    if (!state_.findText.isEmpty() && !state_.replaceText.isEmpty() && !note_.isReadOnly()) {
        if (state_.findNextStart == 0)
            state_.findNextStart = 1;
        const int at = lookUp(storedText(note_), state_.findText, state_.findNextStart);
        if (at > 0) {
            state_.findNextStart = at + static_cast<int>(state_.findText.size());
            lastFoundAt_ = at;
            // Through the note box's limit, as anything put into the note.
            selectInNote(at, static_cast<int>(state_.findText.size()));
            // The replacement overwrites the selected match, turned from stored text into the
            // box's own form first.
            note_.insertWithinLimit(core::toWidgetText(state_.replaceText));
            note_.setFocus();
            // Pending events run before the find term is read again.
            QCoreApplication::processEvents();
            // The term is read back from the find box, since the selection it may have come from
            // has just been replaced.
            state_.findText = core::trimSpaces(txtBuscar->text());
            state_.replaceDone = true;
            updateFindButtons();
            return;
        }
        // notFound does not change the buttons; updateFindButtons below sets them.
        notFound();
    }
    state_.replaceDone = false;
    updateFindButtons();
}

void Form9::replaceAll()
{
    Label3->clear();
    replaceAllSeconds_ = 0;
    // The test is on the untrimmed text. A find box of spaces passes here, trims to empty,
    // replaces nothing, and still shows a summary of 0 replacements.
    if (txtBuscar->text().isEmpty() || txtRemplazar->text().isEmpty() || note_.isReadOnly())
        return;
    state_.findText = core::trimSpaces(txtBuscar->text());
    const int selectionStart = storedSelectionStart(note_);
    // The selection's 0-based start is read as a 1-based position. A start of 0 becomes 1.
    const int start = selectionStart == 0 ? 1 : selectionStart;
    state_.replaceText = txtRemplazar->text();
    int count = 0;
    bool limitReached = false;
    replaceAllStart_ = 0;
    if (!state_.findText.isEmpty()) {
        Label3->setText(lengua2(3));
        replaceAllStart_ = environment_.clock.tickCount();
        QProgressBar* bar = window_.progressBar();
        const QString text = storedText(note_);
        bar->setMinimum(1);
        // The bar spans the note's length. A note shorter than two characters keeps the bar's
        // present maximum.
        if (text.size() >= 2)
            bar->setMaximum(static_cast<int>(text.size()));
        bar->setValue(1);
        bar->show();
        // Lets the label and the bar show before the replacement, which runs in a single call.
        QCoreApplication::processEvents();
        const ReplaceAllResult result
            = notetools::replaceAll(text, state_.findText, state_.replaceText, start, calendar::noteCharacterLimit);
        if (!result.found) {
            notFound();
            state_.findNextStart = 0;
        } else {
            count = result.count;
            limitReached = result.limitReached;
            replaceNote(note_, result.text);
            // result.lastFoundAt is set only from the second replacement on. With a single
            // replacement, lastFoundAt_ keeps its earlier value.
            if (result.count > 1)
                lastFoundAt_ = result.lastFoundAt;
            if (!limitReached)
                selectInNote(std::max(1, lastFoundAt_), static_cast<int>(state_.replaceText.size()));
            state_.findNextStart = 0;
        }
    }
    state_.replaceDone = false;
    setActionButtons(true);
    txtBuscar->clear();
    txtRemplazar->clear();
    window_.progressBar()->hide();
    replaceAllEnd_ = environment_.clock.tickCount();
    // replaceAllStart_ stays 0 when no search ran, and the seconds then stay 0. Tick counts are
    // milliseconds, so 1500 gives 1.5.
    if (replaceAllStart_ != 0)
        replaceAllSeconds_ = static_cast<float>(replaceAllEnd_ - replaceAllStart_) / 1000.0f;
    const QString seconds = QString::number(static_cast<float>(replaceAllSeconds_));
    Label3->setText(tr("Realizados %1 reemplazos en %2 seg.").arg(count).arg(seconds));
    // The warning also shows when every replacement was made but the note now stands at its limit.
    if (limitReached || note_.storedLength() >= calendar::noteCharacterLimit)
        environment_.dialogs.message(this, lengua2(2));
}

} // namespace varen::notetools
