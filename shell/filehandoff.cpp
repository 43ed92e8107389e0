// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/filehandoff.h"

#include "core/settingnames.h"
#include "core/settings.h"
#include "i18n/language.h"
#include "i18n/translations.h"
#include "platform/instancechannel.h"
#include "platform/registry.h"
#include "platform/singleinstance.h"
#include "platform/windowsfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace varen::shell {

// Returns 0 once the files are handed to the running organiser, 1 when sending fails, 2 when none
// is running; each failure writes one line to `err`.
int handFilesWithoutDisplay(const QStringList& files, QTextStream& err)
{
    const platform::WindowsFolders windows = platform::windowsFolders();
    {
        // The braces end the registry's life as soon as the language has been read from it.
        platform::Registry registry(windows.drive + QStringLiteral("registry"));
        // The language is installed before anything is written, so the message below comes out
        // translated.
        i18n::installLanguage(
            i18n::spokenLanguage(core::SettingsStore(registry).read(core::setting::language), QLocale::system()));
    }
    // Taken for a moment only when no organiser holds it: then there is nobody to hand them to.
    if (platform::SingleInstanceLock(windows.drive + QStringLiteral("varen.lock")).acquired()) {
        err << QCoreApplication::translate("varen::shell::FileHandoff",
                                           "No hay pantalla donde abrir el organizador, ni ninguno abierto en estos datos (%1): "
                                           "no se importó %2.")
                   .arg(QDir::toNativeSeparators(windows.drive), files.join(QStringLiteral(", ")))
            << Qt::endl;
        return 2;
    }
    // The running organiser is reached through the same data drive whose lock it holds.
    const platform::WriteOutcome handed = platform::sendFilesToInstance(windows.drive, files);
    if (!handed.ok) {
        err << handed.error << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace varen::shell
