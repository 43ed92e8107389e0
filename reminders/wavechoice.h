// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/environment.h"
#include "core/mainwindowaccess.h"

class QAction;

namespace varen::reminders {

// A sound the user picks from the Configuration menu (the alarm melody, the hourly chime): a
// setting holding the WAVE file's path or "0" for none, and a menu item checked while one is set.

// At loading: "0" unchecks the item and gives no path; a stored file that exists checks the item
// and gives its path; a file that is gone changes nothing and gives `current`.
QString applyStoredWave(core::SettingsStore& settings, QAction* item, const QString& setting, const QString& current);

// The item's command (its check mark already flipped by the click): the open-file dialog for WAVE
// files, with the main window's always-visible state off meanwhile. Cancel or an empty name: no
// sound, "0" stored, item unchecked. A name ending in "WAV" or "wav" is stored and checks the
// item; another kind of file changes nothing. Gives the path now in use.
QString chooseWave(core::Environment& environment, core::MainWindowAccess& mainWindow, QAction* item, const QString& setting,
                   const QString& current);

} // namespace varen::reminders
