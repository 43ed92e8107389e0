// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFunctionPointer>
#include <QString>

namespace varen::platform {

// A part of the program built as a module of its own, so that the libraries it brings are loaded
// the first time it is used, not at every start. Modules lie beside the program in a build folder
// and in the program's own library folder (../libexec/varen) once installed; nothing else is
// searched. Gives the named entry point, the module staying loaded for the rest of the run, or
// none and the reason when no module of that name offers it.
struct ModuleEntry {
    QFunctionPointer entry = nullptr;
    QString error; // why there is none
};
ModuleEntry programModuleEntry(const char* moduleFile, const char* entry);

} // namespace varen::platform
