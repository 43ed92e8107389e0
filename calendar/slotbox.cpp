// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/slotbox.h"

#include "calendar/agendafile.h"

#include <QKeyEvent>

namespace varen::calendar {

SlotBox::SlotBox(QWidget* parent) : QLineEdit(parent)
{
    setFrame(false);
    // The base class enforces the length limit on both typed and pasted text.
    setMaxLength(agendaSlotLimit);
    // The connection also fires on setText, so each text change passes through the filter.
    connect(this, &QLineEdit::textChanged, this, &SlotBox::keepMarkersOut);
}

void SlotBox::keepMarkersOut()
{
    if (isReadOnly())
        return; // an agenda shown read-only shows its text as stored
    const QString typed = text();
    const QString kept = slotTextFilter(typed);
    // setText below fires textChanged again. That call finds nothing to remove and returns here,
    // which ends the recursion.
    if (kept == typed)
        return;
    // The caret moves back by the number of characters removed before it. For "ab=c" with the
    // caret at 3, the part before it filters to "ab", so the caret goes to 2.
    const int caret = cursorPosition()
        - static_cast<int>(typed.left(cursorPosition()).size() - slotTextFilter(typed.left(cursorPosition())).size());
    setText(kept);
    setCursorPosition(caret);
}

void SlotBox::keyPressEvent(QKeyEvent* event)
{
    // Only Up and Down with no modifiers step between slots. Shift+Up and similar keys still reach
    // the line edit.
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) && event->modifiers() == Qt::NoModifier) {
        Q_EMIT stepped(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SlotBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // The signal comes after the base class has taken the focus.
    Q_EMIT focused();
}

void SlotBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    Q_EMIT doubleClicked();
}

} // namespace varen::calendar
