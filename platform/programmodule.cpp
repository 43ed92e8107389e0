// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programmodule.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace varen::platform {

ModuleEntry programModuleEntry(const char* moduleFile, const char* entry)
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString file = QString::fromLatin1(moduleFile);
    QStringList reasons;
    // Tries the program's own folder, then ../libexec/varen beside it, and returns the first that
    // offers the entry; each failure's reason is kept and joined with "; " when neither does.
    for (const QString& candidate :
         {programFolder.filePath(file), programFolder.filePath(QStringLiteral("../libexec/varen/") + file)}) {
        // QLibrary's destructor does not unload, so a module found here stays loaded.
        QLibrary module(QDir::cleanPath(candidate));
        if (const QFunctionPointer found = module.resolve(entry))
            return {found, {}}; // never unloaded: the entry stays valid
        reasons << module.errorString();
    }
    return {nullptr, reasons.join(QStringLiteral("; "))};
}

} // namespace varen::platform
