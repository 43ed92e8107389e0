// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace varen::platform {

// While it lives, `keep` runs if the program is ended by exit() from inside a library instead of
// by the end of its event loop: Qt ends the program that way when its connection to the X server
// breaks (a remote session dropped, the display server gone), and the windows' unsaved text would
// be lost. At most once, and never after the guard is gone (a normal end).
class AbruptExitGuard {
public:
    explicit AbruptExitGuard(std::function<void()> keep);
    ~AbruptExitGuard();
    AbruptExitGuard(const AbruptExitGuard&) = delete;
    AbruptExitGuard& operator=(const AbruptExitGuard&) = delete;
};

} // namespace varen::platform
