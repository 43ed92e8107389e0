#pragma once

#include "core/datafolders.h"
#include "core/dialogs.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/printers.h"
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
};

} // namespace varen::core
