// SPDX-License-Identifier: GPL-3.0-or-later
#include "notetools/notecaret.h"

#include "core/boxtext.h"
#include "core/notebox.h"
#include "core/textcodec.h"

#include <QTextCursor>

namespace varen::notetools {

QString storedText(const core::NoteBox& box) { return core::toFileText(core::boxText(box)); }

int storedSelectionStart(const core::NoteBox& box)
{
    // The box's position counts each line break once; the conversion makes the breaks before it
    // count two.
    return core::toFilePosition(box.toPlainText(), box.textCursor().selectionStart());
}

int storedSelectionLength(const core::NoteBox& box)
{
    const QString text = box.toPlainText();
    const QTextCursor caret = box.textCursor();
    // Both ends are converted, so a selection spanning "a", a break and "b" is three in the box
    // and four stored.
    return core::toFilePosition(text, caret.selectionEnd()) - core::toFilePosition(text, caret.selectionStart());
}

QString storedSelectedText(const core::NoteBox& box)
{
    QString selected = box.textCursor().selectedText();
    // A selection holds U+2029 where the text has line breaks; CR LF gives the stored form.
    selected.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return selected;
}

void selectStored(core::NoteBox& box, int start, int length)
{
    const QString text = box.toPlainText();
    const int widgetLength = static_cast<int>(text.size());
    // Negative starts and lengths count as zero, and both ends stay inside the text, the end never
    // before the start.
    const int from = std::clamp(core::toWidgetPosition(text, std::max(0, start)), 0, widgetLength);
    const int to = std::clamp(core::toWidgetPosition(text, std::max(0, start) + std::max(0, length)), from, widgetLength);
    QTextCursor caret = box.textCursor();
    caret.setPosition(from);
    caret.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(caret);
}

void replaceNote(core::NoteBox& box, const QString& stored)
{
    QTextCursor caret(box.document());
    // One edit block makes the select-and-insert a single undo step.
    caret.beginEditBlock();
    caret.select(QTextCursor::Document);
    caret.insertText(core::toWidgetText(stored));
    caret.endEditBlock();
    caret.setPosition(0);
    box.setTextCursor(caret);
}

} // namespace varen::notetools
