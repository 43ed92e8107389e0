// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

#include <functional>

namespace varen::core {

// The note box, and the text boxes of other windows that hold a note's text (an alarm's message,
// a post-it): at most 28000 characters as stored (a line break counts two). Typing past the
// limit is refused and reported; pasted or dropped text is cut to what still fits. Dragging
// text out of the note copies it and never removes it from the note.
class NoteBox final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NoteBox(QWidget* parent = nullptr);

    void onLimitReached(std::function<void()> report) { limitReached_ = std::move(report); }
    int storedLength() const; // characters as stored, each line break counting two
    // Lines as the box shows them, a paragraph wrapped at the box's width counting each of its
    // lines; the caret's line is 1-based.
    int shownLineCount() const;
    int caretShownLine() const;

    // Puts text (LF breaks) in place of the selection, cut to what still fits, never through a
    // line break, as pasted or dropped text is. False when it had to be cut; `report` says whether
    // a cut is reported as typing past the limit is.
    bool insertWithinLimit(const QString& widgetText, bool report = true);

    // Runs a drag, which may move text out of the box or within it, and puts the note back as it
    // was: its text, caret and selection, scroll position and undo history.
    void keepNoteAcross(const std::function<void()>& drag);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int selectedStoredLength() const;
    bool fits(int addedStoredLength) const; // in place of the selection
    std::function<void()> limitReached_;
};

} // namespace varen::core
