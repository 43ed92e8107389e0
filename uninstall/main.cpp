// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/qtdialogs.h"
#include "core/settings.h"
#include "platform/registry.h"
#include "platform/windowsfolders.h"
#include "uninstall/uninstaller.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("uninstall"));
    QGuiApplication::setDesktopFileName(QStringLiteral("net.dorvanel.Varen.Uninstall")); // its own menu entry

    const varen::platform::WindowsFolders windows = varen::platform::windowsFolders();
    // The registry is kept in hive files under the drive folder's "registry" path, which the
    // uninstaller reads, cleans and checks again at the end.
    varen::platform::Registry registry(windows.drive + QStringLiteral("registry"));
    varen::core::SettingsStore settings(registry);
    varen::core::QtDialogs dialogs(QStringLiteral("Uninstall"));
    // Whatever could not be removed is reported in runUninstall's final box, so the exit code is 0
    // in every case.
    varen::uninstall::runUninstall(settings, windows, dialogs);
    return 0;
}
