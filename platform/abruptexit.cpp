// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/abruptexit.h"

#include <cstdlib>
#include <memory>
#include <utility>

namespace varen::platform {

namespace {

// A plain pointer, not an object with a destructor: the handler runs among the destructors of
// statics at exit, in an order this file cannot choose.
std::function<void()>* armed = nullptr;

void keepOnExit()
{
    // Taken out first: what it runs may itself end in exit() again.
    const std::unique_ptr<std::function<void()>> keep(std::exchange(armed, nullptr));
    if (keep && *keep)
        (*keep)();
}

} // namespace

AbruptExitGuard::AbruptExitGuard(std::function<void()> keep)
{
    static const bool registered = std::atexit(keepOnExit) == 0;
    if (registered)
        armed = new std::function<void()>(std::move(keep));
}

AbruptExitGuard::~AbruptExitGuard() { delete std::exchange(armed, nullptr); }

} // namespace varen::platform
