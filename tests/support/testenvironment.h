// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "core/environment.h"
#include "core/settings.h"
#include "platform/registry.h"
#include "platform/windowsfolders.h"
#include "scripted.h"
#include "temproot.h"

namespace varen::test {

// What a window is built with, on a temporary root of its own: the real settings store and data
// folders, a fixed clock (13 December 2026, a Sunday, 10:00), scripted dialogs, a counting sound, a recording shell
// and a made-up process table, memory and network; desktop notices are recorded.
struct TestEnvironment {
    TempRoot root;
    core::DataPaths paths = core::prepareDataFolders(platform::windowsFolders());
    platform::Registry registry{root.file(QStringLiteral("registry"))};
    core::SettingsStore settings{registry};
    FixedClock clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    ScriptedDialogs dialogs;
    CountingSound sound;
    RecordingShell shell;
    PdfPrinters printers{root.file(QStringLiteral("printout.pdf"))};
    ScriptedProcessTable processes;
    ScriptedMemory memory;
    ScriptedConnectivity connectivity;
    RecordingNotifications notifications;
    core::Environment environment{clock, dialogs,   sound,  shell,        printers,     settings,
                                  paths, processes, memory, connectivity, notifications};
};

} // namespace varen::test
