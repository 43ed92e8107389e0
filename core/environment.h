// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/datafolders.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/connectivity.h"
#include "platform/memorystatus.h"
#include "platform/notifications.h"
#include "platform/printers.h"
#include "platform/processtable.h"
#include "platform/shell.h"
#include "platform/sound.h"

namespace varen::core {

// What every window receives at construction: the world outside, reached through seams that
// tests replace, and the real settings store and data folders.
struct Environment {
    platform::Clock& clock;
    Dialogs& dialogs;
    platform::Sound& sound;
    platform::Shell& shell;
    platform::Printers& printers;
    SettingsStore& settings;
    DataPaths paths;
    // The machine's state, read by the desktop tools; this machine's own unless a test scripts them.
    platform::ProcessTable& processes = platform::systemProcessTable();
    platform::MemoryStatus& memory = platform::systemMemoryStatus();
    platform::Connectivity& connectivity = platform::systemConnectivity();
    platform::Notifications& notifications = platform::systemNotifications();
};

} // namespace varen::core
