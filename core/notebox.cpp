// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/notebox.h"

#include "core/notelimit.h"
#include "core/textcodec.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace varen::core {

NoteBox::NoteBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Text1"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

int NoteBox::storedLength() const
{
    const QString text = toPlainText();
    return static_cast<int>(text.size() + text.count(u'\n'));
}

int NoteBox::selectedStoredLength() const
{
    const QString selected = textCursor().selectedText(); // breaks come as paragraph separators
    return static_cast<int>(selected.size() + selected.count(QChar::ParagraphSeparator));
}

bool NoteBox::fits(int addedStoredLength) const
{
    return storedLength() - selectedStoredLength() + addedStoredLength <= noteCharacterLimit;
}

namespace {

// The box lays out only the paragraphs it has shown; asking for a paragraph's place lays it out.
int shownLinesOf(const QTextBlock& block)
{
    block.document()->documentLayout()->blockBoundingRect(block);
    return std::max(1, block.layout()->lineCount());
}

} // namespace

int NoteBox::shownLineCount() const
{
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += shownLinesOf(block);
    return lines;
}

int NoteBox::caretShownLine() const
{
    const QTextCursor caret = textCursor();
    int line = 1;
    for (QTextBlock block = document()->begin(); block.isValid() && block != caret.block(); block = block.next())
        line += shownLinesOf(block);
    shownLinesOf(caret.block());
    const QTextLine inParagraph = caret.block().layout()->lineForTextPosition(caret.positionInBlock());
    return line + (inParagraph.isValid() ? inParagraph.lineNumber() : 0);
}

void NoteBox::keyPressEvent(QKeyEvent* event)
{
    // Tab is typed into the note; Ctrl+Tab and Ctrl+Shift+Tab leave it, as in other editors.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) && event->modifiers().testFlag(Qt::ControlModifier)) {
        // QWidget's own: QPlainTextEdit's refuses to move while Tab is typed into the text.
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab && !event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    const bool addsText = !event->text().isEmpty() && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete
        && event->key() != Qt::Key_Escape && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const int adds = lineBreak ? 2 : static_cast<int>(event->text().size());
    // What the key puts in place of the selection must fit too.
    if (addsText && !fits(adds)) {
        if (limitReached_)
            limitReached_();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NoteBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (!committed.isEmpty() && !fits(static_cast<int>(committed.size() + committed.count(u'\n')))) {
        if (limitReached_)
            limitReached_();
        event->setCommitString(QString());
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void NoteBox::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    insertWithinLimit(core::toWidgetText(source->text()));
}

bool NoteBox::insertWithinLimit(const QString& incoming, bool report)
{
    const int room = noteCharacterLimit - storedLength() + selectedStoredLength();
    // Cut to the room left, never through a line break.
    int used = 0;
    qsizetype keep = 0;
    while (keep < incoming.size()) {
        const int step = incoming[keep] == u'\n' ? 2 : 1;
        if (used + step > room)
            break;
        used += step;
        ++keep;
    }
    const bool whole = keep == incoming.size();
    if (!whole && report && limitReached_)
        limitReached_();
    textCursor().insertText(incoming.left(keep));
    return whole;
}

void NoteBox::keepNoteAcross(const std::function<void()>& drag)
{
    const QString before = toPlainText();
    const int undoSteps = document()->availableUndoSteps();
    const QTextCursor caret = textCursor();
    const int anchor = caret.anchor();
    const int position = caret.position();
    const int top = verticalScrollBar()->value();
    const int left = horizontalScrollBar()->value();
    drag();
    if (toPlainText() == before)
        return;
    // The drag's edits are taken back through the undo history, so that the edits before it stay
    // undoable; only text that history cannot give back is set again whole.
    while (document()->availableUndoSteps() > undoSteps && toPlainText() != before)
        document()->undo();
    if (toPlainText() != before)
        setPlainText(before);
    document()->clearUndoRedoStacks(QTextDocument::RedoStack);
    QTextCursor restored(document());
    restored.setPosition(std::min(anchor, static_cast<int>(before.size())));
    restored.setPosition(std::min(position, static_cast<int>(before.size())), QTextCursor::KeepAnchor);
    setTextCursor(restored);
    verticalScrollBar()->setValue(top);
    horizontalScrollBar()->setValue(left);
}

void NoteBox::mouseMoveEvent(QMouseEvent* event)
{
    // A drag runs to its end inside this call; dragging out of a note copies.
    if (event->buttons() & Qt::LeftButton)
        keepNoteAcross([this, event] { QPlainTextEdit::mouseMoveEvent(event); });
    else
        QPlainTextEdit::mouseMoveEvent(event);
}

void NoteBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    selectAll();
}

} // namespace varen::core
