// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/traycontroller.h"

#include <QMenu>
#include <QSystemTrayIcon>

namespace varen::shell {

// The tray icon is created as a child of this controller, so Qt deletes it with the controller;
// the popup menu is only handed to the icon as its context menu.
TrayController::TrayController(const QIcon& icon, QMenu* popup, QObject* parent)
    : QObject(parent), icon_(new QSystemTrayIcon(icon, this))
{
    icon_->setObjectName(QStringLiteral("trayIcon"));
    icon_->setContextMenu(popup);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // Only a single or double click asks for the window back; a context-menu click is left to
        // the menu set above.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Q_EMIT restoreRequested();
    });
}

bool TrayController::desktopHasTray() { return QSystemTrayIcon::isSystemTrayAvailable(); }

void TrayController::add(const QString& tip)
{
    // The tooltip is set before the icon is shown, so it appears with its text.
    icon_->setToolTip(tip);
    icon_->show();
}

void TrayController::remove() { icon_->hide(); }

bool TrayController::shown() const { return icon_->isVisible(); }

} // namespace varen::shell
