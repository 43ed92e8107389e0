// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace varen::calendar {

// An agenda slot: one line of text that never holds "=", "[", "]" or a line break, typed or
// pasted, so that no slot text can pose as a marker of the agenda file.
class SlotBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit SlotBox(QWidget* parent);

Q_SIGNALS:
    void doubleClicked();
    void stepped(int slots); // Up (-1) or Down (+1): the keyboard goes to the slot above or below
    void focused();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void keepMarkersOut();
};

} // namespace varen::calendar
