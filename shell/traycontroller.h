// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>

class QMenu;
class QSystemTrayIcon;

namespace varen::shell {

// The notification-area icon of the minimised main window: a left click restores the window,
// a right click opens the tray menu. Where the desktop has no tray there is no icon.
class TrayController final : public QObject {
    Q_OBJECT
public:
    TrayController(const QIcon& icon, QMenu* popup, QObject* parent);

    static bool desktopHasTray();
    void add(const QString& tip);
    void remove();
    bool shown() const;

Q_SIGNALS:
    void restoreRequested();

private:
    QSystemTrayIcon* icon_;
};

} // namespace varen::shell
