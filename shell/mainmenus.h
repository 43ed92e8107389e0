#pragma once

#include <QHash>
#include <QString>

class QAction;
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

private:
    QHash<QString, QAction*> actions_;
    QHash<QString, QMenu*> menus_;
};

} // namespace varen::shell
