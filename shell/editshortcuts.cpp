// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/editshortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace varen::shell {

EditShortcuts::EditShortcuts(QWidget* window, QWidget* noteBox, QList<QAction*> items, QList<QAction*> leftToTheMenu,
                             std::function<void()> prepare)
    : QObject(window),
      window_(window),
      noteBox_(noteBox),
      items_(std::move(items)),
      leftToTheMenu_(std::move(leftToTheMenu)),
      prepare_(std::move(prepare))
{
    // Every key of the window passes the shortcut override first, to whichever control has the focus.
    qApp->installEventFilter(this);
}

bool EditShortcuts::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_)
        return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    const auto matches = [&](const QAction* item) { return item->shortcut() == pressed; };
    if (std::none_of(items_.begin(), items_.end(), matches))
        return false;
    prepare_();
    // Not taken by the note box: the menu item's shortcut runs, when it is enabled.
    return watched == noteBox_ && std::any_of(leftToTheMenu_.begin(), leftToTheMenu_.end(), matches);
}

} // namespace varen::shell
