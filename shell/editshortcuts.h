// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QAction;
class QWidget;

namespace varen::shell {

// The Edit menu's shortcuts act on the state of the moment they are pressed, wherever the focus
// is in the window, as opening the menu would set it: `prepare` works out which items are
// enabled before the key is matched. A text box takes Ctrl+V and Ctrl+A for itself, so typed in
// the note box those (`leftToTheMenu`) would skip the menu's commands (the 28000-character check
// of Paste and its message, the states Select All and Drop Selection set): there they go to the
// menu items instead.
class EditShortcuts final : public QObject {
public:
    EditShortcuts(QWidget* window, QWidget* noteBox, QList<QAction*> items, QList<QAction*> leftToTheMenu,
                  std::function<void()> prepare);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    QPointer<QWidget> noteBox_;
    QList<QAction*> items_;
    QList<QAction*> leftToTheMenu_;
    std::function<void()> prepare_;
};

} // namespace varen::shell
