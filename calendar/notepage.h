// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace varen::core {
class NoteBox;
} // namespace varen::core

namespace varen::calendar {

// The notes page `Frame1(0)`: the note box while a day is open, the hint box otherwise.
class NotePage final : public QWidget {
    Q_OBJECT
public:
    explicit NotePage(QWidget* parent);

    core::NoteBox* noteBox() const { return Text1; }
    QPlainTextEdit* hintBox() const { return Text2; }
    bool dayOpen() const; // the note box is shown
    void showNoteBox();
    void showHint();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    core::NoteBox* Text1 = nullptr;  // the open day's note box
    QPlainTextEdit* Text2 = nullptr; // hint box shown while no day is open
};

} // namespace varen::calendar
