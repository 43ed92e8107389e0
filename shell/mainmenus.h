// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QHash>
#include <QString>

#include <initializer_list>
#include <utility>

class QMenu;
class QMenuBar;
class QWidget;

namespace varen::shell {

// The main window's menus, every item named as the program names it (objectName too), so that
// commands are wired and captions applied by name: menus.action("mnuGuardar").
class MainMenus {
public:
    // Fills the menu bar; the tray's pop-up menu `mnuSystray` is made too, owned by `owner`.
    MainMenus(QMenuBar* bar, QWidget* owner);

    // The item of that name; a name that no item has ends the program with a message naming it.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    const QHash<QString, QAction*>& actions() const { return actions_; }

    // Each named item runs its command of `commands` when chosen: a subsystem's part of the menus
    // in one table.
    template <typename Commands> using Command = std::pair<const char*, void (Commands::*)()>;
    template <typename Commands> void connectItems(Commands* commands, std::initializer_list<Command<Commands>> items) const
    {
        for (const auto& [name, command] : items)
            QObject::connect(action(QString::fromLatin1(name)), &QAction::triggered, commands, command);
    }

private:
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
};

} // namespace varen::shell
