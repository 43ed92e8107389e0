// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace varen::shell {

// A text box takes Ctrl+V and Ctrl+A for itself, so typed in the note box they would skip the
// Edit menu's commands: the 28000-character check of Paste and its message, the menu states that
// Select All and Drop Selection set. This filter leaves those keys to the menu items, after
// `prepare` has worked out which are enabled at that moment, as opening the menu does.
class EditShortcuts final : public QObject {
public:
    EditShortcuts(QWidget* noteBox, QList<QAction*> items, std::function<void()> prepare);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QAction*> items_;
    std::function<void()> prepare_;
};

} // namespace varen::shell
