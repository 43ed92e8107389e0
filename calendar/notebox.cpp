/*
 * A note box that keeps a note within noteCharacterLimit as the note file stores it, where each
 * line break counts two characters. Each way text comes in (typed keys, input method commits,
 * pastes and drops) is checked against the room left once the selection is replaced. Input that
 * would pass the limit is refused or cut, and the limitReached_ callback is called when one is
 * set. A drag out of the box puts the text back afterwards, so dragging copies instead of moving.
 */
#include "calendar/notebox.h"

#include "calendar/notefile.h"
#include "core/textcodec.h"

#include <QKeyEvent>
#include <QMimeData>

namespace varen::calendar {

NoteBox::NoteBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Text1"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

int NoteBox::storedLength() const
{
    const QString text = toPlainText();
    // Each LF is stored as CR LF, so it counts two. For example, "ab\ncd" counts 5 + 1 = 6.
    return static_cast<int>(text.size() + text.count(u'\n'));
}

int NoteBox::selectedStoredLength() const
{
    // The count below looks for U+2029 because line breaks in the selection come back as that
    // character, not as '\n'.
    const QString selected = textCursor().selectedText(); // breaks come as paragraph separators
    return static_cast<int>(selected.size() + selected.count(QChar::ParagraphSeparator));
}

bool NoteBox::fits(int addedStoredLength) const
{
    // The selection is replaced by the incoming text, so its stored length is freed first. At
    // 28000 stored with 3 selected, adding 2 gives 27999, which fits.
    return storedLength() - selectedStoredLength() + addedStoredLength <= noteCharacterLimit;
}

void NoteBox::keyPressEvent(QKeyEvent* event)
{
    // Keys with no text, Backspace, Delete, Escape and Ctrl or Alt shortcuts are not checked.
    // Paste arrives through insertFromMimeData instead.
    const bool addsText = !event->text().isEmpty() && event->key() != Qt::Key_Backspace && event->key() != Qt::Key_Delete
                          && event->key() != Qt::Key_Escape
                          && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Return and Enter insert a line break, which is stored as two characters.
    const int adds = lineBreak ? 2 : static_cast<int>(event->text().size());
    // What the key puts in place of the selection must fit too.
    if (addsText && !fits(adds)) {
        if (limitReached_)
            limitReached_();
        // The event is dropped, so nothing is inserted and the selection stays.
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void NoteBox::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    // Committed input-method text is counted the same way as the stored text, with each '\n'
    // counting two.
    if (!committed.isEmpty() && !fits(static_cast<int>(committed.size() + committed.count(u'\n')))) {
        if (limitReached_)
            limitReached_();
        // Clearing the commit string lets the base class finish the composition while inserting
        // nothing.
        event->setCommitString(QString());
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void NoteBox::insertFromMimeData(const QMimeData* source)
{
    if (!source || !source->hasText())
        return;
    // This is the free stored length, counting the selection as free space, and it can be zero.
    const int room = noteCharacterLimit - storedLength() + selectedStoredLength();
    QString incoming = core::toWidgetText(source->text());
    // Cut to the room left, never through a line break.
    int used = 0;
    qsizetype keep = 0;
    while (keep < incoming.size()) {
        // A line break is kept whole or dropped. With room 3 and "a\nb", 'a' uses 1 and the break
        // uses 3; 'b' would need 4, so "a\n" is kept.
        const int step = incoming[keep] == u'\n' ? 2 : 1;
        if (used + step > room)
            break;
        used += step;
        ++keep;
    }
    // The callback is called only when part of the incoming text was cut.
    if (keep < incoming.size() && limitReached_)
        limitReached_();
    textCursor().insertText(incoming.left(keep));
}

void NoteBox::mouseMoveEvent(QMouseEvent* event)
{
    // A drag runs to its end inside this call. Text that left the box with it is put back:
    // dragging out of a note copies.
    const QString before = toPlainText();
    QPlainTextEdit::mouseMoveEvent(event);
    // The check is limited to a left-button drag, so other edits made during the move are not
    // undone.
    if (toPlainText() != before && (event->buttons() & Qt::LeftButton))
        setPlainText(before);
}

void NoteBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseDoubleClickEvent(event);
    // The whole note is selected, not just the word under the pointer.
    selectAll();
}

} // namespace varen::calendar
