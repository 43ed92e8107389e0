// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/editshortcuts.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

namespace varen::shell {

EditShortcuts::EditShortcuts(QWidget* noteBox, QList<QAction*> items, std::function<void()> prepare)
    : QObject(noteBox), items_(std::move(items)), prepare_(std::move(prepare))
{
    noteBox->installEventFilter(this);
}

bool EditShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* item : items_) {
        if (item->shortcut() == pressed) {
            prepare_();
            return true; // not taken by the box: the menu item's shortcut runs, when it is enabled
        }
    }
    return false;
}

} // namespace varen::shell
